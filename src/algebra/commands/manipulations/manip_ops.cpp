#include "algebra/commands/manipulations/manip_ops.h"

#include <vector>

#include "algebra/commands/steps/recompute.h"
#include "algebra/engine/rewrites/rule_choice.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/conclusion.h"
#include "algebra/record/switches.h"
#include "calc/evaluator/calc_commands.h"
#include "calc/calc_messages.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/knowledge/matcher.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// Built-in codes of the numeric commands.
constexpr int kBuiltinRe = 33;
constexpr int kBuiltinIm = 34;
constexpr int kBuiltinFloor = 36;
constexpr int kBuiltinCeiling = 37;
constexpr int kBuiltinRound = 38;
constexpr int kBuiltinConjugate = 42;

// Simplify; an integral that stays an integral could not be done.
ObjHandle SimplifiedPart(bool integral, ObjHandle result) {
  if (integral && TypeOf(result) == kObjIntegral) {
    DisposeObj(result);
    RaiseError(kMsgIntegralUnresolved);
  }
  return result;
}

ObjHandle SimplifyPart(ObjHandle part) {
  bool integral = TypeOf(part) == kObjIntegral;
  return SimplifiedPart(integral, SimplifyManip(part));
}

ObjHandle SimplifyPartCopying(ObjHandle part) {
  return SimplifiedPart(TypeOf(part) == kObjIntegral, SimplifyManipCopying(part));
}

// The built-in applied to the part and calculated. A replay does not ask for a name under
// which to declare a built-in that is no longer declared: it fails instead.
ObjHandle AroundBuiltin(int code, ObjHandle part) {
  if (Replaying() && !FindBuiltinDecl(TheoryOrRoot(), code)) {
    DisposeObj(part);
    RaiseError(kMsgResultNotStored);
  }
  return CalculatePart(MakeBuiltinApply(code, part));
}

const ManipOp kOps[] = {
    {kStepSimplify, ManipShape::kPart, SimplifyPart, nullptr, false, SimplifyPartCopying},
    {kStepExpand, ManipShape::kPart, ExpandManip, nullptr, false},
    {kStepTransform, ManipShape::kPart, TransformManip, nullptr, false},
    {kStepCalculate, ManipShape::kPart, CalculatePart, nullptr, true},
    {kStepCollect, ManipShape::kPart, CollectManip, nullptr, false},
    {kStepIsolate, ManipShape::kSolve, nullptr, nullptr, true},
    {kStepSubstitute, ManipShape::kSubstitute, nullptr, nullptr, true},
    {kStepCommute, ManipShape::kPart, CommuteManip, nullptr, false},
    {kStepMoveOver, ManipShape::kInRelation, nullptr, MoveOver, true},
    {kStepUnCalculate, ManipShape::kPart, UnCalculatePart, nullptr, false},
    {kStepRoundNearest, ManipShape::kPart, RoundNearestPart, nullptr, true},
    {kStepRoundDown, ManipShape::kPart, RoundDownPart, nullptr, true},
    {kStepRoundUp, ManipShape::kPart, RoundUpPart, nullptr, true},
    {kStepRealPart, ManipShape::kPart, RealPartPart, nullptr, true},
    {kStepImagPart, ManipShape::kPart, ImagPartPart, nullptr, true},
    {kStepConjugate, ManipShape::kPart, ConjugatePart, nullptr, true},
};

std::vector<ManipOp>& Registered() {
  static std::vector<ManipOp> ops;
  return ops;
}

}  // namespace

const ManipOp* FindManipOp(std::int32_t kind) {
  for (const ManipOp& op : kOps)
    if (op.kind == kind) return &op;
  for (const ManipOp& op : Registered())
    if (op.kind == kind) return &op;
  return nullptr;
}

void RegisterManipOp(const ManipOp& op) {
  for (const ManipOp& known : kOps)
    if (known.kind == op.kind) return;
  for (ManipOp& known : Registered()) {
    if (known.kind == op.kind) {
      known = op;
      return;
    }
  }
  Registered().push_back(op);
}

ObjHandle EnclosingRelation(ObjHandle node) {
  for (ObjHandle n = node; n && !IsProp(n); n = ParentOf(n))
    if (IsRelation(n)) return n;
  return kNoObj;
}

ObjHandle FinishResult(const ManipOp& op, ObjHandle result, bool autoSimplify) {
  if (!op.autoSimplify || !autoSimplify || !result) return result;
  SwitchScope on(AutoSimplifyFlag(), 1);
  return SimpExpr(UniqueTree(result)).release();
}

std::vector<ObjHandle> SolveFor(ObjHandle relation, ObjHandle variable) {
  ObjHandle copy = DupObj(relation);
  // The variable's place in the copy: the same operand path below the relation.
  std::vector<int> path;
  for (ObjHandle n = variable; n && n != relation; n = ParentOf(n)) path.insert(path.begin(), IndexInParent(n));
  ObjHandle var = copy;
  for (int i : path) var = GetChild(var, i);
  return Isolate(copy, var);
}

namespace {

// A relation is calculated side by side: a side with a name that has no value stays as it
// is ("y = 2 sin(pi/6)" gives "y = 1"); when neither side has a value the first message is
// raised.
ObjHandle CalculateRelation(ObjHandle relation) {
  UniqueTree owned(relation);
  int firstError = 0;
  bool any = false;
  for (int i = 0; i < 2; ++i) {
    ObjHandle value;
    int message = RunGuarded([&] { value = CalculateManip(GetChild(relation, i)); });
    if (message == kMsgUserCancelled || (message && message != kMsgUndefinedValue))
      RaiseError(message);
    if (message) {
      if (!firstError) firstError = message;
      continue;
    }
    SetChild(relation, i, value);
    any = true;
  }
  if (!any) RaiseError(firstError);
  ClearErrorFlag();
  return owned.release();
}

}  // namespace

ObjHandle CalculatePart(ObjHandle part) {
  if (IsRelation(part) && ChildCount(part) == 2) return CalculateRelation(part);
  UniqueTree owned(part);
  return CalculateManip(part);
}

ObjHandle UnCalculatePart(ObjHandle part) {
  UniqueTree owned(part);
  return UnCalculateManip(part);
}

ObjHandle RoundNearestPart(ObjHandle part) { return AroundBuiltin(kBuiltinRound, part); }
ObjHandle RoundDownPart(ObjHandle part) { return AroundBuiltin(kBuiltinFloor, part); }
ObjHandle RoundUpPart(ObjHandle part) { return AroundBuiltin(kBuiltinCeiling, part); }
ObjHandle RealPartPart(ObjHandle part) { return AroundBuiltin(kBuiltinRe, part); }
ObjHandle ImagPartPart(ObjHandle part) { return AroundBuiltin(kBuiltinIm, part); }
ObjHandle ConjugatePart(ObjHandle part) { return AroundBuiltin(kBuiltinConjugate, part); }

ObjHandle ReplayTransform(ObjHandle part, ObjHandle rule) {
  if (IsNode(rule) && TypeOf(rule) == kObjRule && MatchPattern(part, GetChild(rule, 0))) {
    ObjHandle candidate = InstantiateMatch(GetChild(rule, 1));
    DisposeObj(part);
    part = candidate;
  }
  return SimpOne(UniqueTree(part)).release();
}

}  // namespace calvora
