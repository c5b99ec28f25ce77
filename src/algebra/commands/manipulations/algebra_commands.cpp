#include "algebra/commands/manipulations/algebra_commands.h"

#include "algebra/commands/manipulations/apply_to_selection.h"
#include "algebra/commands/manipulations/manip_ops.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/engine/rewrites/matrix_edit.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "message_numbers.h"

namespace calvora {
namespace {

// False when the operation changed none of the selected parts.
bool Run(std::int32_t kind) {
  const ManipOp* op = FindManipOp(kind);
  if (!op) {
    CALVORA_INTERNAL_CHECK("ApplyToSelection");
    return true;
  }
  return ApplyOpToSelection(*op);
}

enum class MatrixEdit { kAppendRow, kAppendColumn, kDeleteRow, kDeleteColumn };

void EditMatrix(MatrixEdit edit) {
  ErrorFrame frame;
  CoreServices& core = GetCoreServices();
  if (SelectionCount() < 1) return;
  ObjHandle cell = SelectionEntry(0).obj;
  ObjHandle matrix = cell;
  while (matrix && TypeOf(matrix) != kObjMatrix) {
    cell = matrix;
    matrix = ParentOf(matrix);
  }
  if (!matrix) return;
  int rows = 0, columns = 0;
  GetMatrixDims(matrix, &rows, &columns);
  int at = cell == matrix ? -1 : IndexInParent(cell);
  int row = at >= 0 && columns > 0 ? at / columns : rows - 1;
  int column = at >= 0 && columns > 0 ? at % columns : columns - 1;
  GetCoreServices().UndoReset();
  GetCoreServices().UndoSaveReplace(matrix);
  bool done = false;
  switch (edit) {
    case MatrixEdit::kAppendRow: done = AppendMatrixRow(matrix); break;
    case MatrixEdit::kAppendColumn: done = AppendMatrixColumn(matrix); break;
    case MatrixEdit::kDeleteRow: done = DeleteMatrixRow(matrix, row); break;
    case MatrixEdit::kDeleteColumn: done = DeleteMatrixColumn(matrix, column); break;
  }
  if (!done) return;
  core.ClearSelection();
  core.Select(matrix, -1);
  core.InvalChange(matrix);
  PropChanged(matrix);
  GetCoreServices().MarkNotebookChanged(nullptr);
}

}  // namespace

void DoSimplify() { Run(kStepSimplify); }
void DoExpand() { Run(kStepExpand); }
// Transform rewrites by the rules of the knowledge; with none that fits, it says so rather
// than leave the user waiting for a step.
void DoTransform() {
  ErrorFrame frame;
  if (!Run(kStepTransform)) RaiseError(kMsgNoTransformRule);
}
void DoCollect() { Run(kStepCollect); }
void DoIsolate() { Run(kStepIsolate); }
void DoSubstitute() { Run(kStepSubstitute); }
void DoCommute() { Run(kStepCommute); }
void DoMoveOver() { Run(kStepMoveOver); }

void DoAppendMatrixRow() { EditMatrix(MatrixEdit::kAppendRow); }
void DoAppendMatrixColumn() { EditMatrix(MatrixEdit::kAppendColumn); }
void DoDeleteMatrixRow() { EditMatrix(MatrixEdit::kDeleteRow); }
void DoDeleteMatrixColumn() { EditMatrix(MatrixEdit::kDeleteColumn); }

}  // namespace calvora
