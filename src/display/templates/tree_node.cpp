#include <algorithm>
#include <utility>
#include <vector>

#include "display/templates/rules.h"
#include "display/templates/scripts.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

// A child's box in the tree's orientation (x and y exchanged for a turned tree; a turned
// child aligns on its middle).
struct Oriented {
  int w = 0, h = 0, a = 0;
};

Oriented OrientedBox(const eExpr* c, bool turned) {
  if (!c) return {};
  if (!turned) return {c->box.width(), c->box.height(), c->box.axis};
  return {c->box.height(), c->box.width(), c->box.width() / 2};
}

}  // namespace

std::vector<bool> eTreeNode::nearRows() const {
  std::vector<bool> near(static_cast<std::size_t>(count()), false);
  std::uint32_t word = subtype >> 1;
  for (int i = 1; i < count(); ++i) {
    near[static_cast<std::size_t>(i)] = (word & 1) != 0;
    word = (word >> 1) & 0x7F;
    word = (word & ~0x40u) | ((word & 0x10) << 2);
  }
  return near;
}

int eTreeNode::rowGap(int width, bool drawing) const {
  const int p = std::max(1, size / 32);
  if (count() < 3) return drawing ? size / 2 : 16 * p;
  return width / 8 + 3 * p;
}

void eTreeNode::measure(ExprDisplayState& st) {
  eTemplate::measure(st);
  const bool turned = subtype & 1;
  const int s = size, p = std::max(1, s / 32);
  const std::vector<bool> near = nearRows();
  const Oriented label = OrientedBox(child(0), turned);
  int An = 0, Dn = 0, Af = 0, Df = 0, wn = 0, wf = 0, nn = 0, nf = 0;
  for (int i = 1; i < count(); ++i) {
    const Oriented k = OrientedBox(child(i), turned);
    if (near[static_cast<std::size_t>(i)]) {
      An = std::max(An, k.a), Dn = std::max(Dn, k.h - k.a), wn += s / 2 + k.w, ++nn;
    } else {
      Af = std::max(Af, k.a), Df = std::max(Df, k.h - k.a), wf += s / 2 + k.w, wn += 3 * p, ++nf;
    }
  }
  const int W = std::max({label.w + s, wn, wf}), G = rowGap(W, false);
  const int H = label.h + (nn ? An + Dn + G : 0) + (nf ? Af + Df + G : 0);
  const int yn = label.h + G + An, yf = nn ? yn + Dn + G + Af : label.h + G + Af;
  int gn = 0, xn = 0, gf = 0, xf = 0;
  if (nn >= 2 && nf == 0) gn = ((W - wn) + s * nn / 2) / (nn - 1);
  else if (nn >= 2) gn = ((W - wn) + s * nn / 2) / (nn + 1), xn = gn;
  else xn = (s / 2 + W - wn) / 2;
  if (nf >= 2) gf = ((W - wf) + s * nf / 2) / (nf - 1);
  else xf = (s / 2 + W - wf) / 2;
  auto put = [&](int i, int x, int y) {
    if (eExpr* c = child(i)) turned ? PlaceChild(*c, y, x) : PlaceChild(*c, x, y);
  };
  put(0, (W - label.w) / 2, 0);
  for (int i = 1; i < count(); ++i) {
    const Oriented k = OrientedBox(child(i), turned);
    if (near[static_cast<std::size_t>(i)]) put(i, xn, yn - k.a), xn += k.w + gn;
    else put(i, xf, yf - k.a), xf += k.w + gf, xn += 3 * p;
  }
  const int offset = turned ? (W - label.w) / 2 : 0;
  const eExpr* first = child(0);
  const int labelAxis = first ? first->box.axis : 0;
  if (turned) setBox(H, W, labelAxis + offset, W + offset);
  else setBox(W, H, labelAxis, H);
}

void eTreeNode::draw(ExprDisplayState& st) {
  eTemplate::draw(st);
  if (!st.drawPort || count() < 2) return;
  oGraphPort& port = *st.drawPort;
  const bool turned = subtype & 1;
  VerticalDrawingScope scope(turned);
  const int p = std::max(1, size / 32), d = 2 * p;
  // Edges in the tree's orientation, relative to the template and then to the port.
  auto ox = [&](const ExprBox& b, bool right) { return turned ? (right ? b.bottom : b.top) : (right ? b.right : b.left); };
  auto oy = [&](const ExprBox& b) { return turned ? b.left : b.top; };
  const int X0 = turned ? st.zone.top : st.zone.left, X1 = turned ? st.zone.bottom : st.zone.right;
  const int Y0 = turned ? st.zone.left : st.zone.top;
  const std::vector<bool> near = nearRows();
  const bool anyNear = std::find(near.begin() + 1, near.end(), true) != near.end();
  const Oriented label = OrientedBox(child(0), turned);
  int yt = 1 << 30;
  for (int i = 1; i < count(); ++i)
    if (!near[static_cast<std::size_t>(i)] && child(i)) yt = std::min(yt, Y0 + oy(child(i)->box));
  yt -= d;
  const int width = X1 - X0, xc = (X0 + X1 - p) / 2, ys = Y0 + label.h + p, G = rowGap(width, true);
  const int yk = ys + G - d - p, yb = yt - G + d + p;
  auto line = [&](std::initializer_list<Point> pts) {
    port.startLine(p);
    bool first = true;
    for (Point q : pts) {
      const int x = turned ? q.y : q.x, y = turned ? q.x : q.y;
      first ? port.moveTo(x, y) : port.lineTo(x, y);
      first = false;
    }
    port.endLine();
  };
  int xa = X0;
  for (int i = 1; i < count(); ++i) {
    const eExpr* c = child(i);
    if (!c) continue;
    const int left = X0 + ox(c->box, false), right = X0 + ox(c->box, true), top = Y0 + oy(c->box);
    const int centre = (left + right) / 2 - p / 2;
    if (near[static_cast<std::size_t>(i)] || !anyNear) {
      const int xm = count() == 2 ? xc : centre;
      line({{xc, ys}, {xm, yk}, {xm, std::max(top - d, yk)}});
      xa = right;
      continue;
    }
    int k0 = 0, k1 = count(), xb = X1;
    for (int j = i - 1; j >= 1; --j)
      if (near[static_cast<std::size_t>(j)]) { k0 = j; break; }
    for (int j = i + 1; j < count(); ++j)
      if (near[static_cast<std::size_t>(j)]) {
        k1 = j;
        if (const eExpr* n = child(j)) xb = X0 + ox(n->box, false);
        break;
      }
    const int x = ((k1 - i) * xa + (i - k0) * xb) / (k1 - k0);
    line({{xc, ys}, {x, yk}, {x, yb}});
    line({{x, yb}, {centre, yt}, {centre, std::max(top - d, yt)}});
    xa += d + p;
  }
  setPen(st);
}

}  // namespace calvora
