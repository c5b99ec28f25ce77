// Expressions read as polynomials in their generators, and polynomials written back as trees.
// A generator is a subterm that is no polynomial in anything smaller: a name, a function
// call, a real number, a root, a power with a symbolic exponent, or the reciprocal of a
// denominator that is not a number. Equal subterms are one generator.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "algebra/engine/multipoly/rational_poly.h"
#include "core/handle.h"

namespace calvora {

// More result terms than an expression node can hold, or an estimate past this many,
// stops with a message instead of exhausting memory.
inline constexpr std::uint64_t kMaxEstimatedTerms = 20'000'000;

class PolyReader {
 public:
  // Whether a power of a sum to the exponent may be multiplied out (a power that may not
  // becomes a generator). Called once per such power while generators are collected.
  using PowerGate = std::function<bool(ObjHandle power, std::uint64_t exponent)>;

  explicit PolyReader(PowerGate gate = {});
  ~PolyReader();
  PolyReader(const PolyReader&) = delete;
  PolyReader& operator=(const PolyReader&) = delete;

  // Collects the generators of an expression (borrowed; it must outlive the reader). False
  // when the expression has a factor that does not commute (a matrix): it is no polynomial.
  bool Collect(ObjHandle e);
  // Puts the generators collected so far in the order `less` gives and has the ring keep its
  // terms in `order` over them; before the ring is made (false after, nothing changed).
  bool OrderGenerators(const std::function<bool(ObjHandle, ObjHandle)>& less, TermOrder order);
  // The ring over every generator collected so far (made on first use; collect no more).
  PolyRing& Ring();
  int GeneratorCount() const { return static_cast<int>(gens_.size()); }
  // Whether every generator is a variable of the plain kind (a name or a reference).
  bool AllGeneratorsAreSymbols() const;
  // Generator i (borrowed).
  ObjHandle GeneratorTree(int i) const { return gens_[static_cast<std::size_t>(i)].tree; }

  // A power of a linear form in the generators, (c1 g1 + ... + cm gm + c0)^n, with whole
  // coefficients of 32 bits: coeff[i] is the coefficient of generator i, constant is c0.
  struct LinearPower {
    std::vector<std::int64_t> coeff;
    std::int64_t constant = 0;
    std::uint64_t exponent = 0;
  };
  // True, with the form, when the collected expression e is such a power that may be
  // multiplied out, each operand of its sum a whole number or a whole multiple (possibly
  // negated) of a generator that no other operand has, and its generators every one collected.
  bool AsLinearPower(ObjHandle e, LinearPower* out);

  // The polynomial of a collected expression. Raises the too-many-terms or out-of-memory
  // message when a product or power would pass the limits.
  RationalPoly ToPoly(ObjHandle e);
  // The tree of the polynomial (new, not simplified): a sum of terms coefficient * product of
  // generator powers.
  ObjHandle ToTree(const RationalPoly& p);
  // The tree of generator i to the power k (new).
  ObjHandle GeneratorPower(int i, std::uint64_t k);

 private:
  struct Gen {
    ObjHandle tree;  // borrowed from the expressions read
    bool inverted;   // stands for 1 / tree
  };
  enum class Kind { kNumber, kSum, kProduct, kNegate, kParens, kQuotient, kPower, kGenerator };
  Kind KindOf(ObjHandle e, std::uint64_t* exponent);
  int GenIndex(ObjHandle tree, bool inverted, bool add);
  bool Walk(ObjHandle e);

  PowerGate gate_;
  std::vector<Gen> gens_;
  std::vector<ObjHandle> gatedPowers_;  // powers the gate refused (borrowed)
  TermOrder order_ = TermOrder::kDegreeRevLex;
  std::unique_ptr<PolyRing> ring_;
};

}  // namespace calvora
