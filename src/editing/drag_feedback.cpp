#include "editing/drag_feedback.h"

#include "core/file_view.h"
#include "ports/ports/region.h"

namespace calvora {
namespace {

constexpr int kOutlineWidth = 2;

struct Feedback {
  pRegion* region = nullptr;
  oGraphPort* shownOn = nullptr;  // the port the outline is inverted on now, or null
  std::vector<Zone> zones;
};

Feedback& State() {
  static Feedback feedback;
  return feedback;
}

// Inverts the outline again where it was shown: it disappears.
void Hide(Feedback& f) {
  if (f.shownOn && f.region) FrameRegionInverted(f.region, f.shownOn, kOutlineWidth);
  f.shownOn = nullptr;
}

}  // namespace

void ClearDragFeedback() {
  Feedback& f = State();
  Hide(f);
  DisposeRegion(f.region);
  f.region = nullptr;
  f.zones.clear();
}

void XorDragFeedback(const Zone& zone) {
  Feedback& f = State();
  Hide(f);
  if (!f.region) f.region = NewRegion(nullptr);
  XorRegionZone(f.region, zone);
  f.zones.push_back(zone);
  if (oGraphPort* port = ActiveViewPort()) {
    FrameRegionInverted(f.region, port, kOutlineWidth);
    f.shownOn = port;
  }
}

const std::vector<Zone>& DragFeedbackZones() { return State().zones; }

}  // namespace calvora
