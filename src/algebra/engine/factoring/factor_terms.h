// A sum seen as a polynomial in its kernels: every term is a number times a product of powers
// of kernels, a kernel being any factor that is not a number (a name, sin x, a sum standing
// as a factor ...). Factoring works on this form: the common factor of the terms, and the
// polynomial algorithms when every exponent is a whole number.
#pragma once
#include <vector>

#include "algebra/engine/numbers/exact_number.h"
#include "core/handle.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

struct KernelTerm {
  ExactNum coef = ExactNum::Integer(1);
  std::vector<ExactNum> exps;  // one per kernel of the sum (0 when it does not occur)
};

class KernelSum {
 public:
  KernelSum() = default;
  ~KernelSum();
  KernelSum(const KernelSum&) = delete;
  KernelSum& operator=(const KernelSum&) = delete;

  // The terms of a sum (or of a single term); the kernels are copies of the sum's.
  void Read(ObjHandle sum);

  const std::vector<ObjHandle>& Kernels() const { return kernels_; }
  std::vector<KernelTerm>& Terms() { return terms_; }
  const std::vector<KernelTerm>& Terms() const { return terms_; }
  // Every coefficient exact.
  bool Exact() const;
  // Exact, and every exponent a whole number of 0 or more.
  bool Polynomial() const;
  // The kernels that occur in some term.
  std::vector<int> UsedKernels() const;
  // Whether some kernel used is a sum, or holds one (a candidate for expanding first).
  bool HasCompoundKernel() const;

  // The tree of coef * product of kernel^exp (a quotient for negative exponents), as the
  // simplifier writes it.
  UniqueTree MonomialTree(const ExactNum& coef, const std::vector<ExactNum>& exps) const;
  ObjHandle SumTree() const;

 private:
  int KernelIndex(ObjHandle base);
  void AddFactor(KernelTerm* term, ObjHandle factor, bool below);
  std::vector<ObjHandle> kernels_;
  std::vector<KernelTerm> terms_;
};

// The common factor of the terms of a sum: the greatest common divisor of the exact
// coefficients (with the sign of the first term) and each kernel to its smallest power.
// False when the terms share no factor but 1; otherwise the factor and the sum divided by
// it (both new trees, simplified).
bool CommonFactor(ObjHandle sum, UniqueTree* common, UniqueTree* rest);

// x^e as the simplifier writes it: x, x^2, sqrt(x), the n-th root, 1/x^2 ...
ObjHandle KernelPower(ObjHandle kernel, const ExactNum& exp);

}  // namespace calvora
