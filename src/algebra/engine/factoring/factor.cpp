#include "algebra/engine/factoring/factor.h"

#include <algorithm>
#include <complex>
#include <utility>
#include <vector>

#include "algebra/engine/factoring/factor_list.h"
#include "algebra/engine/factoring/factor_questions.h"
#include "algebra/engine/factoring/factor_terms.h"
#include "algebra/engine/multipoly/rational_poly.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/polynomials/numeric_roots.h"
#include "algebra/engine/polynomials/polynomial_factor.h"
#include "algebra/engine/polynomials/polynomial_tree.h"
#include "algebra/engine/simplifier/big_expansion.h"
#include "algebra/engine/simplifier/expand.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/scoped_value.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// Factors of factors are split again at most this deep.
constexpr int kMaxDepth = 12;

UniqueTree Simplified(UniqueTree e) {
  SwitchScope on(AutoSimplifyFlag(), 1);
  return SimpExpr(std::move(e));
}
UniqueTree Simplified(ObjHandle e) { return Simplified(UniqueTree(e)); }

// Whether expanding the tree would multiply out a power big enough to ask about it: factoring
// then leaves the sum as it is rather than asking.
bool HoldsBigPower(ObjHandle e) {
  if (TypeOf(e) == kObjPower) {
    ExactNum n;
    std::int32_t k = 0;
    if (NumFromNode(GetChild(e, 1), &n) && n.FitsInt32(&k) && k > 1 && IsBigPowerExpansion(GetChild(e, 0), k))
      return true;
  }
  if (IsLeaf(e)) return false;
  for (int i = FirstChildIndex(e); i < ChildCount(e); ++i)
    if (IsOperandSlot(e, i) && HoldsBigPower(GetChild(e, i))) return true;
  return false;
}

// The n-th root of a monomial (n = 2: the coefficient must be positive), when it has one.
bool MonomialRoot(const KernelTerm& t, unsigned n, KernelTerm* root) {
  if (n == 2 && t.coef.IsNegative()) return false;
  ExactNum m = t.coef.Abs();
  BigInt top, bottom;
  if (!ExactRoot(m.Num(), n, &top) || !ExactRoot(m.Den(), n, &bottom)) return false;
  root->coef = ExactNum::Rational(t.coef.IsNegative() ? BigInt(-top) : top, bottom);
  root->exps.clear();
  for (const ExactNum& e : t.exps) {
    if (e.Num() % n != 0) return false;
    root->exps.push_back(ExactNum::Integer(e.Num() / n));
  }
  return true;
}

// A whole number as the product of its prime powers, 12 = 2^2 * 3 (the sign outside); null
// for a number with fewer than two prime factors, or no whole number. Trial division stops
// at a bound: what is left past it stays one factor.
ObjHandle PrimePowers(ObjHandle e) {
  constexpr int kTrialBound = 1000000;
  if (TypeOf(e) == kObjNegate && ChildCount(e) == 1) {
    ObjHandle inner = PrimePowers(GetChild(e, 0));
    return inner ? MakeNegate(inner) : kNoObj;
  }
  ExactNum k;
  if (!IsLeaf(e) || !NumFromNode(e, &k) || !k.IsInteger()) return kNoObj;
  BigInt n = k.Abs().Num();
  std::vector<std::pair<BigInt, int>> found;
  for (BigInt p = 2; p <= kTrialBound && p * p <= n; ++p) {
    int m = 0;
    while (n % p == 0) n /= p, ++m;
    if (m) found.emplace_back(p, m);
  }
  if (n > 1) found.emplace_back(n, 1);
  if (found.empty() || (found.size() == 1 && found[0].second == 1)) return kNoObj;
  std::vector<ObjHandle> factors;
  for (const auto& [p, m] : found) {
    ObjHandle base = MakeNumNode(ExactNum::Integer(p));
    factors.push_back(m == 1 ? base : MakePower(base, MakeNumNode(ExactNum::Integer(BigInt(m)))));
  }
  ObjHandle product = factors.size() == 1 ? factors[0] : NaryOf(kObjProduct, std::move(factors));
  return k.Sign() < 0 ? MakeNegate(product) : product;
}

class Factorer {
 public:
  explicit Factorer(const FactorMode& mode) : mode_(mode) {}

  UniqueTree Factor(UniqueTree e) {
    if (IsRelation(e.get())) {
      for (int i = 0; i < 2; ++i) FactorOperand(e.get(), i);
      return e;
    }
    if (ObjHandle primes = mode_.splitFurther ? PrimePowers(e.get()) : kNoObj) return UniqueTree(primes);
    FactorList list;
    Collect(std::move(e), 1, &list);
    return list.Build();
  }

 private:
  // Operand i of the node factored in place.
  void FactorOperand(ObjHandle node, int i) {
    UniqueTree operand(TakeChild(node, i));
    SetChild(node, i, Factor(std::move(operand)).release());
  }

  // The factors of e to the power m into the list (e consumed).
  void Collect(UniqueTree e, int m, FactorList* list) {
    switch (TypeOf(e.get())) {
      case kObjSum:
        list->Add(Sum(std::move(e)), m);
        return;
      case kObjProduct:
      case kObjQuotient:
      case kObjNegate:
      case kObjPower:
      case kObjParens: {
        FactorList inner;
        Gather(std::move(e), 1, &inner);
        list->Add(inner.Build(), m);
        return;
      }
      default:
        list->Add(Operands(std::move(e)), m);
    }
  }

  void Gather(UniqueTree e, int m, FactorList* list) {
    switch (TypeOf(e.get())) {
      case kObjNegate:
        list->Scale(ExactNum::Integer(m % 2 != 0 ? -1 : 1));
        Gather(Unwrap(std::move(e), 0), m, list);
        return;
      case kObjQuotient: {
        UniqueTree top(TakeChild(e.get(), 0)), bottom(TakeChild(e.get(), 1));
        e.reset();
        Gather(std::move(top), m, list);
        Gather(std::move(bottom), -m, list);
        return;
      }
      case kObjProduct:
        for (int i = 0; i < ChildCount(e.get()); ++i) Gather(UniqueTree(TakeChild(e.get(), i)), m, list);
        return;
      case kObjPower: {
        ExactNum k;
        std::int32_t n = 0;
        if (NumFromNode(GetChild(e.get(), 1), &k) && k.FitsInt32(&n) && n > 0 && n <= 100000) {
          Gather(Unwrap(std::move(e), 0), m * n, list);
          return;
        }
        list->Add(Operands(std::move(e)), m);
        return;
      }
      case kObjParens:
        Gather(Unwrap(std::move(e), 0), m, list);
        return;
      case kObjSum:
        list->Add(Sum(std::move(e)), m);
        return;
      default:
        list->Add(Operands(std::move(e)), m);
    }
  }

  // Any other node: its operands factored in place.
  UniqueTree Operands(UniqueTree e) {
    if (IsLeaf(e.get()) || depth_ >= kMaxDepth) return e;
    ScopedValue<int> deeper(depth_, depth_ + 1);
    for (int i = FirstChildIndex(e.get()); i < ChildCount(e.get()); ++i)
      if (IsOperandSlot(e.get(), i) && !IsLeaf(GetChild(e.get(), i))) FactorOperand(e.get(), i);
    return e;
  }

  static UniqueTree Unwrap(UniqueTree node, int i) { return UniqueTree(TakeChild(node.get(), i)); }

  UniqueTree Sum(UniqueTree sum) {
    if (depth_ >= kMaxDepth) return sum;
    ScopedValue<int> deeper(depth_, depth_ + 1);
    FactorList list;
    UniqueTree common, owned;
    if (CommonFactor(sum.get(), &common, &owned)) {
      sum.reset();
      list.Add(std::move(common), 1);
    } else {
      owned = std::move(sum);
    }
    if (!mode_.splitFurther) list.Add(std::move(owned), 1);
    else if (TypeOf(owned.get()) != kObjSum) Collect(std::move(owned), 1, &list);
    else SplitPolynomial(std::move(owned), &list);
    return list.Build();
  }

  // A sum without common factor, split as far as it goes (rest consumed).
  void SplitPolynomial(UniqueTree owned, FactorList* list) {
    ObjHandle rest = owned.get();
    KernelSum ks;
    ks.Read(rest);
    if (!ks.Polynomial() || ks.HasCompoundKernel()) {
      if (!TryExpanded(rest, list)) list->Add(std::move(owned), 1);
      return;
    }
    std::vector<int> used = ks.UsedKernels();
    bool done = false;
    if (used.size() == 1) done = OneKernel(ks, used[0], list);
    else if (used.size() == 2 && Homogeneous(ks, used)) done = TwoKernels(ks, used, list);
    if (!done && ks.Terms().size() == 2) done = TwoTerms(ks, list);
    if (!done && used.size() >= 2) done = Grouping(ks, used, list);
    if (!done && used.size() >= 2) done = Multivariate(ks, list);
    if (!done) list->Add(std::move(owned), 1);
  }

  // A sum that becomes a polynomial in plain kernels once expanded is factored in that form
  // (rest stays the caller's).
  bool TryExpanded(ObjHandle rest, FactorList* list) {
    if (HoldsBigPower(rest)) return false;
    UniqueTree expanded = ExpandCopy(rest);
    KernelSum ke;
    ke.Read(expanded.get());
    if (TypeOf(expanded.get()) != kObjSum || IsEqual(expanded.get(), rest) || !ke.Polynomial() ||
        ke.HasCompoundKernel())
      return false;
    UniqueTree factored = Sum(std::move(expanded));
    // Expanding only multiplied it out: the sum stays as it was written.
    if (TypeOf(factored.get()) == kObjSum) return false;
    list->Add(std::move(factored), 1);
    return true;
  }

  bool OneKernel(const KernelSum& ks, int k, FactorList* list) {
    std::vector<ExactNum> c;
    for (const KernelTerm& t : ks.Terms()) {
      std::size_t d = t.exps[static_cast<std::size_t>(k)].Num().convert_to<std::size_t>();
      if (c.size() <= d) c.resize(d + 1, ExactNum::Integer(0));
      c[d] = c[d] + t.coef;
    }
    QFactorization f = FactorOverRationals(QPoly(std::move(c)));
    ObjHandle var = ks.Kernels()[static_cast<std::size_t>(k)];
    const bool numeric = CompleteNumerically(f, var);
    if (f.factors.size() == 1 && f.factors[0].multiplicity == 1 && !RealSplittable(f.factors[0].factor, var) &&
        !numeric)
      return false;
    list->Scale(f.unit);
    for (const PowerFactor& p : f.factors) {
      if (numeric && p.factor.Degree() >= 3 && AddNumericFactors(p, var, list)) continue;
      AddPolyFactor(p, var, list);
    }
    return true;
  }

  // Whether a factor of degree 3 or more, which no exact method splits but which always has
  // real factors, is to be completed with approximate roots: asked once for the whole
  // factoring (the answer recorded with the step), and only in the asking mode.
  bool CompleteNumerically(const QFactorization& f, ObjHandle var) {
    if (!mode_.askCompletion) return false;
    const PowerFactor* open = nullptr;
    for (const PowerFactor& p : f.factors)
      if (p.factor.Degree() >= 3) open = open ? open : &p;
    if (!open) return false;
    if (!askedCompletion_) {
      UniqueTree shown(QPolyToTree(open->factor, var));
      numericCompletion_ = ConfirmBigExpansion(shown.get(), &gCompletionRemembered, true) == kBigExpansionNumeric;
      askedCompletion_ = true;
    }
    return numericCompletion_;
  }

  // The factor as its leading coefficient times (x - r) for each real root r and
  // x^2 - 2 Re(z) x + |z|^2 for each complex pair z, z*; false when the roots are not found.
  static bool AddNumericFactors(const PowerFactor& p, ObjHandle var, FactorList* list) {
    std::vector<double> c;
    for (const ExactNum& e : p.factor.Coeffs()) c.push_back(e.ToDouble());
    std::vector<std::complex<double>> roots = NumericRoots(c);
    if (roots.empty()) return false;
    for (int i = 0; i < p.multiplicity; ++i) list->Scale(p.factor.Lead());
    for (const std::complex<double>& r : roots) {
      ObjHandle factor;
      if (r.imag() == 0) {
        factor = MakeSum(DupObj(var), MakeReal(-r.real()));
      } else {
        ObjHandle linear = MakeProduct(MakeReal(-2 * r.real()), DupObj(var));
        factor = NaryOf(kObjSum, {MakePower(DupObj(var), MakeTwo()), linear, MakeReal(std::norm(r))});
      }
      list->Add(Simplified(factor), p.multiplicity);
    }
    return true;
  }

  void AddPolyFactor(const PowerFactor& p, ObjHandle var, FactorList* list) {
    if (RealSplittable(p.factor, var) && WantReals(p.factor, var)) {
      // a x^2 + b x + c = a (x - r1) (x - r2), r = (-b -+ s sqrt(d)) / (2 a)
      const ExactNum a = p.factor.Coeff(2), b = p.factor.Coeff(1), c = p.factor.Coeff(0);
      BigInt s, d;
      ExtractRootFactor((b * b - ExactNum::Integer(4) * a * c).Num(), 2, &s, &d);
      list->Scale(a);
      for (int sign : {-1, 1}) {
        ObjHandle root = MakeProduct(MakeNumNode(ExactNum::Integer(sign * s)), MakeSqrt(MakeNumNode(ExactNum::Integer(d))));
        ObjHandle shift = MakeQuotient(MakeSum(MakeNumNode(b), root), MakeNumNode(ExactNum::Integer(2) * a));
        list->Add(Simplified(MakeSum(DupObj(var), shift)), p.multiplicity);
      }
      return;
    }
    list->Add(UniqueTree(QPolyToTree(p.factor, var)), p.multiplicity);
  }

  // A quadratic with two real roots that are not rational.
  bool RealSplittable(const QPoly& q, ObjHandle) const {
    if (q.Degree() != 2 || (!mode_.overReals && !mode_.askOverReals)) return false;
    ExactNum disc = q.Coeff(1) * q.Coeff(1) - ExactNum::Integer(4) * q.Coeff(2) * q.Coeff(0);
    BigInt root;
    return disc.Sign() > 0 && disc.IsInteger() && !ExactRoot(disc.Num(), 2, &root);
  }

  bool WantReals(const QPoly& q, ObjHandle var) {
    if (mode_.overReals) return true;
    if (!asked_) {
      ObjHandle shown = QPolyToTree(q, var);
      splitReals_ = SplitOverRealsAnswer(shown);
      DisposeObj(shown);
      asked_ = true;
    }
    return splitReals_;
  }

  static bool Homogeneous(const KernelSum& ks, const std::vector<int>& used) {
    ExactNum degree;
    bool first = true;
    for (const KernelTerm& t : ks.Terms()) {
      ExactNum d = t.exps[static_cast<std::size_t>(used[0])] + t.exps[static_cast<std::size_t>(used[1])];
      if (!first && !SameValue(d, degree)) return false;
      degree = d;
      first = false;
    }
    return true;
  }

  // p(x, y) homogeneous of degree n: p = y^n q(x / y), q factored, each factor of degree d
  // made homogeneous again with y^d.
  bool TwoKernels(const KernelSum& ks, const std::vector<int>& used, FactorList* list) {
    std::size_t x = static_cast<std::size_t>(used[0]), y = static_cast<std::size_t>(used[1]);
    std::vector<ExactNum> c;
    int n = 0;
    for (const KernelTerm& t : ks.Terms()) {
      std::size_t d = t.exps[x].Num().convert_to<std::size_t>();
      n = static_cast<int>(d + t.exps[y].Num().convert_to<std::size_t>());
      if (c.size() <= d) c.resize(d + 1, ExactNum::Integer(0));
      c[d] = c[d] + t.coef;
    }
    QFactorization f = FactorOverRationals(QPoly(std::move(c)));
    if (f.factors.size() == 1 && f.factors[0].multiplicity == 1) return false;
    list->Scale(f.unit);
    int left = n;
    for (const PowerFactor& p : f.factors) {
      int d = p.factor.Degree();
      left -= d * p.multiplicity;
      std::vector<UniqueTree> terms;
      for (int k = d; k >= 0; --k) {
        if (p.factor.Coeff(k).IsZero()) continue;
        std::vector<ExactNum> e(ks.Kernels().size(), ExactNum::Integer(0));
        e[x] = ExactNum::Integer(k);
        e[y] = ExactNum::Integer(d - k);
        terms.push_back(ks.MonomialTree(p.factor.Coeff(k), e));
      }
      list->Add(Simplified(NaryOf(kObjSum, ReleaseAll(terms))), p.multiplicity);
    }
    if (left > 0) list->Add(UniqueTree(DupObj(ks.Kernels()[y])), left);
    return true;
  }

  // a^2 - b^2 = (a - b)(a + b); a^3 + b^3 = (a + b)(a^2 - a b + b^2), the pieces factored
  // again.
  bool TwoTerms(const KernelSum& ks, FactorList* list) {
    const KernelTerm& t0 = ks.Terms()[0];
    const KernelTerm& t1 = ks.Terms()[1];
    KernelTerm a, b;
    if (t0.coef.Sign() != t1.coef.Sign()) {
      KernelTerm pos = t0.coef.Sign() > 0 ? t0 : t1;
      KernelTerm neg = t0.coef.Sign() > 0 ? t1 : t0;
      neg.coef = -neg.coef;
      if (MonomialRoot(pos, 2, &a) && MonomialRoot(neg, 2, &b)) {
        UniqueTree at(ks.MonomialTree(a.coef, a.exps)), bt(ks.MonomialTree(b.coef, b.exps));
        Collect(Simplified(MakeDifference(DupObj(at.get()), DupObj(bt.get()))), 1, list);
        Collect(Simplified(MakeSum(at.release(), bt.release())), 1, list);
        return true;
      }
    }
    if (MonomialRoot(t0, 3, &a) && MonomialRoot(t1, 3, &b)) {
      UniqueTree at(ks.MonomialTree(a.coef, a.exps)), bt(ks.MonomialTree(b.coef, b.exps));
      UniqueTree square(MakeSum(MakePower(DupObj(at.get()), MakeTwo()),
                                MakeNegate(MakeProduct(DupObj(at.get()), DupObj(bt.get())))));
      square.reset(MakeSum(square.release(), MakePower(DupObj(bt.get()), MakeTwo())));
      Collect(Simplified(MakeSum(at.release(), bt.release())), 1, list);
      list->Add(Simplified(std::move(square)), 1);
      return true;
    }
    return false;
  }

  // The complete factorisation over the rationals in several kernels, through FLINT, for
  // what the forms above do not split.
  bool Multivariate(const KernelSum& ks, FactorList* list) {
    std::size_t n = ks.Kernels().size();
    PolyRing ring(static_cast<int>(n));
    RationalPoly p(ring);
    for (const KernelTerm& t : ks.Terms()) {
      RationalPoly term = RationalPoly::Constant(ring, t.coef);
      for (std::size_t k = 0; k < n; ++k) {
        if (t.exps[k].IsZero()) continue;
        RationalPoly g = RationalPoly::Generator(ring, static_cast<int>(k));
        if (!g.Pow(t.exps[k].Num().convert_to<std::uint64_t>())) return false;
        term.Mul(g);
      }
      p.Add(term);
    }
    PolyFactors f;
    if (!FactorPoly(p, &f)) return false;
    std::uint64_t count = 0;
    for (std::uint64_t m : f.powers) count += m;
    if (count < 2) return false;
    list->Scale(f.constant);
    std::vector<std::uint64_t> exps;
    for (std::size_t i = 0; i < f.factors.size(); ++i) {
      std::vector<UniqueTree> terms;
      for (std::int64_t t = 0; t < f.factors[i].Length(); ++t) {
        if (!f.factors[i].TermExponents(t, &exps)) return false;
        std::vector<ExactNum> e;
        for (std::uint64_t k : exps) e.push_back(ExactNum::Integer(BigInt(k)));
        terms.emplace_back(ks.MonomialTree(f.factors[i].TermCoeff(t), e));
      }
      list->Add(Simplified(NaryOf(kObjSum, ReleaseAll(terms))), static_cast<int>(f.powers[i]));
    }
    return true;
  }

  // Grouping: the terms gathered by the powers of one kernel, x^2 (y + 1) - (y + 1); a factor
  // that every group's coefficient has is taken out, (y + 1)(x^2 - 1), and the rest is
  // factored again.
  bool Grouping(const KernelSum& ks, const std::vector<int>& used, FactorList* list) {
    for (int k : used) {
      std::vector<int> powers;
      std::vector<UniqueTree> owned = GroupCoefficients(ks, static_cast<std::size_t>(k), &powers);
      std::vector<ObjHandle> coefficients;
      for (const UniqueTree& c : owned) coefficients.push_back(c.get());
      if (coefficients.size() >= 2 &&
          TakeOutShared(ks, static_cast<std::size_t>(k), powers, coefficients, list))
        return true;
    }
    return false;
  }

  // The coefficient of each power of kernel k that occurs, factored (new trees, one for each
  // of the powers).
  std::vector<UniqueTree> GroupCoefficients(const KernelSum& ks, std::size_t k, std::vector<int>* powers) {
    for (const KernelTerm& t : ks.Terms()) {
      int e = t.exps[k].Num().convert_to<int>();
      if (std::find(powers->begin(), powers->end(), e) == powers->end()) powers->push_back(e);
    }
    std::vector<UniqueTree> out;
    for (int e : *powers) {
      std::vector<UniqueTree> terms;
      for (const KernelTerm& t : ks.Terms()) {
        if (t.exps[k].Num() != e) continue;
        std::vector<ExactNum> rest = t.exps;
        rest[k] = ExactNum::Integer(0);
        terms.push_back(ks.MonomialTree(t.coef, rest));
      }
      out.push_back(Factor(Simplified(NaryOf(kObjSum, ReleaseAll(terms)))));
    }
    return out;
  }

  static bool HasFactor(ObjHandle f, ObjHandle g) {
    if (IsEqual(f, g)) return true;
    switch (TypeOf(f)) {
      case kObjNegate:
        return HasFactor(GetChild(f, 0), g);
      case kObjPower:
        return IsEqual(GetChild(f, 0), g);
      case kObjProduct:
        for (int i = 0; i < ChildCount(f); ++i)
          if (HasFactor(GetChild(f, i), g)) return true;
        return false;
      default:
        return false;
    }
  }

  // The candidates: the sums among the first coefficient's factors.
  static void Candidates(ObjHandle f, std::vector<ObjHandle>* out) {
    switch (TypeOf(f)) {
      case kObjNegate:
        return Candidates(GetChild(f, 0), out);
      case kObjPower:
        return Candidates(GetChild(f, 0), out);
      case kObjProduct:
        for (int i = 0; i < ChildCount(f); ++i) Candidates(GetChild(f, i), out);
        return;
      case kObjSum:
        out->push_back(f);
        return;
      default:
        return;
    }
  }

  bool TakeOutShared(const KernelSum& ks, std::size_t k, const std::vector<int>& powers,
                     const std::vector<ObjHandle>& coefficients, FactorList* list) {
    std::vector<ObjHandle> candidates;
    Candidates(coefficients[0], &candidates);
    for (ObjHandle g : candidates) {
      bool shared = true;
      for (ObjHandle c : coefficients) shared = shared && HasFactor(c, g);
      if (!shared) continue;
      std::vector<UniqueTree> terms;
      for (std::size_t i = 0; i < coefficients.size(); ++i) {
        FactorList q;
        q.Add(UniqueTree(DupObj(coefficients[i])), 1);
        q.Add(UniqueTree(DupObj(g)), -1);
        std::vector<ExactNum> e(ks.Kernels().size(), ExactNum::Integer(0));
        e[k] = ExactNum::Integer(powers[i]);
        q.Add(ks.MonomialTree(ExactNum::Integer(1), e), 1);
        terms.emplace_back(q.Build());
      }
      list->Add(UniqueTree(DupObj(g)), 1);
      Collect(Simplified(NaryOf(kObjSum, ReleaseAll(terms))), 1, list);
      return true;
    }
    return false;
  }

  FactorMode mode_;
  int depth_ = 0;
  bool asked_ = false;
  bool splitReals_ = false;
  bool askedCompletion_ = false;
  bool numericCompletion_ = false;
  // The remembered answer of the completion question ("don't ask again"): kept for the run.
  static inline std::uint8_t gCompletionRemembered = 0;
};

}  // namespace

UniqueTree FactorExpr(UniqueTree expression, const FactorMode& mode) {
  if (!expression) return expression;
  Factorer f(mode);
  return f.Factor(std::move(expression));
}

ObjHandle FactorManip(ObjHandle part) {
  FactorMode mode;
  mode.askOverReals = true;
  mode.askCompletion = true;
  return FactorExpr(UniqueTree(part), mode).release();
}

ObjHandle FactorNiceManip(ObjHandle part) {
  FactorMode mode;
  mode.splitFurther = false;
  return FactorExpr(UniqueTree(part), mode).release();
}

ObjHandle FactorOverRealsManip(ObjHandle part) {
  FactorMode mode;
  mode.overReals = true;
  return FactorExpr(UniqueTree(part), mode).release();
}

}  // namespace calvora
