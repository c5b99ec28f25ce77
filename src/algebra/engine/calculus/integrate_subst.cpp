// Integration by substitution: ∫ f(g(x)) g'(x) dx = F(g(x)) for an inner argument g.
#include <vector>

#include "algebra/engine/calculus/integrate_methods.h"
#include "algebra/engine/calculus/integrate_support.h"
#include "algebra/engine/calculus/derivative.h"
#include "algebra/engine/simplifier/depend.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/knowledge/matcher.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// Stands for g while the quotient f / g' is tested for being a function of g alone.
constexpr char kMarkerLetter = '#';

void AddCandidate(ObjHandle g, ObjHandle x, std::vector<ObjHandle>* out) {
  if (!g || IndepOf(g, x) || IsEqual(g, x)) return;
  for (ObjHandle known : *out)
    if (IsEqual(known, g)) return;
  out->push_back(g);
}

// The inner arguments of the tree, outer ones first: a function's argument, a power's base
// and (when it holds the variable) exponent, a root's radicand, an absolute value's operand
// and a quotient's denominator.
void CollectInner(ObjHandle node, ObjHandle x, std::vector<ObjHandle>* out) {
  int n = ChildCount(node);
  switch (TypeOf(node)) {
    case kObjApply:
      if (n == 2) AddCandidate(GetChild(node, 1), x, out);
      break;
    case kObjPower:
      if (n == 2) {
        AddCandidate(GetChild(node, 0), x, out);
        AddCandidate(GetChild(node, 1), x, out);
      }
      break;
    case kObjSqrt:
    case kObjAbs:
    case kObjRoot:
      if (n >= 1) AddCandidate(GetChild(node, 0), x, out);
      break;
    case kObjQuotient:
      if (n == 2) AddCandidate(GetChild(node, 1), x, out);
      break;
    default:
      break;
  }
  for (int i = FirstChildIndex(node); i < n; ++i)
    if (IsOperandSlot(node, i)) CollectInner(GetChild(node, i), x, out);
}

// The function applications and powers of the tree that hold the variable.
void CollectComposite(ObjHandle node, ObjHandle x, std::vector<ObjHandle>* out) {
  char t = TypeOf(node);
  if (t == kObjApply || t == kObjPower || t == kObjSqrt) AddCandidate(node, x, out);
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (IsOperandSlot(node, i)) CollectComposite(GetChild(node, i), x, out);
}

bool HoldsDerivativeNode(ObjHandle tree) {
  if (TypeOf(tree) == kObjDerivative) return true;
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i)
    if (IsOperandSlot(tree, i) && HoldsDerivativeNode(GetChild(tree, i))) return true;
  return false;
}

// f / g' written in g alone, with the variable standing for g (none when the quotient holds
// the variable otherwise).
ObjHandle IntegrandInG(ObjHandle f, ObjHandle g, ObjHandle x) {
  ObjHandle gp = PartialDerivativeOf(g, x);
  if (IsZero(gp) || HoldsDerivativeNode(gp)) {
    DisposeObj(gp);
    return kNoObj;
  }
  ObjHandle marker = MakeWildcard(kMarkerLetter);
  ObjHandle r = ReplaceAll(SimplifyFully(MakeQuotient(DupObj(f), gp)), g, marker);
  if (!IndepOf(r, x)) {
    DisposeObj(r);
    DisposeObj(marker);
    return kNoObj;
  }
  r = ReplaceAll(r, marker, x);
  DisposeObj(marker);
  return r;
}

// F(g(x)), or none.
ObjHandle SubstituteWith(ObjHandle f, ObjHandle g, const IntegralForm& form, TableGate* gate) {
  ObjHandle h = IntegrandInG(f, g, form.variable);
  if (!h) return kNoObj;
  ObjHandle H = FindAntiderivative(UniqueTree(h).get(), form.d, form.variable, gate);
  return H ? ReplaceAll(H, form.variable, g) : kNoObj;
}

}  // namespace

namespace {

// F(g(x)) for the first inner argument g that gives one, or none.
ObjHandle SubstituteWithGate(const IntegralForm& form, TableGate* gate) {
  UniqueTree f(SimplifyFully(IntegrandCopy(form)));
  std::vector<ObjHandle> candidates;
  CollectInner(f.get(), form.variable, &candidates);
  CollectComposite(f.get(), form.variable, &candidates);
  for (ObjHandle g : candidates)
    if (ObjHandle F = SubstituteWith(f.get(), g, form, gate)) return F;
  return kNoObj;
}

}  // namespace

ObjHandle IntegrateBySubst(ObjHandle part) {
  UniqueTree owned(part);
  IntegralForm form = RequireIntegral(part);
  TableGate gate;
  ObjHandle F = SubstituteWithGate(form, &gate);
  owned.reset();
  if (!F) RaiseError(kMsgNoSubstitution);
  return SimplifyFully(MakeSum(F, MakeIntegralOfZero()));
}

ObjHandle SubstitutionOf(ObjHandle integral, bool tableReady) {
  IntegralForm form;
  if (!GetIntegralForm(integral, &form)) return kNoObj;
  TableGate gate(tableReady);
  return SubstituteWithGate(form, &gate);
}

}  // namespace calvora
