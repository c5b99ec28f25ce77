// The mouse-drag loop of widgets and what a widget knows of its place on the screen.
#include "platform/windows/window.h"
#include "ui/cursors.h"
#include "ui/event_routing.h"
#include "ui/hover_tips.h"
#include "ui/modal_state.h"
#include "ui/window.h"

namespace calvora {

namespace {

struct TrackLoopState {
  bool broken = false;
};
TrackLoopState& TrackState() {
  static TrackLoopState state;
  return state;
}

}  // namespace

bool LastTrackBroken() { return TrackState().broken; }

int RunTrackLoop(oWidget* widget, const oWidget::MoveFn& onMove, const oWidget::EndFn& onEnd,
                 const oWidget::MoveFn& afterPass, bool tips) {
  platform::Window* native = widget->nativeWindow();
  ModalState& modal = GetModalState();
  bool wasSuspended = modal.abortPollSuspended;
  modal.abortPollSuspended = true;
  EndBusyCursor();
  if (tips) TipsDragStart();
  Point last{-1, -1};
  Point end{0, 0};
  TrackState().broken = false;
  if (native) {
    end = platform::RunMouseDrag(*native, [&](Point p, bool) {
      if (tips) TipsDragMove(p.x, p.y);
      Point own{p.x - widget->originX, p.y - widget->originY};
      if (p.x != last.x || p.y != last.y) {
        if (onMove) onMove(own);
      }
      last = p;
      if (afterPass) afterPass(own);
    }, &TrackState().broken);
  }
  modal.abortPollSuspended = wasSuspended;
  if (tips) TipsDragEnd();
  return onEnd ? onEnd(Point{end.x - widget->originX, end.y - widget->originY}) : 0;
}

int oWidget::trackMouse(const MoveFn& onMove, const EndFn& onEnd, const MoveFn&) {
  return RunTrackLoop(this, onMove, onEnd, {}, true);
}

bool oWidget::isAreaVisible(int x, int y, int w, int h) {
  platform::Window* native = nativeWindow();
  if (!native) return false;
  x += originX;
  y += originY;
  if (x < frame.left + originX || x + w > frame.right + originX || y < frame.top + originY ||
      y + h > frame.bottom + originY)
    return false;
  Point tl = native->contentToScreen(Point{x, y});
  Zone screen = platform::ScreenZone();
  if (tl.x < 0 || tl.y < 0 || tl.x + w > screen.right || tl.y + h > screen.bottom) return false;
  const Point corners[4] = {tl, {tl.x + w - 1, tl.y}, {tl.x, tl.y + h - 1}, {tl.x + w - 1, tl.y + h - 1}};
  for (Point c : corners)
    if (platform::WindowAtScreenPoint(c) != native) return false;
  Zone area{tl.x, tl.y, tl.x + w, tl.y + h, 0, 0};
  if (oWindow* f = Windows().floating; f && f->native() && f->native() != native && f->native()->isVisible()) {
    Zone fz = f->native()->frameZone(), common;
    if (IntersectZones(fz, area, common)) return false;
  }
  Point origin = native->contentToScreen(Point{0, 0});
  Zone client{origin.x, origin.y, origin.x + native->contentWidth(), origin.y + native->contentHeight(), 0, 0};
  return ZoneInZone(client, area);
}

}  // namespace calvora
