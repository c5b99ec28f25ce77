#include "algebra/engine/factoring/linear_factor.h"

#include <utility>

#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/term.h"
#include "algebra/engine/simplifier/simp.h"
#include "core/constructors.h"
#include "core/equality.h"
#include "core/obj.h"
#include "core/obj_lifetime.h"
#include "core/obj_traits.h"
#include "core/obj_tree.h"
#include "core/user_abort.h"
#include "core/unique_tree.h"

namespace calvora {
namespace {

// The polynomials this cancels in have modest degrees and sizes; larger ones are refused.
constexpr int kMaxDegree = 200;
constexpr std::size_t kMaxTerms = 20000;

using Terms = std::vector<ObjHandle>;

void Free(Terms* terms) {
  for (ObjHandle t : *terms) DisposeObj(t);
  terms->clear();
}

// Every product of a term of a with a term of b (a and b are consumed).
bool MultiplyTerms(Terms* a, Terms* b, Terms* out) {
  bool ok = a->size() * b->size() <= kMaxTerms;
  for (std::size_t i = 0; ok && i < a->size(); ++i)
    for (ObjHandle y : *b) out->push_back(MakeProduct(DupObj((*a)[i]), DupObj(y)));
  Free(a);
  Free(b);
  return ok;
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
      for (ObjHandle t : inner) out->push_back(MakeNegate(t));
      return ok;
    }
    case kObjProduct: {
      Terms acc{MakeOne()};
      for (int i = 0; i < ChildCount(e); ++i) {
        Terms factor, next;
        bool ok = Distribute(GetChild(e, i), &factor);
        ok = MultiplyTerms(&acc, &factor, &next) && ok;
        acc = std::move(next);
        if (!ok) {
          Free(&acc);
          return false;
        }
      }
      out->insert(out->end(), acc.begin(), acc.end());
      return true;
    }
    case kObjPower: {
      if (ChildCount(e) != 2 || !NumFromNode(GetChild(e, 1), &n) || !n.FitsInt32(&k) || k < 1 ||
          k > kMaxDegree)
        break;
      Terms acc{MakeOne()};
      for (int i = 0; i < k; ++i) {
        Terms factor, next;
        bool ok = Distribute(GetChild(e, 0), &factor);
        ok = MultiplyTerms(&acc, &factor, &next) && ok;
        acc = std::move(next);
        if (!ok) {
          Free(&acc);
          return false;
        }
      }
      out->insert(out->end(), acc.begin(), acc.end());
      return true;
    }
    case kObjQuotient: {
      if (ChildCount(e) != 2) break;
      Terms inner;
      bool ok = Distribute(GetChild(e, 0), &inner);
      for (ObjHandle t : inner) out->push_back(MakeQuotient(t, DupObj(GetChild(e, 1))));
      return ok;
    }
    default:
      break;
  }
  out->push_back(DupObj(e));
  return true;
}

// The expression multiplied out and simplified (consumed); like terms cancel, so a zero
// comes out as 0. Too large an expression comes back simplified only.
ObjHandle Expanded(ObjHandle e) {
  Terms terms;
  if (!Distribute(e, &terms)) {
    Free(&terms);
    return SimpExpr(UniqueTree(e)).release();
  }
  DisposeObj(e);
  return SimpExpr(UniqueTree(NaryOf(kObjSum, std::move(terms)))).release();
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
  std::vector<ObjHandle> sums;
  for (ObjHandle& t : terms) {
    t = SimpExpr(UniqueTree(t)).release();
    int degree = 0;
    ObjHandle c;
    if (!ok || !SplitMonomial(t, x, &degree, &c)) {
      ok = false;
      break;
    }
    if (static_cast<int>(sums.size()) <= degree) sums.resize(static_cast<std::size_t>(degree) + 1);
    ObjHandle& slot = sums[static_cast<std::size_t>(degree)];
    slot = slot ? MakeSum(slot, c) : c;
  }
  Free(&terms);
  for (ObjHandle& s : sums) {
    if (!ok) DisposeObj(s);
    else coefs_.push_back(s ? Expanded(s) : MakeZero());
  }
  if (ok && coefs_.empty()) coefs_.push_back(MakeZero());
  return ok;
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
  return Expanded(acc);
}

void CoefPoly::DivideByLinear(ObjHandle a) {
  if (Degree() < 1) {
    Clear();
    coefs_.push_back(MakeZero());
    return;
  }
  // b(n-1) = c(n); b(k-1) = c(k) + a b(k)
  std::vector<ObjHandle> b(static_cast<std::size_t>(Degree()));
  b.back() = DupObj(coefs_.back());
  for (int k = Degree() - 1; k >= 1; --k)
    b[static_cast<std::size_t>(k - 1)] =
        Expanded(MakeSum(DupObj(Coef(k)), MakeProduct(DupObj(a), DupObj(b[static_cast<std::size_t>(k)]))));
  Clear();
  coefs_ = std::move(b);
}

bool IsZeroExpression(ObjHandle expression) {
  ObjHandle e = Expanded(DupObj(expression));
  bool zero = IsZero(e);
  DisposeObj(e);
  return zero;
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
