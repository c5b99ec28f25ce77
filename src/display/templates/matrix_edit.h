// Edits of a block of matrix cells: typing a key into every selected cell, and pasting a
// row of items or a matrix over the block (a pasted matrix is tiled over a larger block).
// The selection records of matrices (rows and columns of a caret or range) are mapped to a
// CellBlock by their owner; these operations take the block itself.
#pragma once
#include <memory>

#include "display/templates/matrix.h"

namespace calvora {

struct TextEditState;

// The block that an edit fills: a selection of whole columns (full height) becomes one
// new column of `width` columns in their place, whole rows one new block of `height` rows,
// any other block stays. `m` is the matrix that results.
CellBlock MakeRoomForBlock(eMatrix*& m, CellBlock block, int height, int width);

// Pastes the node over the block of m (a node that is neither a row nor a matrix is
// wrapped in a row first). The whole grid selected: the pasted row's items or the pasted
// matrix take m's place in its parent. Otherwise every cell of the block gets its own copy
// of the row, or the cell of the pasted matrix at the same place modulo its size. The
// edit state's inserted range tells what was put in; the block filled is returned.
CellBlock PasteIntoMatrix(TextEditState& ed, eMatrix& m, const CellBlock& block, std::unique_ptr<eExpr> node);

// Types the item (the key in the insertion style) into the block: every cell of the
// block that results holds the item alone with a caret after it, the carets forming the
// new selection. The whole grid selected: the item takes m's place.
void TypeIntoMatrix(TextEditState& ed, eMatrix& m, const CellBlock& block, std::unique_ptr<eExpr> item);

// Backspace (direction < 0) or delete over the block. A caret between columns (or rows)
// first takes the column (row) before it; at the left (top) edge the parent's backspace
// goes on before the matrix. Whole columns or rows are removed (a matrix left with one
// cell gives way to its content); any other block's cells become "?" placeholders. The
// matrix that results and its caret block are returned (null when the matrix is gone).
struct MatrixEditResult {
  eMatrix* matrix = nullptr;
  CellBlock caret;
};
MatrixEditResult BackspaceInMatrix(TextEditState& ed, eMatrix& m, CellBlock block, int direction);

}  // namespace calvora
