// Typed operators placed by precedence: from the selected node the operator climbs through
// its ancestors while they bind at least as tightly, and stops at the boundary of a slot
// (an exponent, a fraction's part, parentheses) unless typing is linear.
#include <cstring>

#include "core/notebook_settings.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"
#include "display/layout/parens.h"
#include "editing/editing_services.h"
#include "editing/keys/char_tables.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_handlers.h"
#include "editing/keys/key_state.h"
#include "editing/keys/obj_edit.h"
#include "editing/selection_matrix.h"

namespace calvora {
namespace {

bool IsPostfix(char type) { return type == kObjFactorial || type == kObjAdjoint; }
bool IsUnaryType(char type) { return NNEwSubObjs(type) == 1; }

void SelectCaret(ObjHandle caretNode, std::int32_t caretRange, ObjHandle fallback,
                 std::int32_t fallbackRange) {
  if (caretNode)
    Select(caretNode, caretRange);
  else
    Select(fallback, fallbackRange);
}

// The operand of a negation that the entry's node is or lies directly in; none otherwise.
ObjHandle NegationAt(ObjHandle node) {
  if (TypeOf(node) == kObjNegate) return node;
  if (TypeOf(ParentOf(node)) == kObjNegate) return ParentOf(node);
  return kNoObj;
}

// '-' on a negation (or on the operand of one) takes the negation away.
void RemoveNegation(ObjHandle negation) {
  PrepareObjEdit(negation);
  ObjHandle operand = TakeChild0(negation);
  ReplaceInParent(negation, operand);
  TruncateBadSelection();
  Select(operand, kSelWhole);
  NoteObjChanged(operand);
}

// The placement of a new node when the operator attaches at a run or caret of an n-ary
// node: the run becomes one operand first.
int GroupRun(ObjHandle node, int start, int end) {
  PrepareObjEdit(node);
  if (end - start > 1) {
    ObjHandle copy = CopyChildRange(node, start, end);
    DeleteChildRange(node, start, end);
    InsertChild(node, start, copy);
  }
  return start;
}

}  // namespace

bool IsRunNary(ObjHandle node) {
  char t = TypeOf(node);
  return t == kObjSum || t == kObjProduct || t == kObjList;
}

bool IsTightType(char type) {
  if (Keys().fortranTyping || type == 0) return false;
  return std::strchr(kTightOperatorTypes, type) != nullptr;
}

bool IsSlotBoundary(ObjHandle parent, ObjHandle child) {
  // Typed parentheses hold what is typed inside them; what is typed after their closing
  // parenthesis climbs past them like after any operand ("2(x+1)=1" is a relation).
  if (TypeOf(child) == kObjParens) return IsTightType(TypeOf(parent));
  return NeedParens(parent, child) || IsTightType(TypeOf(parent));
}

int SideOfSelection(const SelRec& entry) {
  switch (entry.range) {
    case kSelWhole:
    case kSelWholeParens: return 0;
    case kSelAfter: return 1;
    case kSelBefore: return -1;
    default: break;
  }
  if (!IsRunRange(entry.range)) return 0;
  ObjHandle node = entry.obj;
  if (TypeOf(node) == kObjMatrix) {
    int rows = 0, cols = 0;
    GetMatrixDims(node, &rows, &cols);
    MatrixRange b = SelMatrixRange(node, entry.range);
    if (b.firstColumn == b.endColumn) {
      if (b.firstColumn == 0) return -1;
      if (b.firstColumn >= cols) return 1;
    }
    return 0;
  }
  int n = ElementCount(node);
  if (SelStart(entry, n) >= n) return 1;
  if (SelEnd(entry, n) < 1) return -1;
  return 0;
}

ObjHandle MakeOperatorAround(ObjHandle operand, ObjHandle newNode, bool after) {
  UniqueTree ownOperand(operand), ownNew(newNode);
  KeyState& k = Keys();
  char type = k.typedOp;
  ObjHandle node;
  if (type == kObjSum) {
    node = MakeNary(kObjSum, 2);
    if (k.typedOpFlag && newNode) ownNew.reset(MakeNegate(ownNew.release()));
  } else if (type == kObjIntegral) {
    node = MakeNary(kObjIntegral, k.typedOpFlag ? 3 : 1);
  } else if (type == kObjMatrix) {
    node = k.typedOpFlag ? MakeMatrix(2, 1) : MakeMatrix(1, 2);
  } else {
    node = MakeNary(type, NNEwSubObjs(type));
  }
  SetFlags(node, kFlagSimplified, 0);
  int n = ChildCount(node);
  int operandAt = after ? 0 : n - 1;
  int newAt = after ? 1 : n - 2;
  SetChild(node, operandAt, ownOperand.release());
  if (newAt >= 0 && newAt < n && newAt != operandAt && ownNew.get())
    SetChild(node, newAt, ownNew.release());
  for (int i = 0; i < n; ++i)
    if (!GetChild(node, i)) SetChild(node, i, MakeUndefined());
  return node;
}

ObjHandle WrapOperand(ObjHandle node, int index, ObjHandle newNode, bool after) {
  UniqueTree ownNew(newNode);
  ObjHandle operand = GetChild(node, index);
  PrepareObjEdit(operand);
  node = ParentOf(operand);  // an edited conclusion's expression now lives in a new given
  index = IndexInParent(operand);
  CheckReplayDepth(operand);
  ObjHandle taken = TakeChild(node, index);
  ObjHandle wrapped = MakeOperatorAround(taken, ownNew.release(), after);
  SetChild(node, index, wrapped);
  NoteObjChanged(wrapped);
  return wrapped;
}

void InsertAtOperand(ObjHandle node, int index, ObjHandle newNode, bool after,
                     ObjHandle caretNode, std::int32_t caretRange) {
  UniqueTree ownNew(newNode);
  KeyState& k = Keys();
  if (k.typedOp == TypeOf(node) && IsRunNary(node)) {
    ObjHandle anchor = GetChild(node, index);
    PrepareObjEdit(node);
    if (anchor) {
      node = ParentOf(anchor);
      index = IndexInParent(anchor);
    }
    ObjHandle operand = ownNew.release();
    if (k.typedOp == kObjSum && k.typedOpFlag) operand = MakeNegate(operand);
    InsertChild(node, after ? index + 1 : index, operand);
    SelectCaret(caretNode, caretRange, newNode, kSelWhole);
    NoteObjChanged(node);
    return;
  }
  if (k.typedOp == kObjMatrix && TypeOf(node) == kObjMatrix) {
    ownNew.reset();
    int rows = 0, cols = 0;
    GetMatrixDims(node, &rows, &cols);
    if (cols <= 0) return;
    int r = index / cols, c = index % cols;
    PrepareObjEdit(node);
    if (k.typedOpFlag) {  // a new row
      if (r + 1 >= rows) {
        for (int i = 0; i < cols; ++i) InsertChild(node, rows * cols + i, MakeUndefined());
        SetMatrixDims(node, rows + 1, cols);
      }
      Select(GetChild(node, (r + 1) * cols), kSelWhole);
    } else {  // a new column
      if (c + 1 >= cols) {
        for (int row = rows - 1; row >= 0; --row) InsertChild(node, row * cols + cols, MakeUndefined());
        SetMatrixDims(node, rows, cols + 1);
        cols += 1;
      }
      Select(GetChild(node, r * cols + c + 1), kSelWhole);
    }
    NoteObjChanged(node);
    return;
  }
  ObjHandle wrapped = WrapOperand(node, index, ownNew.release(), after);
  int slot = after ? 1 : ChildCount(wrapped) - 2;
  ObjHandle fallback = slot >= 0 && slot < ChildCount(wrapped) ? GetChild(wrapped, slot) : wrapped;
  SelectCaret(caretNode, caretRange, caretRange == kSelAfter ? wrapped : fallback,
              caretRange == kSelAfter ? kSelAfter : kSelWhole);
}

void InsertByPrecedence(SelRec& entry, ObjHandle newNode, bool after, ObjHandle caretNode,
                        std::int32_t caretRange) {
  UniqueTree ownNew(newNode);
  KeyState& k = Keys();
  int c = OpPrecedence(k.typedOp);
  ObjHandle n = entry.obj;
  int d = -1;
  ObjHandle parent = ParentOf(n);
  if (parent && !IsProp(parent) && NeedParens(parent, n) && !IsTightType(TypeOf(parent)) &&
      (entry.range == kSelWholeParens || entry.range == kSelBefore || entry.range == kSelAfter)) {
    d = IndexInParent(n);
    n = parent;
  }
  while (n && !IsProp(n)) {
    int e = OpPrecedence(TypeOf(n));
    char t = TypeOf(n);
    if (d >= 0 && (e < c || (e == c && (t == kObjProduct || t == kObjSum || t == kObjMatrix)) ||
                   IsSlotBoundary(n, GetChild(n, d)))) {
      InsertAtOperand(n, d, ownNew.release(), after, caretNode, caretRange);
      return;
    }
    d = IndexInParent(n);
    n = ParentOf(n);
  }
  if (!n || d < 0) RaiseError(kMsgNotebookDataError);
  ObjHandle wrapped = WrapOperand(n, d, ownNew.release(), after);
  int slot = after ? 1 : ChildCount(wrapped) - 2;
  ObjHandle fallback = slot >= 0 && slot < ChildCount(wrapped) ? GetChild(wrapped, slot) : wrapped;
  SelectCaret(caretNode, caretRange, caretRange == kSelAfter ? wrapped : fallback,
              caretRange == kSelAfter ? kSelAfter : kSelWhole);
}

namespace {

void TypeBinaryOperator(SelRec& entry) {
  ObjHandle node = entry.obj;
  int side = SideOfSelection(entry);
  ObjHandle p = MakeUndefined();
  if (side != 0) {
    InsertByPrecedence(entry, p, side > 0, p, kSelWhole);
    return;
  }
  if (IsRunNary(node) && IsRunRange(entry.range)) {
    int n = ChildCount(node);
    int s = SelStart(entry, n), e = SelEnd(entry, n);
    if (s == e) {
      int at = s - 1 < 0 ? 0 : s - 1;
      InsertAtOperand(node, at, p, true, p, kSelWhole);
      return;
    }
    if (!(s == 0 && e >= n)) {
      int at = GroupRun(node, s, e);
      InsertAtOperand(ParentOf(GetChild(node, at)), at, p, true, p, kSelWhole);
      return;
    }
  }
  ObjHandle parent = ParentOf(node);
  if (!parent) {
    DisposeObj(p);
    RaiseError(kMsgNotebookDataError);
  }
  ObjHandle caret = TypeOf(node) == kObjUndefined ? node : p;
  InsertAtOperand(parent, IndexInParent(node), p, true, caret, kSelWhole);
}

void TypeUnaryOperator(SelRec& entry) {
  KeyState& k = Keys();
  ObjHandle node = entry.obj;
  int side = SideOfSelection(entry);
  char type = k.typedOp;
  bool prefix = !IsPostfix(type);
  if ((prefix && side > 0) || ((!prefix || type == kObjDerivative) && side < 0)) {
    ObjHandle p = MakeUndefined();
    ObjHandle op = MakeNary(type, NNEwSubObjs(type));
    SetChild0(op, p);
    InsertTyped(op, entry, p, kSelWhole);
    return;
  }
  if (side != 0) {
    InsertByPrecedence(entry, kNoObj, side > 0, kNoObj, kSelAfter);
    return;
  }
  if (type == kObjNegate) {
    ObjHandle negation = NegationAt(node);
    if (negation && (entry.range < 0 || !IsRunNary(node))) {
      RemoveNegation(negation);
      return;
    }
  }
  ObjHandle parent = ParentOf(node);
  if (!parent) RaiseError(kMsgNotebookDataError);
  if (IsRunNary(node) && IsRunRange(entry.range)) {
    int n = ChildCount(node);
    int s = SelStart(entry, n), e = SelEnd(entry, n);
    if (!(s == 0 && e >= n)) {
      PrepareObjEdit(node);
      ObjHandle copy = s < e ? CopyChildRange(node, s, e) : MakeUndefined();
      if (e > s) DeleteChildRange(node, s, e);
      ObjHandle op = MakeNary(type, NNEwSubObjs(type));
      SetChild0(op, copy);
      InsertChild(node, s, op);
      Select(copy, kSelWhole);
      NoteObjChanged(node);
      return;
    }
  }
  ObjHandle wrapped = WrapOperand(parent, IndexInParent(node), kNoObj, true);
  (void)wrapped;
  Select(node, entry.range);
}

}  // namespace

void TypeOperator(SelRec& entry) {
  KeyState& k = Keys();
  unsigned char c = static_cast<unsigned char>(k.curKeyCode & 0xFF);
  k.typedOp = OperatorTypeOfKey(c);
  k.typedOpFlag = OperatorKeyFlag(c);
  if (c == 0xA2) {  // the three-operand integral types as a two-operand operator
    k.typedOp = kObjIntegral;
    k.typedOpFlag = true;
    TypeBinaryOperator(entry);
    return;
  }
  if (c == '-') {
    int side = SideOfSelection(entry);
    bool minus = (CurrentSettingsOrDefaults().hyphenIsMinus & 1) != 0;
    // A selected placeholder is negated; with the caret after one (a '?' typed just before,
    // as a file's "?-x" replays it) the hyphen subtracts, as after any operand.
    if ((TypeOf(entry.obj) == kObjUndefined && side == 0) || side < 0 || (side == 0 && !minus)) {
      k.typedOp = kObjNegate;
      k.typedOpFlag = false;
    }
  }
  if (IsUnaryType(k.typedOp))
    TypeUnaryOperator(entry);
  else
    TypeBinaryOperator(entry);
}

}  // namespace calvora
