// The selection commands: inside, outside, the statement, the relation and every statement.
#include "core/core_services.h"
#include "core/nodes/constructors.h"
#include "core/current_state.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"
#include "editing/keys/key_handlers.h"
#include "editing/selection_matrix.h"

namespace calvora {
namespace {

bool Hidden(ObjHandle node) { return (FlagsOf(node) & kFlagHidden) != 0; }

// An operand selected by its content when it is parenthesised.
void SelectOperand(ObjHandle operand) {
  if (Hidden(operand)) return;
  if (TypeOf(operand) == kObjParens && ChildCount(operand) == 1)
    Select(GetChild(operand, 0), kSelWhole);
  else
    Select(operand, kSelWhole);
}

bool CoversWhole(const SelRec& entry) {
  if (entry.range == kSelWhole || entry.range == kSelWholeParens) return true;
  if (!IsRunRange(entry.range)) return false;
  int n = ElementCount(entry.obj);
  bool runNode = IsRunNary(entry.obj) || IsTextLeaf(entry.obj);
  return runNode && SelStart(entry, n) == 0 && SelEnd(entry, n) >= n;
}

}  // namespace

void SelectOutside(SelRec& entry) {
  ObjHandle n = entry.obj;
  if (CoversWhole(entry)) {
    ObjHandle parent = ParentOf(n);
    if (parent && TypeOf(parent) != kObjMainTheory) n = parent;
    if (TypeOf(n) == kObjParens && ParentOf(n) && TypeOf(ParentOf(n)) != kObjMainTheory)
      n = ParentOf(n);
  }
  Select(n, kSelWholeParens);
}

void SelectProp(SelRec& entry) {
  ObjHandle item = FindProp(entry.obj);
  if (!item) return;
  Unselect(item);
  Select(item, kSelWhole);
}

void SelectInside(SelRec& entry, bool firstOnly) {
  ObjHandle node = entry.obj;
  GetEditingServices().RevealProp(FindProp(node));
  int first = FirstChildIndex(node);
  int count = ChildCount(node);
  if (IsLeaf(node) || count <= first) {
    if (TypeOf(node) == kObjTextItem)
      GetEditingServices().FocusTextItemWithKey(node, 0);
    else
      Select(node, entry.range);
    return;
  }
  if (entry.range == kSelBefore || entry.range == kSelAfter) return;
  int from = first, to = count;
  if (TypeOf(node) == kObjMatrix && IsRunRange(entry.range)) {
    int rows = 0, cols = 0;
    GetMatrixDims(node, &rows, &cols);
    MatrixRange b = SelMatrixRange(node, entry.range);
    for (int r = b.firstRow; r < b.endRow && r < rows; ++r)
      for (int c = b.firstColumn; c < b.endColumn && c < cols; ++c) {
        SelectOperand(GetChild(node, r * cols + c));
        if (firstOnly) return;
      }
    return;
  }
  if (IsRunNary(node) && IsRunRange(entry.range)) {
    from = SelStart(entry, count);
    to = SelEnd(entry, count);
  }
  for (int i = from; i < to && i < count; ++i) {
    if (!IsOperandSlot(node, i)) continue;
    SelectOperand(GetChild(node, i));
    if (firstOnly) return;
  }
}

void SelectRelation(SelRec& entry) {
  ObjHandle n = entry.obj;
  while (n && !IsProp(n) && !IsRelation(n)) n = ParentOf(n);
  if (n) Select(n, kSelWhole);
}

void SelectAllProps() {
  ObjHandle root = Cur().curRoot;
  if (!root) return;
  GetEditingServices().ClearTextFocus();
  ShowHilite(false);
  int end = ChildCount(root);
  for (int i = FirstProp(root); i < end; i = EndOfTreeProp(root, i)) {
    ObjHandle item = GetChild(root, i);
    Unselect(item);
    Select(item, kSelWhole);
    if (EndOfTreeProp(root, i) <= i) break;
  }
  ShowHilite(true);
}

}  // namespace calvora
