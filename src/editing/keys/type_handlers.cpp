// The per-type key handlers: deletion, placeholders, names, numbers, references, wildcards
// and notebook items.
#include <cstring>
#include <string>

#include "algebra/commands/steps/recompute.h"
#include "core/knowledge/binding.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/knowledge/decl.h"
#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/user_abort.h"
#include "editing/editing_services.h"
#include "editing/keys/char_tables.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_handlers.h"
#include "editing/keys/key_state.h"
#include "editing/keys/obj_edit.h"
#include "editing/selection_matrix.h"
#include "editing/undo_buffer.h"
#include "core/command_table.h"

namespace calvora {
namespace {

std::int32_t Code() { return Keys().curKeyCode; }
bool IsChar(std::int32_t code) { return code > 0 && code <= 0xFF; }
unsigned char CharOf(std::int32_t code) { return static_cast<unsigned char>(code); }

// The node becomes a placeholder, selected whole.
void ToPlaceholder(ObjHandle node) {
  PrepareObjEdit(node);
  ReplaceAndSelect(node, MakeUndefined(), kSelWhole);
}

// The node is replaced by child i of its own, which is selected with the range.
void ReplaceByChild(ObjHandle node, int i, std::int32_t range) {
  PrepareObjEdit(node);
  ObjHandle keep = TakeChild(node, i);
  ReplaceAndSelect(node, keep, range);
}

int MatrixCols(ObjHandle m) {
  int rows = 0, cols = 0;
  GetMatrixDims(m, &rows, &cols);
  return cols;
}
int MatrixRows(ObjHandle m) {
  int rows = 0, cols = 0;
  GetMatrixDims(m, &rows, &cols);
  return rows;
}

void DeleteMatrixRows(ObjHandle m, int from, int to) {
  int cols = MatrixCols(m), rows = MatrixRows(m);
  DeleteChildRange(m, from * cols, to * cols);
  SetMatrixDims(m, rows - (to - from), cols);
}

void DeleteMatrixColumns(ObjHandle m, int from, int to) {
  int cols = MatrixCols(m), rows = MatrixRows(m);
  for (int r = rows - 1; r >= 0; --r) DeleteChildRange(m, r * cols + from, r * cols + to);
  SetMatrixDims(m, rows, cols - (to - from));
}

// A matrix left with one cell gives way to it; with none, to a placeholder.
void AfterMatrixDelete(ObjHandle m, bool rowsDeleted, int at) {
  int rows = MatrixRows(m), cols = MatrixCols(m);
  if (rows == 0 || cols == 0) {
    ReplaceAndSelect(m, MakeUndefined(), kSelWhole);
    return;
  }
  if (rows * cols == 1) {
    ReplaceAndSelect(m, TakeChild0(m), kSelWhole);
    return;
  }
  SelRec line;
  if (rowsDeleted)
    SetSelRecMatrix(line, m, at, 0, at, cols);
  else
    SetSelRecMatrix(line, m, 0, at, rows, at);
  Select(line.obj, line.range);
  NoteObjChanged(m);
}

void DeleteInMatrix(SelRec& entry) {
  ObjHandle m = entry.obj;
  int rows = MatrixRows(m), cols = MatrixCols(m);
  MatrixRange b = SelMatrixRange(m, entry.range);
  if (IsWholeMatrix(m, b)) {
    ToPlaceholder(m);
    return;
  }
  bool allColumns = b.firstColumn == 0 && b.endColumn >= cols;
  bool allRows = b.firstRow == 0 && b.endRow >= rows;
  if (!allColumns && !allRows) {
    PrepareObjEdit(m);
    PasteIntoMatrix(m, b, MakeUndefined());
    Select(m, entry.range);
    NoteObjChanged(m);
    return;
  }
  if (allColumns) {
    int from = b.firstRow, to = b.endRow;
    if (from == to) {  // an insertion line deletes the row above it
      if (from == 0) {
        Select(m, kSelWhole);
        return;
      }
      from -= 1;
    }
    PrepareObjEdit(m);
    DeleteMatrixRows(m, from, to);
    AfterMatrixDelete(m, true, from);
    return;
  }
  int from = b.firstColumn, to = b.endColumn;
  if (from == to) {
    if (from == 0) {
      Select(m, kSelWhole);
      return;
    }
    from -= 1;
  }
  PrepareObjEdit(m);
  DeleteMatrixColumns(m, from, to);
  AfterMatrixDelete(m, false, from);
}

bool IsOptionalSlot(ObjHandle q, int i) {
  char t = TypeOf(q);
  if (i < 1) return false;
  if (t == kObjIntegral) return true;
  if (t == kObjEvalAt && ChildCount(q) == 3) return true;
  if (t == kObjSummation) return true;
  if (t == kObjRangeProduct && ChildCount(q) >= 3) return true;
  return false;
}

// The character before the caret of a text entry; 0 at the start or for a non-caret.
unsigned char CharBeforeCaret(const SelRec& entry) {
  if (!IsRunRange(entry.range)) return 0;
  const char* text = LeafText(entry.obj);
  int len = static_cast<int>(std::strlen(text));
  int s = SelStart(entry, len);
  if (s <= 0 || s > len || s != SelEnd(entry, len)) return 0;
  return static_cast<unsigned char>(text[s - 1]);
}

bool IsOpeningBracket(std::int32_t code) { return code == '(' || code == '[' || code == '{'; }

bool CaretAtEnd(const SelRec& entry) {
  int len = ElementCount(entry.obj);
  return entry.range == kSelAfter || (IsRunRange(entry.range) && SelStart(entry, len) >= len);
}

// A name declared as a function, typed before an opening bracket, becomes its application.
bool ApplyFunctionName(SelRec& entry) {
  ObjHandle name = entry.obj;
  ObjHandle decl = VarLookup(FindTheory(name), name);
  if (!decl || DeclClassOf(decl) != kClassFunction) return false;
  PrepareObjEdit(name);
  ObjHandle p = MakeUndefined();
  ObjHandle parent = ParentOf(name);
  int index = IndexInParent(name);
  ObjHandle taken = TakeChild(parent, index);
  SetChild(parent, index, MakeApply(taken, MakeUnary(kObjParens, p)));
  Select(p, kSelWhole);
  NoteObjChanged(GetChild(parent, index));
  return true;
}

bool IsDeleteKey(std::int32_t code) { return IsDeleteCode(code); }

// An integer or real turned into typed digits in place (the handle stays).
void SetLeafAsNumber(ObjHandle leaf, const std::string& text) {
  RetypeLeaf(leaf, kObjNumber, text.size() + 1);
  std::memcpy(PayloadOf(ObjPtr(leaf)), text.data(), text.size());
}

}  // namespace

void KeyMath(SelRec& entry) {
  if (IsDeleteKey(Code())) {
    if (!IsBadSelEntry(entry)) ToPlaceholder(entry.obj);
    return;
  }
  KeyGeneric(entry);
}

void KeyNary(SelRec& entry) {
  if (!IsDeleteKey(Code())) {
    KeyGeneric(entry);
    return;
  }
  if (IsBadSelEntry(entry)) return;
  ObjHandle node = entry.obj;
  int n = ChildCount(node);
  int c = SelStart(entry, n), d = SelEnd(entry, n);
  if (d > n) d = n;
  if (c == d && c >= 1 && IsRunRange(entry.range)) c -= 1;
  if (c == 0 && d >= n) {
    ToPlaceholder(node);
    return;
  }
  if (d < 1) {
    Select(node, kSelWhole);
    return;
  }
  if (n - (d - c) == 1) {
    PrepareObjEdit(node);
    DeleteChildRange(node, c, d);
    ReplaceAndSelect(node, TakeChild0(node), c == 0 ? kSelBefore : kSelAfter);
    return;
  }
  PrepareObjEdit(node);
  UndoWidenSaved(node);
  DeleteChildRange(node, c, d);
  TruncateBadSelection();
  ToggleSelectRange(node, c, c);
  NoteObjChanged(node);
}

void KeyMatrix(SelRec& entry) {
  std::int32_t code = Code();
  ObjHandle m = entry.obj;
  if (IsDeleteKey(code)) {
    if (!IsBadSelEntry(entry)) DeleteInMatrix(entry);
    return;
  }
  if (!IsRunRange(entry.range) || IsWholeMatrix(m, SelMatrixRange(m, entry.range))) {
    KeyMath(entry);
    return;
  }
  if (MatrixTypeInBlock(entry)) return;
  KeyGeneric(entry);
}

void DeletePlaceholder(SelRec& entry) {
  ObjHandle p = entry.obj;
  ObjHandle q = ParentOf(p);
  int i = IndexInParent(p);
  if (!q) return;
  if (IsProp(q)) {
    Select(q, kSelWhole);
    return;
  }
  int n = ChildCount(q);
  if (IsRunNary(q)) {
    if (n > 2) {
      PrepareObjEdit(q);
      DeleteChildRange(q, i, i + 1);
      TruncateBadSelection();
      ToggleSelectRange(q, i, i);
      NoteObjChanged(q);
    } else {
      ReplaceByChild(q, 1 - i, kSelWhole);
    }
    return;
  }
  if (TypeOf(q) == kObjMatrix) {
    int rows = MatrixRows(q), cols = MatrixCols(q);
    if (rows <= 0 || cols <= 0) {
      Select(q, kSelWhole);
      return;
    }
    if (n <= 2) {
      ReplaceByChild(q, n == 2 ? 1 - i : 0, kSelWhole);
      return;
    }
    if (rows == 1) {
      PrepareObjEdit(q);
      DeleteMatrixColumns(q, i, i + 1);
      SelRec line;
      SetSelRecMatrix(line, q, 0, i, 1, i);
      Select(line.obj, line.range);
      NoteObjChanged(q);
    } else if (cols == 1) {
      PrepareObjEdit(q);
      DeleteMatrixRows(q, i, i + 1);
      SelRec line;
      SetSelRecMatrix(line, q, i, 0, i, 1);
      Select(line.obj, line.range);
      NoteObjChanged(q);
    } else {
      SelRec column;
      int c = i % cols;
      if (SetSelRecMatrix(column, q, 0, c, rows, c + 1)) Select(column.obj, column.range);
    }
    return;
  }
  if (IsOptionalSlot(q, i)) {
    PrepareObjEdit(q);
    DeleteChildRange(q, i, i + 1);
    Select(GetChild(q, ChildCount(q) - 1), kSelAfter);
    NoteObjChanged(q);
    return;
  }
  if (n == 1) {
    ObjHandle parent = ParentOf(q);
    (void)parent;
    ReplaceByChild(q, 0, kSelWhole);
    return;
  }
  if (n == 2) {
    ReplaceByChild(q, 1 - i, kSelWhole);
    return;
  }
  Select(q, kSelWhole);
}

void KeyUndefined(SelRec& entry) {
  std::int32_t code = Code();
  ObjHandle p = entry.obj;
  if (IsDeleteKey(code) || code == kCharBackspace) {
    if (!IsBadSelEntry(entry)) DeletePlaceholder(entry);
    return;
  }
  if (entry.range == kSelWhole && IsChar(code) && CombineRelationKey(entry, CharOf(code))) return;
  if (code == '.') {
    ObjHandle number = MakeNumber("0.");
    InsertTyped(number, entry, number, RunRange(2, 2));
    return;
  }
  if (code == '?') {
    Select(p, RunRange(0, 1));
    return;
  }
  if (entry.range == RunRange(0, 1)) {
    if (IsChar(code) && code >= 'a' && code <= 'z') {
      ObjHandle w = MakeWildcard(static_cast<char>(code));
      PrepareObjEdit(p);
      ReplaceAndSelect(p, w, kSelAfter);
      return;
    }
    entry.range = kSelAfter;
  }
  KeyGeneric(entry);
}

void KeyName(SelRec& entry) {
  std::int32_t code = Code();
  if (IsDeleteKey(code)) {
    if (!IsBadSelEntry(entry)) DeleteInText(entry);
    return;
  }
  // An escape: the byte typed right after an apostrophe stands for an 8-bit character.
  if (IsChar(code) && code != '\'' && CharBeforeCaret(entry) == '\'') {
    unsigned char c = CharOfTextEscape(CharOf(code));
    if (c) {
      int s = SelStart(entry, ElementCount(entry.obj));
      entry.range = RunRange(s - 1, s);
      TypeIntoName(entry, c);
      return;
    }
  }
  if (IsChar(code) && IsLetterKey(code)) {
    TypeIntoName(entry, CharOf(code));
    return;
  }
  if (code == ' ') {
    SpaceInName(entry);
    return;
  }
  if (IsOpeningBracket(code) && CaretAtEnd(entry)) {
    if (ApplyFunctionName(entry) || TemplateWord(entry)) return;
  }
  KeyGeneric(entry);
}

void KeyNumberText(SelRec& entry) {
  std::int32_t code = Code();
  ObjHandle node = entry.obj;
  std::string text = LeafText(node);
  int len = static_cast<int>(text.size());
  if (IsChar(code) && code >= '0' && code <= '9') {
    TypeIntoName(entry, CharOf(code));
    return;
  }
  if (IsDeleteKey(code)) {
    if (IsBadSelEntry(entry)) return;
    DeleteInText(entry);
    if (IsNode(node) && TypeOf(node) == kObjNumber &&
        static_cast<unsigned char>(LeafText(node)[0]) == kCharExponentMark) {
      std::string fixed = "1" + std::string(LeafText(node));
      SetLeafText(node, fixed.c_str());
      TruncateBadSelection();
      SelList* list = CurrentSelList();
      if (list)
        for (int i = 0; list->slots[i].obj; ++i)
          if (list->slots[i].obj == node && IsRunRange(list->slots[i].range)) {
            int s = SelStart(list->slots[i], len) + 1;
            list->slots[i].range = RunRange(s, s);
          }
    }
    return;
  }
  bool hasPoint = text.find('.') != std::string::npos;
  bool hasMark = text.find(static_cast<char>(kCharExponentMark)) != std::string::npos;
  if (code == '.' && !hasPoint && !hasMark) {
    TypeIntoName(entry, '.');
    return;
  }
  bool wordEnded = IsRunRange(entry.range) && (entry.range & kSelWordEnded);
  bool whole = entry.range == kSelWhole || entry.range == kSelWholeParens;
  if (!wordEnded && !whole && IsRunRange(entry.range)) {
    if ((code == 'E' || code == 'e') && !hasMark) {
      TypeIntoName(entry, kCharExponentMark);
      return;
    }
    int s = SelStart(entry, len);
    if ((code == '+' || code == '-') && s > 0 && s <= len &&
        static_cast<unsigned char>(text[static_cast<std::size_t>(s - 1)]) == kCharExponentMark) {
      TypeIntoName(entry, CharOf(code));
      return;
    }
  }
  if (TypeOf(ParentOf(node)) == kObjTableFunction && IndexInParent(node) == 1) {
    GetEditingServices().TableCellKey(code, node);
    return;
  }
  if (code == ' ') {
    SpaceInName(entry);
    return;
  }
  KeyGeneric(entry);
}

void KeyInteger(SelRec& entry) {
  std::string text = LongToText(IntValue(entry.obj));
  SetLeafAsNumber(entry.obj, text);
  KeyNumberText(entry);
}

void KeyReal(SelRec& entry) {
  std::int32_t code = Code();
  bool numeric = (IsChar(code) && ((code >= '0' && code <= '9') || code == '.' || code == 'e' ||
                                   code == 'E')) ||
                 IsDeleteKey(code);
  if (!numeric) {
    KeyGeneric(entry);
    return;
  }
  ConclusionToGiven(entry.obj);
  std::string text = RealToText(RealValue(entry.obj), false, RealTextMode::kFull);
  int oldLen = 1;
  SetLeafAsNumber(entry.obj, text);
  if (IsRunRange(entry.range)) {
    int len = static_cast<int>(text.size());
    int s = SelStart(entry, oldLen) >= oldLen ? len : 0;
    entry.range = RunRange(s, s);
  }
  GetCoreServices().InvalChange(entry.obj);
  KeyNumberText(entry);
}

void KeyRef(SelRec& entry) {
  ObjHandle decl = RefDecl(entry.obj);
  ObjHandle name = GetChild(decl, 0);
  if (TypeOf(name) != kObjName) {
    GetEditingServices().RevealAndSelect(decl);
    RaiseErrorWithObj(kMsgBadDeclaration, decl);
  }
  std::string text = LeafText(name);
  PrepareObjEdit(entry.obj);
  RetypeLeaf(entry.obj, kObjName, text.size() + 1);
  std::memcpy(PayloadOf(ObjPtr(entry.obj)), text.data(), text.size());
  KeyName(entry);
}

void KeyWildcard(SelRec& entry) {
  std::int32_t code = Code();
  if (IsDeleteKey(code)) {
    if (!IsBadSelEntry(entry)) ToPlaceholder(entry.obj);
    return;
  }
  if (code == ' ') {
    Select(entry.obj, IsRunRange(entry.range) ? (entry.range | kSelWordEnded) : entry.range);
    return;
  }
  KeyGeneric(entry);
}

void DeleteItem(SelRec& entry) {
  if (IsBadSelEntry(entry)) return;
  ObjHandle item = entry.obj;
  ObjHandle container = ParentOf(item);
  if (!container) return;
  int at = IndexInParent(item);
  int end = EndOfTreeProp(container, at);
  bool hadDecl = false;
  for (int i = end - 1; i >= at; --i) {
    ObjHandle it = GetChild(container, i);
    if (TypeOf(it) == kObjDeclaration) hadDecl = true;
    if (Keys().undoEnabled) UndoSavePropDel(it);
    PropDeleted(it);
    Unselect(it);
    DeleteChildRange(container, i, i + 1);
    CheckUserAbort();
  }
  GetCoreServices().InvalidateNotebook(nullptr);
  if (hadDecl) GetCoreServices().RebuildNamePalettes();
  TruncateBadSelection();
  MarkKeyChange();
  int first = FirstProp(container);
  for (int i = at - 1; i >= first; --i) {
    ObjHandle it = GetChild(container, i);
    if (!(FlagsOf(it) & kFlagHidden)) {
      Select(it, kSelWhole);
      return;
    }
  }
  if (ChildCount(container) > first)
    Select(GetChild(container, first), kSelWhole);
  else if (ParentOf(container))
    Select(container, kSelWhole);
}

void KeyItem(SelRec& entry) {
  std::int32_t code = Code();
  ObjHandle item = entry.obj;
  switch (code) {
    case kCodeOutdent:
    case kCodeIndent:
      GetEditingServices().OutlineCommand(code, item);
      Select(item, entry.range);
      return;
    case kCodeLineStart: case kCodeLineEnd: case kCodePageUp: case kCodePageDown:
    case kCodeNotebookStart: case kCodeNotebookEnd:
      Select(item, entry.range);
      return;
    case kCodeSelectAll: SelectAllProps(); return;
    case kCodeSelectOutside: SelectOutside(entry); return;
    case kCodeSelectStatement: SelectProp(entry); return;
    case kCodeSelectInside: SelectInside(entry, false); return;
    case kCodeSelectFirst: SelectInside(entry, true); return;
    default: break;
  }
  if (IsDeleteKey(code)) {
    DeleteItem(entry);
    return;
  }
  if (KeyNavigate(code, &entry)) return;
  // The macros' codes on a selected statement work on its expression.
  if (IsStatement(item) && code > kCodeRandomNumber && code <= kCodeSplitEquation) {
    SelRec expr;
    SetSelRec(expr, GetChild(item, 0), kSelWhole);
    if (InternalCode(expr)) return;
  }
  if (IsStatement(item)) {
    ObjHandle expr = GetChild(item, 0);
    SelRec target;
    if (TypeOf(expr) == kObjUndefined) {
      SetSelRec(target, expr, kSelWhole);
    } else {
      ObjHandle p = InsertNewStatementAfter(item, true);
      ClearSelection();
      SetSelRec(target, p, kSelWhole);
    }
    KeyUndefined(target);
    return;
  }
  if (TypeOf(item) == kObjTextItem) {
    if (Keys().undoEnabled) GetEditingServices().FocusTextItemWithKey(item, code);
    return;
  }
  Select(item, entry.range);
}

}  // namespace calvora
