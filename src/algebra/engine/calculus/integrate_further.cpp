// The simplifier's further tries at an integral that neither table answers: linearity, then
// substitution, then by parts. Each rewrites the integral into expressions the simplifier
// integrates in turn, and is taken only when what it leaves holds no integral.
#include "algebra/engine/calculus/integrate_internal.h"
#include "algebra/engine/calculus/integrate_methods.h"
#include "algebra/engine/calculus/integrate_support.h"
#include "algebra/engine/calculus/integrate_table.h"
#include "algebra/engine/simplifier/expand.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// The expression simplified with the constant term of its integrals left out; none (and
// the expression freed) when an integral stays in it.
ObjHandle FreeOfIntegrals(ObjHandle expression) {
  ObjHandle done = SimplifyFully(expression);
  if (!HoldsIntegral(done)) return done;
  DisposeObj(done);
  return kNoObj;
}

// c ∫ g dx for the factors c free of the variable, or ∫ of the integrand multiplied out.
ObjHandle ByLinearity(const IntegralForm& form) {
  UniqueTree integrand(SimplifyFully(IntegrandCopy(form)));
  IntegrandFactors factors = FactorIntegrand(integrand.get(), form.variable);
  if (!factors.constant.empty() && !factors.dependent.empty()) {
    ObjHandle g = ProductOfCopies(factors.dependent);
    ObjHandle c = ProductOfCopies(factors.constant);
    return FreeOfIntegrals(MakeProduct(c, FlatIntegralOf(g, form.d, form.variable)));
  }
  if (TypeOf(integrand.get()) == kObjSum) return kNoObj;  // the terms were tried already
  UniqueTree expanded(ExpandCopy(integrand.get()));
  if (TypeOf(expanded.get()) != kObjSum || IsEqual(expanded.get(), integrand.get())) return kNoObj;
  return FreeOfIntegrals(FlatIntegralOf(expanded.release(), form.d, form.variable));
}

// 1/q for a quadratic q whose coefficients are parameters.
ObjHandle ByParameterQuadratic(const IntegralForm& form) {
  if (form.factorCount != 1) return kNoObj;
  ObjHandle F = integ::ParameterReciprocal(GetChild(form.product, 0), form.variable);
  return F ? FreeOfIntegrals(ResolvePlaceholders(F, MayAskForDeclarations())) : kNoObj;
}

}  // namespace

ObjHandle FurtherIntegration(ObjHandle integral, bool tableReady) {
  IntegralForm form;
  if (!GetIntegralForm(integral, &form)) return kNoObj;
  NoDeclarationQuestions quiet;
  ObjHandle F = ByParameterQuadratic(form);
  if (!F) F = ByLinearity(form);
  if (!F) F = SubstitutionOf(integral, tableReady);
  if (!F) {
    ObjHandle parts = PartsOf(integral, tableReady);
    F = parts ? FreeOfIntegrals(parts) : kNoObj;
  }
  return F ? MakeSum(F, MakeIntegralOfZero()) : kNoObj;
}

}  // namespace calvora
