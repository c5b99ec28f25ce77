#include "display/templates/scripts.h"

#include <algorithm>
#include <utility>

#include "display/objects/row.h"
#include "display/templates/rules.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

// A child's measured box as the layout reads it (all zero for an absent role).
struct Part {
  int w = 0, h = 0, a = 0, b = 0, s = 0;
  bool there = false;
};

Part PartOf(const eExpr& t, int i) {
  const eExpr* c = i >= 0 ? t.child(i) : nullptr;
  if (!c) return {};
  return {c->box.width(), c->box.height(), c->box.axis, c->box.baseline, c->size, true};
}

void PlaceAt(eExpr& t, int i, int x, int y) {
  if (eExpr* c = i >= 0 ? t.child(i) : nullptr) PlaceChild(*c, x, y);
}

int Right(const eExpr& t, int i) {
  const eExpr* c = i >= 0 ? t.child(i) : nullptr;
  return c ? c->box.right : 0;
}

int Sup(const Part& p) { return std::min(p.a / 2, p.s / 3) - (p.s + 7) / 8; }
int Sub(const Part& p) { return std::max(p.b, p.h - p.s / 4) - p.s / 16; }

}  // namespace

int SuperscriptAxis(const eExpr& base) {
  return Sup({base.box.width(), base.box.height(), base.box.axis, base.box.baseline, base.size, true});
}
int SubscriptAxis(const eExpr& base) {
  return Sub({base.box.width(), base.box.height(), base.box.axis, base.box.baseline, base.size, true});
}

// ---- Roles of scripts

ScriptRoles ScriptRolesOf(int subtype, int count) {
  ScriptRoles r;
  int next = 0;
  auto take = [&](int& role) {
    if (next < count) role = next++;
  };
  if (subtype & 4) take(r.operand);
  take(r.base);
  if (!(subtype & 8)) take(r.rightSub), take(r.rightSup);
  if (subtype & 2) take(r.below), take(r.above);
  if (subtype & 1) take(r.leftSub), take(r.leftSup);
  return r;
}

bool ScriptCountFits(int subtype, int count) {
  const int operand = subtype & 4 ? 1 : 0, right = subtype & 8 ? 0 : 2;
  const int limits = subtype & 2 ? 2 : 0, left = subtype & 1 ? 1 : 0;
  // The positions after the right scripts need the right scripts to be there.
  const int needed = 1 + operand + (limits + left > 0 ? right : 0) + limits + left;
  const int most = 1 + operand + right + limits + (left ? 2 : 0);
  return (subtype & ~0xF) == 0 && count >= needed && count <= most;
}

// ---- eSSScript

int eSSScript::childSizeStep(int i) const {
  if (i == 1 && (subtype & 4)) return 2;
  return i >= 1 ? -3 : 0;
}

void eSSScript::measure(ExprDisplayState& st) {
  eTemplate::measure(st);
  const ScriptRoles r = ScriptRolesOf(static_cast<int>(subtype), count());
  const Part base = PartOf(*this, r.base), op = PartOf(*this, r.operand);
  const Part rsub = PartOf(*this, r.rightSub), rsup = PartOf(*this, r.rightSup);
  const Part below = PartOf(*this, r.below), above = PartOf(*this, r.above);
  const Part lsub = PartOf(*this, r.leftSub), lsup = PartOf(*this, r.leftSup);
  const int s = op.there ? op.s : base.s, g = std::max(1, (s + 8) / 16);
  const int sup = Sup(base), sub = Sub(base);
  int up = 0, down = 0, d = 0, d2 = 0;
  const bool left = lsub.there && lsup.there, limits = above.there && below.there;
  const bool right = rsub.there && rsup.there;
  if (left) {
    d = std::max(0, (sup + lsup.h - lsup.a) - (sub - lsub.a)) / 2;
    up = std::max(up, lsup.a - sup + d);
    down = std::max(down, (sub - base.h) + (lsub.h - lsub.a) + d);
  }
  if (above.there) up = std::max(up, above.h + g), down = std::max(down, below.h + g);
  if (right) {
    d2 = std::max(0, (sup + rsup.h - rsup.a) - (sub - rsub.a)) / 2;
    up = std::max(up, rsup.a - sup + d2);
    down = std::max(down, (rsub.h - rsub.a) + (sub - base.h) + d2);
  }
  if (op.there) up = std::max(up, op.a - base.a), down = std::max(down, (op.h - op.a) - (base.h - base.a));
  const int H = base.h + up + down;
  int x = 0;
  if (left) {
    x += std::max(lsub.w, lsup.w);
    PlaceAt(*this, r.leftSub, x - lsub.w, up + sub + d - lsub.a);
    PlaceAt(*this, r.leftSup, x - lsup.w, up + sup - d - lsup.a);
  }
  if (!limits) {
    PlaceAt(*this, r.base, x, up);
    x += base.w;
  } else {
    const int m = std::max({above.w, below.w, base.w});
    PlaceAt(*this, r.below, x + (m - below.w) / 2, up + base.h + g);
    PlaceAt(*this, r.above, x + (m - above.w) / 2, up - above.h - g);
    PlaceAt(*this, r.base, x + (m - base.w) / 2, up);
    x += m;
  }
  if (right) {
    eExpr* b = child(r.base);
    const int k = st.flagA || !b ? 0 : b->inkExtents(st).advance;
    PlaceAt(*this, r.rightSub, x + rsub.s / 8 - k, up + sub + d2 - rsub.a);
    PlaceAt(*this, r.rightSup, x + rsup.s / 8, up + sup - d2 - rsup.a);
    x = std::max(Right(*this, r.rightSub), Right(*this, r.rightSup));
  }
  if (op.there) {
    x += s / 4;
    PlaceAt(*this, r.operand, x, up + base.a - op.a);
    x = Right(*this, r.operand);
  }
  setBox(x, H, base.a + up, base.b + up);
  size = s;
}

TemplateCode eSSScript::templateCode() const {
  return static_cast<TemplateCode>(0x5000 | (subtype & 0xFF) << 4 | count());
}

std::unique_ptr<eExpr> eSSScript::cloneNode() const { return std::unique_ptr<eExpr>(new eSSScript(*this)); }

// ---- eTensor

void eTensor::measure(ExprDisplayState& st) {
  eTemplate::measure(st);
  const Part base = PartOf(*this, 0);
  int u = 0, l = 0;
  for (int i = 1; i < count(); ++i) {
    const Part p = PartOf(*this, i);
    if (subtype & (1u << i)) u = std::max(u, p.a);
    else l = std::max(l, p.h - p.a);
  }
  const int t = std::max(0, u - Sup(base)), bt = std::max(0, l + Sub(base) - base.h);
  const int H = base.h + t + bt;
  PlaceAt(*this, 0, 0, t);
  int x = base.w + PartOf(*this, 1).s / 8;
  for (int i = 1; i < count(); ++i) {
    const Part p = PartOf(*this, i);
    PlaceAt(*this, i, x, subtype & (1u << i) ? u - p.a : H - l - p.a);
    if (p.there) x = Right(*this, i);
  }
  setBox(x, H, base.a + t, base.b + t);
  size = base.s;
}

TemplateCode eTensor::templateCode() const {
  return static_cast<TemplateCode>(0x6000 | (subtype & 0xFF) << 4 | count());
}

std::unique_ptr<eExpr> eTensor::cloneNode() const { return std::unique_ptr<eExpr>(new eTensor(*this)); }

// ---- eIntegral

int eIntegral::signHeight(int ofChildren) const {
  return std::max(2 * ofChildren, subtype & 0x40 ? size : 2 * size);
}

int eIntegral::signWidth(int h) const {
  if (subtype & 8) return std::max(3, size / 2);
  return (4 * size / 8 + h / 16 + 1) & ~1;
}

void eIntegral::measure(ExprDisplayState& st) {
  eTemplate::measure(st);
  const Part in = PartOf(*this, 0), lo = PartOf(*this, 1), hi = PartOf(*this, 2);
  const int s = size, e1 = std::max(1, s / 16), e2 = std::max(1, s / 32), q = s / 4;
  const int sh = signHeight(std::max({in.h - in.a, in.a, lo.a, hi.h - hi.a}));
  const bool bar = subtype & 8, stacked = subtype & 0x20;
  int A = 0, H = 0;
  if (stacked) A = sh / 2 + hi.h + e1, H = sh + lo.h + hi.h + 2 * e1;
  else {
    A = hi.a + std::max(sh / 2, hi.h - hi.a + in.a);
    H = A + std::max(sh / 2, in.h - in.a + lo.a) + lo.h - lo.a;
  }
  const int w = signWidth(sh), n = bar ? 1 : static_cast<int>(subtype & 7) + 1;
  const int u = bar ? 0 : w / 3, v = bar ? 0 : w / 8, T = w * n;
  int W = 0;
  if (stacked) {
    W = std::max({T, lo.w, hi.w}) / 2 + e2 + std::max(T / 2 + q + in.w, std::max(lo.w, hi.w) / 2);
    const int x = bar ? in.w : e2, lu = bar ? 0 : u, hv = bar ? 0 : v;
    PlaceAt(*this, 0, bar ? 0 : W - in.w, A - in.a);
    PlaceAt(*this, 1, x + std::max(0, (T - lo.w) / 2 - lu), A + sh / 2 + e1);
    PlaceAt(*this, 2, x + std::max(0, (T - hi.w) / 2 + hv), A - sh / 2 - hi.h - e1);
  } else {
    W = e2 + T + q + std::max(lo.w - u, hi.w + v) + in.w;
    PlaceAt(*this, 0, bar ? 0 : W - in.w, A - in.a);
    PlaceAt(*this, 1, bar ? in.w + T : e2 + T - u, A + sh / 2 - lo.a - lo.s / 4);
    PlaceAt(*this, 2, bar ? in.w + T : e2 + T + v, A - sh / 2 - hi.a + hi.s / 4);
  }
  setBox(W, H, A, A - in.a + in.b);
}

void eIntegral::draw(ExprDisplayState& st) {
  eTemplate::draw(st);
  if (!st.drawPort) return;
  oGraphPort& p = *st.drawPort;
  const int s = size, e2 = std::max(1, s / 32);
  const int sh = signHeight(std::max(h(0) - a(0), a(0))), ya = st.zone.top + box.axis - sh / 2;
  if (!(subtype & 8)) {
    const int w = signWidth(sh);
    const Zone z{st.zone.left + e2, ya, st.zone.left + e2 + w, ya + sh, 0, 0};
    const int style = (subtype & 0x10 ? 1 : 0) + (subtype & 0x80 ? 2 : 0);
    p.integralSign(z, w, static_cast<int>(subtype & 7) + 1, style, std::max(1, (4 * s + 16) / 32), 0);
  } else {
    const int pen = std::max(1, s / 32);
    p.startLine(pen);
    p.moveTo(st.zone.left + kid(0).box.right + s / 4, ya);
    p.line(0, sh - pen);
    p.endLine();
  }
  setPen(st);
}

TemplateCode eIntegral::templateCode() const {
  return static_cast<TemplateCode>(0x2000 | (subtype & 0xFF) << 4 | count());
}

std::unique_ptr<eExpr> eIntegral::cloneNode() const { return std::unique_ptr<eExpr>(new eIntegral(*this)); }

// ---- eTreeNode

TemplateCode eTreeNode::templateCode() const {
  return static_cast<TemplateCode>(0x3000 | (subtype & 0xFF) << 4 | count());
}

std::unique_ptr<eExpr> eTreeNode::cloneNode() const { return std::unique_ptr<eExpr>(new eTreeNode(*this)); }

std::unique_ptr<eExpandable> eTensor::newInstance(std::unique_ptr<eExpr> first, int n) const {
  return NewTensor(std::move(first), n);
}

std::unique_ptr<eExpandable> eTreeNode::newInstance(std::unique_ptr<eExpr> first, int n) const {
  return NewTreeNode(std::move(first), n);
}

// ---- Constructors

std::unique_ptr<eSSScript> NewSSScript(std::unique_ptr<eExpr> base, std::unique_ptr<eExpr> first,
                                       std::unique_ptr<eExpr> second, int n) {
  auto t = std::make_unique<eSSScript>(n);
  t->setChild(0, std::move(base));
  if (first && n > 1) t->setChild(1, std::move(first));
  if (second && n > 2) t->setChild(2, std::move(second));
  return t;
}

std::unique_ptr<eSSScript> NewScriptsEveryPosition(TextEditState& ed) {
  auto t = std::make_unique<eSSScript>(8);
  t->subtype = 7;
  const std::unique_ptr<eSimpString> mark = NewPlaceholder(ed, 0, true);
  t->setChild(0, NewEmptySimpString());
  for (int i = 1; i < 8; ++i) t->setChild(i, mark->copy());
  return t;
}

std::unique_ptr<eSSScript> NewScriptsOnePosition(TextEditState& ed, int commandCode) {
  auto t = std::make_unique<eSSScript>(8);
  t->subtype = 7;
  const int marked = commandCode == 16902 ? 6 : commandCode == 16903 ? 4 : commandCode == 16904 ? 5 : -1;
  for (int i = 0; i < 8; ++i)
    t->setChild(i, i == 1 || i == marked ? std::unique_ptr<eExpr>(NewPlaceholder(ed, 0, true))
                                         : std::unique_ptr<eExpr>(NewEmptySimpString()));
  return t;
}

std::unique_ptr<eTensor> NewTensor(std::unique_ptr<eExpr> base, int n) {
  auto t = std::make_unique<eTensor>(n);
  t->subtype = 2;
  t->setChild(0, std::move(base));
  return t;
}

std::unique_ptr<eIntegral> NewIntegral(int n, std::unique_ptr<eExpr> integrand, std::unique_ptr<eExpr> lower,
                                       std::unique_ptr<eExpr> upper) {
  auto t = std::make_unique<eIntegral>(n);
  t->subtype = static_cast<std::uint32_t>((n - 3) / 2);
  t->setChild(0, std::move(integrand));
  t->setChild(1, std::move(lower));
  t->setChild(2, std::move(upper));
  return t;
}

std::unique_ptr<eMark> NewMark(std::unique_ptr<eExpr> child, int kind) {
  auto t = std::make_unique<eMark>();
  t->subtype = static_cast<std::uint32_t>(kind);
  t->setChild(0, std::move(child));
  return t;
}

std::unique_ptr<eTreeNode> NewTreeNode(std::unique_ptr<eExpr> child, int n) {
  auto t = std::make_unique<eTreeNode>(n);
  t->setChild(0, std::move(child));
  return t;
}

}  // namespace calvora
