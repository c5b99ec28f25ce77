#include "algebra/algebra_install.h"

#include "algebra/algebra_commands.h"
#include "algebra/apply_mode.h"
#include "algebra/numeric_commands.h"
#include "algebra/recompute.h"
#include "calc/calc_commands.h"

namespace calvora {
namespace {

struct NamedCommand {
  const char* name;
  void (*action)();
};

constexpr NamedCommand kCommands[] = {
    {"DoSimplify", DoSimplify},
    {"DoExpand", DoExpand},
    {"DoTransform", DoTransform},
    {"DoCollect", DoCollect},
    {"DoIsolate", DoIsolate},
    {"DoSubstitute", DoSubstitute},
    {"DoCommute", DoCommute},
    {"DoMoveOver", DoMoveOver},
    {"DoCalculate", DoCalculate},
    {"DoUnCalculate", DoUnCalculate},
    {"DoRoundNearest", DoRoundNearest},
    {"DoRoundDown", DoRoundDown},
    {"DoRoundUp", DoRoundUp},
    {"DoRealPart", DoRealPart},
    {"DoImagPart", DoImagPart},
    {"DoConjugate", DoConjugate},
    {"DoSolveNumerically", DoSolveNumerically},
    {"StartApplying", StartApplying},
    {"ReComputeAll", ReComputeAll},
    {"DoStopCascadeAbove", DoStopCascadeAbove},
    {"DoStopCascadeBelow", DoStopCascadeBelow},
    {"DoSwitchCascade", DoSwitchCascade},
    {"DoAppendMatrixRow", DoAppendMatrixRow},
    {"DoAppendMatrixColumn", DoAppendMatrixColumn},
    {"DoDeleteMatrixRow", DoDeleteMatrixRow},
    {"DoDeleteMatrixColumn", DoDeleteMatrixColumn},
};

}  // namespace

void InstallAlgebraCommands(CommandRegistrar registrar) {
  if (!registrar) return;
  for (const NamedCommand& c : kCommands) registrar(c.name, c.action);
}

}  // namespace calvora
