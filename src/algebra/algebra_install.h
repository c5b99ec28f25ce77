// What the shell registers of the symbolic engine: its commands by action name.
#pragma once

namespace calvora {

// Registers one named action that takes no arguments.
using CommandRegistrar = void (*)(const char* name, void (*action)());
// Hands every command of the engine to the registrar under its action name ("DoSimplify",
// "DoCalculate", "StartApplying", "ReComputeAll", the cascade commands ...).
void InstallAlgebraCommands(CommandRegistrar registrar);

// The manipulations of a scripted run by their script names ("Simplify", "Calculate",
// "MoveOver" ...). Commands that other areas own (Factor, Taylor, the integrations ...) are
// registered by them; a name nobody registered raises 4321.
inline constexpr int kMsgUnknownManipulation = 4321;
void RegisterScriptedManipulation(const char* name, void (*action)());
void RunScriptedManipulation(const char* name);

}  // namespace calvora
