#include "notebook/textitems/insert_text_item.h"

#include "algebra/commands/manipulations/apply_mode.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "display/display_services.h"
#include "display/items/text_items.h"
#include "display/objects/foreign_object.h"
#include "display/objects/leaf.h"
#include "display/objects/paragraph.h"
#include "editing/selection.h"
#include "editing/textitems/text_focus.h"
#include "editing/undo_buffer.h"
#include "notebook/notebook.h"
#include "notebook/notebook_layout.h"

namespace calvora {

namespace {

// The "?" of an empty new statement: its statement, else none.
ObjHandle EmptyNewStatement(ObjHandle where) {
  if (!where || !IsNode(where) || TypeOf(where) != kObjUndefined) return kNoObj;
  ObjHandle parent = ParentOf(where);
  return parent && TypeOf(parent) == kObjGiven ? parent : kNoObj;
}

}  // namespace

ObjHandle InsertNewTextItem(ObjHandle where, bool recordUndo, int kind) {
  EndApplying();
  if (!Cur().activeView) return kNoObj;
  if (!where) {
    const SelList* list = CurrentSelList();
    where = list ? list->slots[0].obj : kNoObj;
  }
  ClearSelection();
  UniqueTree owned(NewTextItemFromString(" ", 0, kind));
  ObjHandle item = owned.get();
  if (ObjHandle statement = EmptyNewStatement(where)) {
    ObjPtr(item)->level = ObjPtr(statement)->level;
    ReplaceInParent(statement, owned.release());
  } else {
    InsertPropAfter(item, where ? FindProp(where) : kNoObj);
    (void)owned.release();
  }
  GetCoreServices().InvalChange(item);
  if (recordUndo) {
    UndoReset();
    UndoSavePropIns(item);
  }
  MarkNotebookDirty();
  FocusTextItemAll(item);
  UpdateNotebook();
  return item;
}

ObjHandle PasteObjectAsTextItem(ObjHandle after, WinUfo* picture, std::unique_ptr<eExpr> carried) {
  if (!picture && !carried) return kNoObj;
  std::unique_ptr<eExpr> content;
  if (carried && carried->count() > 0) {
    content = std::move(carried);
    DisposeUfo(picture);
  } else if (picture) {
    content = NewUFO(picture, nullptr, 0);
  } else {
    return kNoObj;
  }
  auto paragraph = NewDxString(1, nullptr);
  paragraph->width = CurrentDisplaySettings().textWidth;
  paragraph->setChild(0, std::move(content));
  UniqueTree owned(NewTextItem(std::move(paragraph), 'c'));
  ObjHandle item = owned.get();
  InsertPropAfter(item, after ? FindProp(after) : kNoObj);
  (void)owned.release();
  GetCoreServices().InvalChange(item);
  MarkNotebookDirty();
  ClearSelection();
  Select(item, kSelWhole);
  UndoReset();
  UpdateNotebook();
  return item;
}

}  // namespace calvora
