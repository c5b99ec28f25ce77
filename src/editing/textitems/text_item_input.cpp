#include "editing/textitems/text_item_input.h"

#include <memory>

#include "core/core_services.h"
#include "core/current_state.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "display/items/text_items.h"
#include "display/objects/paragraph.h"
#include "display/objects/text_selection.h"
#include "editing/keys/key_state.h"
#include "editing/selection.h"
#include "editing/text/text_edits.h"
#include "editing/textcmds/text_command.h"
#include "editing/textitems/text_focus.h"
#include "editing/textitems/text_item_commands.h"
#include "editing/undo_buffer.h"

namespace calvora {
namespace {

std::uint16_t g_asianChar = 0;

void TypeAsianAt(TextEditState& ed, const TextSelRec& record) {
  if (!record.owner) return;
  ed.current = record;
  record.owner->asianKeystroke(ed, g_asianChar);
}

}  // namespace

ObjHandle InsertEmptyTextItemAfter(ObjHandle where) {
  if (!Cur().curRoot) return kNoObj;
  if (!where) where = FindProp(SelectedNode(0));
  ObjHandle item = NewTextItem(NewDxString(0, nullptr), 'c');
  {
    UniqueTree owned(item);
    InsertPropAfter(item, where);
    (void)owned.release();
  }
  if (Keys().undoEnabled) UndoSavePropIns(item);
  ClearSelection();
  RelayoutTextItem(item);
  GetCoreServices().InvalChange(item);
  GetCoreServices().MarkNotebookChanged(nullptr);
  FocusTextItemAll(item);
  return item;
}

void TextItemAsianChar(std::uint16_t character) {
  if (!FocusedTextItem() && !InsertEmptyTextItemAfter(kNoObj)) return;
  TextEditState* ed = FocusedTextEdit();
  if (!ed) return;
  eExpr* tree = TextItemTree(FocusedTextItem());
  if (ed->selections.empty() && tree) AddSelection(*ed, tree, tree->count(), tree->count());
  g_asianChar = character;
  TargetSession session(*ed, FocusedTextTarget());
  TextEditBracket bracket(session.get(), 0);
  ForEachSelection(*ed, &TypeAsianAt);
  bracket.finish(TextItemTree(FocusedTextItem()));
}

void FocusTextItemWithKey(ObjHandle item, std::int32_t code) {
  FocusTextItemAll(item);
  if (code != 0 && FocusedTextItem() == item) (void)DoTextItemCommand(code);
}

}  // namespace calvora
