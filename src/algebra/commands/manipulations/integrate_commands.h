// The integration commands: Integrate by Parts and Integrate by Substitution on a selected
// integral (integrate_methods.h), recorded as steps of their own kinds.
#pragma once
#include <cstdint>

#include "algebra/commands/manipulations/scripted_manipulations.h"
#include "algebra/engine/calculus/integrate_methods.h"
#include "core/handle.h"

namespace calvora {

inline constexpr std::int32_t kStepIntegrateByParts = 21;
inline constexpr std::int32_t kStepIntegrateBySubst = 22;

// The commands (10498 "부분적분", 10499 "Integrate by Substitution") on the selection.
void DoIntegrateByParts();
void DoIntegrateBySubst();

// Hands "DoIntegrateByParts" and "DoIntegrateBySubst" to the registrar.
void InstallIntegrationCommands(CommandRegistrar registrar);
// Registers the scripted names "IntegrateByParts" and "IntegrateByUSub" and the operations
// of step kinds 21 and 22 (for commands and replay).
void RegisterIntegrationManipulations();

}  // namespace calvora
