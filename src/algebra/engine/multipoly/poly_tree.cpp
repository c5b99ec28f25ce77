#include "algebra/engine/multipoly/poly_tree.h"

#include <algorithm>
#include <cmath>

#include "algebra/engine/numbers/number_form.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/memory.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/unique_tree.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

// Past this an integer power is left as it is written: no polynomial of any use has it.
constexpr std::uint64_t kMaxPolyExponent = 1'000'000;

bool ExactValue(ObjHandle e, ExactNum* value) { return NumFromNode(e, value) && value->IsExact(); }

bool SmallNaturalExponent(ObjHandle e, std::uint64_t* n) {
  ExactNum k;
  if (!ExactValue(e, &k) || !k.IsInteger() || k.Sign() < 0 || k.Num() > kMaxPolyExponent)
    return false;
  *n = k.Num().convert_to<std::uint64_t>();
  return true;
}

// The degree of each generator in p.
std::vector<std::int64_t> Degrees(const RationalPoly& p) {
  std::vector<slong> d(static_cast<std::size_t>(fmpq_mpoly_ctx_nvars(p.ring().ctx())));
  fmpq_mpoly_degrees_si(d.data(), p.raw(), p.ring().ctx());
  return {d.begin(), d.end()};
}

// A bound on the terms of a product: the product of the term counts, and the number of
// monomials the degrees leave room for; the smaller counts.
double ProductBound(const RationalPoly& a, const RationalPoly& b) {
  double byTerms = static_cast<double>(a.Length()) * static_cast<double>(b.Length());
  std::vector<std::int64_t> da = Degrees(a), db = Degrees(b);
  double byDegrees = 1;
  for (std::size_t i = 0; i < da.size(); ++i)
    byDegrees *= static_cast<double>(std::max<std::int64_t>(da[i], 0) + std::max<std::int64_t>(db[i], 0) + 1);
  return std::min(byTerms, byDegrees);
}

// The same for a ^ n: C(n + L - 1, L - 1) products of L terms, and the degrees' room.
double PowerBound(const RationalPoly& a, std::uint64_t n) {
  double byTerms = 1;
  double terms = static_cast<double>(a.Length());
  for (double i = 1; i < terms && byTerms < 1e300; ++i) byTerms = byTerms * (static_cast<double>(n) + i) / i;
  double byDegrees = 1;
  for (std::int64_t d : Degrees(a))
    byDegrees *= static_cast<double>(std::max<std::int64_t>(d, 0)) * static_cast<double>(n) + 1;
  return std::min(byTerms, byDegrees);
}

void CheckBound(double bound) {
  if (bound > static_cast<double>(kMaxEstimatedTerms)) RaiseError(kMsgOutOfMemory);
}

}  // namespace

PolyReader::PolyReader(PowerGate gate) : gate_(std::move(gate)) {}
PolyReader::~PolyReader() = default;

PolyReader::Kind PolyReader::KindOf(ObjHandle e, std::uint64_t* exponent) {
  ExactNum v;
  if (NumFromNode(e, &v)) return v.IsExact() ? Kind::kNumber : Kind::kGenerator;
  switch (TypeOf(e)) {
    case kObjSum: return Kind::kSum;
    case kObjProduct: return Kind::kProduct;
    case kObjNegate: return ChildCount(e) == 1 ? Kind::kNegate : Kind::kGenerator;
    case kObjParens: return ChildCount(e) == 1 && GetChild(e, 0) ? Kind::kParens : Kind::kGenerator;
    case kObjQuotient: return ChildCount(e) == 2 ? Kind::kQuotient : Kind::kGenerator;
    case kObjPower: {
      if (ChildCount(e) != 2) return Kind::kGenerator;
      ObjHandle base = GetChild(e, 0);
      // A number's power is folded by the simplifier, within its digit limit.
      if (IsNumberNode(base)) return Kind::kGenerator;
      ExactNum k;
      if (!ExactValue(GetChild(e, 1), &k) || !k.IsInteger() || k.Num().is_zero()) return Kind::kGenerator;
      if (k.Sign() < 0) return Kind::kGenerator;
      if (!SmallNaturalExponent(GetChild(e, 1), exponent)) return Kind::kGenerator;
      if (std::find(gatedPowers_.begin(), gatedPowers_.end(), e) != gatedPowers_.end())
        return Kind::kGenerator;
      return Kind::kPower;
    }
    default: return Kind::kGenerator;
  }
}

int PolyReader::GenIndex(ObjHandle tree, bool inverted, bool add) {
  for (std::size_t i = 0; i < gens_.size(); ++i)
    if (gens_[i].inverted == inverted && IsEqual(gens_[i].tree, tree)) return static_cast<int>(i);
  if (!add) return -1;
  gens_.push_back({tree, inverted});
  return static_cast<int>(gens_.size()) - 1;
}

bool PolyReader::Walk(ObjHandle e) {
  std::uint64_t n = 0;
  switch (KindOf(e, &n)) {
    case Kind::kNumber: return true;
    case Kind::kSum:
    case Kind::kProduct:
      for (int i = 0; i < ChildCount(e); ++i)
        if (!Walk(GetChild(e, i))) return false;
      return true;
    case Kind::kNegate:
    case Kind::kParens: return Walk(GetChild(e, 0));
    case Kind::kQuotient: {
      if (!Walk(GetChild(e, 0))) return false;
      ObjHandle den = GetChild(e, 1);
      ExactNum d;
      if (ExactValue(den, &d) && !d.IsZero()) return true;
      if (GetClass(den) == kClassMatrix) return false;
      GenIndex(den, true, true);
      return true;
    }
    case Kind::kPower: {
      ObjHandle base = GetChild(e, 0);
      if (TypeOf(base) == kObjSum && gate_ && !gate_(e, n)) {
        gatedPowers_.push_back(e);
        return Walk(e);
      }
      return Walk(base);
    }
    case Kind::kGenerator:
      if (GetClass(e) == kClassMatrix) return false;
      GenIndex(e, false, true);
      return true;
  }
  return false;
}

bool PolyReader::AllGeneratorsAreSymbols() const {
  return std::all_of(gens_.begin(), gens_.end(), [](const Gen& g) {
    char t = TypeOf(g.tree);
    return !g.inverted && (t == kObjName || (t == kObjVarRef && RefBuiltinCode(g.tree) == 0));
  });
}

bool PolyReader::Collect(ObjHandle e) { return !ring_ && Walk(e); }

bool PolyReader::OrderGenerators(const std::function<bool(ObjHandle, ObjHandle)>& less, TermOrder order) {
  if (ring_) return false;
  std::stable_sort(gens_.begin(), gens_.end(), [&less](const Gen& a, const Gen& b) { return less(a.tree, b.tree); });
  order_ = order;
  return true;
}

PolyRing& PolyReader::Ring() {
  if (!ring_) ring_ = std::make_unique<PolyRing>(GeneratorCount(), order_);
  return *ring_;
}

bool PolyReader::AsLinearPower(ObjHandle e, LinearPower* out) {
  std::uint64_t n = 0, unused = 0;
  if (KindOf(e, &n) != Kind::kPower || n < 2) return false;
  ObjHandle base = GetChild(e, 0);
  if (KindOf(base, &unused) != Kind::kSum) return false;
  out->exponent = n;
  out->coeff.assign(gens_.size(), 0);
  out->constant = 0;
  auto whole = [](ObjHandle t, std::int64_t* v) {
    ExactNum num;
    std::int32_t small = 0;
    if (!NumFromNode(t, &num) || !num.FitsInt32(&small)) return false;
    *v = small;
    return true;
  };
  for (int i = 0; i < ChildCount(base); ++i) {
    ObjHandle t = GetChild(base, i);
    std::int64_t sign = 1, factor = 1;
    if (TypeOf(t) == kObjNegate && ChildCount(t) == 1) {
      sign = -1;
      t = GetChild(t, 0);
    }
    if (KindOf(t, &unused) == Kind::kNumber) {
      std::int64_t v = 0;
      if (!whole(t, &v)) return false;
      out->constant += sign * v;
      continue;
    }
    if (TypeOf(t) == kObjProduct && ChildCount(t) == 2) {  // a whole number times a generator
      int at = KindOf(GetChild(t, 0), &unused) == Kind::kNumber ? 0 : 1;
      if (!whole(GetChild(t, at), &factor)) return false;
      t = GetChild(t, 1 - at);
    }
    if (KindOf(t, &unused) != Kind::kGenerator) return false;
    int g = GenIndex(t, false, false);
    if (g < 0 || out->coeff[static_cast<std::size_t>(g)] != 0 || factor == 0) return false;
    out->coeff[static_cast<std::size_t>(g)] = sign * factor;
  }
  // A sum of 32-bit numbers stays within 64 bits; every generator must be in the form.
  for (std::int64_t c : out->coeff)
    if (c == 0) return false;
  return true;
}

RationalPoly PolyReader::ToPoly(ObjHandle e) {
  PolyRing& ring = Ring();
  CheckUserAbort();
  std::uint64_t n = 0;
  ExactNum v;
  switch (KindOf(e, &n)) {
    case Kind::kNumber:
      NumFromNode(e, &v);
      return RationalPoly::Constant(ring, v);
    case Kind::kSum: {
      // The operands that are numbers or generators make one linear polynomial at once;
      // the others are added to it.
      std::vector<RationalPoly::LinearTerm> linear;
      std::vector<ObjHandle> others;
      for (int i = 0; i < ChildCount(e); ++i) {
        ObjHandle t = GetChild(e, i);
        std::uint64_t power = 0;
        Kind kind = KindOf(t, &power);
        if (kind == Kind::kNumber) {
          linear.push_back({ExactNum(), -1});
          NumFromNode(t, &linear.back().coeff);
        } else if (kind == Kind::kGenerator) {
          linear.push_back({ExactNum::Integer(1), GenIndex(t, false, false)});
        } else {
          others.push_back(t);
        }
      }
      RationalPoly acc = RationalPoly::Linear(ring, linear);
      for (ObjHandle t : others) acc.Add(ToPoly(t));
      return acc;
    }
    case Kind::kProduct: {
      RationalPoly acc = RationalPoly::Constant(ring, ExactNum::Integer(1));
      for (int i = 0; i < ChildCount(e); ++i) {
        RationalPoly f = ToPoly(GetChild(e, i));
        CheckBound(ProductBound(acc, f));
        acc.Mul(f);
      }
      return acc;
    }
    case Kind::kNegate: {
      RationalPoly p = ToPoly(GetChild(e, 0));
      p.Negate();
      return p;
    }
    case Kind::kParens: return ToPoly(GetChild(e, 0));
    case Kind::kQuotient: {
      RationalPoly p = ToPoly(GetChild(e, 0));
      ObjHandle den = GetChild(e, 1);
      if (ExactValue(den, &v) && !v.IsZero()) {
        p.Scale(ExactNum::Integer(1) / v);
      } else {
        p.Mul(RationalPoly::Generator(ring, GenIndex(den, true, false)));
      }
      return p;
    }
    case Kind::kPower: {
      RationalPoly p = ToPoly(GetChild(e, 0));
      CheckBound(PowerBound(p, n));
      if (!p.Pow(n)) RaiseError(kMsgOutOfMemory);
      return p;
    }
    case Kind::kGenerator: return RationalPoly::Generator(ring, GenIndex(e, false, false));
  }
  return RationalPoly(ring);
}

ObjHandle PolyReader::GeneratorPower(int i, std::uint64_t k) {
  const Gen& g = gens_[static_cast<std::size_t>(i)];
  ObjHandle base = DupObj(g.tree);
  if (!g.inverted && k == 1) return base;
  ExactNum exponent = ExactNum::Integer(BigInt(k));
  return MakePower(base, MakeNumNode(g.inverted ? -exponent : exponent));
}

ObjHandle PolyReader::ToTree(const RationalPoly& p) {
  std::int64_t length = p.Length();
  if (length > kMaxOperands) RaiseError(kMsgTooManyOperands);
  std::vector<UniqueTree> terms;
  terms.reserve(static_cast<std::size_t>(length));
  std::vector<std::uint64_t> exps;
  for (std::int64_t t = 0; t < length; ++t) {
    CheckUserAbort();
    if (!p.TermExponents(t, &exps)) RaiseError(kMsgOutOfMemory);
    ExactNum c = p.TermCoeff(t);
    std::vector<UniqueTree> factors;
    if (!c.Abs().IsOne() || std::all_of(exps.begin(), exps.end(), [](std::uint64_t k) { return k == 0; }))
      factors.emplace_back(MakeNumNode(c.Abs()));
    for (std::size_t i = 0; i < exps.size(); ++i)
      if (exps[i] > 0) factors.emplace_back(GeneratorPower(static_cast<int>(i), exps[i]));
    ObjHandle term = NaryOf(kObjProduct, ReleaseAll(factors));
    terms.emplace_back(c.IsNegative() ? MakeNegate(term) : term);
  }
  return NaryOf(kObjSum, ReleaseAll(terms));
}

}  // namespace calvora
