#include "algebra/engine/simplifier/depend.h"

#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/simplifier/simp.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

using Poly = std::vector<ObjHandle>;  // null entries are zero

void Clear(Poly* p) { DisposeCoeffs(p); }

ObjHandle AddCoeff(ObjHandle a, ObjHandle b) {
  if (!a) return b;
  if (!b) return a;
  return MakeSum(a, b);
}

bool Mul(Poly& a, Poly& b, int maxDegree, Poly* out) {
  Poly r;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      if (!a[i] || !b[j]) continue;
      if (static_cast<int>(i + j) > maxDegree) {
        Clear(&r);
        return false;
      }
      if (r.size() <= i + j) r.resize(i + j + 1);
      r[i + j] = AddCoeff(r[i + j], MakeProduct(DupObj(a[i]), DupObj(b[j])));
    }
  }
  *out = r;
  return true;
}

bool Coeffs(ObjHandle e, ObjHandle var, int maxDegree, Poly* out) {
  if (IsEqual(e, var)) {
    if (maxDegree < 1) return false;
    *out = Poly{kNoObj, MakeOne()};
    return true;
  }
  if (IndepOf(e, var)) {
    *out = Poly{DupObj(e)};
    return true;
  }
  int n = ChildCount(e);
  switch (TypeOf(e)) {
    case kObjParens:
      return n == 1 && Coeffs(GetChild(e, 0), var, maxDegree, out);
    case kObjSum: {
      Poly r;
      for (int i = 0; i < n; ++i) {
        Poly t;
        if (!Coeffs(GetChild(e, i), var, maxDegree, &t)) {
          Clear(&r);
          return false;
        }
        if (r.size() < t.size()) r.resize(t.size());
        for (std::size_t k = 0; k < t.size(); ++k) r[k] = AddCoeff(r[k], t[k]);
      }
      *out = r;
      return true;
    }
    case kObjNegate: {
      if (n != 1 || !Coeffs(GetChild(e, 0), var, maxDegree, out)) return false;
      for (ObjHandle& c : *out)
        if (c) c = MakeNegate(c);
      return true;
    }
    case kObjProduct: {
      Poly r{MakeOne()};
      for (int i = 0; i < n; ++i) {
        Poly t, m;
        bool ok = Coeffs(GetChild(e, i), var, maxDegree, &t) && Mul(r, t, maxDegree, &m);
        Clear(&t);
        Clear(&r);
        if (!ok) return false;
        r = m;
      }
      *out = r;
      return true;
    }
    case kObjQuotient: {
      if (n != 2 || !IndepOf(GetChild(e, 1), var)) return false;
      if (!Coeffs(GetChild(e, 0), var, maxDegree, out)) return false;
      for (ObjHandle& c : *out)
        if (c) c = MakeQuotient(c, DupObj(GetChild(e, 1)));
      return true;
    }
    case kObjPower: {
      ExactNum k;
      if (n != 2 || !NumFromNode(GetChild(e, 1), &k) || !k.IsInteger() || k.Sign() < 0 ||
          k.Num() > maxDegree)
        return false;
      Poly base;
      if (!Coeffs(GetChild(e, 0), var, maxDegree, &base)) return false;
      Poly r{MakeOne()};
      for (int i = 0; i < k.Num().convert_to<int>(); ++i) {
        Poly m;
        bool ok = Mul(r, base, maxDegree, &m);
        Clear(&r);
        if (!ok) {
          Clear(&base);
          return false;
        }
        r = m;
      }
      Clear(&base);
      *out = r;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool IndepOf(ObjHandle expression, ObjHandle variable) {
  if (!expression) return true;
  if (IsEqual(expression, variable)) return false;
  if (IsLeaf(expression)) return true;
  for (int i = FirstChildIndex(expression); i < ChildCount(expression); ++i)
    if (IsOperandSlot(expression, i) && !IndepOf(GetChild(expression, i), variable)) return false;
  return true;
}

bool PolyCoeffs(ObjHandle expression, ObjHandle variable, int maxDegree,
                std::vector<ObjHandle>* coeffs) {
  coeffs->clear();
  Poly p;
  if (!Coeffs(expression, variable, maxDegree, &p)) return false;
  std::vector<UniqueTree> owned;
  for (ObjHandle c : p) owned.emplace_back(c);  // owned before any is simplified
  for (UniqueTree& c : owned) c = c ? SimpExpr(std::move(c)) : UniqueTree(MakeZero());
  while (owned.size() > 1 && IsZero(owned.back().get())) owned.pop_back();
  if (owned.empty()) owned.emplace_back(MakeZero());
  *coeffs = ReleaseAll(owned);
  return true;
}

void DisposeCoeffs(std::vector<ObjHandle>* coeffs) {
  for (ObjHandle c : *coeffs) DisposeObj(c);
  coeffs->clear();
}

bool LinearIn(ObjHandle expression, ObjHandle variable) {
  std::vector<ObjHandle> c;
  bool linear = PolyCoeffs(expression, variable, 1, &c);
  DisposeCoeffs(&c);
  return linear;
}

bool IsVariableLike(ObjHandle node) {
  char t = TypeOf(node);
  if (t == kObjVarRef) return RefBuiltinCode(node) == 0;
  return t == kObjName || (t == kObjSubscript && IsVariable(node));
}

void CollectVariables(ObjHandle e, std::vector<ObjHandle>* found) {
  if (!e) return;
  if (IsVariableLike(e)) {
    for (ObjHandle v : *found)
      if (IsEqual(v, e)) return;
    found->push_back(e);
    return;
  }
  if (IsLeaf(e)) return;
  int from = TypeOf(e) == kObjApply ? 1 : FirstChildIndex(e);
  for (int i = from; i < ChildCount(e); ++i)
    if (IsOperandSlot(e, i)) CollectVariables(GetChild(e, i), found);
}

}  // namespace calvora
