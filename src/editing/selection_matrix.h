// Blocks of matrix cells in selection entries. A block is packed into the range code as
// first row << 24 | first column << 16 | end row << 8 | end column (ends exclusive). Every
// bound is kept within 0...127, so a block code is never negative and never collides with
// the codes -1...-8; a block that reaches further cannot be selected.
#pragma once
#include <cstdint>

#include "core/handle.h"

namespace calvora {

struct SelRec;

inline constexpr int kMaxMatrixSelIndex = 127;

// A block: first column, first row, end column, end row.
struct MatrixRange {
  std::int32_t firstColumn = 0;
  std::int32_t firstRow = 0;
  std::int32_t endColumn = 0;
  std::int32_t endRow = 0;
  friend bool operator==(const MatrixRange&, const MatrixRange&) = default;
};

// Whether every bound lies within 0...127 and the ends are not before the starts.
bool MatrixRangePackable(const MatrixRange& block);
// The packed code of a block; false (and *code unchanged) for a block that does not fit.
bool PackMatrixRange(const MatrixRange& block, std::int32_t* code);
// Fills the entry with a block of the matrix; false, leaving the entry as it was, for a
// block that does not fit.
bool SetSelRecMatrix(SelRec& entry, ObjHandle matrix, int firstRow, int firstColumn,
                     int endRow, int endColumn);
// The block a range code names on the matrix: -1 and -2 the whole matrix, -3 the insertion
// line before column 0, -4 the line after the last column, a block code unpacked.
MatrixRange SelMatrixRange(ObjHandle matrix, std::int32_t range);
// Whether the block covers the whole matrix.
bool IsWholeMatrix(ObjHandle matrix, const MatrixRange& block);

// The algebra engine's block operations on a selected block, cut to the matrix first.
// A new matrix holding copies of the block's cells (none for an empty block).
ObjHandle CopySubMatrix(ObjHandle matrix, const MatrixRange& block);
// Copies of the content (a matrix, or a scalar taken as 1 x 1) tiled over the block; the
// content is the callee's.
void PasteIntoMatrix(ObjHandle matrix, const MatrixRange& block, ObjHandle content);

}  // namespace calvora
