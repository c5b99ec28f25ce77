// The developer test mode: switched on only by a developer build or by the environment
// setting CALVORA_DEVELOPER_TESTS (never by anything typed into a notebook). While it is on,
// the notebook keystrokes 0x160-0x19F run test commands instead of their key-map commands;
// the scripted run checks algebra results written in a notebook:
//   a text item "#Name" names the manipulation for the givens that follow, "@Name" a graph
//   command; "(" and ")" switch automatic simplification off and on;
//   each given is followed by its result and by the expected statement, which is removed
//   when the two are equal; a wrong or missing expected result stops the run with 837.
#pragma once
#include <cstdint>
#include "message_numbers.h"

#include "shell/menus/developer_keys.h"

namespace calvora {

inline constexpr int kMsgUnknownGraphScript = 1234;

// The notebook keystroke entry asks first: true when a test command took the key.
bool DeveloperTestKey(std::int32_t keystroke);
// One test command (-16 ... 31); unknown numbers do nothing.
void DeveloperTestCommand(int n);
// The scripted run over the current notebook.
void ScriptedRun();

}  // namespace calvora
