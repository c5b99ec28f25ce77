// What the editing layer needs of the layers above it: the end of text editing, the
// notebook's re-layout and outline, and, for dragging the selection, the graphs and the
// outline's drop zones (the mouse loop is the user service's). The shell installs the
// notebook's answers at start-up; until then (and in tests that install none) nothing is laid
// out and the outline has no subtrees. Undo asks for the views, the animation and the text
// snapshot. What editing reaches itself is called directly: the active view's port and zone
// (core/file_view.h), the drag feedback, the named command actions (core/command_actions.h)
// and the click rules of the items other layers own, which those install at start-up.
#pragma once
#include <cstdint>
#include <functional>

#include "core/core_services.h"
#include "core/handle.h"
#include "core/services.h"
#include "core/zone.h"
#include "display/objects/style_record.h"
#include "ports/ports/color.h"
#include "core/command_table.h"

namespace calvora {

struct SelList;
struct MenuButton;
class oGraphPort;


class EditingServices {
 public:
  virtual ~EditingServices() = default;

  // Ends the editing of a focused text item.
  virtual void ClearTextFocus() {}

  // Dragging the selection.
  // The graph under the point: its drop highlight (drop false) or the drop itself; false when
  // no graph is there.
  virtual bool DragOnGraph(Point /*p*/, bool /*drop*/) { return false; }
  // The selected items dragged to a new place in the outline: the feedback (drop false) or
  // the move; false when the point is over no drop zone.
  virtual bool DragItems(Point /*p*/, bool /*drop*/) { return false; }
  // Folds or unfolds the selected items; false when none has a subtree.
  virtual bool ToggleCollapseSelected() { return false; }

  // ---- The highlight, the undo buffer and the encode rewrites.
  // Halts a running animation (before Undo changes the trees it shows).
  virtual void PauseAnimation() {}
  // The current notebook's one-level snapshot of typeset-text editing: restored (true when
  // there was one), or discarded when a new undo group starts.
  virtual bool RestoreTextSnapshot() { return false; }
  virtual void DiscardTextSnapshot() {}
  // Lays the current notebook out again around the node and repaints its views.
  virtual void UpdateViews(ObjHandle /*node*/, std::int32_t /*range*/) {}
  // Scrolls the active view so that the zone (in the item's coordinates: its box's left and
  // top are the origin) shows, when it lies outside the visible part.
  virtual void ScrollToShow(ObjHandle /*item*/, const Zone& /*zone*/) {}
  // Brings a table's data up to date after its defining expression changed.
  virtual void UpdateTableData(ObjHandle /*table*/) {}

  // ---- Keys and command codes.
  // The focused text item's command interpreter.
  virtual void TextItemCommand(std::int32_t /*code*/) {}
  // A double-byte character typed into the focused text item.
  virtual void TextItemAsianChar(std::int32_t /*code*/) {}
  // A new text item after the selected node's item (none: where the notebook chooses; the
  // "?" of an empty new statement: in the statement's place), focused; with a key,
  // the key is run on it. False when no text item was made (the program cannot make them
  // yet): the keys then make a new statement instead.
  virtual bool NewTextItemAfter(ObjHandle /*item*/) { return false; }
  virtual bool NewTextItemWithKey(std::int32_t /*code*/) { return false; }
  // The text item focused with all its text selected, then the code run on it (0: none).
  virtual void FocusTextItemWithKey(ObjHandle /*item*/, std::int32_t /*code*/) {}
  // The commands on the selection that belong to the notebook: the text-item styles and
  // colours (0x60xx, 0x67xx, 0x6400), copy and paste (0x6113-0x6115, 0x6124-0x6127) and the
  // ruler (0x6203). True when the code was carried out.
  virtual bool SelectionCommand(std::int32_t /*code*/) { return false; }
  // The notebook, graph and file commands of the interpreter's notebook stage (Refresh
  // among them); true when carried out. The commands that need no notebook run their named
  // actions directly (core/command_actions.h).
  virtual bool NotebookCommand(std::int32_t /*code*/) { return false; }
  // Outdent (0x6631) or indent (0x6632) the item.
  virtual void OutlineCommand(std::int32_t /*code*/, ObjHandle /*item*/) {}
  // Shows the item when it is hidden in the outline; shows it and selects it.
  virtual void RevealProp(ObjHandle /*item*/) {}
  virtual void RevealAndSelect(ObjHandle /*item*/) {}
  // A key typed at a number of a table.
  virtual void TableCellKey(std::int32_t /*code*/, ObjHandle /*number*/) {}
  // A delete key that would leave a table's cell editor empty, or meets it empty: the table
  // clears the cell, or deletes the value; false when no table layer takes it (the editor's
  // text then becomes "0").
  virtual bool TableCellDelete(ObjHandle /*table*/) { return false; }

  // ---- Clicks on the notebook's objects (the rules of graphs, tables and text items are
  // their owners', in the per-type click tables of editing/clicks).
  // Pops up the value menu of a button whose zone, moved by (dx, dy), holds the point: 0 when
  // it missed or nothing was chosen, 1 when the current item was chosen again, 2 when another
  // item was chosen (the button then holds it).
  virtual int TrackMenuButton(MenuButton& /*button*/, Point /*p*/, int /*dx*/, int /*dy*/) {
    return 0;
  }
  // Greys (or enables again) an item of a value menu by its command identifier.
  virtual void EnableValueMenuItem(int /*id*/, bool /*on*/) {}
  // Folds or unfolds the item's outline subtree: the item and the rows after it laid out
  // again, the notebook marked changed and its views redrawn.
  virtual void ToggleCollapseItem(ObjHandle /*item*/) {}
  // The whole current notebook laid out again and redrawn (a declaration changed its class).
  virtual void RelayoutNotebook() {}
  // A notebook keystroke before the key map: true when a developer test command took it.
  virtual bool TestModeKey(std::int32_t /*keystroke*/) { return false; }
  // An unavailable code (a key the user mapped to it): true after the user has been told that
  // it is not available yet and has heard a beep; the key then does nothing.
  virtual bool RefuseUnavailableCode(std::int32_t /*code*/) { return false; }
  // The typing style changed: a palette that shows it on its font button draws it again.
  virtual void TypingStyleChanged() {}
  // The active view's input method composes in the font of the kind (a FontForKind letter)
  // at the caret (a zone on the page; an empty zone leaves the place as it is). A user
  // interface in a Roman language keeps the window's own font.
  virtual void UseInputMethodFont(char /*kind*/, const Zone& /*caret*/) {}
};

inline EditingServices& GetEditingServices() { return ServiceSlot<EditingServices>::Get(); }
inline EditingServices* SetEditingServices(EditingServices* s) {
  return ServiceSlot<EditingServices>::Set(s);
}

}  // namespace calvora
