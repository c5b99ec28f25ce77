#include <vector>

#include "algebra/engine/factoring/factor_list.h"
#include "algebra/engine/factoring/factor_macros.h"
#include "algebra/engine/factoring/factor_terms.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/term.h"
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

// The index n of a root node (square root, n-th root, power 1/n), 0 for anything else.
unsigned RootIndex(ObjHandle e) {
  ExactNum v;
  std::int32_t n = 0;
  switch (TypeOf(e)) {
    case kObjSqrt:
      return 2;
    case kObjRoot:
      return NumFromNode(GetChild(e, 1), &v) && v.FitsInt32(&n) && n >= 2 && n <= 64 ? static_cast<unsigned>(n) : 0;
    case kObjPower:
      if (NumFromNode(GetChild(e, 1), &v) && v.IsExact() && v.Num() == 1 && v.Den() >= 2 && v.Den() <= 64)
        return v.Den().convert_to<unsigned>();
      return 0;
    default:
      return 0;
  }
}

ObjHandle RootOf(ObjHandle radicand, unsigned n) {
  if (n == 2) return MakeSqrt(radicand);
  return MakeRoot(radicand, MakeInteger(static_cast<std::int32_t>(n)));
}

// What of one factor base^e (e whole) comes out of the n-th root: base^(e div n), as an
// absolute value for an even root of an odd power.
void SplitPower(ObjHandle base, const BigInt& e, unsigned n, int side, FactorList* out, FactorList* in) {
  BigInt k = e / n, r = e % n;
  if (k != 0) {
    ObjHandle f = KernelPower(base, ExactNum::Integer(k));
    if (n % 2 == 0 && k % 2 != 0) f = MakeAbs(f);
    out->Add(UniqueTree(f), side);
  }
  if (r != 0) in->Add(UniqueTree(KernelPower(base, ExactNum::Integer(r))), side);
}

// The root reduced; the node itself when nothing comes out.
ObjHandle Reduce(ObjHandle root, unsigned n) {
  ObjHandle radicand = GetChild(root, 0);
  UniqueTree common, rest;
  UniqueTree r;
  if (TypeOf(radicand) == kObjSum && CommonFactor(radicand, &common, &rest))
    r.reset(MakeProduct(common.release(), rest.release()));
  else
    r.reset(DupObj(radicand));
  TermParts parts = SplitTerm(r.get());
  if (!parts.coef.IsExact()) return root;
  FactorList out, in;
  BigInt outTop, inTop, outBottom, inBottom;
  ExtractRootFactor(boost::multiprecision::abs(parts.coef.Num()), n, &outTop, &inTop);
  ExtractRootFactor(parts.coef.Den(), n, &outBottom, &inBottom);
  bool negative = parts.coef.IsNegative();
  out.Scale(ExactNum::Rational(negative && n % 2 != 0 ? BigInt(-outTop) : outTop, outBottom));
  in.Scale(ExactNum::Rational(negative && n % 2 == 0 ? BigInt(-inTop) : inTop, inBottom));
  bool moved = outTop != 1 || outBottom != 1;
  for (int side : {1, -1}) {
    for (ObjHandle f : side > 0 ? parts.num : parts.den) {
      FactorParts fp = SplitFactor(f);
      if (!fp.symExp && fp.numExp.IsInteger() && fp.numExp.Sign() > 0) {
        SplitPower(fp.base, fp.numExp.Num(), n, side, &out, &in);
        moved = moved || fp.numExp.Num() >= n;
      } else {
        in.Add(UniqueTree(DupObj(f)), side);
      }
    }
  }
  r.reset();
  if (!moved) return root;
  DisposeObj(root);
  UniqueTree inside = in.Build();
  ExactNum one;
  if (!(NumFromNode(inside.get(), &one) && one.IsOne())) out.Add(UniqueTree(RootOf(inside.release(), n)), 1);
  return out.Build().release();
}

ObjHandle ReduceAll(ObjHandle e, int* roots) {
  if (IsLeaf(e)) return e;
  for (int i = FirstChildIndex(e); i < ChildCount(e); ++i)
    if (IsOperandSlot(e, i)) SetChild(e, i, ReduceAll(TakeChild(e, i), roots));
  unsigned n = RootIndex(e);
  if (n == 0) return e;
  ++*roots;
  return Reduce(e, n);
}

}  // namespace

ObjHandle ReduceRootManip(ObjHandle part) {
  int roots = 0;
  UniqueTree result(ReduceAll(part, &roots));
  if (roots == 0) RaiseError(kMsgNoRoot);
  return result.release();
}

}  // namespace calvora
