// Operators, parentheses, lists, matrices and conditionals.
#include "calc/evaluator/calc_eval.h"
#include "calc/calc_messages.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/values/calc_matrix.h"
#include "calc/evaluator/calc_operators.h"
#include "calc/values/calc_stack.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"

namespace calvora {

void CalcOperatorNode(ObjHandle node) {
  int n = ChildCount(node);
  for (int i = 0; i < n; ++i) CalcObj(GetChild(node, i));
  if (!CalcOperator(TypeOf(node), n)) {
    DropEntries(0, n);
    UnCalc(node);
  }
}

void CalcParensNode(ObjHandle node) {
  if (ChildCount(node) != 1) UnCalc(node);
  CalcObj(GetChild(node, 0));
}

// A list (a, b, ...) is the row of its elements.
void CalcListNode(ObjHandle node) {
  int n = ChildCount(node);
  if (n < 1) UnCalc(node);
  for (int i = 0; i < n; ++i) CalcObj(GetChild(node, i));
  if (n > 1) CalcMakeMatrix(1, n);
}

void CalcMatrixNode(ObjHandle node) {
  int rows = 0, cols = 0;
  GetMatrixDims(node, &rows, &cols);
  if (rows < 1 || cols < 1 || rows * cols != ChildCount(node)) UnCalc(node);
  for (int i = 0; i < rows * cols; ++i) CalcObj(GetChild(node, i));
  CalcMakeMatrix(rows, cols);
}

// A conditional over rows of (value, condition): the value of the first row whose
// condition holds; undefined when none holds. A condition holds when it is a true relation
// (or any non-zero real); an undefined condition does not hold.
void CalcConditionalNode(ObjHandle node) {
  ObjHandle cases = CalcSkipParens(GetChild(node, 0));
  int rows = 0, cols = 0;
  if (TypeOf(cases) == kObjMatrix) GetMatrixDims(cases, &rows, &cols);
  if (cols != 2 || rows < 1 || ChildCount(cases) != rows * 2) UnCalc(node);
  for (int r = 0; r < rows; ++r) {
    double holds = CalcEvalReal(GetChild(cases, 2 * r + 1));
    if (holds == holds && holds != 0) return CalcObj(GetChild(cases, 2 * r));
  }
  PushValue(UndefinedValue());
}

}  // namespace calvora
