// The built-in macros of the macro menus and the list macros: their step kinds, their
// messages and their registration with the shell and the manipulation engine.
#pragma once
#include <cstdint>

#include "algebra/commands/manipulations/scripted_manipulations.h"
#include "core/errors.h"
#include "core/handle.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

// Step kinds of the macros (the step's name is string kStepNameBase + kind).
enum MacroStepKind : std::int32_t {
  kStepMiniExpand = 31,
  kStepLimitByFactoring = 32,
  kStepLimitByLHopital = 33,
  kStepUnionLists = 34,
  kStepIntersectLists = 35,
  kStepXGivenYLists = 36,
  kStepJoinLists = 37,
  kStepFlattenList = 38,
  kStepSelectInList = 43,  // 39 is the kind whose equation is drawn with the arrow mark
  kStepSortList = 40,
  kStepConvertTableList = 41,
  kStepSolveByNewton = 42,
};

// Messages of the macros.
inline constexpr int kMsgNotALists = 4340;         // the part is not the lists the macro needs
inline constexpr int kMsgEmptyListResult = 4341;   // the result would be an empty list
inline constexpr int kMsgNoSuchElement = 4342;     // no element at that position
inline constexpr int kMsgNotZeroOverZero = 4343;   // the limit is no quotient of the form 0/0
inline constexpr int kMsgLimitNotFound = 4344;     // the method does not find this limit
inline constexpr int kMsgNewtonNoRoot = 4345;      // Newton's method found no root
inline constexpr int kMsgNotAnEquation = 4346;     // the part is not an equation
inline constexpr int kMsgNotTableOrList = 4347;    // neither a table nor a list
inline constexpr int kMsgNotAnInequality = 4348;   // the part is not an inequality
inline constexpr int kMsgGraphVariables = 4349;    // no variable, or more than the graph has axes

// Hands every macro command to the registrar under its action name ("DoMiniExpand",
// "DoLimitByFactoring", "DoUnionLists" ...).
void InstallMacroCommands(CommandRegistrar registrar);
// Registers the macros' operations for commands and replay (RegisterManipOp) and their
// scripted names ("MiniExpand").
void RegisterMacroManipulations();

// A macro's work on a borrowed part, made into a manipulation that consumes the part also
// when the work raises.
template <ObjHandle (*Work)(ObjHandle part)>
ObjHandle ConsumingPart(ObjHandle part) {
  UniqueTree owned(part);
  return Work(part);
}

}  // namespace calvora
