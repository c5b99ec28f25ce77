#include "algebra/engine/calculus/integrate.h"

#include <utility>
#include <vector>

#include "algebra/algebra_services.h"
#include "algebra/engine/calculus/definite_integral.h"
#include "algebra/engine/calculus/integrate_methods.h"
#include "algebra/engine/calculus/integrate_table.h"
#include "algebra/engine/calculus/integrate_types.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "algebra/record/switches.h"
#include "core/knowledge/declare.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// Integrals that the simplifier integrates inside the result of another integration (the
// integrals a reduction rule leaves) nest; past this depth they stay as they are.
constexpr int kMaxNestedIntegrations = 12;
int gNesting = 0;
// The further methods (integrate_methods.h) rewrite an integral into others that they may
// rewrite in turn; past this depth only the tables answer.
constexpr int kMaxFurtherNesting = 3;

class NestingScope {
 public:
  NestingScope() { ++gNesting; }
  ~NestingScope() { --gNesting; }
  NestingScope(const NestingScope&) = delete;
  NestingScope& operator=(const NestingScope&) = delete;
};

// An integral over a chain of products nested to the right, f1 * (f2 * (... * (d * x))), as
// the integrals that rules keep in their right sides are written, gets one product of all
// the chain's operands (in place).
void FlattenChain(ObjHandle integral) {
  if (TypeOf(integral) != kObjIntegral || ChildCount(integral) != 1) return;
  ObjHandle product = GetChild(integral, 0);
  if (TypeOf(product) != kObjProduct) return;
  for (int last = ChildCount(product) - 1; last >= 0 && TypeOf(GetChild(product, last)) == kObjProduct;
       last = ChildCount(product) - 1) {
    ObjHandle inner = TakeChild(product, last);
    DeleteChildRange(product, last, last + 1);
    for (int i = 0; i < ChildCount(inner); ++i) InsertChild(product, ChildCount(product), TakeChild(inner, i));
    DisposeObj(inner);
  }
}

bool HoldsIntegralOfZero(ObjHandle node) {
  if (IsIntegralOfZero(node)) return true;
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (IsOperandSlot(node, i) && HoldsIntegralOfZero(GetChild(node, i))) return true;
  return false;
}

// result + ∫0, unless the result holds its constant term already.
ObjHandle WithConstantTerm(ObjHandle result) {
  if (HoldsIntegralOfZero(result)) return result;
  return MakeSum(result, MakeIntegralOfZero());
}

// The per-type table (the antiderivative alone), then the integral table (with its constant
// term), or none.
ObjHandle Resolve(ObjHandle integral, ObjHandle integrand, ObjHandle x, bool tableReady) {
  if (ObjHandle F = AntiderivativeOf(integrand, x)) return F;
  return tableReady ? MatchIntegralTable(integral) : kNoObj;
}

// A sum integrated term by term, the terms that nothing resolves kept as integrals; none
// when no term is resolved.
ObjHandle IntegrateTerms(const IntegralForm& form, ObjHandle sum, bool tableReady) {
  std::vector<UniqueTree> terms;
  bool any = false;
  for (int i = 0; i < ChildCount(sum); ++i) {
    ObjHandle term = GetChild(sum, i);
    UniqueTree single(FlatIntegralOf(DupObj(term), form.d, form.variable));
    UniqueTree done(Resolve(single.get(), term, form.variable, tableReady));
    any = any || done;
    terms.push_back(done ? std::move(done) : std::move(single));
  }
  if (!any) return kNoObj;
  return WithConstantTerm(NaryOf(kObjSum, ReleaseAll(terms)));
}

// written: the integral as the user wrote it, when its integrand was simplified since; the
// table is tried with it too, since rules are written with square roots and quotients that
// the simplifier rewrites.
ObjHandle IntegrateForm(ObjHandle integral, const IntegralForm& form, ObjHandle written) {
  UniqueTree integrand(IntegrandCopy(form));
  if (ObjHandle result = AntiderivativeOf(integrand.get(), form.variable))
    return MakeSum(result, MakeIntegralOfZero());
  // The integrals that the simplifier meets inside the result of an integration belong to
  // the same request: only the outermost one may ask for the table.
  bool ready = gNesting <= 1 ? IntegralTableReady() : IntegralTableLoaded();
  ObjHandle result = kNoObj;
  if (ready) result = MatchIntegralTable(integral);
  if (ready && !result && written) result = MatchIntegralTable(written);
  if (!result && TypeOf(integrand.get()) == kObjSum) result = IntegrateTerms(form, integrand.get(), ready);
  if (!result && gNesting <= kMaxFurtherNesting) {
    NestingScope nesting;
    result = FurtherIntegration(integral, ready);
  }
  return result;
}

// The value of the integral of zero: an arbitrary constant (with automatic casing on), or 0.
// An integral inside the result of another integration (one that a reduction rule leaves)
// gives 0: the outer result carries the one constant of the whole answer, which would
// otherwise get one more constant for every integral its rules nest.
ObjHandle ArbitraryConstantTerm() {
  ObjHandle zero = MakeZero();
  bool outermost = gNesting <= 1;
  ObjHandle constant =
      AutoCasingFlag() && outermost ? GenSubscriptedName('r') : kNoObj;
  return constant ? Mark(MakeSum(zero, constant)) : zero;
}

// The integral of the form with its integrand simplified; a zero integrand gives the
// constant term's value.
UniqueTree SimplifyIntegrand(const IntegralForm& form) {
  UniqueTree integrand = SimpNode(UniqueTree(IntegrandCopy(form)));
  if (IsZero(integrand.get())) return UniqueTree(ArbitraryConstantTerm());
  return UniqueTree(Mark(FlatIntegralOf(integrand.release(), form.d, form.variable)));
}

// A definite integral 'j'(integrand product, lower bound, upper bound): the integrand and
// the bounds are simplified, the differential and the variable stay (node consumed); the
// integral of zero is 0.
UniqueTree SimplifyDefinite(UniqueTree node) {
  UniqueTree indefinite(MakeUnary(kObjIntegral, TakeChild(node.get(), 0)));
  IntegralForm form;
  if (!GetIntegralForm(indefinite.get(), &form)) {
    SetChild(node.get(), 0, TakeChild(indefinite.get(), 0));
    return UnSimp(std::move(node));
  }
  UniqueTree integrand = SimpNode(UniqueTree(IntegrandCopy(form)));
  if (IsZero(integrand.get())) return integrand;
  UniqueTree rebuilt(FlatIntegralOf(integrand.release(), form.d, form.variable));
  indefinite.reset();
  SetChild(node.get(), 0, TakeChild(rebuilt.get(), 0));
  rebuilt.reset();
  for (int i = 1; i < 3; ++i) {
    if (!GetChild(node.get(), i)) continue;
    UniqueTree bound(TakeChild(node.get(), i));
    SetChild(node.get(), i, SimpNode(std::move(bound)).release());
  }
  if (gNesting >= kMaxNestedIntegrations) return node;
  NestingScope nesting;
  if (ObjHandle value = DefiniteIntegralValue(node.get())) return UniqueTree(value);
  return node;
}

}  // namespace

bool GetIntegralForm(ObjHandle integral, IntegralForm* form) {
  if (TypeOf(integral) != kObjIntegral || ChildCount(integral) != 1) return false;
  ObjHandle product = GetChild(integral, 0);
  int n = ChildCount(product);
  if (TypeOf(product) != kObjProduct || n < 3 || !IsDifferentialD(GetChild(product, n - 2)))
    return false;
  ObjHandle x = GetChild(product, n - 1);
  if (!IsVariable(x) && TypeOf(x) != kObjName) return false;
  for (int i = 0; i < n - 2; ++i)
    if (!GetChild(product, i)) return false;
  *form = IntegralForm{product, n - 2, GetChild(product, n - 2), GetChild(product, n - 1)};
  return true;
}

ObjHandle IntegrandCopy(const IntegralForm& form) {
  std::vector<UniqueTree> factors;
  for (int i = 0; i < form.factorCount; ++i) factors.emplace_back(DupObj(GetChild(form.product, i)));
  return NaryOf(kObjProduct, ReleaseAll(factors));
}

ObjHandle FlatIntegralOf(ObjHandle integrand, ObjHandle d, ObjHandle variable) {
  ObjHandle product = MakeNary(kObjProduct, 0);
  int at = 0;
  if (TypeOf(integrand) == kObjProduct) {
    for (int i = 0; i < ChildCount(integrand); ++i) InsertChild(product, at++, TakeChild(integrand, i));
    DisposeObj(integrand);
  } else {
    InsertChild(product, at++, integrand);
  }
  InsertChild(product, at++, DupObj(d));
  InsertChild(product, at++, DupObj(variable));
  return MakeUnary(kObjIntegral, product);
}

ObjHandle MakeIntegralOfZero() { return MakeUnary(kObjIntegral, MakeZero()); }

bool IsIntegralOfZero(ObjHandle node) {
  if (TypeOf(node) != kObjIntegral || ChildCount(node) != 1) return false;
  ObjHandle c = GetChild(node, 0);
  return TypeOf(c) == kObjInteger && IntValue(c) == 0;
}

namespace {

// Integrate, with the integral as written besides (the caller's, or none).
ObjHandle IntegrateWritten(ObjHandle integral, ObjHandle written) {
  UniqueTree owned(integral);
  FlattenChain(integral);
  IntegralForm form;
  if (!GetIntegralForm(integral, &form)) return owned.release();
  ObjHandle result = IntegrateForm(integral, form, written);
  return result ? result : owned.release();
}

}  // namespace

ObjHandle Integrate(ObjHandle integral) { return IntegrateWritten(integral, kNoObj); }

UniqueTree SimplifyIntegral(UniqueTree node) {
  if (IsIntegralOfZero(node.get())) return UniqueTree(ArbitraryConstantTerm());
  if (TypeOf(node.get()) == kObjIntegral && ChildCount(node.get()) == 3 && GetChild(node.get(), 0))
    return SimplifyDefinite(std::move(node));
  FlattenChain(node.get());
  IntegralForm form;
  if (!GetIntegralForm(node.get(), &form)) return UnSimp(std::move(node));
  UniqueTree simplified = SimplifyIntegrand(form);
  // The integral as written, when simplifying its integrand changed it.
  UniqueTree written;
  if (!IsEqual(simplified.get(), node.get())) written = std::move(node);
  node.reset();
  if (gNesting >= kMaxNestedIntegrations || !GetIntegralForm(simplified.get(), &form))
    return simplified;
  NestingScope nesting;
  UniqueTree result(IntegrateWritten(simplified.release(), written.get()));
  written.reset();
  if (TypeOf(result.get()) == kObjIntegral) return result;
  // The outermost integration's answer carries the constant of the whole answer, also when
  // its rule leaves the constant to an integral of its own (which gives none, see
  // ArbitraryConstantTerm).
  if (gNesting == 1 && AutoCasingFlag()) result.reset(WithConstantTerm(result.release()));
  Mark(result.get());
  return SimpNode(std::move(result));
}

}  // namespace calvora
