#include "ui/scroll_pane.h"

#include <algorithm>

#include "core/errors.h"
#include "platform/surfaces/screen.h"
#include "platform/windows/window.h"
#include "ui/event_routing.h"
#include "ui/window.h"

namespace calvora {
namespace {

constexpr int kColorWindow = 5;
constexpr int kColorWindowText = 8;

Rgba Opaque(Rgba c) {
  c.a = 255;
  return c;
}

}  // namespace

oPane*& CursorHelpRedrawPane() {
  static oPane* pane = nullptr;
  return pane;
}

// ---- pScrollBar

void pScrollBar::set(int pos, int vis, int tot) {
  oWindow* w = owner ? owner->windowPane() : nullptr;
  if (w && w->servedObject) vis = tot = 0;
  if (w && w->native()) w->native()->setScrollBar(vertical, pos, vis, tot);
  position = pos;
  visible = vis;
  total = tot;
  pageStep = std::max(0, std::min(vis, tot - vis));
  if (lineStep == 0)
    lineStep = vertical ? platform::StandardLineHeight() : platform::StandardAverageCharWidth();
  if (wheelFactor == 0) wheelFactor = platform::WheelScrollLines();
}

// ---- oScrollPane

oScrollPane::oScrollPane() = default;
oScrollPane::~oScrollPane() {
  if (CursorHelpRedrawPane() == this) CursorHelpRedrawPane() = nullptr;
}

void oScrollPane::makeWindow(const char* title, const Zone* zone, int kind) {
  auto* w = new oWindow;
  w->create(title, zone, kind | kWindowScrollBars);
  inherited = w->inherited;
  w->setContent(this);
  attach(w, w->frame, Point{0, 0});
  Rgba text = Opaque(platform::SystemColour(kColorWindowText));
  Rgba back = Opaque(platform::SystemColour(kColorWindow));
  setColors(&text, &back);
  horizontalBar = std::make_unique<pScrollBar>(this, false);
  verticalBar = std::make_unique<pScrollBar>(this, true);
  panoramaWidth = panoramaHeight = -1;
}

void oScrollPane::invalidate(const Zone* zone) {
  if (isRootOrDetached()) return;
  Zone z = zoneInParent;
  if (zone) {
    z = *zone;
    OffsetZone(z, zoneInParent.left - frame.left, zoneInParent.top - frame.top);
  }
  parent->invalidate(&z);
}

void oScrollPane::hover(Point p, int* cursorKind, int* helpId, Zone* zone) {
  if (oPane* mark = CursorHelpRedrawPane()) {
    mark->invalidate(nullptr);
    mark->draw();
    CursorHelpRedrawPane() = nullptr;
  }
  oPane::hover(p, cursorKind, helpId, zone);
}

void oScrollPane::drawPanorama(const Zone&) {}

void oScrollPane::draw() {
  if (panoramaWidth < 0 || panoramaHeight < 0) CALVORA_INTERNAL_CHECK("setPanorama() never called");
  const Zone z = frame;
  Zone I;
  if (!IntersectZones(z, Zone{0, 0, panoramaWidth, panoramaHeight, 0, 0}, I)) {
    eraseZone(z);
  } else {
    drawPanorama(I);
    if (z.top < I.top) eraseZone(Zone{z.left, z.top, z.right, I.top, 0, 0});
    if (I.bottom < z.bottom) eraseZone(Zone{z.left, I.bottom, z.right, z.bottom, 0, 0});
    if (z.left < I.left) eraseZone(Zone{z.left, I.top, I.left, I.bottom, 0, 0});
    if (I.right < z.right) eraseZone(Zone{I.right, I.top, z.right, I.bottom, 0, 0});
  }
  oPane::draw();
}

void oScrollPane::scrollBy(int amount, bool vertical, bool redraw) {
  if (amount == 0) return;
  if (redraw) setHiliteShown(false);
  int dx = vertical ? 0 : amount, dy = vertical ? amount : 0;
  OffsetZone(frame, dx, dy);
  clip = frame;
  if (!isRootOrDetached()) {
    originX = parent->originX + zoneInParent.left - frame.left;
    originY = parent->originY + zoneInParent.top - frame.top;
  }
  for (oPane* c = firstChild; c; c = c->nextSibling) c->updateOrigin();
  if (!redraw) return;
  oWindow* w = windowPane();
  if (w && w->native()) {
    Zone area = zoneInParent;
    if (!isRootOrDetached()) OffsetZone(area, parent->originX, parent->originY);
    w->native()->scrollContent(-dx, -dy, area);
  }
  setHiliteShown(true);
  if (w && w->native()) w->native()->updateNow();
}

void oScrollPane::setPanorama(int pw, int ph, const Point* origin, bool centre) {
  if (inSetPanorama_ || !horizontalBar || !verticalBar) return;
  inSetPanorama_ = true;
  oWindow* w = windowPane();
  // A scroll bar that appears or goes changes the pane's size: the second pass places the
  // panorama in the new size.
  for (int pass = 0; pass < 2; ++pass) {
    int px = 0, py = 0;
    if (width < pw) px = std::clamp(origin ? origin->x : horizontalBar->position, 0, pw - width + 1);
    if (height < ph) py = std::clamp(origin ? origin->y : verticalBar->position, 0, ph - height + 1);
    panoramaWidth = pw;
    panoramaHeight = ph;
    centred = centre;
    int clientW = w && w->native() ? w->native()->contentWidth() : 0;
    int clientH = w && w->native() ? w->native()->contentHeight() : 0;
    bool redraw = false;
    for (bool vertical : {false, true}) {
      int size = vertical ? height : width, P = vertical ? ph : pw, m = P;
      int local;
      if (size < P) {
        local = vertical ? -py : -px;
      } else {
        local = centre ? (size - P) / 2 : 0;
        if (P == size) m = size - 1;
      }
      int base = isRootOrDetached() ? 0 : (vertical ? parent->originY + zoneInParent.top
                                                    : parent->originX + zoneInParent.left);
      int newOrigin = local + base;
      int& oldOrigin = vertical ? originY : originX;
      int& zoneStart = vertical ? frame.top : frame.left;
      int& zoneEnd = vertical ? frame.bottom : frame.right;
      if (centre) {
        zoneStart = -local;
        oldOrigin = newOrigin;
        redraw = true;
      } else {
        scrollBy(oldOrigin - newOrigin, vertical, false);
      }
      zoneEnd = zoneStart + size;
      bar(vertical)->set(vertical ? py : px, size, m);
    }
    clip = frame;
    if (redraw && w) w->invalidate(nullptr);
    bool changed = w && w->native() &&
                   (w->native()->contentWidth() != clientW || w->native()->contentHeight() != clientH);
    if (!changed) break;
    ApplyClientSize(w, w->native()->contentWidth(), w->native()->contentHeight());
  }
  inSetPanorama_ = false;
}

int oScrollPane::trackMouse(const MoveFn& onMove, const EndFn& onEnd, const MoveFn& onScroll) {
  return RunTrackLoop(this, onMove, onEnd, [this, onScroll](Point p) { AutoScroll(this, p, onScroll); },
                      false);
}

bool AutoScroll(oScrollPane* pane, Point p, const oWidget::MoveFn& onScroll) {
  if (!pane || !pane->horizontalBar || !pane->verticalBar) return false;
  const Zone& z = pane->frame;
  const pScrollBar& v = *pane->verticalBar;
  const pScrollBar& h = *pane->horizontalBar;
  bool vertical;
  platform::ScrollAction action;
  if (p.y > z.bottom && v.position + v.visible < v.total) {
    vertical = true, action = platform::ScrollAction::kLineDown;
  } else if (p.y < z.top && v.position > 0) {
    vertical = true, action = platform::ScrollAction::kLineUp;
  } else if (p.x > z.right && h.position + h.visible < h.total) {
    vertical = false, action = platform::ScrollAction::kLineDown;
  } else if (p.x < z.left && h.position > 0) {
    vertical = false, action = platform::ScrollAction::kLineUp;
  } else {
    return false;
  }
  if (onScroll) onScroll(p);
  oWindow* w = pane->windowPane();
  if (w) RouteScroll(w, vertical, action, 0);
  if (w && w->native()) w->native()->updateNow();
  if (onScroll) onScroll(p);
  return true;
}

}  // namespace calvora
