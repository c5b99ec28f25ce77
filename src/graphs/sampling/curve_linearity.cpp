#include "graphs/sampling/curve_linearity.h"

#include "algebra/engine/simplifier/depend.h"
#include "calc/evaluator/calc_definitions.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

enum class Definition { kNone, kValue, kOpaque };

// What stands behind a node: nothing to substitute, a value definition (its body in *body),
// or something whose dependence cannot be read off (a function or a table).
Definition DefinitionOf(ObjHandle node, ObjHandle variable, ObjHandle* body) {
  if (TypeOf(node) != kObjVarRef || RefBuiltinCode(node) != 0 || IsEqual(node, variable))
    return Definition::kNone;
  CalcDefinition def;
  if (!FindDefinition(node, &def)) return Definition::kNone;
  if (def.table || def.parameters || !def.body) return Definition::kOpaque;
  *body = def.body;
  return Definition::kValue;
}

// A copy of the node with its value definitions substituted, in *out; false when the
// substitution cannot be completed.
bool Substituted(ObjHandle node, ObjHandle variable, int depth, UniqueTree* out) {
  if (depth > kMaxLinearityDepth) return false;
  ObjHandle body;
  switch (DefinitionOf(node, variable, &body)) {
    case Definition::kOpaque: return false;
    case Definition::kValue: return Substituted(body, variable, depth + 1, out);
    case Definition::kNone: break;
  }
  UniqueTree copy(DupObj(node));
  for (int i = 0; i < ChildCount(node); ++i) {
    UniqueTree child;
    if (!Substituted(GetChild(node, i), variable, depth, &child)) return false;
    SetChild(copy.get(), i, child.release());
  }
  *out = std::move(copy);
  return true;
}

}  // namespace

bool LinearAfterDefinitions(ObjHandle expression, ObjHandle variable) {
  UniqueTree substituted;
  if (!Substituted(expression, variable, 0, &substituted)) return false;
  return LinearIn(substituted.get(), variable);
}

}  // namespace calvora
