#include "ports/ports/rotate_port.h"

#include <algorithm>
#include <vector>

#include "core/errors.h"
#include "ports/ports/portdc.h"

namespace calvora {

Point RotatePoint(int angle, int x, int y) {
  switch (angle) {
    case 9000: return Point{y, -x};
    case 18000:
    case -18000: return Point{-x, -y};
    case -9000: return Point{-y, x};
    default: return Point{x, y};
  }
}

Zone RotateZone(int angle, const Zone& z) {
  Point a = RotatePoint(angle, z.left, z.top), b = RotatePoint(angle, z.right, z.bottom);
  return Zone{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
              z.baseline, z.extra};
}

int AddAngles(int a, int b) {
  int sum = a + b;
  if (sum > 18000) sum -= 36000;
  else if (sum <= -18000) sum += 36000;
  return sum;
}

void RotateHorn(int angle, int* corner, bool* vertical) {
  static const int kSwap[5] = {0, 3, 2, 1, 4};
  const int q = angle / 9000;
  const bool odd = q % 2 != 0;
  int p = *corner;
  if (*vertical) {
    if (odd) {
      p = kSwap[p];
      *vertical = false;
    }
    *corner = ((p - q + 7) % 4 + 4) % 4 + 1;
  } else {
    int r = ((p - q + 7) % 4 + 4) % 4;
    if (odd) {
      *corner = kSwap[r + 1];
      *vertical = true;
    } else {
      *corner = r + 1;
    }
  }
}

oRotatePort::oRotatePort(oGraphPort* t, int a)
    : oGraphPort(NewPortdc(kPortWindow), t->scale, t->flag), target(t), angle(a) {
  roundScale = t->roundScale;
  frame = clip = RotateZone(-a, t->frame);
  width = frame.right - frame.left;
  height = frame.bottom - frame.top;
  foreColor = t->foreColor;
  backColor = t->backColor;
}

oObject* oRotatePort::clone() const { return new oRotatePort(*this); }

oRotatePort* NewRotatePort(oGraphPort* target, int angle) { return new oRotatePort(target, angle); }

Point oRotatePort::turnedCorner(int x, int y) const {
  Zone square = RotateZone(angle, Zone{x, y, x + lineWidth, y + lineWidth, 0, 0});
  return Point{square.left, square.top};
}

void oRotatePort::startDeluxeLine(int w, const Rgba& colour, int style, int mode) {
  lineWidth = w;
  target->startDeluxeLine(w, colour, style, mode);
}
void oRotatePort::moveTo(int x, int y) {
  Point p = turnedCorner(x, y);
  target->moveTo(p.x, p.y);
}
void oRotatePort::lineTo(int x, int y) {
  Point p = turnedCorner(x, y);
  target->lineTo(p.x, p.y);
}
void oRotatePort::move(int dx, int dy) {
  Point v = RotatePoint(angle, dx, dy);
  target->move(v.x, v.y);
}
int oRotatePort::line(int dx, int dy) {
  Point v = RotatePoint(angle, dx, dy);
  return target->line(v.x, v.y);
}
void oRotatePort::dotAt(int x, int y) {
  Point p = RotatePoint(angle, x, y);
  target->dotAt(p.x, p.y);
}
void oRotatePort::endLine() { target->endLine(); }

void oRotatePort::paintZone(const Zone& z, const Rgba& c) { target->paintZone(RotateZone(angle, z), c); }
void oRotatePort::eraseZone(const Zone& z) { target->eraseZone(RotateZone(angle, z)); }
void oRotatePort::frameZone(const Zone& z, int w, const Rgba& c, int style, int mode) {
  target->frameZone(RotateZone(angle, z), w, c, style, mode);
}
void oRotatePort::paintCircle(const Zone& z) { target->paintCircle(RotateZone(angle, z)); }
void oRotatePort::clipToZone(const Zone* z) {
  if (!z) {
    target->clipToZone(nullptr);
    return;
  }
  Zone turned = RotateZone(angle, *z);
  target->clipToZone(&turned);
}

void oRotatePort::paintPolygon(int count, Point* points, const Rgba* fill, int mode, int w,
                               int reserved) {
  std::vector<Point> turned(points, points + std::max(count, 0));
  for (Point& p : turned) p = RotatePoint(angle, p.x, p.y);
  target->paintPolygon(count, turned.data(), fill, mode, w, reserved);
}

void oRotatePort::integralSign(const Zone& z, int spacing, int count, int flags, int w,
                               int orientation) {
  target->integralSign(RotateZone(angle, z), spacing, count, flags, w, AddAngles(orientation, angle));
}

void oRotatePort::paintHorn(const Zone& z, int w, int corner, bool vertical) {
  RotateHorn(angle, &corner, &vertical);
  target->paintHorn(RotateZone(angle, z), w, corner, vertical);
}

void oRotatePort::setColors(const Rgba* fore, const Rgba* back) {
  foreColor = fore ? *fore : kOpaqueBlack;
  backColor = back ? *back : kOpaqueWhite;
  target->setColors(fore, back);
}

void oRotatePort::savePix(int, int, oPixMap*) { CALVORA_INTERNAL_CHECK("oRotatePort::savePix"); }
void oRotatePort::restorePix(int, int, oPixMap*) {
  CALVORA_INTERNAL_CHECK("oRotatePort::restorePix");
}
void oRotatePort::restoreStretch(const Zone&, oPixMap*, int) {
  CALVORA_INTERNAL_CHECK("oRotatePort::restoreStretch");
}
void oRotatePort::restoreColorize(int, int, oPixMap*, const Rgba&, const Rgba&) {
  CALVORA_INTERNAL_CHECK("oRotatePort::restoreColorize");
}
void oRotatePort::drawImage(int, const Zone&, const Rgba&, const Rgba&, int) {
  CALVORA_INTERNAL_CHECK("oRotatePort::drawImage");
}
void oRotatePort::strImage(int, const Zone&) { CALVORA_INTERNAL_CHECK("oRotatePort::stretchImage"); }

void oRotatePort::drawTurnedString(std::string_view text, int font, int x, int y,
                                   const Rgba& colour, int mode) {
  Point p = RotatePoint(angle, x, y);
  target->drawRotatedString(text, font, p.x, p.y, colour, mode, angle);
}

void oRotatePort::drawTurnedRotatedString(std::string_view text, int font, int x, int y,
                                          const Rgba& colour, int mode, int a) {
  Point p = RotatePoint(angle, x, y);
  target->drawRotatedString(text, font, p.x, p.y, colour, mode, AddAngles(angle, a));
}

void oRotatePort::drawTurnedAsianString(std::string_view text, int font, int x, int y,
                                        const Rgba& colour, int mode, int a) {
  Point p = RotatePoint(angle, x, y);
  target->drawAsianString(text, font, p.x, p.y, colour, mode, AddAngles(angle, a));
}

}  // namespace calvora
