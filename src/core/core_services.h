// What the expression core needs of the layers above it: changes to the selection, change
// marks, undo records, re-layout, the current notebook's naming settings and the name palettes; the
// shell's side of raises and internal checks, the Escape poll, the menu texts of the
// declaration dialogs and the name list boxes of dialogs. The shell installs its implementation at start-up;
// until then (and in tests that install none) every call does nothing, every question
// answers "none" or Cancel, and raises and checks are reported on stderr.
#pragma once
#include <cstdint>
#include <string>

#include "core/current_state.h"
#include "core/handle.h"
#include "core/services.h"

namespace calvora {

struct Notebook;
class oGraphPort;
struct Zone;
struct VarListSetup;

class CoreServices {
 public:
  virtual ~CoreServices() = default;

  // ---- Changing the selection of the current notebook (core/current_state.h reads it).
  virtual void ClearSelection() {}
  // Adds the part to the selection.
  virtual void Select(ObjHandle /*obj*/, std::int32_t /*range*/) {}
  // Makes the node (an item or a node inside one) the whole selection.
  virtual void SelectNode(ObjHandle /*node*/) {}

  // Marks the notebook changed (unsaved); null means the current notebook.
  virtual void MarkNotebookChanged(Notebook* /*notebook*/) {}
  // ---- The undo buffer, filled for one command.
  // Starts a new undo group (the last command's records are dropped).
  virtual void UndoReset() {}
  // The node is about to be replaced (the buffer keeps a copy of it).
  virtual void UndoSaveReplace(ObjHandle /*node*/) {}
  // `item` was just inserted / is about to be deleted.
  virtual void UndoSavePropIns(ObjHandle /*item*/) {}
  virtual void UndoSavePropDel(ObjHandle /*item*/) {}

  // ---- Re-layout and redrawing.
  // Re-lays out a changed node and its ancestors and invalidates what moved.
  virtual void InvalChange(ObjHandle /*node*/) {}
  // Re-lays out every view of the notebook (null: the current one) / invalidates them so
  // that they are drawn again.
  virtual void RelayoutNotebook(Notebook* /*notebook*/) {}
  virtual void InvalidateNotebook(Notebook* /*notebook*/) {}
  // Rebuilds the palettes that list the declared names.
  virtual void RebuildNamePalettes() {}


  // ==== The error environment (core/errors.h): what the shell adds to raises and checks.
  // These answer from the very start of the program (and in crash paths), so the defaults
  // do what a program without a shell needs: report on stderr.

  // A raise with no error frame open shows its message here; RaiseError then ends the
  // program. The default writes the number to stderr.
  virtual void ShowErrorWithNoFrame(int message);
  // A failed internal check (CALVORA_INTERNAL_CHECK): the shell appends it to the crash log;
  // the default writes it to stderr.
  virtual void InternalCheckFailed(const char* message, const char* file, unsigned line);
  // Draw the error context into a zone of a port: the file name of the error, and the
  // offending expression. The defaults draw nothing.
  virtual void DrawErrorFileName(oGraphPort& /*port*/, const Zone& /*zone*/) {}
  virtual void DrawErrorObj(oGraphPort& /*port*/, const Zone& /*zone*/) {}

  // ==== Long computations (core/user_abort.h).
  // Polls for Escape (raising 613 when it is down) and shows the busy cursor after a while.
  // The default never cancels.
  virtual void CheckUserAbort() {}

  // ==== The labels of the declaration dialogs (core/knowledge/decl_questions.h).
  // The text of the item of a value menu whose command identifier is given ("" when none).
  virtual std::string MenuItemText(int /*commandId*/) { return {}; }

  // ==== The declared-name list boxes of dialogs (core/knowledge/name_list.h).
  // Makes the list box around the dialog item; returns it (null when none was made). The
  // list draws its entries by calling drawNameItem(list, index), which comes back here.
  virtual void* NewDlgListBox(const VarListSetup& /*setup*/) { return nullptr; }
  // Draws a prepared name as typeset mathematics centred in the list's entry, or the extra
  // entry's text with a line under it.
  virtual void DrawListName(void* /*list*/, int /*index*/, ObjHandle /*name*/) {}
  virtual void DrawListText(void* /*list*/, int /*index*/, const std::string& /*text*/) {}
};

inline CoreServices& GetCoreServices() { return ServiceSlot<CoreServices>::Get(); }
inline CoreServices* SetCoreServices(CoreServices* s) { return ServiceSlot<CoreServices>::Set(s); }

}  // namespace calvora
