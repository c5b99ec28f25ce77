#include "editing/clicks/colour_question.h"
#include "editing/textitems/text_item_commands.h"

#include <memory>
#include <utility>

#include "core/command_table.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/knowledge/core_commands.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "core/user_services.h"
#include "display/items/text_items.h"
#include "display/objects/text_selection.h"
#include "display/templates/template.h"
#include "editing/commands/do_key.h"
#include "editing/editing_services.h"
#include "editing/keys/obj_edit.h"
#include "editing/selection.h"
#include "editing/text/text_edits.h"
#include "editing/text/text_insert.h"
#include "editing/textcmds/text_command.h"
#include "editing/textitems/text_edit_context.h"
#include "editing/textitems/text_focus.h"
#include "editing/textitems/text_item_split.h"
#include "editing/undo_buffer.h"
#include "message_numbers.h"

namespace calvora {
namespace {

// Item-level commands end the text editing and act on the item as a notebook item.
bool ItemLevelCommand(ObjHandle item, std::int32_t code) {
  switch (code) {
    case kCodeNewStatement:
      ClearTextFocus();
      ClearSelection();
      UndoReset();
      InsertNewStatementAfter(item, true);
      return true;
    case kCodeNewIndependence:
    case kCodeMakeRule:
    case kCodeNewDeclaration:
    case kCodeNewTable:
      ClearTextFocus();
      ClearSelection();
      Select(item, kSelWhole);
      if (code == kCodeNewIndependence) NewIndependenceCmd();
      if (code == kCodeMakeRule) MakeRule();
      if (code == kCodeNewDeclaration) NewDeclarationCmd();
      if (code == kCodeNewTable) GetEditingServices().NotebookCommand(code);
      MarkKeyChange();
      return true;
    default:
      return false;
  }
}

bool SameBox(const ExprBox& a, const ExprBox& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A paragraph with nothing selected gets a caret at its end; false for a tree that is not
// a paragraph (nothing can be edited there).
bool EnsureSelection(TextEditState& ed, eExpr& tree) {
  if (!ed.selections.empty()) return true;
  if (!tree.isDxString()) return false;
  AddSelection(ed, &tree, tree.count(), tree.count());
  ed.current = ed.selections.front();
  return true;
}

bool RunTextCommand(TextEditState& ed, std::int32_t code) {
  const eExpr* before = TextEdits().snapshot.tree.get();
  const bool taken =
      DoTextCommand(ed, FocusedTextTarget(), static_cast<std::uint16_t>(code), 1);
  const eExpr* after = TextEdits().snapshot.tree.get();
  if (after && after != before) TextFocus().snapshotItem = FocusedTextItem();
  return taken;
}

}  // namespace

bool DoTextItemCommand(std::int32_t code) {
  ObjHandle item = FocusedTextItem();
  TextEditState* ed = FocusedTextEdit();
  eHeader* root = TextItemRoot(item);
  eExpr* tree = TextItemTree(item);
  if (!item || !ed || !root || !tree) return false;
  const ExprBox box = root->box;
  if (!EnsureSelection(*ed, *tree)) {
    GetCoreServices().InvalidateNotebook(nullptr);
    return true;
  }
  if (ItemLevelCommand(item, code)) return true;
  bool taken = true;
  if (code == kCodeNewTextItem) {
    if (!SplitTextItemAtCaret(item)) taken = RunTextCommand(*ed, kCodeMatrixRow);
  } else {
    taken = RunTextCommand(*ed, code);
  }
  if (TakeJoinRequest() && FocusedTextItem() == item) JoinTextItemWithPrevious(item);
  if (!taken) GetUserServices().Beep();
  if (FocusedTextItem() == item && TextItemRoot(item) && !SameBox(box, TextItemRoot(item)->box))
    RelayoutFocusedTextItem();
  return taken;
}

void DoTextMenuCommand(int item) { DoKey(0x6000 + item); }

void SetTextColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  DoKey(0x6700 + TextColourIndex(red, green, blue));
}

void ChooseTextColor() {
  TextEditState* ed = FocusedTextEdit();
  if (!ed || ed->selections.empty()) return;
  const int index = GetSelColor(*ed, ed->selections.front());
  TextColourBytes c = TextColourOfIndex(static_cast<std::uint8_t>(index < 0 ? 0 : index));
  if (!AskColour(kMsgChooseColour, c.red, c.green, c.blue)) return;
  SetTextColor(c.red, c.green, c.blue);
}

ObjHandle BackColorTarget() {
  ObjHandle item = FindProp(SelectedNode(0));
  if (!item) item = FocusedTextItem();
  return TypeOf(item) == kObjTextItem && TextItemRecord(item) ? item : kNoObj;
}

void SetTextItemBackColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  ObjHandle item = BackColorTarget();
  if (!item) return;
  TextItemRecord(item)->backColor = 0xFF000000u | std::uint32_t{red} << 16 |
                                    std::uint32_t{green} << 8 | std::uint32_t{blue};
  RelayoutAndRedrawTextItem(item);
  GetCoreServices().MarkNotebookChanged(nullptr);
}

void ChooseTextItemBackColor() {
  ObjHandle item = BackColorTarget();
  if (!item) return;
  // The chooser starts at the item's present background.
  const std::uint32_t back = TextItemRecord(item)->backColor;
  std::uint8_t red = static_cast<std::uint8_t>(back >> 16);
  std::uint8_t green = static_cast<std::uint8_t>(back >> 8);
  std::uint8_t blue = static_cast<std::uint8_t>(back);
  if (!AskColour(kMsgChooseColour, red, green, blue)) return;
  SetTextItemBackColor(red, green, blue);
}

bool RestoreTextItemSnapshot() {
  TextFocusState& f = TextFocus();
  ObjHandle item = f.snapshotItem;
  if (!TextEdits().snapshot.tree || !item || !IsNode(item) || !TextItemRecord(item)) return false;
  SetTextFocus(item);
  if (FocusedTextItem() != item) return false;
  f.snapshotItem = kNoObj;
  return UndoTextEdit(f.context.ed, FocusedTextTarget());
}

}  // namespace calvora
