#include "algebra/engine/calculus/integrate_support.h"

#include <utility>

#include "algebra/engine/calculus/integrate_methods.h"
#include "algebra/engine/calculus/integrate_table.h"
#include "algebra/engine/calculus/integrate_types.h"
#include "algebra/engine/simplifier/depend.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

void AddFactor(ObjHandle f, ObjHandle x, IntegrandFactors* out) {
  UniqueTree owned(f);
  (IndepOf(f, x) ? out->constant : out->dependent).push_back(std::move(owned));
}

void Collect(ObjHandle node, ObjHandle x, bool denominator, IntegrandFactors* out) {
  switch (TypeOf(node)) {
    case kObjProduct:
      for (int i = 0; i < ChildCount(node); ++i) Collect(GetChild(node, i), x, denominator, out);
      return;
    case kObjQuotient:
      if (ChildCount(node) == 2) {
        Collect(GetChild(node, 0), x, denominator, out);
        Collect(GetChild(node, 1), x, !denominator, out);
        return;
      }
      break;
    case kObjNegate:
      if (ChildCount(node) == 1) {
        AddFactor(MakeMinusOne(), x, out);
        Collect(GetChild(node, 0), x, denominator, out);
        return;
      }
      break;
    default:
      break;
  }
  ObjHandle f = DupObj(node);
  AddFactor(denominator ? MakePower(f, MakeMinusOne()) : f, x, out);
}

}  // namespace

IntegrandFactors FactorIntegrand(ObjHandle integrand, ObjHandle variable) {
  IntegrandFactors out;
  Collect(integrand, variable, false, &out);
  return out;
}

ObjHandle ProductOfCopies(const std::vector<UniqueTree>& factors, int skip) {
  std::vector<UniqueTree> copies;
  for (int i = 0; i < static_cast<int>(factors.size()); ++i)
    if (i != skip) copies.emplace_back(DupObj(factors[static_cast<std::size_t>(i)].get()));
  return NaryOf(kObjProduct, ReleaseAll(copies));
}

ObjHandle SimplifyFully(ObjHandle expression) {
  SwitchScope on(AutoSimplifyFlag(), 1);
  return SimpExpr(UniqueTree(expression)).release();
}

bool HoldsIntegral(ObjHandle tree) {
  if (TypeOf(tree) == kObjIntegral) return true;
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i)
    if (IsOperandSlot(tree, i) && HoldsIntegral(GetChild(tree, i))) return true;
  return false;
}

bool TableGate::Ready() {
  if (state_ < 0) state_ = IntegralTableReady() ? 1 : 0;
  return state_ == 1;
}

ObjHandle FindAntiderivative(ObjHandle integrand, ObjHandle d, ObjHandle variable, TableGate* gate) {
  // In the simplifier's form, which the table's rules are matched against.
  UniqueTree f(SimplifyFully(DupObj(integrand)));
  ObjHandle F = AntiderivativeOf(f.get(), variable);
  if (!F && gate->Ready()) F = Integrate(FlatIntegralOf(DupObj(f.get()), d, variable));
  f.reset();
  if (!F || TypeOf(F) == kObjIntegral) {
    DisposeObj(F);
    return kNoObj;
  }
  SwitchScope noConstant(AutoCasingFlag(), 0);
  F = SimplifyFully(F);
  if (HoldsIntegral(F)) {
    DisposeObj(F);
    return kNoObj;
  }
  return F;
}

IntegralForm RequireIntegral(ObjHandle part) {
  IntegralForm form;
  if (!GetIntegralForm(part, &form)) RaiseError(kMsgNotAnIntegral);
  return form;
}

}  // namespace calvora
