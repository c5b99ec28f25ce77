// Start-up wiring of the dialogs that the engine opens while it works: the declaration
// questions (declare-name, predefined-name and choose-name dialogs, core/decl_questions.h),
// the big-expansion question (algebra/big_expansion.h) and the result choices of Transform
// (algebra/rule_choice.h). Each question shows its expression through DialogExpr for the
// length of its dialog and puts the previous one back after.
#pragma once
#include <string>

namespace calvora {

// The text of the menu item that chooses a built-in, by its command identifier (the shell's
// value menus); used for the labels that name built-ins.
using BuiltinMenuText = std::string (*)(int commandId);

// Installs the dialogs as the engine's answerers. Without menuText the labels name no
// built-in (their "%s" becomes empty).
void InstallNameAndChoiceDialogs(BuiltinMenuText menuText = nullptr);
// Puts the engine's defaults back (every question answered with Cancel).
void RemoveNameAndChoiceDialogs();

}  // namespace calvora
