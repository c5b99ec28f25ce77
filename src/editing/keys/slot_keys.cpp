// The keys that move between slots: Return, Tab to the next placeholder, ':' to the next
// operand slot, the backquote and closing brackets out of a slot, and the item commands
// that need no new node.
#include <cstring>

#include "core/nodes/constructors.h"
#include "core/knowledge/core_commands.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/user_services.h"
#include "display/layout/parens.h"
#include "editing/editing_services.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_handlers.h"
#include "editing/keys/key_state.h"
#include "editing/keys/obj_edit.h"
#include "editing/selection_matrix.h"

namespace calvora {
namespace {

bool Hidden(ObjHandle node) { return (FlagsOf(node) & kFlagHidden) != 0; }

// The first placeholder among the operands of the container from operand `from` on.
ObjHandle PlaceholderFrom(ObjHandle container, int from) {
  for (int i = from < FirstChildIndex(container) ? FirstChildIndex(container) : from;
       i < ChildCount(container); ++i) {
    if (!IsOperandSlot(container, i)) continue;
    ObjHandle found = FirstPlaceholder(GetChild(container, i));
    if (found) return found;
  }
  return kNoObj;
}

void SelectPlaceholder(ObjHandle p) {
  if (Keys().undoEnabled) GetEditingServices().RevealProp(FindProp(p));
  Select(p, kSelWhole);
}

bool CanAppendOperand(ObjHandle parent) {
  char t = TypeOf(parent);
  int n = ChildCount(parent);
  if (IsRunNary(parent)) return true;
  if ((t == kObjEvalAt || t == kObjIntegral || t == kObjSummation) && n < 3) return true;
  if (t == kObjRangeProduct && n < 4) return true;
  return false;
}

}  // namespace

ObjHandle FirstPlaceholder(ObjHandle node) {
  if (!node || Hidden(node)) return kNoObj;
  if (TypeOf(node) == kObjUndefined) return node;
  return PlaceholderFrom(node, FirstChildIndex(node));
}

void NextPlaceholder(ObjHandle node, std::int32_t range) {
  ObjHandle container;
  int from;
  if (IsRunRange(range) && (IsRunNary(node) || TypeOf(node) == kObjMatrix) && ChildCount(node) > 0) {
    container = node;
    int start = TypeOf(node) == kObjMatrix ? 0 : SelStart(SelRec{node, range}, ChildCount(node));
    if (TypeOf(node) == kObjMatrix) {
      int rows = 0, cols = 0;
      GetMatrixDims(node, &rows, &cols);
      MatrixRange b = SelMatrixRange(node, range);
      start = b.firstRow * cols + b.firstColumn;
    }
    from = start + 1;
  } else {
    container = ParentOf(node);
    from = IndexInParent(node) + 1;
  }
  // Files of format version 100 replay Tab without looking for placeholders.
  if (Keys().replayVersion == 100 && !Keys().undoEnabled) {
    AddOperandSlot(node);
    return;
  }
  while (container && !IsProp(container)) {
    ObjHandle found = PlaceholderFrom(container, from);
    if (found) {
      SelectPlaceholder(found);
      return;
    }
    from = IndexInParent(container) + 1;
    container = ParentOf(container);
  }
  if (container) {
    ObjHandle found = PlaceholderFrom(container, FirstChildIndex(container));
    if (found) {
      SelectPlaceholder(found);
      return;
    }
  }
  AddOperandSlot(node);
}

void AddOperandSlot(ObjHandle node) {
  for (ObjHandle n = node; n; n = ParentOf(n)) {
    ObjHandle parent = ParentOf(n);
    if (!parent) break;
    if (IsProp(parent)) break;
    int i = IndexInParent(n);
    int count = ChildCount(parent);
    for (int j = i + 1; j < count; ++j) {
      ObjHandle next = GetChild(parent, j);
      if (IsOperandSlot(parent, j) && !Hidden(next)) {
        Select(next, kSelWhole);
        return;
      }
    }
    if (CanAppendOperand(parent)) {
      PrepareObjEdit(parent);
      ObjHandle p = MakeUndefined();
      InsertChild(parent, ChildCount(parent), p);
      Select(p, kSelWhole);
      NoteObjChanged(parent);
      return;
    }
    ObjHandle first = GetChild(parent, FirstChildIndex(parent));
    Select(first, kSelWhole);
    return;
  }
  if (!ParentOf(node)) RaiseError(kMsgNotebookDataError);
  Select(node, kSelWhole);
}

// The slots the backquote leaves: those of the tight operators (an exponent, a subscript, a
// fraction's parts, a root ...) and wherever the child needs parentheses. Linear typing lets
// typed operators climb out of such slots, but they are still the slots the key steps out of;
// otherwise the key would leave the whole statement.
bool IsStepOutSlot(ObjHandle parent, ObjHandle child) {
  if (NeedParens(parent, child)) return true;
  char t = TypeOf(parent);
  return t && std::strchr(kTightOperatorTypes, t) != nullptr;
}

void StepOut(ObjHandle node) {
  if (!ParentOf(node)) RaiseError(kMsgNotebookDataError);
  ObjHandle n = node;
  while (ParentOf(n) && !IsProp(ParentOf(n)) && !IsStepOutSlot(ParentOf(n), n)) n = ParentOf(n);
  ObjHandle parent = ParentOf(n);
  if (!parent || IsProp(parent)) {
    ObjHandle item = parent ? parent : n;
    if (TypeOf(item) == kObjMainTheory) item = n;
    Select(item, kSelWhole);
    return;
  }
  bool shift = GetUserServices().HeldModifiers().shift;
  Select(parent, shift ? kSelWholeParens : kSelAfter);
}

void StepOutOfSlot(SelRec& entry) {
  ObjHandle n = entry.obj;
  ObjHandle parent = ParentOf(n);
  if (parent && NeedParens(parent, n) &&
      (entry.range == kSelWholeParens || entry.range == kSelBefore || entry.range == kSelAfter))
    n = parent;
  while (ParentOf(n) && !IsProp(ParentOf(n)) && !NeedParens(ParentOf(n), n) &&
         TypeOf(n) != kObjParens)
    n = ParentOf(n);
  ObjHandle up = ParentOf(n);
  if (up && TypeOf(up) == kObjApply && !IsProp(up)) n = up;
  if (!ParentOf(n)) RaiseError(kMsgNotebookDataError);
  Select(n, kSelAfter);
}

bool KeyNavigate(std::int32_t code, SelRec* entry) {
  ObjHandle node = entry ? entry->obj : kNoObj;
  std::int32_t range = entry ? entry->range : kSelWhole;
  EditingServices& s = GetEditingServices();
  switch (code) {
    case kCharReturn:
      if (Keys().quietEditing && Keys().replayVersion >= 200) {
        if (entry) Select(node, range);
        return true;
      }
      InsertNewStatementAfter(node ? FindProp(node) : kNoObj, true);
      return true;
    case kCharTab:
    case kCodeNextPlaceholder:
      if (!node) return false;
      NextPlaceholder(node, range);
      return true;
    case ':':
      if (!node) return false;
      AddOperandSlot(node);
      return true;
    case kCharBackquote:
    case kCodeStepOut:
      if (!node) return false;
      StepOut(node);
      return true;
    case kCodeSelectInside:
    case kCodeSelectFirst:
      if (!entry) return false;
      SelectInside(*entry, code == kCodeSelectFirst);
      return true;
    case kCodeSelectOutside:
      if (!entry) return false;
      SelectOutside(*entry);
      return true;
    case kCodeCaretLeft:
    case kCodeCaretRight:
    case kCodeCaretUp:
    case kCodeCaretDown:
      if (!node) return false;
      MoveCaret(node, range, code & 3);
      return true;
    case kCodeNewStatement:
      InsertNewStatementAfter(node ? FindProp(node) : kNoObj, true);
      return true;
    case kCodeNewTextItem:
      if (!s.NewTextItemAfter(node)) {
        InsertNewStatementAfter(node ? FindProp(node) : kNoObj, true);
        GetUserServices().ShowError(kMsgNoTextItems);
      }
      return true;
    case kCodeNewIndependence: NewIndependenceCmd(); MarkKeyChange(); return true;
    case kCodeMakeRule: MakeRule(); MarkKeyChange(); return true;
    case kCodeNewDeclaration: NewDeclarationCmd(); MarkKeyChange(); return true;
    case kCodeNewTable: s.NotebookCommand(code); return true;
    default: return false;
  }
}

}  // namespace calvora
