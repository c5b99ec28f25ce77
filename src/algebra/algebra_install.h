// What the shell registers of the symbolic engine: its commands by action name.
#pragma once

namespace calvora {

// Registers one named action that takes no arguments.
using CommandRegistrar = void (*)(const char* name, void (*action)());
// Hands every command of the engine to the registrar under its action name ("DoSimplify",
// "DoCalculate", "StartApplying", "ReComputeAll", the cascade commands ...).
void InstallAlgebraCommands(CommandRegistrar registrar);

}  // namespace calvora
