// What the editing layer needs of the layers above it: the end of text editing, the
// highlight and the outline of the selection list, and, for dragging the selection, the
// graphs and the outline's drop zones (the mouse loop is the user service's). The shell
// installs the notebook's answers at start-up; until then (and in tests that install none)
// nothing is drawn and the outline has no subtrees. The highlight draws on the active view's
// port, and Undo asks for the views, the animation and the text snapshot.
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

// What a table did with a click.
inline constexpr int kTableClickNotUsed = 0;
inline constexpr int kTableClickUsed = 1;
inline constexpr int kTableClickToEditor = 2;
// The child of a table that edits its cells.
inline constexpr int kTableEditorChild = 1;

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
  // The part of a statement under the point (a null node when there is none).
  virtual SelectedPart PartAt(Point /*p*/) { return {}; }
  // Folds or unfolds the selected items; false when none has a subtree.
  virtual bool ToggleCollapseSelected() { return false; }
  // The feedback region of a drag: emptied, then rectangles exclusive-ored into it.
  virtual void ClearFeedbackRegion() {}
  virtual void XorRegionZone(const Zone& /*zone*/) {}

  // ---- The highlight, the undo buffer and the encode rewrites.
  // The active notebook view's drawing port (a port over the window's backing image); null
  // when no notebook view is active, and then no highlight is drawn.
  virtual oGraphPort* ActiveViewPort() { return nullptr; }
  // The part of the notebook the active view shows, in the notebook's coordinates; empty
  // when no notebook view is active.
  virtual Zone ActiveViewZone() { return Zone{}; }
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
  // The current notebook's typing settings: linear (Fortran-style) typing, the hyphen as
  // subtraction, and the command code of the Return key (0x6641 new statement, 0x6642 new
  // text item).
  virtual bool FortranKeys() { return true; }
  virtual bool HyphenIsMinus() { return false; }
  virtual std::int32_t ReturnKeyCode() { return kCodeNewStatement; }
  // The current notebook's showRuler option (text items show their invisible marks).
  virtual bool ShowRuler() { return false; }
  // The current notebook's ruler units (0 inches, 1 centimetres, 2 points, 3 picas).
  virtual int RulerUnits() { return 0; }
  // Whether a text item is focused, and the focused item's command interpreter.
  virtual bool TextItemFocused() { return false; }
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
  // The commands that need no notebook (0x7560, 0x7561, 0x7565, 0x7566), and the notebook,
  // graph and file commands of the interpreter's notebook stage; true when carried out.
  virtual bool GlobalCommand(std::int32_t /*code*/) { return false; }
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
  // Refreshes the current notebook (its knowledge, its pictures, its views).
  virtual void RefreshNotebook() {}

  // ---- Hover help.
  // The part of a graph item under the point (view coordinates): may replace the cursor
  // kind, the help text and the zone the answer holds in; without the graphs, nothing.
  virtual void WhereInGraph(ObjHandle /*graph*/, Point /*p*/, int* /*kind*/, int* /*help*/,
                            Zone* /*zone*/) {}

  // ---- Clicks and right clicks on the notebook's objects.
  // The own click and right click of a graph ('G', 'Z') and of a table ('N') at the point
  // (view coordinates); true when it used the click.
  virtual bool ClickGraph(ObjHandle /*graph*/, Point /*p*/) { return false; }
  virtual bool RClickGraph(ObjHandle /*graph*/, Point /*p*/) { return false; }
  // A table answers kTableClickToEditor when it moved its cell editor under the point: the
  // click then goes on to the editor, which places the caret (or shows its menu).
  virtual int TableClick(ObjHandle /*table*/, Point /*anchor*/, Point /*p*/) {
    return kTableClickNotUsed;
  }
  virtual int TableRClick(ObjHandle /*table*/, Point /*p*/) { return kTableClickNotUsed; }
  // Whether a graph shows its details or its animation sentence (its items can be clicked).
  virtual bool GraphShowsItems(ObjHandle /*graph*/) { return false; }
  // The pop-up buttons of a graph's settings and the buttons of surfaces and contours whose
  // changes the graphs apply themselves (a surface's colour mapping, a contour's resolution):
  // the button under the point popped up and its change applied (zones relative to the item,
  // which lies at dx, dy); true when a button was hit.
  virtual bool ClickItemButtons(ObjHandle /*item*/, Point /*p*/, int /*dx*/, int /*dy*/) {
    return false;
  }
  // The colour a plot item is drawn in, which its colour button sets (null: none).
  virtual Rgba* PlotItemColour(ObjHandle /*item*/) { return nullptr; }
  // A press on a text item beyond its icon strip, handed to the text item's editor.
  virtual void ClickTextItem(ObjHandle /*item*/, Point /*anchor*/, Point /*p*/) {}
  // Pops up the value menu of a button whose zone, moved by (dx, dy), holds the point: 0 when
  // it missed or nothing was chosen, 1 when the current item was chosen again, 2 when another
  // item was chosen (the button then holds it).
  virtual int TrackMenuButton(MenuButton& /*button*/, Point /*p*/, int /*dx*/, int /*dy*/) {
    return 0;
  }
  // Greys (or enables again) an item of a value menu by its command identifier.
  virtual void EnableValueMenuItem(int /*id*/, bool /*on*/) {}
  // Runs the named command action of the menus with up to three arguments ("DoKey" with a
  // command code, "DoSimplify" ...); false when no action of that name exists.
  virtual bool RunCommand(const char* /*name*/, const std::int32_t* /*args*/, int /*count*/) {
    return false;
  }
  // Folds or unfolds the item's outline subtree: the item and the rows after it laid out
  // again, the notebook marked changed and its views redrawn.
  virtual void ToggleCollapseItem(ObjHandle /*item*/) {}
  // The whole current notebook laid out again and redrawn (a declaration changed its class).
  virtual void RelayoutNotebook() {}
  // A notebook keystroke before the key map: true when a developer test command took it.
  virtual bool TestModeKey(std::int32_t /*keystroke*/) { return false; }
  // Whether the command code has its work in this program. A key or palette button whose code
  // has none is greyed: the key only tells the user so with a beep, the button is drawn greyed.
  virtual bool CodeAvailable(std::int32_t /*code*/) { return true; }
  // An unavailable code (a key the user mapped to it): true after the user has been told that
  // it is not available yet and has heard a beep; the key then does nothing.
  virtual bool RefuseUnavailableCode(std::int32_t /*code*/) { return false; }
};

inline EditingServices& GetEditingServices() { return ServiceSlot<EditingServices>::Get(); }
inline EditingServices* SetEditingServices(EditingServices* s) {
  return ServiceSlot<EditingServices>::Set(s);
}

}  // namespace calvora
