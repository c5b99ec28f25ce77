// What the selection list needs from the layers that use it: the current notebook's list,
// the end of text editing, the highlight, re-layout and the outline. The notebook layer
// installs them when it sets its current notebook; until then each does nothing (and the
// outline has no subtrees).
#pragma once
#include "core/handle.h"

namespace calvora {

struct SelList;

struct SelectionHooks {
  // The current notebook's list; null when there is no current notebook.
  SelList* (*currentList)() = nullptr;
  // Ends the editing of a focused text item.
  void (*clearTextFocus)() = nullptr;
  // Erases the drawn highlight of the selection.
  void (*eraseHilite)() = nullptr;
  // Lays a changed node out again.
  void (*invalChange)(ObjHandle node) = nullptr;
  // The index just past the outline subtree of item i of the container.
  int (*endOfTree)(ObjHandle container, int i) = nullptr;
};

// Installs the hooks (members left null keep their do-nothing default).
void SetSelectionHooks(const SelectionHooks& hooks);
const SelectionHooks& GetSelectionHooks();

}  // namespace calvora
