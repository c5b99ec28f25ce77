#include "algebra/commands/install/algebra_install.h"

#include <string>
#include <vector>

#include "algebra/commands/macros/macro_install.h"
#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/commands/manipulations/apply_mode.h"
#include "algebra/commands/manipulations/factor_commands.h"
#include "algebra/commands/manipulations/integrate_commands.h"
#include "algebra/commands/manipulations/numeric_commands.h"
#include "algebra/commands/manipulations/taylor.h"
#include "algebra/commands/steps/recompute.h"
#include "calc/evaluator/calc_commands.h"
#include "core/errors.h"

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
  InstallTaylorCommands(registrar);
  InstallIntegrationCommands(registrar);
  InstallFactorCommands(registrar);
  InstallMacroCommands(registrar);
}

}  // namespace calvora
