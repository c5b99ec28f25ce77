#include "algebra/engine/factoring/factor_list.h"

#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/switches.h"
#include "core/constructors.h"
#include "core/equality.h"
#include "core/obj.h"
#include "core/obj_lifetime.h"
#include "core/obj_tree.h"
#include "core/obj_types.h"
#include "core/unique_tree.h"

namespace calvora {
namespace {

ObjHandle Unwrap(ObjHandle node, int i) {
  ObjHandle child = TakeChild(node, i);
  DisposeObj(node);
  return child;
}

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

FactorList::~FactorList() {
  for (Item& i : items_) DisposeObj(i.tree);
}

void FactorList::Scale(const ExactNum& number) { unit_ = unit_ * number; }

void FactorList::Add(ObjHandle factor, int m) {
  if (m == 0) {
    DisposeObj(factor);
    return;
  }
  ExactNum v;
  if (NumFromNode(factor, &v) && !v.IsZero()) {
    ExactNum p;
    if (PowerInteger(v, BigInt(m), &p, 255)) {
      unit_ = unit_ * p;
      DisposeObj(factor);
      return;
    }
  }
  int e = 0;
  switch (TypeOf(factor)) {
    case kObjNegate:
      if (m % 2 != 0) unit_ = -unit_;
      return Add(Unwrap(factor, 0), m);
    case kObjParens:
      return Add(Unwrap(factor, 0), m);
    case kObjProduct:
      while (ChildCount(factor) > 0) {
        ObjHandle op = TakeChild(factor, 0);
        DeleteChildRange(factor, 0, 1);
        Add(op, m);
      }
      DisposeObj(factor);
      return;
    case kObjQuotient: {
      ObjHandle top = TakeChild(factor, 0), bottom = TakeChild(factor, 1);
      DisposeObj(factor);
      Add(top, m);
      Add(bottom, -m);
      return;
    }
    case kObjPower:
      if (WholeExponent(factor, &e)) return Add(Unwrap(factor, 0), m * e);
      break;
    default:
      break;
  }
  Push(factor, m);
}

void FactorList::Push(ObjHandle factor, int m) {
  if (TypeOf(factor) == kObjSum && ChildCount(factor) > 0 && TypeOf(GetChild(factor, 0)) == kObjNegate) {
    // A sum stands with its first term positive, its sign outside: -x + 1 = -(x - 1).
    SwitchScope on(AutoSimplifyFlag(), 1);
    factor = SimpExpr(UniqueTree(MakeNegate(factor))).release();
    if (m % 2 != 0) unit_ = -unit_;
  }
  for (Item& i : items_) {
    if (IsEqual(i.tree, factor)) {
      i.power += m;
      DisposeObj(factor);
      return;
    }
  }
  items_.push_back({factor, m});
}

void FactorList::Cancel() {
  // Equal factors were merged when they came in, so a factor stands once with its net power.
  std::vector<Item> kept;
  for (Item& i : items_) {
    if (i.power == 0) DisposeObj(i.tree);
    else kept.push_back(i);
  }
  items_ = std::move(kept);
}

ObjHandle FactorList::Build() {
  Cancel();
  std::vector<ObjHandle> top, bottom;
  ExactNum m = unit_.Abs();
  bool exact = m.IsExact();
  if (!exact && !m.IsOne()) top.push_back(MakeNumNode(m));
  if (exact && m.Num() != 1) top.push_back(MakeNumNode(ExactNum::Integer(m.Num())));
  if (exact && m.Den() != 1) bottom.push_back(MakeNumNode(ExactNum::Integer(m.Den())));
  for (Item& i : items_) {
    int p = i.power < 0 ? -i.power : i.power;
    ObjHandle f = p == 1 ? i.tree : MakePower(i.tree, MakeInteger(p));
    (i.power > 0 ? top : bottom).push_back(f);
  }
  items_.clear();
  ObjHandle result = NaryOf(kObjProduct, std::move(top));
  if (!bottom.empty()) result = MakeQuotient(result, NaryOf(kObjProduct, std::move(bottom)));
  if (unit_.IsNegative()) result = MakeNegate(result);
  unit_ = ExactNum::Integer(1);
  return result;
}

}  // namespace calvora
