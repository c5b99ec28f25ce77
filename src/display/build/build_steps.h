// The steps the per-type builders of Th2Expr share: sub-rows, operands with or without
// parentheses, infix operators and the options of the conversion in progress. Every step
// appends to the builder's current row (display/objects/builder.h).
#pragma once
#include <memory>
#include <string_view>

#include "core/handle.h"
#include "display/build/th2expr.h"
#include "display/objects/expr.h"
#include "display/objects/style_record.h"

namespace calvora::build {

// The options of the conversion in progress.
const Th2ExprOptions& Options();

// The node without the parentheses nodes wrapped around it.
ObjHandle SkipParens(ObjHandle node);
// A new row holding the node (parentheses nodes at its top skipped); an empty row for null.
std::unique_ptr<eExpr> BuildRow(ObjHandle node);
// BuildRow of child i of the node.
std::unique_ptr<eExpr> ChildRow(ObjHandle node, int i);
// The node appended to the current row through the builder table of its type.
void BuildNode(ObjHandle node);
// The parentheses nodes at the top of the node skipped, its items appended to the current
// row (the items BuildRow would give, without a row of their own).
void BuildInto(ObjHandle node);
// Child i of the parent appended as an operand: in a generated fence when the conversion
// parenthesizes and the in-place layout would put it in parentheses.
void BuildOperand(ObjHandle parent, int i);
// The node inside a generated fence whose kind follows the nesting depth.
void BuildFenced(ObjHandle node);
// A new row holding child i of the parent as an operand (the base of scripts).
std::unique_ptr<eExpr> BuildScriptBase(ObjHandle parent, int i);
// Operand 0, a space, the operator (a word, or a symbol-font word), a space, operand 1.
void BuildInfix(ObjHandle node, std::string_view op, bool asSymbol);
// A new row holding one word in the style.
std::unique_ptr<eExpr> WordRow(std::string_view text, const dobj::StyleRecord& style);

// The per-type builders of the table.
using BuildFn = void (*)(ObjHandle node);
// Operators, relations, numbers and structures.
void BuildFactorial(ObjHandle node);
void BuildSqrt(ObjHandle node);
void BuildRoot(ObjHandle node);
void BuildLeafText(ObjHandle node);
void BuildParens(ObjHandle node);
void BuildProduct(ObjHandle node);
void BuildSum(ObjHandle node);
void BuildNegate(ObjHandle node);
void BuildQuotient(ObjHandle node);
void BuildRange(ObjHandle node);
void BuildApply(ObjHandle node);
void BuildRelation(ObjHandle node);
void BuildUndefined(ObjHandle node);
void BuildPower(ObjHandle node);
void BuildSubscript(ObjHandle node);
void BuildAdjoint(ObjHandle node);
void BuildWildcard(ObjHandle node);
void BuildInteger(ObjHandle node);
void BuildReal(ObjHandle node);
void BuildVarRef(ObjHandle node);
void BuildAbs(ObjHandle node);
// Big operators, derivatives, conditionals and evaluation brackets.
void BuildEvalAt(ObjHandle node);
void BuildIntegral(ObjHandle node);
void BuildDerivative(ObjHandle node);
void BuildSummation(ObjHandle node);
void BuildRangeProduct(ObjHandle node);
void BuildLimit(ObjHandle node);
void BuildConditional(ObjHandle node);
// Names (their 8-bit characters as Symbol-font letters) and matrices.
void BuildName(ObjHandle node);
void BuildMatrix(ObjHandle node);

}  // namespace calvora::build
