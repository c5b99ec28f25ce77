#include "graphs/motion/animation_state.h"

#include "core/core_services.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "graphs/model/graph_node.h"
#include "graphs/motion/animation_given.h"
#include "graphs/motion/spin_state.h"

namespace calvora {

AnimationState& Animation() {
  static AnimationState state;
  return state;
}

bool AnimationRunsIn(const Notebook& notebook) {
  ObjHandle g = Animation().running;
  return IsNode(g) && FindNotebook(g) == &notebook;
}

void ForgetAnimation(ObjHandle graph) {
  AnimationState& a = Animation();
  a.ignoreOnce = kNoObj;
  if (!graph || graph != a.paused) return;
  std::size_t count = a.frames.size();
  a.frames.clear();
  a.range.index = 0;
  a.paused = kNoObj;
  // A running animation goes on and builds its frames again.
  if (graph == a.running) a.frames.resize(count);
}

void HaltAnimation() {
  AnimationState& a = Animation();
  ObjHandle g = a.running;
  if (!IsNode(g) || !IsGraph(g)) {
    a.running = a.variable = kNoObj;
    return;
  }
  if (a.variable) {
    SetAnimationValue(g, a.variable, a.value);
    ObjHandle given = FindAnimationGiven(g);
    if (given && !(ObjPtr(given)->flags & kFlagHidden)) GetCoreServices().InvalChange(given);
  }
  a.paused = g;
  a.running = kNoObj;
  a.variable = kNoObj;
}

void PauseAnimation() {
  StopSpinning();
  if (Animation().running) HaltAnimation();
}

void BeginAnimationContext(ObjHandle graph) {
  ObjHandle sentence = GraphAnimation(graph, kAnimSentence);
  if (TypeOf(sentence) != kObjEqual || ChildCount(sentence) != 2 ||
      TypeOf(GetChild(sentence, 1)) != kObjRange)
    RaiseErrorWithObj(kMsgNotARange, sentence);
  if (!IsVariable(GetChild(sentence, 0)))
    RaiseErrorWithObj(kMsgUndefinedValue, GetChild(sentence, 0));
  Animation().contextGraph = graph;
}

void EndAnimationContext() { Animation().contextGraph = kNoObj; }

}  // namespace calvora
