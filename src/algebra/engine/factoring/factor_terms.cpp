#include "algebra/engine/factoring/factor_terms.h"

#include <algorithm>

#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/term.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

ExactNum Zero() { return ExactNum::Integer(0); }

ObjHandle Simplified(ObjHandle e) {
  SwitchScope on(AutoSimplifyFlag(), 1);
  return SimpExpr(UniqueTree(e)).release();
}

bool HoldsSum(ObjHandle e) {
  if (TypeOf(e) == kObjSum) return true;
  if (IsLeaf(e)) return false;
  for (int i = FirstChildIndex(e); i < ChildCount(e); ++i)
    if (IsOperandSlot(e, i) && HoldsSum(GetChild(e, i))) return true;
  return false;
}

}  // namespace

KernelSum::~KernelSum() {
  for (ObjHandle k : kernels_) DisposeObj(k);
}

int KernelSum::KernelIndex(ObjHandle base) {
  for (std::size_t i = 0; i < kernels_.size(); ++i)
    if (IsEqual(kernels_[i], base)) return static_cast<int>(i);
  kernels_.push_back(DupObj(base));
  for (KernelTerm& t : terms_) t.exps.push_back(Zero());
  return static_cast<int>(kernels_.size()) - 1;
}

void KernelSum::AddFactor(KernelTerm* term, ObjHandle factor, bool below) {
  FactorParts f = SplitFactor(factor);
  ObjHandle base = f.symExp ? factor : f.base;
  ExactNum exp = f.symExp ? ExactNum::Integer(1) : f.numExp;
  int k = KernelIndex(base);
  term->exps.resize(kernels_.size(), Zero());
  ExactNum& e = term->exps[static_cast<std::size_t>(k)];
  e = below ? e - exp : e + exp;
}

void KernelSum::Read(ObjHandle sum) {
  int n = TypeOf(sum) == kObjSum ? ChildCount(sum) : 1;
  for (int i = 0; i < n; ++i) {
    ObjHandle t = TypeOf(sum) == kObjSum ? GetChild(sum, i) : sum;
    TermParts parts = SplitTerm(t);
    KernelTerm term;
    term.coef = parts.coef;
    term.exps.assign(kernels_.size(), Zero());
    terms_.push_back(term);
    KernelTerm* at = &terms_.back();
    for (ObjHandle f : parts.num) AddFactor(at, f, false);
    for (ObjHandle f : parts.den) AddFactor(at, f, true);
  }
  for (KernelTerm& t : terms_) t.exps.resize(kernels_.size(), Zero());
}

bool KernelSum::Exact() const {
  for (const KernelTerm& t : terms_)
    if (!t.coef.IsExact()) return false;
  return true;
}

bool KernelSum::Polynomial() const {
  if (!Exact()) return false;
  for (const KernelTerm& t : terms_)
    for (const ExactNum& e : t.exps)
      if (!e.IsInteger() || e.IsNegative() || e.Num() > 1000) return false;
  return true;
}

std::vector<int> KernelSum::UsedKernels() const {
  std::vector<int> used;
  for (std::size_t k = 0; k < kernels_.size(); ++k) {
    bool any = false;
    for (const KernelTerm& t : terms_) any = any || !t.exps[k].IsZero();
    if (any) used.push_back(static_cast<int>(k));
  }
  return used;
}

bool KernelSum::HasCompoundKernel() const {
  for (int k : UsedKernels())
    if (HoldsSum(kernels_[static_cast<std::size_t>(k)])) return true;
  return false;
}

ObjHandle KernelPower(ObjHandle kernel, const ExactNum& exp) {
  ExactNum m = exp.Abs();
  ObjHandle p;
  if (m.IsOne()) p = DupObj(kernel);
  else if (m.Num() == 1 && m.Den() == 2) p = MakeSqrt(DupObj(kernel));
  else if (m.Num() == 1) p = MakeRoot(DupObj(kernel), MakeNumNode(ExactNum::Integer(m.Den())));
  else p = MakePower(DupObj(kernel), MakeNumNode(m));
  return exp.IsNegative() ? MakeQuotient(MakeOne(), p) : p;
}

UniqueTree KernelSum::MonomialTree(const ExactNum& coef, const std::vector<ExactNum>& exps) const {
  std::vector<ObjHandle> top, bottom;
  if (!coef.IsOne()) top.push_back(MakeNumNode(coef));
  for (std::size_t k = 0; k < kernels_.size() && k < exps.size(); ++k) {
    if (exps[k].IsZero()) continue;
    (exps[k].IsNegative() ? bottom : top).push_back(KernelPower(kernels_[k], exps[k].Abs()));
  }
  ObjHandle t = NaryOf(kObjProduct, std::move(top));
  if (!bottom.empty()) t = MakeQuotient(t, NaryOf(kObjProduct, std::move(bottom)));
  return UniqueTree(Simplified(t));
}

ObjHandle KernelSum::SumTree() const {
  if (terms_.empty()) return MakeZero();
  std::vector<UniqueTree> terms;
  for (const KernelTerm& t : terms_) terms.emplace_back(MonomialTree(t.coef, t.exps));
  return Simplified(NaryOf(kObjSum, ReleaseAll(terms)));
}

bool CommonFactor(ObjHandle sum, UniqueTree* common, UniqueTree* rest) {
  if (TypeOf(sum) != kObjSum || ChildCount(sum) < 2) return false;
  KernelSum ks;
  ks.Read(sum);
  std::vector<KernelTerm>& terms = ks.Terms();
  ExactNum c = ExactNum::Integer(1);
  if (ks.Exact()) {
    BigInt num = 0, den = 1;
    for (const KernelTerm& t : terms) {
      num = boost::multiprecision::gcd(num, boost::multiprecision::abs(t.coef.Num()));
      den = boost::multiprecision::lcm(den, t.coef.Den());
    }
    if (num != 0) c = ExactNum::Rational(num, den);
    if (terms[0].coef.IsNegative()) c = -c;
  }
  std::vector<ExactNum> mins(ks.Kernels().size(), Zero());
  for (std::size_t k = 0; k < mins.size(); ++k) {
    mins[k] = terms[0].exps[k];
    for (const KernelTerm& t : terms)
      if (CompareValues(t.exps[k], mins[k]) < 0) mins[k] = t.exps[k];
    // 1/x is common only when it stands below in every term.
    if (mins[k].IsNegative() &&
        std::any_of(terms.begin(), terms.end(), [&](const KernelTerm& t) { return !t.exps[k].IsNegative(); }))
      mins[k] = Zero();
  }
  bool any = !c.IsOne();
  for (const ExactNum& m : mins) any = any || !m.IsZero();
  if (!any) return false;
  std::vector<UniqueTree> quotient;
  for (const KernelTerm& t : terms) {
    std::vector<ExactNum> e = t.exps;
    for (std::size_t k = 0; k < e.size(); ++k) e[k] = e[k] - mins[k];
    quotient.emplace_back(ks.MonomialTree(t.coef / c, e));
  }
  *common = ks.MonomialTree(c, mins);
  rest->reset(Simplified(NaryOf(kObjSum, ReleaseAll(quotient))));
  return true;
}

}  // namespace calvora
