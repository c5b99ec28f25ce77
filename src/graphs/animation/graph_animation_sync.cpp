#include "graphs/animation/graph_animation_sync.h"

#include <cmath>

#include "algebra/engine/simplifier/expand.h"
#include "algebra/engine/simplifier/simp.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"
#include "notebook/notebook_display.h"

namespace calvora {
namespace {

int AnimationSlot(ObjHandle graph, int which) {
  return (Is3DGraph(graph) ? kGraph3DAnimationSlot : kGraph2DAnimationSlot) + which;
}

// Which of the three (kAnimSentence ...) holds the node; -1 for none.
int EditedPart(ObjHandle graph, ObjHandle edited) {
  if (!edited) return kAnimSentence;
  ObjHandle n = edited;
  while (n && ParentOf(n) != graph) n = ParentOf(n);
  if (!n) return -1;
  int part = ObjPtr(n)->index - AnimationSlot(graph, 0);
  return part >= kAnimSentence && part <= kAnimFrames ? part : -1;
}

bool IsVariableOrName(ObjHandle node) { return IsVariable(node) || TypeOf(node) == kObjName; }

// The hidden given follows the sentence's variable.
void MoveGivenTo(ObjHandle given, ObjHandle variable) {
  if (!given) return;
  ObjHandle eq = GetChild(given, 0);
  if (!IsEqual(GetChild(eq, 0), variable)) SetChild(eq, 0, DupObj(variable));
}

// True when the sentence had to be put back into the form v = a...b (the synchronisation
// then stops); false when it is well formed.
bool RepairSentence(ObjHandle graph) {
  int slot = AnimationSlot(graph, kAnimSentence);
  ObjHandle s = GetChild(graph, slot);
  ObjHandle given = FindAnimationGiven(graph);
  if (TypeOf(s) == kObjEqual && ChildCount(s) == 2) {
    ObjHandle left = GetChild(s, 0);
    if (!IsVariableOrName(left)) return true;
    MoveGivenTo(given, left);
    if (TypeOf(GetChild(s, 1)) == kObjRange) return false;
    SetChild(s, 1, MakeRange(TakeChild(s, 1), MakeUndefined()));
    return true;
  }
  ObjHandle e = TakeChild(graph, slot);
  ObjHandle fresh;
  if (given && !IsVariableOrName(e)) {
    fresh = MakeEquation(DupObj(GetChild(GetChild(given, 0), 0)), MakeRange(e, MakeUndefined()));
  } else {
    MoveGivenTo(given, e);
    fresh = MakeEquation(e, MakeRange(MakeUndefined(), MakeUndefined()));
  }
  SetChild(graph, slot, fresh);
  return true;
}

// The expression expanded and simplified; '?' when that fails.
ObjHandle Settled(ObjHandle expression) {
  ObjHandle result;
  int error = RunGuarded([&] { result = SimpExpr(ExpandExpr(UniqueTree(expression))).release(); });
  if (error == 0) return result;
  ClearErrorFlag();
  return MakeUndefined();
}

// The count as the formulas use it: a real count floored.
ObjHandle CountTerm(ObjHandle count) {
  if (TypeOf(count) == kObjReal) return MakeReal(std::floor(RealValue(count)));
  return DupObj(count);
}

bool StepIsZero(ObjHandle step) {
  double v = 1;
  int error = RunGuarded([&] { v = CalcReal(step); });
  if (error) ClearErrorFlag();
  return error == 0 && v == 0;
}

void Replace(ObjHandle parent, int slot, ObjHandle value) {
  SetChild(parent, slot, value);
  InvalNodeSizeUp(value);
}

void Recompute(ObjHandle graph, int part, bool periodic) {
  ObjHandle sentence = GraphAnimation(graph, kAnimSentence);
  ObjHandle range = GetChild(sentence, 1);
  ObjHandle a = GetChild(range, 0), b = GetChild(range, 1);
  ObjHandle step = GraphAnimation(graph, kAnimStep);
  ObjHandle count = GraphAnimation(graph, kAnimFrames);
  ObjHandle span = MakeDifference(DupObj(b), DupObj(a));
  if (periodic && part == kAnimStep) {
    ObjHandle value = StepIsZero(step) ? (DisposeObj(span), MakeUndefined())
                                       : Settled(MakeQuotient(span, DupObj(step)));
    Replace(graph, AnimationSlot(graph, kAnimFrames), value);
  } else if (periodic || part == kAnimSentence) {
    ObjHandle frames = CountTerm(count);
    if (!periodic) frames = MakeDifference(frames, MakeInteger(1));
    Replace(graph, AnimationSlot(graph, kAnimStep), Settled(MakeQuotient(span, frames)));
  } else {
    DisposeObj(span);
    ObjHandle end = MakeSum(DupObj(a), MakeProduct(MakeDifference(CountTerm(count), MakeInteger(1)),
                                                   DupObj(step)));
    Replace(range, 1, Settled(end));
  }
}

bool WellFormed(ObjHandle sentence) {
  return TypeOf(sentence) == kObjEqual && ChildCount(sentence) == 2 &&
         TypeOf(GetChild(sentence, 1)) == kObjRange && ChildCount(GetChild(sentence, 1)) == 2;
}

}  // namespace

void SyncAnimationRange(ObjHandle graph, ObjHandle edited) {
  if (!IsGraph(graph)) return;
  int part = EditedPart(graph, edited);
  if (part < 0) return;
  bool periodic = !IsOneWayAnimation(graph);
  if (part == kAnimSentence && RepairSentence(graph)) return;
  if (!WellFormed(GraphAnimation(graph, kAnimSentence))) return;
  int error = 0;
  {
    TheoryScope theory(graph);
    error = RunGuarded([&] { Recompute(graph, part, periodic); });
  }
  RaiseIfError(error);
  ForgetAnimation(graph);
  ObjHandle sentence = GraphAnimation(graph, kAnimSentence);
  if (edited && edited == GetChild(sentence, 0)) BuildKnowledgeQuiet(graph);
}

bool SetAnimationRepeat(ObjHandle graph, std::int32_t command) {
  if ((command >> 8) != kMenuRepeat || !SetGraphButtonByCommand(graph, kGraphRepeatSlot, command))
    return false;
  SyncAnimationRange(graph, kNoObj);
  return true;
}

}  // namespace calvora
