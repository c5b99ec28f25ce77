#include "algebra/engine/multipoly/rational_poly.h"

#include <limits>
#include <utility>

#include <flint/fmpq_mpoly_factor.h>

#include <string>

namespace calvora {

namespace {

// Rings of up to this many generators share FLINT's context of their shape.
constexpr int kSharedContextGenerators = 32;

// FLINT's context for a number of generators and an order, made once per shape and kept:
// making one costs more than a small expansion's whole multiplication, and a polynomial
// never changes its context.
fmpq_mpoly_ctx_struct* SharedContext(int vars, TermOrder order) {
  static fmpq_mpoly_ctx_struct* contexts[2][kSharedContextGenerators + 1] = {};
  fmpq_mpoly_ctx_struct*& slot = contexts[order == TermOrder::kDegreeLex ? 1 : 0][vars];
  if (!slot) {
    auto* ctx = new fmpq_mpoly_ctx_struct;
    fmpq_mpoly_ctx_init(ctx, vars, order == TermOrder::kDegreeLex ? ORD_DEGLEX : ORD_DEGREVLEX);
    slot = ctx;
  }
  return slot;
}

}  // namespace

PolyRing::PolyRing(int generators, TermOrder order) : generators_(generators) {
  // FLINT needs at least one generator; a ring of constants gets an unused one.
  const int vars = generators > 0 ? generators : 1;
  if (vars <= kSharedContextGenerators) {
    ctx_ = SharedContext(vars, order);
  } else {
    ctx_ = new fmpq_mpoly_ctx_struct;
    owned_ = true;
    fmpq_mpoly_ctx_init(ctx_, vars, order == TermOrder::kDegreeLex ? ORD_DEGLEX : ORD_DEGREVLEX);
  }
}

PolyRing::~PolyRing() {
  if (!owned_) return;
  fmpq_mpoly_ctx_clear(ctx_);
  delete ctx_;
}

RationalPoly::RationalPoly(PolyRing& ring) : ring_(&ring) { fmpq_mpoly_init(p_, ring.ctx()); }

RationalPoly::RationalPoly(const RationalPoly& other) : ring_(other.ring_) {
  fmpq_mpoly_init(p_, ring_->ctx());
  fmpq_mpoly_set(p_, other.p_, ring_->ctx());
}

RationalPoly& RationalPoly::operator=(const RationalPoly& other) {
  if (this != &other) fmpq_mpoly_set(p_, other.p_, ring_->ctx());
  return *this;
}

RationalPoly::RationalPoly(RationalPoly&& other) noexcept : ring_(other.ring_) {
  fmpq_mpoly_init(p_, ring_->ctx());
  fmpq_mpoly_swap(p_, other.p_, ring_->ctx());
}

RationalPoly& RationalPoly::operator=(RationalPoly&& other) noexcept {
  if (this != &other) {  // each polynomial keeps the ring it was made in
    fmpq_mpoly_swap(p_, other.p_, ring_->ctx());
    std::swap(ring_, other.ring_);
  }
  return *this;
}

RationalPoly::~RationalPoly() { fmpq_mpoly_clear(p_, ring_->ctx()); }

RationalPoly RationalPoly::Constant(PolyRing& ring, const ExactNum& c) {
  RationalPoly p(ring);
  fmpq_t q;
  fmpq_init(q);
  SetFmpq(q, c);
  fmpq_mpoly_set_fmpq(p.p_, q, ring.ctx());
  fmpq_clear(q);
  return p;
}

RationalPoly RationalPoly::Generator(PolyRing& ring, int i) {
  RationalPoly p(ring);
  fmpq_mpoly_gen(p.p_, i, ring.ctx());
  return p;
}

RationalPoly RationalPoly::Linear(PolyRing& ring, const std::vector<LinearTerm>& terms) {
  RationalPoly p(ring);
  std::vector<ulong> exps(static_cast<std::size_t>(fmpq_mpoly_ctx_nvars(ring.ctx())), 0);
  fmpq_t q;
  fmpq_init(q);
  for (const LinearTerm& t : terms) {
    SetFmpq(q, t.coeff);
    if (t.generator >= 0) exps[static_cast<std::size_t>(t.generator)] = 1;
    fmpq_mpoly_push_term_fmpq_ui(p.p_, q, exps.data(), ring.ctx());
    if (t.generator >= 0) exps[static_cast<std::size_t>(t.generator)] = 0;
  }
  fmpq_clear(q);
  // Pushed terms may come in any order and repeat: one sort and one pass combine them.
  fmpq_mpoly_sort_terms(p.p_, ring.ctx());
  fmpq_mpoly_combine_like_terms(p.p_, ring.ctx());
  return p;
}

bool RationalPoly::IsZero() const { return fmpq_mpoly_is_zero(p_, ring_->ctx()); }
bool RationalPoly::IsConstant() const { return fmpq_mpoly_is_fmpq(p_, ring_->ctx()); }
std::int64_t RationalPoly::Length() const { return fmpq_mpoly_length(p_, ring_->ctx()); }
std::int64_t RationalPoly::TotalDegree() const {
  return fmpq_mpoly_total_degree_si(p_, ring_->ctx());
}

void RationalPoly::Add(const RationalPoly& b) { fmpq_mpoly_add(p_, p_, b.p_, ring_->ctx()); }
void RationalPoly::Sub(const RationalPoly& b) { fmpq_mpoly_sub(p_, p_, b.p_, ring_->ctx()); }
void RationalPoly::Mul(const RationalPoly& b) { fmpq_mpoly_mul(p_, p_, b.p_, ring_->ctx()); }
void RationalPoly::Negate() { fmpq_mpoly_neg(p_, p_, ring_->ctx()); }

void RationalPoly::Scale(const ExactNum& c) {
  fmpq_t q;
  fmpq_init(q);
  SetFmpq(q, c);
  fmpq_mpoly_scalar_mul_fmpq(p_, p_, q, ring_->ctx());
  fmpq_clear(q);
}

bool RationalPoly::Pow(std::uint64_t k) { return fmpq_mpoly_pow_ui(p_, p_, k, ring_->ctx()) != 0; }

bool RationalPoly::DivideExactly(const RationalPoly& b) {
  if (b.IsZero()) return false;
  RationalPoly q(*ring_);
  if (!fmpq_mpoly_divides(q.p_, p_, b.p_, ring_->ctx())) return false;
  fmpq_mpoly_swap(p_, q.p_, ring_->ctx());
  return true;
}

ExactNum RationalPoly::TermCoeff(std::int64_t i) const {
  fmpq_t q;
  fmpq_init(q);
  fmpq_mpoly_get_term_coeff_fmpq(q, p_, i, ring_->ctx());
  ExactNum c = FromFmpq(q);
  fmpq_clear(q);
  return c;
}

bool RationalPoly::TermCoeffSmall(std::int64_t i, std::int64_t* num, std::int64_t* den) const {
  // The coefficient is the content times the integer coefficient of the term; with a whole
  // content (the usual case) that is one product of words, no fraction to reduce.
  const fmpq* content = p_->content;
  if (i >= 0 && i < Length() && fmpz_is_one(fmpq_denref(content)) && fmpz_fits_si(fmpq_numref(content))) {
    const fmpz* c = p_->zpoly->coeffs + i;
    slong product = 0;
    if (fmpz_fits_si(c) && !__builtin_mul_overflow(fmpz_get_si(fmpq_numref(content)), fmpz_get_si(c), &product) &&
        product != std::numeric_limits<slong>::min()) {
      *num = product;
      *den = 1;
      return true;
    }
  }
  fmpq_t q;
  fmpq_init(q);
  fmpq_mpoly_get_term_coeff_fmpq(q, p_, i, ring_->ctx());
  bool small = fmpz_fits_si(fmpq_numref(q)) && fmpz_fits_si(fmpq_denref(q));
  if (small) {
    *num = fmpz_get_si(fmpq_numref(q));
    *den = fmpz_get_si(fmpq_denref(q));
    small = *num != std::numeric_limits<std::int64_t>::min();
  }
  fmpq_clear(q);
  return small;
}

bool RationalPoly::TermExponentsInto(std::int64_t i, std::uint64_t* out) const {
  static_assert(sizeof(ulong) == sizeof(std::uint64_t), "FLINT's words are the exponents' type");
  // Exponents packed in at most a word each always fit one.
  if (p_->zpoly->bits > FLINT_BITS && !fmpq_mpoly_term_exp_fits_ui(p_, i, ring_->ctx())) return false;
  fmpq_mpoly_get_term_exp_ui(reinterpret_cast<ulong*>(out), p_, i, ring_->ctx());
  return true;
}

std::size_t RationalPoly::ExponentSlots() const {
  return static_cast<std::size_t>(fmpq_mpoly_ctx_nvars(ring_->ctx()));
}

bool RationalPoly::TermExponents(std::int64_t i, std::vector<std::uint64_t>* exps) const {
  // Read in place: a ring of constants has one unused generator more than it names.
  exps->resize(ExponentSlots());
  if (!TermExponentsInto(i, exps->data())) return false;
  exps->resize(static_cast<std::size_t>(ring_->Generators()));
  return true;
}

bool PolyGcd(const RationalPoly& a, const RationalPoly& b, RationalPoly* g) {
  return fmpq_mpoly_gcd(g->raw(), a.raw(), b.raw(), a.ring().ctx()) != 0;
}

bool FactorPoly(const RationalPoly& a, PolyFactors* out) {
  fmpq_mpoly_ctx_struct* ctx = a.ring().ctx();
  fmpq_mpoly_factor_t f;
  fmpq_mpoly_factor_init(f, ctx);
  bool ok = fmpq_mpoly_factor(f, a.raw(), ctx) && fmpq_mpoly_factor_make_integral(f, ctx);
  if (ok) {
    out->constant = FromFmpq(f->constant);
    out->factors.clear();
    out->powers.clear();
    for (slong i = 0; i < f->num; ++i) {
      RationalPoly p(a.ring());
      fmpq_mpoly_set(p.raw(), f->poly + i, ctx);
      out->factors.push_back(p);
      out->powers.push_back(fmpz_get_ui(f->exp + i));
    }
  }
  fmpq_mpoly_factor_clear(f, ctx);
  return ok;
}

void SetFmpz(fmpz_t out, const BigInt& value) {
  if (value >= INT64_MIN && value <= INT64_MAX) {
    fmpz_set_si(out, value.convert_to<std::int64_t>());
    return;
  }
  fmpz_set_str(out, value.str().c_str(), 10);
}

BigInt FromFmpz(const fmpz_t value) {
  if (fmpz_fits_si(value)) return BigInt(fmpz_get_si(value));
  char* text = fmpz_get_str(nullptr, 10, value);
  BigInt result(text);
  flint_free(text);
  return result;
}

void SetFmpq(fmpq_t out, const ExactNum& value) {
  SetFmpz(fmpq_numref(out), value.Num());
  SetFmpz(fmpq_denref(out), value.Den());
  fmpq_canonicalise(out);
}

ExactNum FromFmpq(const fmpq_t value) {
  return ExactNum::Rational(FromFmpz(fmpq_numref(value)), FromFmpz(fmpq_denref(value)));
}

}  // namespace calvora
