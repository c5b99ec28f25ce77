#include "algebra/commands/macros/mini_expand.h"

#include <utility>
#include <vector>

#include "algebra/commands/macros/macro_install.h"
#include "algebra/commands/manipulations/apply_to_selection.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/simplifier/simp.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// The one-level expansion of a borrowed expression as a new tree, or none.
ObjHandle OneLevel(ObjHandle e);

// Each term of the sum (borrowed) made into a new term.
template <class MakeTerm>
ObjHandle OverTerms(ObjHandle sum, MakeTerm make) {
  std::vector<UniqueTree> terms;
  for (int i = 0; i < ChildCount(sum); ++i) terms.emplace_back(make(GetChild(sum, i)));
  return FlatNaryOf(kObjSum, ReleaseAll(terms));
}

ObjHandle Product(ObjHandle node) {
  int at = -1;
  for (int i = 0; i < ChildCount(node) && at < 0; ++i)
    if (TypeOf(GetChild(node, i)) == kObjSum) at = i;
  if (at < 0) return kNoObj;
  return OverTerms(GetChild(node, at), [&](ObjHandle t) {
    ObjHandle p = DupObj(node);
    SetChild(p, at, DupObj(t));
    return SimpNode(UniqueTree(p)).release();
  });
}

ObjHandle Power(ObjHandle node) {
  ObjHandle base = GetChild(node, 0);
  ExactNum n;
  if (TypeOf(base) != kObjSum || !NumFromNode(GetChild(node, 1), &n) || !n.IsInteger() ||
      CompareValues(n, ExactNum::Integer(2)) < 0)
    return kNoObj;
  ExactNum rest = n - ExactNum::Integer(1);
  return OverTerms(base, [&](ObjHandle t) {
    ObjHandle remaining = rest.IsOne() ? DupObj(base) : MakePower(DupObj(base), MakeNumNode(rest));
    return SimpNode(UniqueTree(MakeProduct(DupObj(t), remaining))).release();
  });
}

ObjHandle Negation(ObjHandle node) {
  ObjHandle sum = GetChild(node, 0);
  if (TypeOf(sum) != kObjSum) return kNoObj;
  return OverTerms(sum, [](ObjHandle t) { return SimpNode(UniqueTree(MakeNegate(DupObj(t)))).release(); });
}

ObjHandle Quotient(ObjHandle node) {
  ObjHandle num = GetChild(node, 0);
  if (TypeOf(num) != kObjSum) return kNoObj;
  return OverTerms(num, [&](ObjHandle t) {
    return SimpNode(UniqueTree(MakeQuotient(DupObj(t), DupObj(GetChild(node, 1))))).release();
  });
}

ObjHandle Sum(ObjHandle node) {
  bool any = false;
  std::vector<UniqueTree> terms;
  for (int i = 0; i < ChildCount(node); ++i) {
    ObjHandle t = OneLevel(GetChild(node, i));
    any = any || t;
    terms.emplace_back(t ? t : DupObj(GetChild(node, i)));
  }
  return any ? FlatNaryOf(kObjSum, ReleaseAll(terms)) : kNoObj;
}

ObjHandle Relation(ObjHandle node) {
  ObjHandle sides[2] = {OneLevel(GetChild(node, 0)), OneLevel(GetChild(node, 1))};
  if (!sides[0] && !sides[1]) return kNoObj;
  ObjHandle r = DupObj(node);
  for (int i = 0; i < 2; ++i)
    if (sides[i]) SetChild(r, i, sides[i]);
  return r;
}

bool Operands(ObjHandle e, int n) {
  if (ChildCount(e) != n) return false;
  for (int i = 0; i < n; ++i)
    if (!GetChild(e, i)) return false;
  return true;
}

ObjHandle OneLevel(ObjHandle e) {
  if (!e || IsLeaf(e)) return kNoObj;
  switch (TypeOf(e)) {
    case kObjProduct: return Product(e);
    case kObjSum: return Sum(e);
    case kObjPower: return Operands(e, 2) ? Power(e) : kNoObj;
    case kObjNegate: return Operands(e, 1) ? Negation(e) : kNoObj;
    case kObjQuotient: return Operands(e, 2) ? Quotient(e) : kNoObj;
    default: return IsRelation(e) && Operands(e, 2) ? Relation(e) : kNoObj;
  }
}

ObjHandle MiniExpand(ObjHandle part) {
  ObjHandle result = OneLevel(part);
  return result ? result : DupObj(part);
}

}  // namespace

ObjHandle MiniExpandManip(ObjHandle part) { return ConsumingPart<MiniExpand>(part); }
void DoMiniExpand() { ApplyToSelection(MiniExpandManip, kStepMiniExpand); }

}  // namespace calvora
