#include "graphs/graph_draw_hooks.h"

namespace calvora {
namespace {

GraphItemDrawHooks gItems;
GraphAnimationHooks gAnimation;

}  // namespace

void SetGraphItemDrawHooks(const GraphItemDrawHooks& hooks) { gItems = hooks; }
const GraphItemDrawHooks& ItemDrawHooks() { return gItems; }

void SetGraphAnimationHooks(const GraphAnimationHooks& hooks) { gAnimation = hooks; }
const GraphAnimationHooks& AnimationHooks() { return gAnimation; }

bool AnimationRunsIn(Notebook* notebook) {
  return gAnimation.animationRunsIn && gAnimation.animationRunsIn(notebook);
}

bool TurningIn(Notebook* notebook) { return gAnimation.turningIn && gAnimation.turningIn(notebook); }

void PauseAnimation() {
  if (gAnimation.pauseAnimation) gAnimation.pauseAnimation();
}

void ForgetAnimation(ObjHandle graph) {
  if (gAnimation.forgetAnimation) gAnimation.forgetAnimation(graph);
}

}  // namespace calvora
