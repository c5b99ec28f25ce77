// The operations of the manipulation engine, one per step kind: what a command runs on a
// selected part, and what the replay of a recorded step of that kind runs again. Commands,
// steps and replay all go through this one table, whatever algorithm sits behind a kind.
#pragma once
#include <cstdint>
#include <vector>

#include "algebra/engine/rewrites/manip.h"
#include "algebra/record/step.h"
#include "core/handle.h"

namespace calvora {

// Step kinds of the manipulations that the step list names by number only.
enum ManipStepKind : std::int32_t {
  kStepExpand = 2,
  kStepIsolate = 8,
  kStepSubstitute = 9,
  kStepCommute = 10,
  kStepMoveOver = 11,
  kStepRoundNearest = 15,
  kStepRoundDown = 16,
  kStepRoundUp = 17,
  kStepRealPart = 18,
  kStepImagPart = 19,
  kStepConjugate = 20,
};

// Step flag bits kept by the engine: the low byte is the index of the solution a step of
// Isolate kept; kStepFlagRangeInPath says the last path word is the range code of the part.
inline constexpr std::int32_t kStepFlagSolutionMask = 0xFF;
inline constexpr std::int32_t kStepFlagRangeInPath = 0x100;

// How an operation reaches its part.
enum class ManipShape : std::uint8_t {
  kPart,        // the selected part itself is replaced
  kInRelation,  // the relation around the selected part is replaced (Move Over)
  kSolve,       // the relation around the selected variable becomes its solutions (Isolate)
  kSubstitute,  // the target part takes the other selected equations
};

struct ManipOp {
  std::int32_t kind = 0;
  ManipShape shape = ManipShape::kPart;
  ManipFn part = nullptr;
  ContextManipFn inRelation = nullptr;
  // The result goes through the simplifier when automatic simplification is on.
  bool autoSimplify = false;
  // The operation's copying form, when it has one: a whole expression it works on need not
  // be copied for it first.
  CopyingManipFn copying = nullptr;
};

// The operation of a step kind (null for a kind that has none, such as kStepFromGiven).
const ManipOp* FindManipOp(std::int32_t kind);
// Makes the operation the one of its kind for commands and replay (a kind of the built-in
// table keeps its own). Commands of other areas register theirs through ApplyToSelection.
void RegisterManipOp(const ManipOp& op);

// The relation that holds the node, searched from the node up to (not past) its item; none
// when there is none.
ObjHandle EnclosingRelation(ObjHandle node);

// The result of an operation as the engine finishes it: simplified (up to 10 passes) when
// the operation asks for it and automatic simplification is on. Consumes the result.
ObjHandle FinishResult(const ManipOp& op, ObjHandle result, bool autoSimplify);

// The solutions of Isolate for the variable of the relation (both are the caller's);
// raises when it cannot solve.
std::vector<ObjHandle> SolveFor(ObjHandle relation, ObjHandle variable);

// The manipulation callbacks of the numeric commands (consume the part).
ObjHandle CalculatePart(ObjHandle part);
ObjHandle UnCalculatePart(ObjHandle part);
ObjHandle RoundNearestPart(ObjHandle part);
ObjHandle RoundDownPart(ObjHandle part);
ObjHandle RoundUpPart(ObjHandle part);
ObjHandle RealPartPart(ObjHandle part);
ObjHandle ImagPartPart(ObjHandle part);
ObjHandle ConjugatePart(ObjHandle part);
// Transform as replay runs it: the recorded rule, when it still matches, and one pass of
// the simplifier; never a dialog.
ObjHandle ReplayTransform(ObjHandle part, ObjHandle rule);

}  // namespace calvora
