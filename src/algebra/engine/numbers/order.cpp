#include "algebra/engine/numbers/order.h"

#include <algorithm>
#include <cstring>

#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/term.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"

namespace calvora {
namespace {

OrderResult FromSign(int s) { return s < 0 ? kOrderLess : s > 0 ? kOrderGreater : kOrderEqual; }

// Names, references, subscripted names and wildcards come before operator nodes; among
// those, function applications, then products, then sums, then everything else.
int TypeRank(char type) {
  switch (type) {
    case kObjName: case kObjVarRef: case kObjSubscript: case kObjWildcard: return 1;
    case kObjApply: return 2;
    case kObjProduct: case kObjQuotient: return 3;
    case kObjSum: return 4;
    case kObjNegate: return 5;
    default: return 6;
  }
}

// The text by which a name-like node sorts.
const char* NameKey(ObjHandle node) {
  switch (TypeOf(node)) {
    case kObjName: case kObjWildcard: return LeafText(node);
    case kObjVarRef: {
      ObjHandle decl = RefDecl(node);
      ObjHandle name = GetChild(decl, 0);
      return TypeOf(name) == kObjName ? LeafText(name) : "";
    }
    case kObjSubscript: return NameKey(GetChild(node, 0));
    default: return "";
  }
}

OrderResult CompareExponents(const FactorParts& a, const FactorParts& b) {
  if (!a.symExp && !b.symExp) return FromSign(CompareValues(a.numExp, b.numExp));
  if (!a.symExp) return kOrderLess;
  if (!b.symExp) return kOrderGreater;
  return CompareObj(a.symExp, b.symExp);
}

OrderResult CompareNonPowers(ObjHandle a, ObjHandle b);

// The types NumFromNode may read as a number or SplitFactor may split into base and exponent.
bool MayBeNumberOrPower(char type) {
  switch (type) {
    case kObjInteger: case kObjReal: case kObjNumber: case kObjNegate: case kObjQuotient:
    case kObjPower: case kObjSqrt: case kObjRoot:
      return true;
    default:
      return false;
  }
}

constinit ObjTypeTable<OrderFn> gOrderTable{UnOrder};

OrderResult CompareNonPowers(ObjHandle a, ObjHandle b) {
  char ta = TypeOf(a), tb = TypeOf(b);
  int ra = TypeRank(ta), rb = TypeRank(tb);
  if (ra != rb) return FromSign(ra - rb);
  if (ra == 1) {
    int c = std::strcmp(NameKey(a), NameKey(b));
    if (c != 0) return FromSign(c);
  }
  if (ta != tb) return FromSign(static_cast<unsigned char>(ta) - static_cast<unsigned char>(tb));
  return gOrderTable[ta](a, b);
}

OrderResult CompareBytes(const unsigned char* a, std::size_t na, const unsigned char* b,
                         std::size_t nb) {
  int c = std::memcmp(a, b, std::min(na, nb));
  if (c != 0) return FromSign(c);
  return FromSign(static_cast<int>(na > nb) - static_cast<int>(na < nb));
}

// A variable reference by its name, then by the declaration it names.
OrderResult OrderVarRef(ObjHandle a, ObjHandle b) {
  ObjHandle da = RefDecl(a), db = RefDecl(b);
  if (da == db) return kOrderEqual;
  OrderResult r = UnOrder(GetChild(da, 0), GetChild(db, 0));
  if (r != kOrderEqual) return r;
  return FromSign(std::less<const void*>()(da.cell, db.cell) ? -1 : 1);
}

OrderResult OrderText(ObjHandle a, ObjHandle b) {
  return FromSign(std::strcmp(LeafText(a), LeafText(b)));
}

bool InstallDefaults() {
  gOrderTable.Install(kObjVarRef, OrderVarRef);
  gOrderTable.Install(kObjName, OrderText);
  gOrderTable.Install(kObjWildcard, OrderText);
  return true;
}
const bool gDefaultsInstalled = InstallDefaults();

}  // namespace

OrderResult UnOrder(ObjHandle a, ObjHandle b) {
  if (!a || !b) return FromSign(static_cast<int>(static_cast<bool>(a)) - static_cast<int>(static_cast<bool>(b)));
  if (TypeOf(a) != TypeOf(b))
    return FromSign(static_cast<unsigned char>(TypeOf(a)) - static_cast<unsigned char>(TypeOf(b)));
  Obj* oa = ObjPtr(a);
  Obj* ob = ObjPtr(b);
  if (IsLeaf(a)) return CompareBytes(PayloadOf(oa), oa->payloadBytes, PayloadOf(ob), ob->payloadBytes);
  int na = ChildCount(a), nb = ChildCount(b);
  // a and b are of one type, so their operands start at one index: from there on, a slot
  // is an operand slot when it holds a node.
  for (int i = FirstChildIndex(a); i < std::min(na, nb); ++i) {
    ObjHandle ca = GetChild(a, i), cb = GetChild(b, i);
    if (!IsNode(ca)) ca = kNoObj;
    if (!IsNode(cb)) cb = kNoObj;
    OrderResult r = (ca && cb) ? CompareObj(ca, cb) : UnOrder(ca, cb);
    if (r != kOrderEqual) return r;
  }
  if (na != nb) return FromSign(na - nb);
  oa = ObjPtr(a);
  ob = ObjPtr(b);
  return CompareBytes(TailOf(oa), TailBytesOf(oa), TailOf(ob), TailBytesOf(ob));
}

bool InstallOrderHandler(char type, OrderFn fn) {
  (void)gDefaultsInstalled;
  return gOrderTable.Install(type, fn);
}

OrderResult CompareObj(ObjHandle a, ObjHandle b) {
  (void)gDefaultsInstalled;
  if (a == b) return kOrderEqual;
  if (!a || !b) return UnOrder(a, b);
  // Neither a number nor a power: what follows would find neither and compare the nodes
  // themselves, so go there at once (the common step of a walk down deep operands).
  char ta = TypeOf(a), tb = TypeOf(b);
  if (!MayBeNumberOrPower(ta) && !MayBeNumberOrPower(tb)) {
    // References to one declaration: the same name and declaration, so equal.
    if (ta == kObjVarRef && tb == kObjVarRef && RefDecl(a) == RefDecl(b)) return kOrderEqual;
    return CompareNonPowers(a, b);
  }
  ExactNum va, vb;
  bool na = NumFromNode(a, &va), nb = NumFromNode(b, &vb);
  if (na && nb) {
    int c = CompareValues(va, vb);
    if (c != 0) return FromSign(c);
    return UnOrder(a, b);
  }
  if (na) return kOrderLess;
  if (nb) return kOrderGreater;
  FactorParts fa = SplitFactor(a), fb = SplitFactor(b);
  if (fa.base != a || fb.base != b) {
    OrderResult r = CompareObj(fa.base, fb.base);
    if (r != kOrderEqual) return r;
    r = CompareExponents(fa, fb);
    if (r != kOrderEqual) return r;
    // The same base and exponent written differently (x and x^1, sqrt(x) and x^(1/2)).
    if (TypeOf(a) != TypeOf(b))
      return FromSign(static_cast<unsigned char>(TypeOf(a)) - static_cast<unsigned char>(TypeOf(b)));
    return UnOrder(a, b);
  }
  return CompareNonPowers(a, b);
}

OrderResult CompareTerms(ObjHandle a, ObjHandle b) {
  if (a == b) return kOrderEqual;
  TermParts pa = SplitTerm(a), pb = SplitTerm(b);
  double da = TermDegree(pa), db = TermDegree(pb);
  if (da != db) return da > db ? kOrderLess : kOrderGreater;
  // A lone number goes after everything of degree 0 that is not one.
  bool ca = pa.num.empty() && pa.den.empty(), cb = pb.num.empty() && pb.den.empty();
  if (ca != cb) return ca ? kOrderGreater : kOrderLess;
  auto compareLists = [](const std::vector<ObjHandle>& x, const std::vector<ObjHandle>& y) {
    for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
      FactorParts fx = SplitFactor(x[i]), fy = SplitFactor(y[i]);
      OrderResult r = CompareObj(fx.base, fy.base);
      if (r != kOrderEqual) return r;
      r = CompareExponents(fy, fx);  // the higher power first
      if (r != kOrderEqual) return r;
    }
    return FromSign(static_cast<int>(x.size()) - static_cast<int>(y.size()));
  };
  OrderResult r = compareLists(pa.num, pb.num);
  if (r != kOrderEqual) return r;
  r = compareLists(pa.den, pb.den);
  if (r != kOrderEqual) return r;
  r = FromSign(CompareValues(pa.coef, pb.coef));
  if (r != kOrderEqual) return r;
  return CompareObj(a, b);
}

}  // namespace calvora
