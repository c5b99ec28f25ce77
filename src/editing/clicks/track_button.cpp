#include "editing/clicks/track_button.h"

#include "core/user_services.h"
#include "editing/editing_services.h"
#include "ports/ports/port.h"
#include "ports/ports/region.h"

namespace calvora {
namespace {

void InvertZone(oGraphPort& port, const Zone& zone) {
  pRegion* region = NewRegion(&zone);
  InvertRegion(region, &port);
  DisposeRegion(region);
}

}  // namespace

bool TrackButtonPress(const Zone& zone, oGraphPort& port, const std::function<void()>& action) {
  bool inside = true;
  InvertZone(port, zone);
  bool released = false;
  GetUserServices().TrackMouse(
      [&](Point p) {
        if (PtInZone(zone, p) == inside) return;
        InvertZone(port, zone);
        inside = !inside;
      },
      [&](Point p, bool up) {
        released = up && PtInZone(zone, p);
        if (inside) InvertZone(port, zone);
        inside = false;
      });
  if (!released) return false;
  if (action) action();
  return true;
}

}  // namespace calvora
