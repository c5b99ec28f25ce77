// The undo buffer: one level of undo over the last action, which the same command redoes.
// Every action that changes notebook trees first starts a new group (UndoReset), then saves,
// before each change, what it is about to replace, delete or insert. Undo plays the group
// backwards and turns it into a redo group; the next Undo plays it forwards again, and so on
// until the next action starts a new group. The group belongs to the notebook that was
// current when it was filled; Undo in another notebook does nothing.
//
// A group holds at most 251 changes. One that could not record every change of its action
// (a 252nd change, or a copy that failed) is not played at all: Undo shows 829 instead,
// because the unrecorded changes moved the places the recorded ones name. Before each play
// the saved place is checked again (its parent alive, the index in range), and a closing
// notebook empties the group it owns.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

struct Notebook;

inline constexpr int kUndoSlots = 251;

enum class UndoKind : std::uint8_t {
  kReplace = 2,  // the copy holds what was in the child slot before the change
  kDelete = 3,   // the copy holds the item that is removed from the parent at the index
  kInsert = 4,   // the item was inserted at the index; no copy
};

// One saved change as it stands (the copy stays the buffer's).
struct UndoRec {
  ObjHandle copy;
  ObjHandle parent;
  std::int32_t index = 0;
  UndoKind kind = UndoKind::kReplace;
};

// ---- Recording.
// Starts a new, empty group: frees the saved copies, forgets the owner and discards the
// typeset-text snapshot.
void UndoReset();
// Child `index` of `parent` is about to be replaced: keeps a copy of it (references turned
// back into names). An error raised while copying goes no further: the group is then
// marked incomplete and the caller's edit goes ahead.
void UndoSave(ObjHandle parent, int index);
// The node is about to be replaced: UndoSave at its place (nothing for a detached tree).
void UndoSaveReplace(ObjHandle node);
// A new group holding the one node about to change in place (text items, graph settings).
void UndoSaveObj(ObjHandle node);
// The item was just inserted / is about to be deleted.
void UndoSavePropIns(ObjHandle item);
void UndoSavePropDel(ObjHandle item);
// The node is about to be rebuilt (its children regrouped or itself freed): every saved
// change inside it is moved up to a change of the whole node at its own place.
void UndoWidenSaved(ObjHandle node);

// ---- Playing.
// The Undo command: plays the current notebook's group (or restores the text snapshot).
void DoUndo();
// The notebook is closing: a group it owns is emptied, since its places go with it.
void UndoNotebookClosed(Notebook* notebook);

// ---- The group as it stands (menus and tests).
int UndoCount();
bool UndoIsRedo();
Notebook* UndoOwner();
// True when the group missed a change of its action and will not be played.
bool UndoIncomplete();
// Change i (0 <= i < UndoCount()).
UndoRec UndoEntry(int i);

}  // namespace calvora
