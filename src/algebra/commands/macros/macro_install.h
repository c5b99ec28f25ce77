// The built-in macros of the macro menus and the list macros: their step kinds, their
// messages and their registration with the shell and the manipulation engine.
#pragma once
#include <cstdint>

#include "algebra/commands/manipulations/scripted_manipulations.h"
#include "core/errors.h"
#include "core/handle.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/unique_tree.h"
#include "message_numbers.h"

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
