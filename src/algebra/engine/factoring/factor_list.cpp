#include "algebra/engine/factoring/factor_list.h"

#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// A whole exponent of a power node that fits an int.
bool WholeExponent(ObjHandle power, int* e) {
  ExactNum v;
  std::int32_t n = 0;
  if (!NumFromNode(GetChild(power, 1), &v) || !v.IsInteger() || !v.FitsInt32(&n)) return false;
  if (n == 0 || n > 100000 || n < -100000) return false;
  *e = n;
  return true;
}

}  // namespace

void FactorList::Scale(const ExactNum& number) { unit_ = unit_ * number; }

void FactorList::Add(UniqueTree factor, int m) {
  if (m == 0) return;
  ExactNum v;
  if (NumFromNode(factor.get(), &v) && !v.IsZero()) {
    ExactNum p;
    if (PowerInteger(v, BigInt(m), &p, 255)) {
      unit_ = unit_ * p;
      return;
    }
  }
  int e = 0;
  switch (TypeOf(factor.get())) {
    case kObjNegate:
      if (m % 2 != 0) unit_ = -unit_;
      return Add(UniqueTree(TakeChild(factor.get(), 0)), m);
    case kObjParens:
      return Add(UniqueTree(TakeChild(factor.get(), 0)), m);
    case kObjProduct:
      while (ChildCount(factor.get()) > 0) {
        UniqueTree op(TakeChild(factor.get(), 0));
        DeleteChildRange(factor.get(), 0, 1);
        Add(std::move(op), m);
      }
      return;
    case kObjQuotient: {
      UniqueTree top(TakeChild(factor.get(), 0)), bottom(TakeChild(factor.get(), 1));
      factor.reset();
      Add(std::move(top), m);
      Add(std::move(bottom), -m);
      return;
    }
    case kObjPower:
      if (WholeExponent(factor.get(), &e)) return Add(UniqueTree(TakeChild(factor.get(), 0)), m * e);
      break;
    default:
      break;
  }
  Push(std::move(factor), m);
}

void FactorList::Push(UniqueTree factor, int m) {
  ObjHandle f = factor.get();
  if (TypeOf(f) == kObjSum && ChildCount(f) > 0 && TypeOf(GetChild(f, 0)) == kObjNegate) {
    // A sum stands with its first term positive, its sign outside: -x + 1 = -(x - 1).
    SwitchScope on(AutoSimplifyFlag(), 1);
    factor = SimpExpr(UniqueTree(MakeNegate(factor.release())));
    if (m % 2 != 0) unit_ = -unit_;
  }
  for (Item& i : items_) {
    if (IsEqual(i.tree.get(), factor.get())) {
      i.power += m;
      return;
    }
  }
  items_.push_back({std::move(factor), m});
}

void FactorList::Cancel() {
  // Equal factors were merged when they came in, so a factor stands once with its net power.
  std::erase_if(items_, [](const Item& i) { return i.power == 0; });
}

UniqueTree FactorList::Build() {
  Cancel();
  std::vector<ObjHandle> top, bottom;
  ExactNum m = unit_.Abs();
  bool exact = m.IsExact();
  if (!exact && !m.IsOne()) top.push_back(MakeNumNode(m));
  if (exact && m.Num() != 1) top.push_back(MakeNumNode(ExactNum::Integer(m.Num())));
  if (exact && m.Den() != 1) bottom.push_back(MakeNumNode(ExactNum::Integer(m.Den())));
  for (Item& i : items_) {
    int p = i.power < 0 ? -i.power : i.power;
    ObjHandle f = p == 1 ? i.tree.release() : MakePower(i.tree.release(), MakeInteger(p));
    (i.power > 0 ? top : bottom).push_back(f);
  }
  items_.clear();
  ObjHandle result = NaryOf(kObjProduct, std::move(top));
  if (!bottom.empty()) result = MakeQuotient(result, NaryOf(kObjProduct, std::move(bottom)));
  if (unit_.IsNegative()) result = MakeNegate(result);
  unit_ = ExactNum::Integer(1);
  return UniqueTree(result);
}

}  // namespace calvora
