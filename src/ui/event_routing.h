// How the window system's events reach the panes: paints, clicks, scrolling, the wheel,
// keys, sizes, closing and activation.
#pragma once
#include <functional>

#include "platform/surfaces/region.h"
#include "platform/windows/window.h"
#include "ui/pane.h"

namespace calvora {

class oWindow;
class oScrollPane;
class pScrollBar;

// What the routing keeps while it runs.
struct RoutingState {
  bool mouseBusy = false;   // a mouse-down is being handled; another one is dropped
  bool doubleClick = false; // the current click came from a double click
  oPane* paintPane = nullptr;  // the pane being painted
};
RoutingState& Routing();
// The pane being painted now (null when none).
oPane* CurrentPaintPane();

// The handler every window of the program has.
platform::WindowHandler& PaneEventRouter();

// Draws the window's panes within the region (nothing for an empty region or while painting
// is suppressed). Errors raised while drawing are dropped without a box.
void DispatchPaint(oWindow* window, const platform::Region& region);
// A left or right click at a point of the window's content.
void DispatchClick(oWindow* window, int x, int y);
int DispatchRightClick(oWindow* window, int x, int y);

// The signed step of a scroll-bar action on a bar (0: nothing moves).
int ScrollStep(const pScrollBar& bar, platform::ScrollAction action, int trackPosition);
// The step of `notches` whole wheel notches (positive: away from the user, upwards).
int WheelStep(const pScrollBar& bar, int notches);
// Scrolls the window's scroll pane as the action asks.
void RouteScroll(oWindow* window, bool vertical, platform::ScrollAction action, int trackPosition);
// A wheel turn of `delta` (120 a notch): parts of a notch are kept until they add up.
void RouteWheel(oWindow* window, int delta);
// The window's content area has this size now: the panes follow by the difference.
void ApplyClientSize(oWindow* window, int width, int height);

// The drag loop shared by widgets and scroll panes: onMove for each new point (widget
// coordinates), afterPass after every pass, hover tips followed when `tips` is set.
int RunTrackLoop(oWidget* widget, const oWidget::MoveFn& onMove, const oWidget::EndFn& onEnd,
                 const oWidget::MoveFn& afterPass, bool tips);
// Whether the last drag loop was broken off by the window system rather than ended by the
// button's release: its end handler then undoes the drag's feedback and acts on nothing.
bool LastTrackBroken();

}  // namespace calvora
