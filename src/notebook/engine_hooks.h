// The notebook side of the symbolic engine: the current notebook's selection, its cutting
// and pasting of selected parts, the recompute queue and settings, re-layout and the undo
// buffer as the engine asks for them, and the engine's recomputation as the notebook's
// timer asks for it.
#pragma once
#include "core/handle.h"

namespace calvora {

struct NotebookSettings;

// Installs the engine's environment and undo buffer and the notebook's engine hooks.
void InstallNotebookEngineHooks();

// The engine's switches (automatic simplification and casing) from the settings; called
// whenever a notebook becomes current or its settings are applied.
void CopyEngineSwitches(const NotebookSettings& settings);

// The state of the in-place modifier (Alt), as the window layer reads it (none: never held).
using ModifierQuery = bool (*)();
void SetInPlaceModifierQuery(ModifierQuery query);
// Checks or unchecks the Apply menu item (installed by the shell; none: nothing).
using MenuCheck = void (*)(bool on);
void SetApplyMenuCheck(MenuCheck check);

}  // namespace calvora
