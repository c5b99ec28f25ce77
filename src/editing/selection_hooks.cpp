#include "editing/selection_hooks.h"

namespace calvora {
namespace {

SelectionHooks gHooks;

}  // namespace

void SetSelectionHooks(const SelectionHooks& hooks) { gHooks = hooks; }
const SelectionHooks& GetSelectionHooks() { return gHooks; }

}  // namespace calvora
