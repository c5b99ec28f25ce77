#include "algebra/engine/polynomials/partial_fractions.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "algebra/engine/numbers/term.h"
#include "algebra/engine/polynomials/polynomial_factor.h"
#include "algebra/engine/polynomials/polynomial_tree.h"
#include "algebra/engine/simplifier/big_expansion.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

constexpr int kMaxDegree = 64;

ObjHandle ProductCopy(const std::vector<ObjHandle>& factors) {
  if (factors.empty()) return MakeOne();
  ObjHandle p = DupObj(factors[0]);
  for (std::size_t i = 1; i < factors.size(); ++i) p = MakeProduct(p, DupObj(factors[i]));
  return p;
}

// Numerator and denominator as polynomials.
bool AsQuotient(ObjHandle e, ObjHandle x, QPoly* num, QPoly* den) {
  TermParts parts = SplitTerm(e);
  if (!parts.coef.IsExact() || parts.den.empty()) return false;
  ObjHandle top = ProductCopy(parts.num), bottom = ProductCopy(parts.den);
  bool ok = TreeToQPoly(top, x, kMaxDegree, num) && TreeToQPoly(bottom, x, kMaxDegree, den);
  DisposeObj(top);
  DisposeObj(bottom);
  if (!ok || den->Degree() < 1) return false;
  *num = num->Scaled(parts.coef);
  return true;
}

// Solves m a = b exactly (m square, of full rank); false when it is singular.
bool SolveLinear(std::vector<std::vector<ExactNum>> m, std::vector<ExactNum> b, std::vector<ExactNum>* a) {
  std::size_t n = b.size();
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    while (pivot < n && m[pivot][col].IsZero()) ++pivot;
    if (pivot == n) return false;
    std::swap(m[pivot], m[col]);
    std::swap(b[pivot], b[col]);
    for (std::size_t r = 0; r < n; ++r) {
      if (r == col || m[r][col].IsZero()) continue;
      ExactNum f = m[r][col] / m[col][col];
      for (std::size_t c = col; c < n; ++c) m[r][c] = m[r][c] - f * m[col][c];
      b[r] = b[r] - f * b[col];
    }
  }
  a->resize(n);
  for (std::size_t i = 0; i < n; ++i) (*a)[i] = b[i] / m[i][i];
  return true;
}

struct Piece {
  QPoly factor;
  int power;
  QPoly numerator;
};

// The numerators of r / (unit * prod f^m), deg r < deg of the denominator.
bool Numerators(const QPoly& r, const QFactorization& f, std::vector<Piece>* pieces) {
  QPoly whole = QPoly::Constant(ExactNum::Integer(1));
  for (const PowerFactor& p : f.factors)
    for (int k = 0; k < p.multiplicity; ++k) whole = whole * p.factor;
  int n = whole.Degree();
  // One column per unknown coefficient: x^j * whole / f^k.
  std::vector<QPoly> columns;
  for (const PowerFactor& p : f.factors) {
    QPoly below = whole;
    for (int k = 1; k <= p.multiplicity; ++k) {
      QPoly q;
      Divides(p.factor, below, &q);
      below = q;
      pieces->push_back({p.factor, k, QPoly()});
      for (int j = 0; j < p.factor.Degree(); ++j) columns.push_back(below * QPoly::Monomial(ExactNum::Integer(1), j));
    }
  }
  std::vector<std::vector<ExactNum>> m(static_cast<std::size_t>(n), std::vector<ExactNum>(columns.size()));
  std::vector<ExactNum> b(static_cast<std::size_t>(n));
  QPoly target = r.Scaled(ExactNum::Integer(1) / f.unit);
  for (int row = 0; row < n; ++row) {
    for (std::size_t c = 0; c < columns.size(); ++c) m[static_cast<std::size_t>(row)][c] = columns[c].Coeff(row);
    b[static_cast<std::size_t>(row)] = target.Coeff(row);
  }
  std::vector<ExactNum> a;
  if (columns.size() != static_cast<std::size_t>(n) || !SolveLinear(m, b, &a)) return false;
  std::size_t at = 0;
  for (Piece& piece : *pieces) {
    std::vector<ExactNum> c(a.begin() + static_cast<long>(at), a.begin() + static_cast<long>(at) + piece.factor.Degree());
    at += static_cast<std::size_t>(piece.factor.Degree());
    piece.numerator = QPoly(std::move(c));
  }
  return true;
}

ObjHandle Simplified(ObjHandle e) {
  SwitchScope on(AutoSimplifyFlag(), 1);
  return SimpExpr(UniqueTree(e)).release();
}

ObjHandle PieceTree(const Piece& p, ObjHandle x) {
  ObjHandle den = QPolyToTree(p.factor, x);
  if (p.power > 1) den = MakePower(den, MakeInteger(p.power));
  return Simplified(MakeQuotient(QPolyToTree(p.numerator, x), den));
}

}  // namespace

std::uint8_t* PartialFractionRemembered() {
  static std::uint8_t remembered = 0;
  return &remembered;
}

ObjHandle PartialFracs(ObjHandle expression, ObjHandle variable) {
  QPoly num, den;
  if (!expression || !variable || !AsQuotient(expression, variable, &num, &den)) return kNoObj;
  if (den.Degree() >= kBigPartialFractionDegree) {
    if (ConfirmBigExpansion(expression, PartialFractionRemembered(), false) != kBigExpansionYes) return kNoObj;
  }
  QPoly whole, rest;
  DivMod(num, den, &whole, &rest);
  QFactorization f = FactorOverRationals(den);
  std::vector<Piece> pieces;
  if (!rest.IsZero() && !Numerators(rest, f, &pieces)) return kNoObj;
  std::vector<ObjHandle> terms;
  if (!whole.IsZero()) terms.push_back(QPolyToTree(whole, variable));
  for (const Piece& p : pieces)
    if (!p.numerator.IsZero()) terms.push_back(PieceTree(p, variable));
  return NaryOf(kObjSum, std::move(terms));
}

}  // namespace calvora
