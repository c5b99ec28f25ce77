#include "algebra/engine/rewrites/matrix_edit.h"

#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"

namespace calvora {
namespace {

bool Dims(ObjHandle m, int* rows, int* columns) {
  if (TypeOf(m) != kObjMatrix) return false;
  GetMatrixDims(m, rows, columns);
  return *rows >= 1 && *columns >= 1 && ChildCount(m) == *rows * *columns;
}

bool Inside(ObjHandle m, const MatrixBlock& b, int* columns) {
  int rows = 0;
  if (!Dims(m, &rows, columns)) return false;
  return b.firstRow >= 0 && b.firstColumn >= 0 && b.firstRow < b.endRow &&
         b.firstColumn < b.endColumn && b.endRow <= rows && b.endColumn <= *columns;
}

}  // namespace

MatrixBlock BlockFromRange(std::int32_t range) {
  auto r = static_cast<std::uint32_t>(range);
  return MatrixBlock{static_cast<int>(r >> 24), static_cast<int>((r >> 16) & 0xFF),
                     static_cast<int>((r >> 8) & 0xFF), static_cast<int>(r & 0xFF)};
}

std::int32_t RangeFromBlock(const MatrixBlock& b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(b.firstRow) << 24 |
                                   static_cast<std::uint32_t>(b.firstColumn) << 16 |
                                   static_cast<std::uint32_t>(b.endRow) << 8 |
                                   static_cast<std::uint32_t>(b.endColumn));
}

bool AppendMatrixRow(ObjHandle matrix) {
  int rows = 0, columns = 0;
  if (!Dims(matrix, &rows, &columns)) return false;
  for (int c = 0; c < columns; ++c) InsertChild(matrix, rows * columns + c, MakeUndefined());
  SetMatrixDims(matrix, rows + 1, columns);
  return true;
}

bool AppendMatrixColumn(ObjHandle matrix) {
  int rows = 0, columns = 0;
  if (!Dims(matrix, &rows, &columns)) return false;
  for (int r = rows - 1; r >= 0; --r) InsertChild(matrix, (r + 1) * columns, MakeUndefined());
  SetMatrixDims(matrix, rows, columns + 1);
  return true;
}

bool DeleteMatrixRow(ObjHandle matrix, int row) {
  int rows = 0, columns = 0;
  if (!Dims(matrix, &rows, &columns) || rows < 2 || row < 0 || row >= rows) return false;
  DeleteChildRange(matrix, row * columns, (row + 1) * columns);
  SetMatrixDims(matrix, rows - 1, columns);
  return true;
}

bool DeleteMatrixColumn(ObjHandle matrix, int column) {
  int rows = 0, columns = 0;
  if (!Dims(matrix, &rows, &columns) || columns < 2 || column < 0 || column >= columns)
    return false;
  for (int r = rows - 1; r >= 0; --r)
    DeleteChildRange(matrix, r * columns + column, r * columns + column + 1);
  SetMatrixDims(matrix, rows, columns - 1);
  return true;
}

ObjHandle CopySubMatrix(ObjHandle matrix, std::int32_t range) {
  MatrixBlock b = BlockFromRange(range);
  int columns = 0;
  if (!Inside(matrix, b, &columns)) return kNoObj;
  int rows = b.endRow - b.firstRow, cols = b.endColumn - b.firstColumn;
  ObjHandle copy = MakeMatrix(rows, cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      SetChild(copy, r * cols + c,
               DupObj(GetChild(matrix, (b.firstRow + r) * columns + b.firstColumn + c)));
  return copy;
}

bool PasteIntoMatrix(ObjHandle matrix, std::int32_t range, ObjHandle content) {
  MatrixBlock b = BlockFromRange(range);
  int columns = 0;
  if (!Inside(matrix, b, &columns) || !content) return false;
  ObjHandle source = DupObj(content);  // the content may be a part of the matrix itself
  int cr = 1, cc = 1;
  bool isMatrix = Dims(source, &cr, &cc);
  for (int r = b.firstRow; r < b.endRow; ++r) {
    for (int c = b.firstColumn; c < b.endColumn; ++c) {
      int at = ((r - b.firstRow) % cr) * cc + (c - b.firstColumn) % cc;
      ObjHandle cell = isMatrix ? GetChild(source, at) : source;
      SetChild(matrix, r * columns + c, DupObj(cell));
    }
  }
  DisposeObj(source);
  return true;
}

}  // namespace calvora
