#include "algebra/engine/factoring/linear_factor.h"

#include <utility>

#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/term.h"
#include "algebra/engine/simplifier/simp.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/user_abort.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// The polynomials this cancels in have modest degrees and sizes; larger ones are refused.
constexpr int kMaxDegree = 200;
constexpr std::size_t kMaxTerms = 20000;

using Terms = std::vector<UniqueTree>;

bool Distribute(ObjHandle e, Terms* out);

// Every product of a term of a with a term of b; false when there would be too many.
bool MultiplyTerms(const Terms& a, const Terms& b, Terms* out) {
  if (a.size() * b.size() > kMaxTerms) return false;
  for (const UniqueTree& x : a)
    for (const UniqueTree& y : b) out->emplace_back(MakeProduct(DupObj(x.get()), DupObj(y.get())));
  return true;
}

// The product of the factors (each distributed first) multiplied out into terms.
bool DistributeProduct(const std::vector<ObjHandle>& factors, Terms* out) {
  Terms acc;
  acc.emplace_back(MakeOne());
  for (ObjHandle f : factors) {
    Terms factor, next;
    bool ok = Distribute(f, &factor);
    if (!MultiplyTerms(acc, factor, &next) || !ok) return false;
    acc = std::move(next);
  }
  for (UniqueTree& t : acc) out->push_back(std::move(t));
  return true;
}

// The expression multiplied out into terms (new trees) by distributing products, natural
// powers and negations over sums; anything else is one term. False when it grows too large.
bool Distribute(ObjHandle e, Terms* out) {
  CheckUserAbort();
  ExactNum n;
  std::int32_t k = 0;
  switch (TypeOf(e)) {
    case kObjSum:
      for (int i = 0; i < ChildCount(e); ++i)
        if (!Distribute(GetChild(e, i), out) || out->size() > kMaxTerms) return false;
      return true;
    case kObjNegate: {
      if (ChildCount(e) != 1) break;
      Terms inner;
      bool ok = Distribute(GetChild(e, 0), &inner);
      for (UniqueTree& t : inner) out->emplace_back(MakeNegate(t.release()));
      return ok;
    }
    case kObjProduct: {
      std::vector<ObjHandle> factors;
      for (int i = 0; i < ChildCount(e); ++i) factors.push_back(GetChild(e, i));
      return DistributeProduct(factors, out);
    }
    case kObjPower: {
      if (ChildCount(e) != 2 || !NumFromNode(GetChild(e, 1), &n) || !n.FitsInt32(&k) || k < 1 ||
          k > kMaxDegree)
        break;
      return DistributeProduct(std::vector<ObjHandle>(static_cast<std::size_t>(k), GetChild(e, 0)), out);
    }
    case kObjQuotient: {
      if (ChildCount(e) != 2) break;
      Terms inner;
      bool ok = Distribute(GetChild(e, 0), &inner);
      for (UniqueTree& t : inner) out->emplace_back(MakeQuotient(t.release(), DupObj(GetChild(e, 1))));
      return ok;
    }
    default:
      break;
  }
  out->emplace_back(DupObj(e));
  return true;
}

// The expression multiplied out and simplified; like terms cancel, so a zero comes out as
// 0. Too large an expression comes back simplified only.
UniqueTree Expanded(UniqueTree e) {
  Terms terms;
  if (!Distribute(e.get(), &terms)) return SimpExpr(std::move(e));
  e.reset();
  return SimpExpr(UniqueTree(NaryOf(kObjSum, ReleaseAll(terms))));
}

// coef * the factors (copies), a new tree.
ObjHandle TermCoefficient(const TermParts& parts, const std::vector<ObjHandle>& num) {
  ObjHandle c = MakeNumNode(parts.coef);
  for (ObjHandle f : num) c = MakeProduct(c, DupObj(f));
  for (ObjHandle f : parts.den) c = MakeQuotient(c, DupObj(f));
  return c;
}

// The degree in x of one term and its coefficient; false when the term is no monomial in x.
bool SplitMonomial(ObjHandle term, ObjHandle x, int* degree, ObjHandle* coef) {
  TermParts parts = SplitTerm(term);
  for (ObjHandle f : parts.den)
    if (ContainsNode(f, x)) return false;
  std::vector<ObjHandle> others;
  *degree = 0;
  for (ObjHandle f : parts.num) {
    if (!ContainsNode(f, x)) {
      others.push_back(f);
      continue;
    }
    FactorParts fp = SplitFactor(f);
    std::int32_t k = 0;
    if (fp.symExp || !IsEqual(fp.base, x) || !fp.numExp.FitsInt32(&k) || k < 0) return false;
    *degree += k;
    if (*degree > kMaxDegree) return false;
  }
  *coef = TermCoefficient(parts, others);
  return true;
}

}  // namespace

CoefPoly::~CoefPoly() { Clear(); }

CoefPoly::CoefPoly(CoefPoly&& other) noexcept : coefs_(std::move(other.coefs_)) { other.coefs_.clear(); }

CoefPoly& CoefPoly::operator=(CoefPoly&& other) noexcept {
  if (this != &other) {
    Clear();
    coefs_ = std::move(other.coefs_);
    other.coefs_.clear();
  }
  return *this;
}

void CoefPoly::Clear() {
  for (ObjHandle c : coefs_) DisposeObj(c);
  coefs_.clear();
}

bool CoefPoly::FromExpression(ObjHandle expression, ObjHandle x) {
  Clear();
  Terms terms;
  bool ok = Distribute(expression, &terms);
  std::vector<UniqueTree> sums;
  for (UniqueTree& t : terms) {
    t = SimpExpr(std::move(t));
    int degree = 0;
    ObjHandle c;
    if (!ok || !SplitMonomial(t.get(), x, &degree, &c)) {
      ok = false;
      break;
    }
    if (static_cast<int>(sums.size()) <= degree) sums.resize(static_cast<std::size_t>(degree) + 1);
    UniqueTree& slot = sums[static_cast<std::size_t>(degree)];
    slot.reset(slot ? MakeSum(slot.release(), c) : c);
  }
  terms.clear();
  if (!ok) return false;
  for (UniqueTree& sum : sums) coefs_.push_back(sum ? Expanded(std::move(sum)).release() : MakeZero());
  if (coefs_.empty()) coefs_.push_back(MakeZero());
  return true;
}

bool CoefPoly::IsZeroPoly() const {
  for (ObjHandle c : coefs_)
    if (!IsZeroExpression(c)) return false;
  return true;
}

ObjHandle CoefPoly::ValueAt(ObjHandle a) const {
  // Horner: (((cn) a + cn-1) a + ...) + c0
  ObjHandle acc = DupObj(coefs_.back());
  for (int k = Degree() - 1; k >= 0; --k) acc = MakeSum(MakeProduct(acc, DupObj(a)), DupObj(Coef(k)));
  return Expanded(UniqueTree(acc)).release();
}

void CoefPoly::DivideByLinear(ObjHandle a) {
  if (Degree() < 1) {
    Clear();
    coefs_.push_back(MakeZero());
    return;
  }
  // b(n-1) = c(n); b(k-1) = c(k) + a b(k)
  std::vector<UniqueTree> b(static_cast<std::size_t>(Degree()));
  b.back().reset(DupObj(coefs_.back()));
  for (int k = Degree() - 1; k >= 1; --k)
    b[static_cast<std::size_t>(k - 1)] = Expanded(UniqueTree(
        MakeSum(DupObj(Coef(k)), MakeProduct(DupObj(a), DupObj(b[static_cast<std::size_t>(k)].get())))));
  Clear();
  coefs_ = ReleaseAll(b);
}

bool IsZeroExpression(ObjHandle expression) {
  return IsZero(Expanded(UniqueTree(DupObj(expression))).get());
}

bool ContainsNode(ObjHandle tree, ObjHandle x) {
  if (!tree) return false;
  if (IsEqual(tree, x)) return true;
  if (IsLeaf(tree)) return false;
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i)
    if (IsOperandSlot(tree, i) && ContainsNode(GetChild(tree, i), x)) return true;
  return false;
}

}  // namespace calvora
