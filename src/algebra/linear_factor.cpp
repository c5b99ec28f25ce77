#include "algebra/linear_factor.h"

#include <utility>

#include "algebra/expand.h"
#include "algebra/number_form.h"
#include "algebra/simp.h"
#include "algebra/term.h"
#include "core/constructors.h"
#include "core/equality.h"
#include "core/obj.h"
#include "core/obj_lifetime.h"
#include "core/obj_traits.h"
#include "core/obj_tree.h"

namespace calvora {
namespace {

// The polynomials this cancels in have modest degrees; a larger power is refused.
constexpr int kMaxDegree = 200;

ObjHandle Simplified(ObjHandle e) { return SimpExpr(e, true); }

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
  ObjHandle expanded = ExpandExpr(expression, false);
  std::vector<ObjHandle> terms;
  if (TypeOf(expanded) == kObjSum)
    for (int i = 0; i < ChildCount(expanded); ++i) terms.push_back(GetChild(expanded, i));
  else
    terms.push_back(expanded);
  std::vector<ObjHandle> sums;
  bool ok = true;
  for (ObjHandle t : terms) {
    int degree = 0;
    ObjHandle c;
    if (!SplitMonomial(t, x, &degree, &c)) {
      ok = false;
      break;
    }
    if (static_cast<int>(sums.size()) <= degree) sums.resize(static_cast<std::size_t>(degree) + 1);
    ObjHandle& slot = sums[static_cast<std::size_t>(degree)];
    slot = slot ? MakeSum(slot, c) : c;
  }
  DisposeObj(expanded);
  for (ObjHandle& s : sums) {
    if (!ok) DisposeObj(s);
    else coefs_.push_back(s ? Simplified(s) : MakeZero());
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
  return ExpandExpr(acc, true);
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
        ExpandExpr(MakeSum(DupObj(Coef(k)), MakeProduct(DupObj(a), DupObj(b[static_cast<std::size_t>(k)]))), true);
  Clear();
  coefs_ = std::move(b);
}

bool IsZeroExpression(ObjHandle expression) {
  ObjHandle e = ExpandExpr(expression, false);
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
