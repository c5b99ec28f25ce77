// The handlers of the calculate table and what they share. Internal to the calculator.
#pragma once
#include <functional>

#include "calc/values/calc_value.h"
#include "core/handle.h"

namespace calvora {

// An operand that an operator acts on: a node, or the factors [from, to) of a product (the
// factors after a sum sign or a derivative operator, the integrand before its differential).
struct CalcBody {
  ObjHandle node;
  int from = -1;  // -1: the whole node
  int to = -1;    // -1: to the end of the product
};
CalcValue CalcEvalBody(const CalcBody& body);
// Pushes the product of the factors [from, to) of a product node; a sum sign or derivative
// operator among them acts on the factors after it.
void CalcFactors(ObjHandle product, int from, int to);

// The value of body with the variable bound to x, as a real number.
double CalcEvalRealAt(const CalcBody& body, ObjHandle variable, double x);

// Numbers and leaves.
void CalcIntegerNode(ObjHandle node);
void CalcRealNode(ObjHandle node);
void CalcNumberNode(ObjHandle node);
void CalcUndefinedNode(ObjHandle node);
void CalcNameNode(ObjHandle node);
void CalcVarRefNode(ObjHandle node);
// Operators whose operands are evaluated in order and combined by CalcOperator.
void CalcOperatorNode(ObjHandle node);
void CalcProductNode(ObjHandle node);
void CalcParensNode(ObjHandle node);
void CalcListNode(ObjHandle node);
void CalcMatrixNode(ObjHandle node);
// A[r, c] and v[i]: an entry of a matrix value; undefined for an index out of range.
void CalcSubscriptNode(ObjHandle node);
void CalcConditionalNode(ObjHandle node);
void CalcApplyNode(ObjHandle node);
// Sums and products over a range, integrals, evaluation at bounds, limits, derivatives.
void CalcSummationNode(ObjHandle node);
void CalcRangeProductNode(ObjHandle node);
void CalcIntegralNode(ObjHandle node);
void CalcEvalAtNode(ObjHandle node);
void CalcLimitNode(ObjHandle node);
void CalcDerivativeNode(ObjHandle node);

// Operators that act on the factors after them in a product: a sum sign 's' and a
// derivative operator 'p' of one operand.
bool IsOperatorFactor(ObjHandle node);
// Pushes the value of the operator applied to the body.
void CalcOperatorOn(ObjHandle op, const CalcBody& body);
void CalcSumOn(ObjHandle sum, const CalcBody& body);
void CalcDerivativeOn(ObjHandle op, ObjHandle variable, const CalcBody& body);

// The value of a variable (for the point of a derivative): its binding, definition or
// constant, as a real number.
double CalcVariableValue(ObjHandle variable);

// Raises kMsgUndefinedValue for the name or variable, remembering it.
[[noreturn]] void RaiseCalcUnresolved(ObjHandle node);

ObjHandle CalcSkipParens(ObjHandle node);

}  // namespace calvora
