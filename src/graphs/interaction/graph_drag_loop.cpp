#include "graphs/interaction/graph_drag_loop.h"

#include "core/user_services.h"

namespace calvora {

Point TrackGraphDrag(Point press, const std::function<void(Point)>& onMove, bool* cancelled) {
  Point last = press;
  bool released = true;
  GetUserServices().TrackMouse(
      [&](Point p) {
        last = p;
        onMove(p);
      },
      [&](Point p, bool up) {
        last = p;
        released = up;
      });
  if (cancelled) *cancelled = !released;
  return last;
}

}  // namespace calvora
