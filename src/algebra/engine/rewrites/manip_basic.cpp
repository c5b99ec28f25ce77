#include <algorithm>

#include "algebra/engine/numbers/order.h"
#include "algebra/engine/numbers/relation_util.h"
#include "algebra/engine/rewrites/manip.h"
#include "algebra/engine/simplifier/depend.h"
#include "algebra/engine/simplifier/expand.h"
#include "algebra/engine/simplifier/simp.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/knowledge/matcher.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// The variable to collect in: the one that occurs in the most terms of the sum, the first
// in the canonical order among equals (none when the sum has no variable).
ObjHandle CollectVariable(ObjHandle sum) {
  std::vector<ObjHandle> vars;
  CollectVariables(sum, &vars);
  ObjHandle best;
  int bestCount = 0;
  for (ObjHandle v : vars) {
    int count = 0;
    for (int i = 0; i < ChildCount(sum); ++i) count += IndepOf(GetChild(sum, i), v) ? 0 : 1;
    if (count > bestCount || (count == bestCount && OrderLess(v, best))) {
      best = v;
      bestCount = count;
    }
  }
  return best;
}

// var^k as a new tree: 1, var itself or a power.
ObjHandle VarPower(ObjHandle var, int k) {
  return k == 0 ? MakeOne() : k == 1 ? DupObj(var) : MakePower(DupObj(var), MakeInteger(k));
}

ObjHandle CollectSum(ObjHandle e) {
  ObjHandle var = CollectVariable(e);
  if (!var) return e;
  std::vector<ObjHandle> c;
  if (!PolyCoeffs(e, var, 32, &c)) return e;
  // The lowest power that every term holds is taken out in front when there are several
  // terms: x^3 - x^2 = x^2 (x - 1).
  int lowest = 0, nonZero = 0;
  for (int k = static_cast<int>(c.size()) - 1; k >= 0; --k)
    if (!IsZero(c[k])) lowest = k, ++nonZero;
  const int common = nonZero > 1 ? lowest : 0;
  // A term that comes out as a sum has its terms spliced in.
  std::vector<UniqueTree> terms;
  for (int k = static_cast<int>(c.size()) - 1; k >= 0; --k) {
    if (IsZero(c[k])) continue;
    terms.emplace_back(SimpNode(UniqueTree(MakeProduct(DupObj(c[k]), VarPower(var, k - common)))));
  }
  DisposeCoeffs(&c);
  ObjHandle sum = FlatNaryOf(kObjSum, ReleaseAll(terms));
  if (common > 0) sum = MakeProduct(VarPower(var, common), sum);
  DisposeObj(e);
  return sum;
}

}  // namespace

ObjHandle SimplifyManip(ObjHandle part) { return SimpExpr(UniqueTree(part)).release(); }

ObjHandle SimplifyManipCopying(ObjHandle part) { return SimpCopy(part).release(); }

ObjHandle ExpandManip(ObjHandle part) { return ExpandExpr(UniqueTree(part)).release(); }

ObjHandle CollectManip(ObjHandle part) {
  if (IsRelation(part)) {
    for (int i = 0; i < 2; ++i) SetChild(part, i, CollectManip(TakeChild(part, i)));
    return part;
  }
  if (TypeOf(part) != kObjSum) return part;
  return CollectSum(part);
}

ObjHandle CommuteManip(ObjHandle part) {
  if (IsRelation(part)) {
    ObjHandle a = TakeChild(part, 0), b = TakeChild(part, 1);
    SetChild(part, 0, b);
    SetChild(part, 1, a);
    ObjPtr(part)->type = MirroredRelation(TypeOf(part));
    return part;
  }
  if (TypeOf(part) != kObjSum && TypeOf(part) != kObjProduct) return part;
  int n = ChildCount(part);
  std::vector<ObjHandle> operands;
  for (int i = 0; i < n; ++i) operands.push_back(TakeChild(part, i));
  std::reverse(operands.begin(), operands.end());
  for (int i = 0; i < n; ++i) SetChild(part, i, operands[static_cast<std::size_t>(i)]);
  return part;
}

ObjHandle Substitute(ObjHandle target, const std::vector<ObjHandle>& equations) {
  for (ObjHandle eq : equations) {
    if (TypeOf(eq) != kObjEqual || ChildCount(eq) != 2) continue;
    target = ReplaceAll(target, GetChild(eq, 0), GetChild(eq, 1));
  }
  return target;
}

}  // namespace calvora
