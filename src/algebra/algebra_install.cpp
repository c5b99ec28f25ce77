#include "algebra/algebra_install.h"

#include <string>
#include <vector>

#include "algebra/algebra_commands.h"
#include "algebra/factor_commands.h"
#include "algebra/integrate_commands.h"
#include "algebra/macro_install.h"
#include "algebra/taylor.h"
#include "algebra/apply_mode.h"
#include "algebra/numeric_commands.h"
#include "algebra/recompute.h"
#include "calc/calc_commands.h"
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

struct ScriptedName {
  std::string name;
  void (*action)();
};

std::vector<ScriptedName>& ScriptedNames() {
  static std::vector<ScriptedName> names{
      {"Simplify", DoSimplify},     {"Calculate", DoCalculate},   {"Expand", DoExpand},
      {"Collect", DoCollect},       {"Isolate", DoIsolate},       {"Apply", StartApplying},
      {"Transform", DoTransform},   {"UnCalculate", DoUnCalculate}, {"Substitute", DoSubstitute},
      {"Commute", DoCommute},       {"MoveOver", DoMoveOver},
  };
  return names;
}

}  // namespace

void RegisterScriptedManipulation(const char* name, void (*action)()) {
  if (!name) return;
  for (ScriptedName& known : ScriptedNames()) {
    if (known.name == name) {
      known.action = action;
      return;
    }
  }
  ScriptedNames().push_back({name, action});
}

void RunScriptedManipulation(const char* name) {
  for (const ScriptedName& known : ScriptedNames()) {
    if (name && known.name == name && known.action) {
      known.action();
      return;
    }
  }
  RaiseError(kMsgUnknownManipulation);
}

void InstallAlgebraCommands(CommandRegistrar registrar) {
  if (!registrar) return;
  for (const NamedCommand& c : kCommands) registrar(c.name, c.action);
  InstallTaylorCommands(registrar);
  InstallIntegrationCommands(registrar);
  InstallFactorCommands(registrar);
  InstallMacroCommands(registrar);
}

}  // namespace calvora
