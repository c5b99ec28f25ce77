#include "display/templates/rules.h"

#include <algorithm>
#include <utility>

#include "ports/ports/port.h"

namespace calvora {

namespace {

bool gVertical = false;

// The oriented operations: x and y exchanged while drawing is turned.
void MoveToO(oGraphPort& p, int x, int y) { gVertical ? p.moveTo(y, x) : p.moveTo(x, y); }
void LineToO(oGraphPort& p, int x, int y) { gVertical ? p.lineTo(y, x) : p.lineTo(x, y); }
void LineO(oGraphPort& p, int dx, int dy) { gVertical ? (void)p.line(dy, dx) : (void)p.line(dx, dy); }
void HornO(oGraphPort& p, const Zone& z, int pen, int quarter) {
  if (!gVertical) {
    p.paintHorn(z, pen, quarter, false);
    return;
  }
  Zone t = z;
  std::swap(t.left, t.top);
  std::swap(t.right, t.bottom);
  p.paintHorn(t, pen, quarter, true);
}

// A pen raised to at least scale / 32 on a fine port.
int FinePen(const oGraphPort& p, int pen) { return p.scale > 31 ? std::max(pen, p.scale / 32) : pen; }

// One straight stroke of the pen.
void Stroke(oGraphPort& p, int pen, int x0, int y0, int x1, int y1) {
  p.startLine(pen);
  MoveToO(p, x0, y0);
  LineToO(p, x1, y1);
  p.endLine();
}

void MoveZone(Zone& z, int dx, int dy) { z.left += dx, z.right += dx, z.top += dy, z.bottom += dy; }

void DrawParen(oGraphPort& p, Zone z, int s, bool mirror) {
  const int h = z.bottom - z.top, pen = P16(s);
  z.bottom = z.top + h / 2;
  HornO(p, z, pen, mirror ? 1 : 4);
  MoveZone(z, 0, h / 2);
  HornO(p, z, pen, mirror ? 2 : 3);
}

void DrawBrace(oGraphPort& p, Zone z, int s, bool mirror) {
  const int pen = P16(s), h = z.bottom - z.top;
  int d = (z.right - z.left - pen) / 2;
  const int q = (h + 2) / 4;
  if (!mirror) z.right = z.left + pen + 2 * d;
  else z.left = z.right - pen - 2 * d, d = -d;
  z.bottom = z.top + q;
  if (!mirror) z.left += d;
  else z.right += d;
  HornO(p, z, pen, mirror ? 1 : 4);
  MoveZone(z, -d, q);
  HornO(p, z, pen, mirror ? 3 : 2);
  MoveZone(z, 0, q);
  HornO(p, z, pen, mirror ? 4 : 1);
  MoveZone(z, d, q);
  HornO(p, z, pen, mirror ? 2 : 3);
}

void DrawAngle(oGraphPort& p, Zone z, int s, bool mirror) {
  const int pen = P21(s);
  z.right -= pen, z.bottom -= pen;
  if (mirror) std::swap(z.left, z.right);
  p.startLine(pen);
  MoveToO(p, z.right, z.top);
  LineToO(p, z.left, (z.top + z.bottom) / 2);
  LineToO(p, z.right, z.bottom);
  p.endLine();
}

void DrawBars(oGraphPort& p, Zone z, int s, bool mirror, bool twice) {
  const int pen = FinePen(p, P21(s));
  z.right -= pen, z.bottom -= pen;
  if (mirror) std::swap(z.left, z.right);
  Stroke(p, pen, z.left, z.top, z.left, z.bottom);
  const int x2 = mirror ? z.left - 2 * pen : z.left + 2 * pen;
  if (twice) Stroke(p, pen, x2, z.top, x2, z.bottom);
}

void DrawSquare(oGraphPort& p, const Zone& z, int s, int kind, bool mirror) {
  if (kind == kFenceSquareReversed) mirror = !mirror, kind = kFenceSquare;
  const int pen = FinePen(p, P16(s)), thin = FinePen(p, std::max(1, (2 * s + 32) / 64));
  int xa = z.left, xb = z.right - thin;
  if (mirror) std::swap(xa, xb);
  if (kind & 2) Stroke(p, thin, xb, z.top, xa, z.top);
  if (kind & 1) Stroke(p, thin, xa, z.bottom - thin, xb, z.bottom - thin);
  const int x = mirror ? z.right - pen : z.left;
  Stroke(p, pen, x, z.top, x, z.bottom - pen);
}

void DrawWhiteSquare(oGraphPort& p, Zone z, int s, bool mirror) {
  const int pen = P16(s), serif = std::max(1, pen / 2);
  z.right -= pen, z.bottom -= serif;
  if (mirror) std::swap(z.left, z.right);
  Stroke(p, serif, z.right, z.top, z.left, z.top);
  const int n = z.bottom - pen + serif - z.top;
  for (int x : {z.left, (z.left + z.right) / 2}) {
    p.startLine(pen);
    MoveToO(p, x, z.top);
    LineO(p, 0, n);
    p.endLine();
  }
  Stroke(p, serif, z.left, z.bottom, z.right, z.bottom);
}

}  // namespace

VerticalDrawingScope::VerticalDrawingScope(bool vertical) : saved_(gVertical) { gVertical = vertical; }
VerticalDrawingScope::~VerticalDrawingScope() { gVertical = saved_; }
bool VerticalDrawing() { return gVertical; }

int FenceWidth(int h, int s, int kind) {
  switch (kind) {
    case kFenceNone: return 0;
    case kFenceParen: return s / 8 + 2 + h / 16;
    case kFenceBrace: return s / 4 + 3 + h / 16;
    case kFenceAngle: return std::max(1, (h + s) / 8);
    case kFenceBar: return std::max(1, s / 4);
    case kFenceWhiteSquare: return s / 4 + 2 + s / 8;
    case kFenceDoubleBar: return std::max(1, s / 4) + 2 * P21(s);
    default: return s / 8 + 2 + s / 16;
  }
}

void DrawFence(oGraphPort& p, Zone z, int s, int kind, bool rightSide) {
  switch (kind) {
    case kFenceParen: DrawParen(p, z, s, rightSide); break;
    case kFenceBrace: DrawBrace(p, z, s, rightSide); break;
    case kFenceAngle: DrawAngle(p, z, s, rightSide); break;
    case kFenceBar: DrawBars(p, z, s, rightSide, false); break;
    case kFenceDoubleBar: DrawBars(p, z, s, rightSide, true); break;
    case kFenceFloor:
    case kFenceCeiling:
    case kFenceSquare:
    case kFenceSquareReversed: DrawSquare(p, z, s, kind, rightSide); break;
    case kFenceWhiteSquare: DrawWhiteSquare(p, z, s, rightSide); break;
    default: break;
  }
}

// ---- eFence

void eFence::measure(ExprDisplayState& st) {
  eTemplate::measure(st);
  const int s = size, lw = P16(s), l = leftKind(), r = rightKind();
  if (!vertical()) {
    const int A = std::max(s / 2, a(0)), H = A + std::max(s / 2, h(0) - a(0));
    const int xl = FenceWidth(H, s, l) + 2 * lw;
    setBox(w(0) + xl + FenceWidth(H, s, r) + 2 * lw, H, A, A - a(0) + b(0));
    place(0, xl, A - a(0));
    return;
  }
  const int n = std::max(s, w(0)), xl = FenceWidth(n, s, l) + 2 * lw;
  setBox(n, h(0) + xl + FenceWidth(n, s, r) + 2 * lw, a(0) + xl, b(0) + xl);
  place(0, (n - w(0)) / 2, xl);
}

void eFence::draw(ExprDisplayState& st) {
  eTemplate::draw(st);
  if (!st.drawPort) return;
  VerticalDrawingScope turned(vertical());
  const int s = size, lw = P16(s);
  Zone z{st.zone.left, st.zone.top, st.zone.right, st.zone.bottom, 0, 0};
  if (vertical()) std::swap(z.left, z.top), std::swap(z.right, z.bottom);
  const int along = z.bottom - z.top;
  Zone left = z;
  left.left = z.left + lw;
  left.right = left.left + FenceWidth(along, s, leftKind());
  DrawFence(*st.drawPort, left, s, leftKind(), false);
  Zone right = z;
  right.right = z.right - lw;
  right.left = right.right - FenceWidth(along, s, rightKind());
  DrawFence(*st.drawPort, right, s, rightKind(), true);
  setPen(st);
}

TemplateCode eFence::templateCode() const {
  return static_cast<TemplateCode>((vertical() ? 0x9000 : 0x1000) | (subtype & 0xFF) << 4 | count());
}

std::unique_ptr<eExpr> eFence::cloneNode() const { return std::unique_ptr<eExpr>(new eFence(*this)); }

// ---- eFraction

int eFraction::childSizeStep(int) const { return subtype == 2 ? -3 : 0; }

TemplateCode eFraction::templateCode() const { return static_cast<TemplateCode>((subtype & 0xFF) << 4 | count()); }

void eFraction::measure(ExprDisplayState& st) {
  if (subtype != 1) {
    measureForm(st);
    return;
  }
  eTemplate::measure(st);
  const int s = size, lw = P32(s), g = std::max(1, (8 * s + 32) / 64);
  const int H = h(0) + h(1) + lw + 2 * g, W = std::max(w(0), w(1)) + s / 8 + 2 * lw;
  setBox(W, H, h(0) + g + lw / 2, H - h(1) + b(1));
  place(0, (W - w(0)) / 2, 0);
  place(1, (W - w(1)) / 2, H - h(1));
}

void eFraction::measureForm(ExprDisplayState& st) {
  eTemplate::measure(st);
  const int lw = P32(size), d0 = h(0) - a(0), d1 = h(1) - a(1);
  const int small = std::min(a(0), a(1)) + std::min(d0, d1);
  int H = h(0) + h(1) + 3 * lw, W = w(0) + w(1) + 3 * lw;
  switch (subtype) {
    case 2: W += 8 * (small / 2) / 20, H -= small / 2; break;
    case 5: H = std::max(a(0), a(1)) + std::max(d0, d1), W += 8 * small / 30; break;
    case 6: {
      const int t = W / 3;
      W -= t, H += 3 * t / 8;
      break;
    }
    case 7: {
      const int m = 7 * small / 8;
      W += 8 * m / 24, H -= m;
      break;
    }
    default: break;
  }
  setBox(W, H, (a(0) + H - h(1) + a(1)) / 2, H - h(1) + b(1));
  place(0, 0, 0);
  place(1, W - w(1), H - h(1));
}

void eFraction::draw(ExprDisplayState& st) {
  if (subtype != 1) {
    drawForm(st);
    return;
  }
  eTemplate::draw(st);
  if (!st.drawPort) return;
  oGraphPort& p = *st.drawPort;
  const int lw = P32(size);
  p.startLine(lw);
  p.moveTo(st.zone.left + lw, st.zone.top + box.axis - lw / 2);
  p.line(st.zone.width() - 3 * lw, 0);
  p.endLine();
  setPen(st);
}

void eFraction::drawForm(ExprDisplayState& st) {
  eTemplate::draw(st);
  if (!st.drawPort) return;
  const int lw = P32(size), X0 = st.zone.left, Y0 = st.zone.top, X1 = st.zone.right, Y1 = st.zone.bottom;
  const int AW = st.zone.width(), AH = st.zone.height(), xr = X1 - w(1) - 2 * lw;
  int xa = 0, xb = 0, ya = Y0 + box.baseline - lw, yb = Y0;
  switch (subtype) {
    case 2: xa = xr - 8 * h(1) / 20, xb = std::min(X1 - lw, xr + 8 * (AH - h(1)) / 20); break;
    case 5:
      // The slash follows the numerator when the numerator stands lower than the
      // denominator, and leads the denominator otherwise.
      if (kid(0).box.top + b(0) > kid(1).box.top + b(1)) xa = X0 + w(0) + lw, xb = xa + 8 * AH / 30;
      else xb = xr, xa = xb - 8 * AH / 30;
      break;
    case 6: {
      const int y = Y1 - h(1) - 2 * lw;
      xa = X0, ya = y + 3 * (AW - w(1)) / 8, xb = X1 - lw, yb = y - 3 * w(1) / 8;
      break;
    }
    case 7: xa = xr - 8 * h(1) / 24, xb = xr + 8 * (AH - h(1)) / 24; break;
    default: break;
  }
  Stroke(*st.drawPort, lw, xa, ya, xb, yb);
  setPen(st);
}

std::unique_ptr<eExpr> eFraction::cloneNode() const { return std::unique_ptr<eExpr>(new eFraction(*this)); }

// ---- eLongDivision

void eLongDivision::measure(ExprDisplayState& st) {
  eTemplate::measure(st);
  const int s = size, A_ = std::max(a(0), a(1)), D = std::max(h(0) - a(0), h(1) - a(1));
  const int g = s / 4 + (A_ + D) / 8;
  const int H = h(2) + A_ + D + h(3) + 2 + s / 2, W = std::max(w(0), std::max(w(2), w(3))) + w(1) + g;
  const int A = s / 4 + h(2) + 2 + A_;
  setBox(W, H, A, H - h(3) + b(3));
  place(0, w(1) + g, A - a(0));
  place(1, 0, A - a(1));
  place(2, w(1) + g, 0);
  place(3, w(1) + g, H - h(3));
}

void eLongDivision::draw(ExprDisplayState& st) {
  eTemplate::draw(st);
  if (!st.drawPort) return;
  oGraphPort& p = *st.drawPort;
  const int lw = std::max(1, size / 16), X0 = st.zone.left, Y0 = st.zone.top;
  const int ya = Y0 + h(2) + 2 * lw;
  const int yb = Y0 + std::max(kid(0).box.bottom, kid(1).box.bottom) + lw;
  const int xd = X0 + kid(1).box.right, xq = X0 + kid(0).box.left;
  Zone z{(3 * xd + xq) / 4, ya, (3 * xq + xd) / 4, yb, 0, 0};
  Stroke(p, lw, st.zone.right - lw, ya, z.left, ya);
  z.bottom = (ya + yb) / 2;
  p.paintHorn(z, lw, 3, true);
  p.paintHorn(z, lw, 1, false);
  MoveZone(z, 0, z.bottom - z.top);
  p.paintHorn(z, lw, 2, false);
  setPen(st);
}

std::unique_ptr<eExpr> eLongDivision::cloneNode() const { return std::unique_ptr<eExpr>(new eLongDivision(*this)); }

// ---- eRoot

void eRoot::measure(ExprDisplayState& st) {
  eTemplate::measure(st);
  const int lw = P32(size), half = std::max((h(0) + 1) / 2 + 2 * lw, h(1) + 2 * lw), H = 2 * half;
  const int wi = std::max(w(1), H / 4 + 2 * lw), e = H / 8, W = H / 4 + wi + 3 * e + w(0);
  setBox(W, H, H - h(0) + a(0), H - h(0) + b(0));
  place(0, W - w(0) - e, H - h(0));
  place(1, (wi - w(1)) / 2 + e, (half - h(1)) / 2);
}

void eRoot::draw(ExprDisplayState& st) {
  eTemplate::draw(st);
  if (!st.drawPort) return;
  oGraphPort& p = *st.drawPort;
  const int Y0 = st.zone.top, Y1 = st.zone.bottom, AH = st.zone.height();
  const int x0 = st.zone.left + kid(0).box.left, xs = x0 - AH / 3, xm = xs - AH / 6, ym = Y0 + AH / 2;
  const int lw = P32(size), k = 3 * lw / 4, j = 18 * lw / 4;
  Stroke(p, lw, st.zone.right - lw, Y0, x0, Y0);
  Point pt[9];
  pt[0] = {x0 - std::max(1, k), Y0};
  pt[1] = {xs + k, Y1 - j};
  pt[2] = {xm + k, ym};
  if (pt[1].x == pt[0].x) ++pt[1].x;
  const int dx = pt[1].x - pt[2].x;
  int x3 = std::min(xm - dx / 2, 2 * xm - 3 * dx / 8 - pt[2].x);
  if (x3 == pt[2].x) ++x3;
  const int y3 = ((pt[1].y - pt[0].y) / (pt[1].x - pt[0].x)) * (x3 - pt[2].x) + pt[2].y;
  pt[3] = {x3, y3};
  pt[4] = {x3 + 1, y3 + 1};
  pt[5] = {xm, ym + j};
  pt[6] = {xs, Y1};
  pt[7] = {x0, Y0 + lw};
  pt[8] = {x0, Y0};
  const Rgba fore = p.foreColor;
  p.paintPolygon(9, pt, &fore, 1, 0, 0);
  setPen(st);
}

std::unique_ptr<eExpr> eRoot::cloneNode() const { return std::unique_ptr<eExpr>(new eRoot(*this)); }

// ---- eOverstrike

void eOverstrike::measure(ExprDisplayState& st) {
  eTemplate::measure(st);
  const int A = std::max(a(0), a(1));
  int H = A + std::max(h(0) - a(0), h(1) - a(1)), W = std::max(w(0), w(1));
  if (!st.flagA) {
    setBox(W, H, A, A - a(0) + b(0));
    place(0, (W - w(0)) / 2, A - a(0));
    place(1, (W - w(1)) / 2, A - a(1));
    return;
  }
  H += H / 2, W += W / 2;
  setBox(W, H, A, A - a(0) + b(0));
  place(0, 0, H - h(0));
  place(1, W - w(1), 0);
}

InkExtents eOverstrike::inkExtents(ExprDisplayState& st) {
  InkExtents out{0, 0, 0};
  bool first = true;
  for (int i = 0; i < 2; ++i)
    if (eExpr* c = child(i)) {
      InkExtents k = c->inkExtents(st);
      k.left += c->box.left, k.right += c->box.left;
      if (first) out = k, first = false;
      else out = {std::min(out.left, k.left), std::max(out.right, k.right), std::min(out.advance, k.advance)};
    }
  return out;
}

std::unique_ptr<eExpr> eOverstrike::cloneNode() const { return std::unique_ptr<eExpr>(new eOverstrike(*this)); }

// ---- eBox

namespace {
constexpr int kBoxThickness[16] = {1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48};
}

int eBox::penWidth(const ExprDisplayState& st) const {
  const int t = kBoxThickness[subtype & 0xF] * (st.flagB ? 2 : 1);
  return std::max(1, (t * st.measurePort->scale + 32) / 64);
}

void eBox::measure(ExprDisplayState& st) {
  eTemplate::measure(st);
  const int s = size, lw = penWidth(st);
  int g = 9 * s / 8 + 2;
  int W = subtype & 0x80 ? ((w(0) + g) / g) * g : w(0) + s / 4;
  int H = 0, A = 0;
  if (subtype & 0x40) {
    g /= 2;
    A = ((std::max(a(0), h(0) - a(0)) + g) / g) * g;
    H = 2 * A;
  } else {
    H = h(0) + s / 4, A = a(0) + s / 8;
  }
  W += 4 * lw, H += 4 * lw, A += 2 * lw;
  const int o = (subtype & 0x30) == 0x30 ? 2 * lw : 0;
  place(0, (W - w(0)) / 2 + o, A - a(0));
  if (subtype & 0x10) W += 2 * lw, H += 2 * lw;
  setBox(W, H, A, A - a(0) + b(0));
}

void eBox::draw(ExprDisplayState& st) {
  eTemplate::draw(st);
  if (!st.drawPort) return;
  oGraphPort& p = *st.drawPort;
  const int lw = penWidth(st), d = 2 * lw;
  Zone z{st.zone.left + lw, st.zone.top + lw, st.zone.right - lw, st.zone.bottom - lw, 0, 0};
  if (subtype & 0x10) {
    z.bottom -= d;
    p.startLine(d);
    if (subtype & 0x20) {
      z.left += d;
      p.moveTo(z.right - 2 * d, z.bottom);
      p.lineTo(z.left - d, z.bottom);
      p.lineTo(z.left - d, z.top + d);
    } else {
      z.right -= d;
      p.moveTo(z.left + d, z.bottom);
      p.lineTo(z.right, z.bottom);
      p.lineTo(z.right, z.top + d);
    }
    p.endLine();
  }
  p.frameZone(z, lw, p.foreColor, 0, 1);
  setPen(st);
}

TemplateCode eBox::templateCode() const { return static_cast<TemplateCode>(0x7000 | (subtype & 0xFF) << 4 | count()); }

std::unique_ptr<eExpr> eBox::cloneNode() const { return std::unique_ptr<eExpr>(new eBox(*this)); }

// ---- Constructors

std::unique_ptr<eBox> NewBox(std::unique_ptr<eExpr> child) {
  auto t = std::make_unique<eBox>();
  t->setChild(0, std::move(child));
  return t;
}

std::unique_ptr<eFence> NewFence(std::unique_ptr<eExpr> child, std::uint32_t subtype) {
  auto t = std::make_unique<eFence>();
  t->subtype = subtype;
  t->setChild(0, std::move(child));
  return t;
}

std::unique_ptr<eFraction> NewFraction(std::unique_ptr<eExpr> numerator, std::unique_ptr<eExpr> denominator) {
  auto t = std::make_unique<eFraction>();
  t->subtype = 1;
  t->setChild(0, std::move(numerator));
  t->setChild(1, std::move(denominator));
  return t;
}

std::unique_ptr<eLongDivision> NewLongDivision(std::unique_ptr<eExpr> dividend, std::unique_ptr<eExpr> divisor,
                                               std::unique_ptr<eExpr> quotient, std::unique_ptr<eExpr> below) {
  auto t = std::make_unique<eLongDivision>();
  t->setChild(0, std::move(dividend));
  t->setChild(1, std::move(divisor));
  t->setChild(2, std::move(quotient));
  t->setChild(3, std::move(below));
  return t;
}

std::unique_ptr<eRoot> NewRoot(std::unique_ptr<eExpr> radicand, std::unique_ptr<eExpr> index) {
  auto t = std::make_unique<eRoot>();
  t->setChild(0, std::move(radicand));
  t->setChild(1, std::move(index));
  return t;
}

std::unique_ptr<eOverstrike> NewOverstrike(std::unique_ptr<eExpr> first, std::unique_ptr<eExpr> second) {
  auto t = std::make_unique<eOverstrike>();
  t->setChild(0, std::move(first));
  t->setChild(1, std::move(second));
  return t;
}

}  // namespace calvora
