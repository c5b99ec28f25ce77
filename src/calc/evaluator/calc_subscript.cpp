// Subscripts: an entry of a matrix picked by its 1-based row and column, A[r, c], or by a
// single index on a one-row or one-column matrix.
#include <cmath>
#include <optional>

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_definitions.h"
#include "calc/evaluator/calc_eval.h"
#include "calc/values/calc_matrix.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/values/calc_stack.h"
#include "core/errors.h"
#include "core/nodes/obj.h"

namespace calvora {
namespace {

// The value of the base when it evaluates at all; a base that raises (an unresolved name,
// a subscripted name that is no matrix) leaves the subscript without a value, as before
// subscripts of matrices had one.
std::optional<CalcValue> BaseValue(ObjHandle base) {
  ObjHandle unresolved = LastUnresolvedVar();
  CalcValue value;
  const int raised = RunGuarded([&] {
    CalcScope scope;
    value = CalcEvalValue(base);
  });
  if (raised == 0) return value;
  ClearErrorFlag();
  SetLastUnresolvedVar(unresolved);
  return std::nullopt;
}

// A subscript's value as a 1-based index no larger than `limit`, or 0 when it is no whole
// number in that range.
std::int32_t IndexOf(ObjHandle subscript, std::int32_t limit) {
  CalcValue v = CalcEvalValue(subscript);
  if (!v.isScalar() || v.data[0].imag() != 0) return 0;
  const double x = v.data[0].real();
  if (!std::isfinite(x) || x != std::floor(x) || x < 1 || x > limit) return 0;
  return static_cast<std::int32_t>(x);
}

// The element the subscripts pick, or the undefined value.
CalcValue PickElement(const CalcValue& m, ObjHandle node) {
  const int subscripts = ChildCount(node) - 1;
  if (subscripts == 1) {
    if (!m.isVector()) return UndefinedValue();
    const std::int32_t i = IndexOf(GetChild(node, 1), m.vectorLength());
    return i ? ElementOf(m, static_cast<std::size_t>(i - 1)) : UndefinedValue();
  }
  const std::int32_t r = IndexOf(GetChild(node, 1), m.rows);
  const std::int32_t c = IndexOf(GetChild(node, 2), m.cols);
  if (!r || !c) return UndefinedValue();
  return ElementOf(m, static_cast<std::size_t>(r - 1) * m.cols + (c - 1));
}

}  // namespace

void CalcSubscriptNode(ObjHandle node) {
  const int n = ChildCount(node);
  if (const CalcValue* v = FindVarBinding(node)) return PushValue(*v);  // a bound k_3
  if (n < 2 || n > 3) UnCalc(node);
  std::optional<CalcValue> base = BaseValue(GetChild(node, 0));
  if (base && !base->isScalar()) return PushValue(PickElement(*base, node));
  // No matrix to pick from: the name may be one of its own, defined by "y_1 = ...".
  CalcDefinition def;
  if (!FindSubscriptDefinition(node, &def)) UnCalc(node);
  DefinitionScope scope;
  CalcObj(def.body);
}

}  // namespace calvora
