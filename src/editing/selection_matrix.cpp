#include "editing/selection_matrix.h"

#include <algorithm>

#include "algebra/engine/rewrites/matrix_edit.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "editing/selection.h"

namespace calvora {
namespace {

bool InByteRange(int v) { return v >= 0 && v <= kMaxMatrixSelIndex; }

int Dims(ObjHandle matrix, int* columns) {
  int rows = 0;
  GetMatrixDims(matrix, &rows, columns);
  return rows;
}

// The block cut to the matrix's cells.
MatrixRange ClampToMatrix(ObjHandle matrix, MatrixRange b) {
  int columns = 0;
  int rows = Dims(matrix, &columns);
  b.endRow = std::min(b.endRow, rows);
  b.endColumn = std::min(b.endColumn, columns);
  return b;
}

}  // namespace

bool MatrixRangePackable(const MatrixRange& b) {
  return InByteRange(b.firstRow) && InByteRange(b.firstColumn) && InByteRange(b.endRow) &&
         InByteRange(b.endColumn) && b.endRow >= b.firstRow && b.endColumn >= b.firstColumn;
}

bool PackMatrixRange(const MatrixRange& b, std::int32_t* code) {
  if (!MatrixRangePackable(b)) return false;
  *code = b.firstRow << 24 | b.firstColumn << 16 | b.endRow << 8 | b.endColumn;
  return true;
}

bool SetSelRecMatrix(SelRec& entry, ObjHandle matrix, int firstRow, int firstColumn,
                     int endRow, int endColumn) {
  std::int32_t code = 0;
  if (!PackMatrixRange(MatrixRange{firstColumn, firstRow, endColumn, endRow}, &code))
    return false;
  SetSelRec(entry, matrix, code);
  return true;
}

MatrixRange SelMatrixRange(ObjHandle matrix, std::int32_t range) {
  int columns = 0;
  int rows = Dims(matrix, &columns);
  switch (range) {
    case kSelBefore: return MatrixRange{0, 0, 0, rows};
    case kSelAfter: return MatrixRange{columns, 0, columns, rows};
    default:
      if (range < 0) return MatrixRange{0, 0, columns, rows};
      auto u = static_cast<std::uint32_t>(range);
      return MatrixRange{static_cast<int>(u >> 16 & 0xFF), static_cast<int>(u >> 24 & 0xFF),
                         static_cast<int>(u & 0xFF), static_cast<int>(u >> 8 & 0xFF)};
  }
}

bool IsWholeMatrix(ObjHandle matrix, const MatrixRange& b) {
  int columns = 0;
  int rows = Dims(matrix, &columns);
  return b.firstRow == 0 && b.firstColumn == 0 && b.endRow == rows && b.endColumn == columns;
}

ObjHandle CopySubMatrix(ObjHandle matrix, const MatrixRange& block) {
  std::int32_t code = 0;
  if (!PackMatrixRange(ClampToMatrix(matrix, block), &code)) return kNoObj;
  return CopySubMatrix(matrix, code);
}

void PasteIntoMatrix(ObjHandle matrix, const MatrixRange& block, ObjHandle content) {
  std::int32_t code = 0;
  if (PackMatrixRange(ClampToMatrix(matrix, block), &code)) PasteIntoMatrix(matrix, code, content);
  DisposeObj(content);
}

}  // namespace calvora
