#include "graphs/motion/spin_state.h"

#include "core/nodes/placement.h"

namespace calvora {
namespace {

struct SpinState {
  SpinRecord spin;
  bool active = false;
} gSpin;

}  // namespace

SpinRecord* CurrentSpin() { return gSpin.active ? &gSpin.spin : nullptr; }

void StartSpin(const SpinRecord& spin) {
  gSpin.spin = spin;
  gSpin.active = true;
}

ObjHandle SpinningGraph() { return gSpin.active ? gSpin.spin.graph : kNoObj; }
Point SpinVelocity() { return gSpin.active ? gSpin.spin.velocity : Point{}; }
bool IsSpinning() { return gSpin.active; }
void StopSpinning() { gSpin = SpinState{}; }

bool SpinningIn(const Notebook* notebook) {
  return gSpin.active && notebook && FindNotebook(gSpin.spin.graph) == notebook;
}

}  // namespace calvora
