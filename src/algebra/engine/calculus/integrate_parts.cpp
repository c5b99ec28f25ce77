// Integration by parts with u chosen in the order logarithms, inverse functions, algebraic
// factors, trigonometric and hyperbolic functions, exponentials.
#include <algorithm>
#include <numeric>
#include <vector>

#include "algebra/engine/calculus/integrate_methods.h"
#include "algebra/engine/calculus/integrate_support.h"
#include "algebra/engine/calculus/derivative.h"
#include "algebra/engine/simplifier/depend.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

enum Rank : int { kRankLog, kRankInverse, kRankAlgebraic, kRankTrig, kRankExponential, kRankOther };

int FunctionRank(int code) {
  if (code == kBuiltinLn || code == kBuiltinLog) return kRankLog;
  if ((code >= 272 && code <= 278) || (code >= 304 && code <= 310)) return kRankInverse;
  if (code == kBuiltinExp) return kRankExponential;
  if ((code >= 256 && code <= 262) || (code >= 288 && code <= 294)) return kRankTrig;
  return kRankOther;
}

// Whether the variable sits only in sums, products, quotients, negations and powers with
// exponents free of it.
bool IsAlgebraic(ObjHandle f, ObjHandle x) {
  if (IndepOf(f, x)) return true;
  switch (TypeOf(f)) {
    case kObjApply:
      return false;
    case kObjPower:
      if (ChildCount(f) != 2 || !IndepOf(GetChild(f, 1), x)) return false;
      return IsAlgebraic(GetChild(f, 0), x);
    default:
      for (int i = FirstChildIndex(f); i < ChildCount(f); ++i)
        if (!IsAlgebraic(GetChild(f, i), x)) return false;
      return true;
  }
}

int LiateRank(ObjHandle f, ObjHandle x) {
  switch (TypeOf(f)) {
    case kObjApply:
      return FunctionRank(BuiltinCodeOf(GetChild(f, 0)));
    case kObjPower:
      if (ChildCount(f) == 2 && !IndepOf(GetChild(f, 1), x))
        return IndepOf(GetChild(f, 0), x) ? kRankExponential : kRankOther;
      if (ChildCount(f) == 2 && TypeOf(GetChild(f, 0)) == kObjApply) return LiateRank(GetChild(f, 0), x);
      break;
    default:
      break;
  }
  return IsAlgebraic(f, x) ? kRankAlgebraic : kRankOther;
}

// The factors' indices, the best choice of u first.
std::vector<int> CandidatesForU(const std::vector<UniqueTree>& factors, ObjHandle x) {
  std::vector<int> order(factors.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<int> rank;
  for (const UniqueTree& f : factors) rank.push_back(LiateRank(f.get(), x));
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank[a] < rank[b]; });
  return order;
}

// u v - ∫ v du, or none when dv (the other factors) has no antiderivative.
ObjHandle PartsWith(const IntegrandFactors& factors, int k, const IntegralForm& form, TableGate* gate) {
  ObjHandle u = factors.dependent[static_cast<std::size_t>(k)].get();
  ObjHandle v = FindAntiderivative(UniqueTree(ProductOfCopies(factors.dependent, k)).get(), form.d,
                                   form.variable, gate);
  if (!v) return kNoObj;
  ObjHandle du = PartialDerivativeOf(u, form.variable);
  ObjHandle uv = SimplifyFully(MakeProduct(DupObj(u), DupObj(v)));
  ObjHandle vdu = SimplifyFully(MakeProduct(v, du));
  return MakeDifference(uv, FlatIntegralOf(vdu, form.d, form.variable));
}

// u v - ∫ v du with the constant factors in front, or none.
ObjHandle PartsWithGate(const IntegralForm& form, TableGate* gate) {
  UniqueTree integrand(SimplifyFully(IntegrandCopy(form)));
  IntegrandFactors factors = FactorIntegrand(integrand.get(), form.variable);
  ObjHandle result = kNoObj;
  for (int k : CandidatesForU(factors.dependent, form.variable))
    if ((result = PartsWith(factors, k, form, gate))) break;
  if (!result || factors.constant.empty()) return result;
  UniqueTree product(result);
  ObjHandle constant = SimplifyFully(ProductOfCopies(factors.constant));
  return MakeProduct(constant, product.release());
}

}  // namespace

ObjHandle IntegrateByParts(ObjHandle part) {
  UniqueTree owned(part);
  IntegralForm form = RequireIntegral(part);
  TableGate gate;
  ObjHandle result = PartsWithGate(form, &gate);
  if (!result) RaiseError(kMsgNoPartsChoice);
  return result;
}

ObjHandle PartsOf(ObjHandle integral, bool tableReady) {
  IntegralForm form;
  if (!GetIntegralForm(integral, &form)) return kNoObj;
  TableGate gate(tableReady);
  return PartsWithGate(form, &gate);
}

}  // namespace calvora
