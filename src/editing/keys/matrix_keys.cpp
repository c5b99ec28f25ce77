// Matrices at the selection: a new matrix of given size, a row or column appended, keys
// typed into a block of cells, and the numbering of cells.
#include <cstdint>
#include <limits>

#include "editing/keys/cell_numbers.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "editing/editing_services.h"
#include "editing/keys/char_tables.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_handlers.h"
#include "editing/keys/key_state.h"
#include "editing/keys/obj_edit.h"
#include "editing/selection_matrix.h"

namespace calvora {
namespace {

void Dims(ObjHandle m, int* rows, int* cols) { GetMatrixDims(m, rows, cols); }

// The matrix of an entry: the node itself, or the matrix the node is a cell of.
ObjHandle MatrixOf(ObjHandle node) {
  if (TypeOf(node) == kObjMatrix) return node;
  if (TypeOf(ParentOf(node)) == kObjMatrix) return ParentOf(node);
  return kNoObj;
}

}  // namespace

void NewMatrixAt(SelRec& entry) {
  std::int32_t code = Keys().curKeyCode;
  int rows = (code >> 4) & 0xF, cols = code & 0xF;
  if (rows < 1 || cols < 1) {
    Select(entry.obj, entry.range);
    return;
  }
  ObjHandle node = entry.obj;
  bool wasPlaceholder = TypeOf(node) == kObjUndefined;
  PrepareObjEdit(node);
  ObjHandle parent = ParentOf(node);
  if (!parent) RaiseError(kMsgNotebookDataError);
  int index = IndexInParent(node);
  ObjHandle m = MakeMatrix(rows, cols);
  SetChild(m, 0, TakeChild(parent, index));
  for (int i = 1; i < rows * cols; ++i) SetChild(m, i, MakeUndefined());
  SetChild(parent, index, m);
  TruncateBadSelection();
  Select(wasPlaceholder || rows * cols == 1 ? GetChild(m, 0) : GetChild(m, 1), kSelWhole);
  NoteObjChanged(m);
}

bool AddMatrixRowCol(SelRec& entry) {
  ObjHandle m = MatrixOf(entry.obj);
  if (!m) return false;
  int rows = 0, cols = 0;
  Dims(m, &rows, &cols);
  if (rows <= 0 || cols <= 0) {
    Select(entry.obj, entry.range);
    return true;
  }
  PrepareObjEdit(m);
  if (Keys().curKeyCode == kCodeMatrixColumn) {
    for (int r = rows - 1; r >= 0; --r) InsertChild(m, r * cols + cols, MakeUndefined());
    SetMatrixDims(m, rows, cols + 1);
    Select(GetChild(m, (rows - 1) * (cols + 1) + cols), kSelWhole);
  } else {
    for (int c = 0; c < cols; ++c) InsertChild(m, rows * cols + c, MakeUndefined());
    SetMatrixDims(m, rows + 1, cols);
    Select(GetChild(m, rows * cols), kSelWhole);
  }
  NoteObjChanged(m);
  return true;
}

bool MatrixTypeInBlock(SelRec& entry) {
  std::int32_t code = Keys().curKeyCode;
  if (code <= 0 || code > 0xFF) return false;
  ObjHandle m = entry.obj;
  int rows = 0, cols = 0;
  Dims(m, &rows, &cols);
  MatrixRange b = SelMatrixRange(m, entry.range);
  if (b.endRow > rows) b.endRow = rows;
  if (b.endColumn > cols) b.endColumn = cols;
  if (b.firstRow >= b.endRow || b.firstColumn >= b.endColumn) return false;
  int cls = KeyCharClass(code);
  if (cls == kKeyClassOperator) {
    for (int r = b.firstRow; r < b.endRow; ++r)
      for (int c = b.firstColumn; c < b.endColumn; ++c) {
        SelRec cell;
        SetSelRec(cell, GetChild(m, r * cols + c), kSelWhole);
        TypeOperator(cell);
      }
    return true;
  }
  if (cls != kKeyClassLetter && cls != kKeyClassDigit) return false;
  const char text[2] = {static_cast<char>(code), 0};
  PrepareObjEdit(m);
  PasteIntoMatrix(m, b, cls == kKeyClassLetter ? MakeName(text) : MakeNumber(text));
  for (int r = b.firstRow; r < b.endRow; ++r)
    for (int c = b.firstColumn; c < b.endColumn; ++c)
      Select(GetChild(m, r * cols + c), RunRange(1, 1));
  NoteObjChanged(m);
  return true;
}

void NumberCell(SelRec& entry) {
  const CellNumbers& n = LastCellNumbers();
  ObjHandle cell = entry.obj;
  ObjHandle m = ParentOf(cell);
  int pass = n.depth;
  while (m) {
    if (TypeOf(m) == kObjMatrix) {
      if (pass <= 0) break;
      --pass;
    }
    cell = m;
    m = ParentOf(m);
  }
  if (!m) RaiseError(kMsgNotInMatrix);
  int rows = 0, cols = 0;
  Dims(m, &rows, &cols);
  if (cols <= 0) RaiseError(kMsgNotInMatrix);
  int index = IndexInParent(cell);
  std::int64_t value = static_cast<std::int64_t>(n.start) +
                       static_cast<std::int64_t>(n.rowStep) * (index / cols) +
                       static_cast<std::int64_t>(n.columnStep) * (index % cols);
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    RaiseError(kMsgNumberRange);
  ObjHandle number = MakeInteger(static_cast<std::int32_t>(value));
  InsertTyped(number, entry, number, kSelWhole);
}

}  // namespace calvora
