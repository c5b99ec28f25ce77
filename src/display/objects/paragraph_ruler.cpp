// Drawing a paragraph (from its cached picture when it has one) and its ruler, and a press
// on the ruler followed to the release.
#include <algorithm>
#include <cstdio>

#include "core/user_services.h"
#include "display/objects/paragraph.h"
#include "display/objects/text_edit.h"
#include "ports/ports/fonts.h"
#include "ports/ports/pixmap.h"
#include "ports/ports/port.h"
#include "ports/ports/region.h"

namespace calvora {

namespace {

constexpr int kMarginRoom = 20;  // the right edge lies this far right of the line width
constexpr int kMostTicks = 32000;
constexpr int kWidestLine = 8190;  // points, as far as a stop can stand

// Pictures of the stop markers and buttons (one per tab kind) and of the line alignments.
constexpr int kTabKindPictures[] = {16832, 16864, 16896, 16928, 16960};
constexpr int kAlignmentPictures[] = {16992, 17024, 17056};

struct RulerInk {
  Rgba frame, ticks, labels, markers;
};

// A light set on dark backgrounds, a dark set otherwise.
RulerInk InkFor(const Rgba& back) {
  if (back.r + back.g + back.b < 350)
    return {{200, 200, 200, 255}, {230, 230, 230, 255}, {255, 255, 255, 255}, {255, 230, 120, 255}};
  return {{96, 96, 96, 255}, kOpaqueBlack, kOpaqueBlack, {0, 0, 160, 255}};
}

// The tick i of the units in points, and how often a tick is labelled with what.
struct TickScale {
  int (*points)(int i);
  int labelEvery;
  int (*label)(int i);
};

TickScale ScaleOf(int units) {
  switch (units) {
    case 0: return {[](int i) { return 9 * i; }, 8, [](int i) { return i / 8; }};
    case 1: return {[](int i) { return (17 * i + 1) / 3; }, 5, [](int i) { return i / 5; }};
    case 2: return {[](int i) { return 10 * i; }, 5, [](int i) { return 10 * i; }};
    default: return {[](int i) { return 12 * i; }, 5, [](int i) { return i; }};
  }
}

void Stroke(oGraphPort& port, const Rgba& ink, int x0, int y0, int x1, int y1) {
  port.startDeluxeLine(1, ink, 0, 0);
  port.moveTo(x0, y0);
  port.lineTo(x1, y1);
  port.endLine();
}

void DrawTicks(oGraphPort& port, const RulerInk& ink, const ExprBox& zone, int s, int u, int units) {
  const int base = zone.top + 14 * s / 16;
  Stroke(port, ink.ticks, zone.left, base, zone.right, base);
  const TickScale scale = ScaleOf(units);
  for (int i = 1; i < kMostTicks; ++i) {
    const int x = zone.left + (scale.points(i) * s + 8) / 16;
    if (x >= zone.right) break;
    const bool labelled = i % scale.labelEvery == 0;
    int length = labelled ? 6 * s / 16 : 2 * s / 16;
    if (!labelled && units == 0) length += (i % 4 == 0 ? 2 * u : i % 2 == 0 ? u : 0);  // halves and quarters
    Stroke(port, ink.ticks, x, base, x, base - length);
    if (!labelled) continue;
    char text[16];
    std::snprintf(text, sizeof text, "%d", scale.label(i));
    port.drawDeluxeString(text, StandardFont(2), x + u, base - 6 * s / 16 + 1, ink.labels, 1);
  }
}

void Invert(oGraphPort& port, const Zone& z) {
  if (z.left >= z.right || z.top >= z.bottom) return;
  pRegion* region = NewRegion(&z);
  InvertRegion(region, &port);
  DisposeRegion(region);
}

int RightEdge(const eDxString& p, const ExprBox& zone, int s) {
  return zone.left + std::max(1, p.width * s / 16) + kMarginRoom;
}

// The caret at the start of the tree's first leaf.
TextSelRec FirstLeafCaret(eExpr& root) {
  eExpr* n = &root;
  while (n->count() > 0 && n->child(0)) n = n->child(0);
  if (n->isWord() || !n->parent()) return {n, 0, 0};
  return {n->parent(), n->index(), n->index()};
}

void AfterRulerChange(TextEditState& ed, eDxString& p) {
  eExpr* root = &p;
  while (root->parent()) root = root->parent();
  ed.selections.clear();
  SetCaret(ed, FirstLeafCaret(*root));
  InvalidateTree(*root);
  RelayoutAfterTextEdit(ed, &p);
}

// Follows the mouse with an inverted bar across the ruler that keeps its distance from the
// pointer; returns the bar's last x and the last port point.
struct BarTrack {
  int x;
  Point last;
};
BarTrack TrackBar(ExprDisplayState& st, const ExprBox& zone, int s, int startX, Point at,
                  const std::function<Point(Point)>& toPort) {
  BarTrack t{startX, at};
  oGraphPort* port = st.drawPort;
  auto bar = [&](int x) {
    if (port) Invert(*port, Zone{x, zone.top, x + 1, zone.top + 2 * s, 0, 0});
  };
  bar(t.x);
  auto follow = [&](Point view) {
    const Point p = toPort(view);
    const int x = startX + (p.x - at.x);
    t.last = p;
    if (x == t.x) return;
    bar(t.x);
    t.x = x;
    bar(t.x);
  };
  GetUserServices().TrackMouse(follow, [&](Point view, bool) { follow(view); });
  bar(t.x);
  return t;
}

}  // namespace

void eDxString::draw(ExprDisplayState& st) {
  const ExprBox zone = st.zone;
  if (st.cachePictures && st.drawPort && drawFromPicture(st, zone)) return;
  drawItself(st, zone);
}

void eDxString::drawItself(ExprDisplayState& st, const ExprBox& zone) {
  eSimpString::draw(st);
  if (st.flagC && !rulerInherited) DrawParagraphRuler(*this, st, zone);
}

bool eDxString::drawFromPicture(ExprDisplayState& st, const ExprBox& zone) {
  oGraphPort& port = *st.drawPort;
  const int flags = (st.flagA ? 1 : 0) | (st.flagB ? 2 : 0) | (st.flagC ? 4 : 0) | (st.flagD ? 8 : 0) | st.currentColour << 4;
  if (picture_ && (picture_->width != zone.width() || picture_->height != zone.height() || pictureFlags_ != flags))
    picture_.reset();
  if (!picture_) {
    if (zone.width() <= 0 || zone.height() <= 0) return false;
    const Zone at{zone.left, zone.top, zone.right, zone.bottom, 0, 0};
    std::shared_ptr<oPixMap> made(TryNewPixMap(at));
    if (!made || made->scale != port.scale) return false;  // drawn directly
    made->placeAt(zone.left, zone.top);
    made->setColors(&port.foreColor, &port.backColor);
    made->eraseZone(made->frame);
    // Paragraphs inside this one draw into its picture directly.
    {
      struct Restore {
        ExprDisplayState& st;
        oGraphPort* port;
        ~Restore() { st.drawPort = port, st.cachePictures = true; }
      } restore{st, &port};
      st.drawPort = made.get();
      st.cachePictures = false;
      drawItself(st, zone);
    }
    picture_ = std::move(made);
    pictureFlags_ = flags;
  }
  port.restorePix(zone.left, zone.top, picture_.get());
  return true;
}

void DrawParagraphRuler(const eDxString& p, ExprDisplayState& st, const ExprBox& zone) {
  oGraphPort* port = st.drawPort;
  if (!port) return;
  const int s = std::max(1, st.measurePort->scale), u = std::max(1, s / 16);
  const ExprBox band{zone.left, zone.top, zone.right, zone.top + 2 * s, 0, 0};
  const Zone frame{band.left, band.top, band.right, band.bottom, 0, 0};
  const RulerInk ink = InkFor(port->backColor);
  port->frameZone(frame, 1, ink.frame, 0, 0);
  port->clipToZone(&frame);
  DrawTicks(*port, ink, band, s, u, st.rulerUnits);
  const int markerTop = band.top + 14 * s / 16 - 7 * u;
  if (p.lineAlign == 0)
    for (std::uint16_t t : p.tabs) {
      if (TabPosition(t) >= kEmptyTabPosition || TabKindOf(t) > kTabRelation) continue;
      const int x = band.left + (TabPosition(t) * s + 8) / 16 - 6 * u;
      port->drawImage(kTabKindPictures[TabKindOf(t)], Zone{x, markerTop, x + 13 * u, markerTop + 7 * u, 0, 0},
                      ink.markers, port->backColor, 0);
    }
  const int edge = RightEdge(p, zone, s);
  port->paintZone(Zone{edge - 2 * u, band.top + 1, edge, band.bottom - 1, 0, 0}, ink.markers);
  const int step = std::max(1, 24 * s / 16), buttonTop = band.top + 2 * s - 9 * s / 16;
  auto button = [&](int k, int picture) {
    const int x = band.left + k * step;
    port->drawImage(picture, Zone{x, buttonTop, x + 13 * u, buttonTop + 7 * u, 0, 0}, ink.markers, port->backColor, 0);
  };
  for (int k = 0; k < 5; ++k) button(k + 1, kTabKindPictures[k]);
  for (int k = 0; k < 3; ++k) button(k + 10, kAlignmentPictures[k]);
  port->clipToZone(nullptr);
}

eDxString* ParagraphRulerAt(eExpr& root, ExprDisplayState& st, Point at) {
  if (!st.flagC) return nullptr;
  if (root.isDxString()) {
    auto& p = static_cast<eDxString&>(root);
    GetExprAbsZone(p, st);
    const int s = std::max(1, st.measurePort->scale);
    if (!p.rulerInherited && at.x >= st.zone.left && at.x < st.zone.right && at.y >= st.zone.top &&
        at.y < st.zone.top + 2 * s)
      return &p;
  }
  for (int i = 0; i < root.count(); ++i)
    if (eExpr* k = root.child(i))
      if (eDxString* found = ParagraphRulerAt(*k, st, at)) return found;
  return nullptr;
}

bool PressParagraphRuler(TextEditState& ed, eDxString& p, ExprDisplayState& st, Point at,
                         const std::function<Point(Point)>& toPort) {
  GetExprAbsZone(p, st);
  const ExprBox zone = st.zone;
  const int s = std::max(1, st.measurePort->scale), u = std::max(1, s / 16);
  if (at.y < zone.top || at.y >= zone.top + 2 * s || at.x < zone.left || at.x >= zone.right) return false;
  const RulerHit hit = HitRuler(p, zone, at, s, u);
  switch (hit.what) {
    case RulerHit::kNothing: return true;
    case RulerHit::kNoFreeStop: GetUserServices().Beep(); return true;
    case RulerHit::kAlignment: p.lineAlign = static_cast<std::uint8_t>(hit.kind); break;
    case RulerHit::kMargin: {
      const BarTrack t = TrackBar(st, zone, s, RightEdge(p, zone, s), at, toPort);
      int points = (t.x - kMarginRoom - zone.left) * 16 / s;
      if (st.flagB) points /= 2;
      p.width = std::clamp(points, 1, kWidestLine);
      break;
    }
    case RulerHit::kNewStop:
    case RulerHit::kStop: {
      // The bar is the marker's left edge, 6 units left of the stop's position.
      int markerLeft = at.x - 6 * u;
      if (hit.what == RulerHit::kStop)
        markerLeft = zone.left + (TabPosition(p.tabs[static_cast<std::size_t>(hit.stop)]) * s + 8) / 16 - 6 * u;
      const BarTrack t = TrackBar(st, zone, s, markerLeft, at, toPort);
      ReleaseTabStop(p, zone, hit, Point{t.x, t.last.y}, s, u, st.flagB);
      break;
    }
  }
  AfterRulerChange(ed, p);
  return true;
}

}  // namespace calvora
