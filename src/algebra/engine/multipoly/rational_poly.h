// Sparse polynomials in several generators with exact rational coefficients, on FLINT's
// fmpq_mpoly. The ring fixes the number of generators; every polynomial belongs to one ring
// and is freed with it in scope order (polynomials first).
#pragma once
#include <flint/fmpq_mpoly.h>

#include <cstdint>
#include <vector>

#include "algebra/engine/numbers/exact_number.h"

namespace calvora {

// How a ring orders the terms of its polynomials (FLINT keeps them in falling order): by
// total degree, then reverse-lexicographically, or by total degree, then lexicographically
// in the generators' order.
enum class TermOrder { kDegreeRevLex, kDegreeLex };

class PolyRing {
 public:
  explicit PolyRing(int generators, TermOrder order = TermOrder::kDegreeRevLex);
  ~PolyRing();
  PolyRing(const PolyRing&) = delete;
  PolyRing& operator=(const PolyRing&) = delete;

  int Generators() const { return generators_; }
  fmpq_mpoly_ctx_struct* ctx() { return ctx_; }

 private:
  int generators_;
  fmpq_mpoly_ctx_struct* ctx_;  // shared by the rings of one shape, or owned (owned_)
  bool owned_ = false;
};

class RationalPoly {
 public:
  explicit RationalPoly(PolyRing& ring);
  RationalPoly(const RationalPoly& other);
  RationalPoly& operator=(const RationalPoly& other);
  // A move takes the terms and leaves the zero polynomial behind.
  RationalPoly(RationalPoly&& other) noexcept;
  RationalPoly& operator=(RationalPoly&& other) noexcept;
  ~RationalPoly();

  static RationalPoly Constant(PolyRing& ring, const ExactNum& c);
  static RationalPoly Generator(PolyRing& ring, int i);
  // The sum of the terms c * generator (a generator of -1: the constant c), made at once.
  struct LinearTerm {
    ExactNum coeff;
    int generator = -1;
  };
  static RationalPoly Linear(PolyRing& ring, const std::vector<LinearTerm>& terms);

  bool IsZero() const;
  bool IsConstant() const;
  std::int64_t Length() const;
  // The total degree (-1 for zero).
  std::int64_t TotalDegree() const;

  void Add(const RationalPoly& b);
  void Sub(const RationalPoly& b);
  void Mul(const RationalPoly& b);
  void Negate();
  void Scale(const ExactNum& c);
  // this ^ k; false when FLINT cannot represent the result.
  bool Pow(std::uint64_t k);
  // this / b when b divides it exactly (this unchanged otherwise).
  bool DivideExactly(const RationalPoly& b);

  // The term i: its coefficient and the exponents of the generators (false when an exponent
  // does not fit 64 bits).
  ExactNum TermCoeff(std::int64_t i) const;
  // The coefficient of term i as num / den (den > 0, in lowest terms) when both fit 64 bits
  // with room for a negation; false otherwise (TermCoeff then gives it).
  bool TermCoeffSmall(std::int64_t i, std::int64_t* num, std::int64_t* den) const;
  bool TermExponents(std::int64_t i, std::vector<std::uint64_t>* exps) const;
  // As TermExponents, into `out`, which holds ExponentSlots() words (a ring of constants
  // has one unused slot more than it has generators).
  bool TermExponentsInto(std::int64_t i, std::uint64_t* out) const;
  std::size_t ExponentSlots() const;

  PolyRing& ring() const { return *ring_; }
  fmpq_mpoly_struct* raw() { return p_; }
  const fmpq_mpoly_struct* raw() const { return p_; }

 private:
  PolyRing* ring_;
  fmpq_mpoly_t p_;
};

// The monic greatest common divisor (false when FLINT gives up).
bool PolyGcd(const RationalPoly& a, const RationalPoly& b, RationalPoly* g);

// The factorisation over the rationals: constant * product of factor_i ^ power_i, each factor
// primitive with integer coefficients (false when FLINT gives up).
struct PolyFactors {
  ExactNum constant;
  std::vector<RationalPoly> factors;
  std::vector<std::uint64_t> powers;
};
bool FactorPoly(const RationalPoly& a, PolyFactors* out);

// Conversions between the engine's integers and FLINT's.
void SetFmpz(fmpz_t out, const BigInt& value);
BigInt FromFmpz(const fmpz_t value);
void SetFmpq(fmpq_t out, const ExactNum& value);
ExactNum FromFmpq(const fmpq_t value);

}  // namespace calvora
