#include "support/rule_eval.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/nodes/obj.h"

namespace calvora::test {
namespace {

Complex Recip(Complex z) { return 1.0 / z; }

Complex Function(char letter, Complex z) {
  switch (letter) {
    case 'F': return std::log10(z);
    case 'G': return std::log(z);
    case 'H': return std::sin(z);
    case 'I': return std::cos(z);
    case 'J': return std::tan(z);
    case 'K': return Recip(std::sin(z));
    case 'L': return Recip(std::cos(z));
    case 'M': return Recip(std::tan(z));
    case 'N': return std::asin(z);
    case 'O': return std::acos(z);
    case 'P': return std::atan(z);
    case 'Q': return std::asin(Recip(z));
    case 'R': return std::acos(Recip(z));
    case 'S': return std::atan(Recip(z));
    case 'T': return std::sinh(z);
    case 'U': return std::cosh(z);
    case 'V': return std::tanh(z);
    case 'W': return Recip(std::sinh(z));
    case 'X': return Recip(std::cosh(z));
    case 'Y': return Recip(std::tanh(z));
    case 'Z': return std::asinh(z);
    case '1': return std::acosh(z);
    case '2': return std::atanh(z);
    case '3': return std::asinh(Recip(z));
    case '4': return std::acosh(Recip(z));
    case '5': return std::atanh(Recip(z));
  }
  throw SampleRejected{};
}

Complex Letter(char letter, const RuleSample& s) {
  switch (letter) {
    case 'x': return s.x;
    case 'A': return std::numbers::pi;
    case 'B': return std::numbers::e;
    case 'C': return HUGE_VAL;
    case 'D': return Complex(0, 1);
  }
  auto it = s.letters.find(letter);
  if (it == s.letters.end()) throw SampleRejected{};
  return it->second;
}

bool IsWhole(Complex z) {
  return std::abs(z.imag()) < 1e-12 && std::abs(z.real()) < 1e6 && z.real() == std::round(z.real());
}

Complex Power(ObjHandle base, ObjHandle exponent, const RuleSample& s) {
  Complex e = EvalRuleTree(exponent, s);
  if (TypeOf(base) == '`' && WildcardLetter(base) == 'B') return std::exp(e);
  Complex b = EvalRuleTree(base, s);
  if (IsWhole(e)) {
    long n = std::lround(e.real());
    Complex r = 1;
    Complex f = n < 0 ? 1.0 / b : b;
    for (long k = std::labs(n); k > 0; k >>= 1, f *= f)
      if (k & 1) r *= f;
    return r;
  }
  return std::pow(b, e);
}

Complex Real(Complex z) {
  if (std::abs(z.imag()) > 1e-9 * std::max(1.0, std::abs(z))) throw SampleRejected{};
  return z.real();
}

// A relation between values that are not real does not hold.
bool Holds(ObjHandle relation, const RuleSample& sample) {
  if (HoldsUndefined(relation)) return false;
  RuleSample s = sample;
  s.realOnly = true;
  double a = Real(EvalRuleTree(GetChild(relation, 0), s)).real();
  double b = Real(EvalRuleTree(GetChild(relation, 1), s)).real();
  double tol = 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
  switch (TypeOf(relation)) {
    case '=': return std::abs(a - b) <= tol;
    case '\\': return std::abs(a - b) > tol;
    case '<': return a < b - tol;
    case '>': return a > b + tol;
    case '[': return a <= b + tol;
    case ']': return a >= b - tol;
  }
  throw SampleRejected{};
}

const ForcedRow* ForcedOf(ObjHandle conditional, const RuleSample& s) {
  for (const ForcedRow& f : s.forced)
    if (f.cases == conditional) return &f;
  return nullptr;
}

// Whether a forced row is the one its conditional takes at the sample: no earlier row's
// condition holds and its own holds or cannot be decided.
bool TakesRow(ObjHandle conditional, int wanted, const RuleSample& s) {
  ObjHandle m = GetChild(conditional, 0);
  for (int row = 0; row < wanted; ++row)
    if (Holds(GetChild(m, 2 * row + 1), s)) return false;
  ObjHandle condition = GetChild(m, 2 * wanted + 1);
  return HoldsUndefined(condition) || Holds(condition, s);
}

// The value of the first row whose condition holds. A forced row must be the one taken, but
// a condition that cannot be decided (it holds the undefined node) neither takes a row nor
// stops the forced one.
Complex Cases(ObjHandle conditional, const RuleSample& s) {
  ObjHandle m = GetChild(conditional, 0);
  const ForcedRow* it = ForcedOf(conditional, s);
  bool forced = it != nullptr;
  for (int row = 0; row < 2; ++row) {
    ObjHandle condition = GetChild(m, 2 * row + 1);
    bool undecided = forced && HoldsUndefined(condition);
    bool holds = !undecided && Holds(condition, s);
    bool wanted = !forced || row == it->row;
    if (!wanted) {
      if (holds) throw SampleRejected{};
      continue;
    }
    if (!holds && !undecided) {
      if (forced) throw SampleRejected{};
      continue;
    }
    ObjHandle value = GetChild(m, 2 * row);
    if (TypeOf(value) == '?') throw SampleRejected{};
    return EvalRuleTree(value, s);
  }
  throw SampleRejected{};
}

Complex IntegrandValue(ObjHandle integral, const RuleSample& s) {
  std::vector<ObjHandle> factors;
  int sign = 1;
  if (!IntegrandFactors(integral, &factors, &sign)) throw SampleRejected{};
  Complex product = static_cast<double>(sign);
  for (ObjHandle f : factors) product *= EvalRuleTree(f, s);
  return product;
}

// Ten-point Gauss-Legendre rule on [a, b]. The integrand of an integral the right side keeps
// may be complex where the rule's own is real (that is how a wrong factor before it shows).
Complex Quadrature(ObjHandle integral, const RuleSample& s, double a, double b) {
  static const double kNode[5] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244,
                                  0.8650633666889845, 0.9739065285171717};
  static const double kWeight[5] = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
                                    0.1494513491505806, 0.0666713443086881};
  double mid = (a + b) / 2, half = (b - a) / 2;
  Complex sum = 0;
  RuleSample at = s;
  for (int i = 0; i < 5; ++i) {
    for (double sign : {-1.0, 1.0}) {
      at.x = mid + sign * half * kNode[i];
      sum += kWeight[i] * IntegrandValue(integral, at);
    }
  }
  return sum * half;
}

Complex Integral(ObjHandle integral, const RuleSample& s) {
  ObjHandle child = GetChild(integral, 0);
  if (TypeOf(child) == 'i' && IntValue(child) == 0) return 0;
  return Quadrature(integral, s, s.centre, s.x);
}

// |u| of a u that is not real: a rule that writes ln(|u|) means a real u.
Complex Abs(Complex z, const RuleSample& s) {
  if (std::abs(z.imag()) <= 1e-9 * std::max(1.0, std::abs(z))) return std::abs(z.real());
  if (s.realOnly) throw SampleRejected{};
  throw SampleFailed{"the operand of an absolute value is not real"};
}

Complex EvalNode(ObjHandle node, const RuleSample& s);

Complex Factorial(Complex z) {
  if (!IsWhole(z) || z.real() < 0) throw SampleRejected{};
  return std::tgamma(z.real() + 1);
}

}  // namespace

Complex EvalRuleTree(ObjHandle node, const RuleSample& s) {
  Complex z = EvalNode(node, s);
  // A real value is real with a zero of no sign, so that the root of a negative number is the
  // principal +i times a root whichever way the number came about (-2/4 as much as -0.5).
  if (z.imag() == 0) z = Complex(z.real(), 0.0);
  if (s.realOnly && std::abs(z.imag()) > 1e-9 * std::max(1.0, std::abs(z))) throw SampleRejected{};
  return z;
}

namespace {

Complex EvalNode(ObjHandle node, const RuleSample& s) {
  auto kid = [&](int i) { return EvalRuleTree(GetChild(node, i), s); };
  switch (TypeOf(node)) {
    case 'i': return static_cast<double>(IntValue(node));
    case '`': return Letter(WildcardLetter(node), s);
    case '?': if (s.series) return 0; throw SampleRejected{};
    case '-': return -kid(0);
    case '%': return std::sqrt(kid(0));
    case '|': return Abs(kid(0), s);
    case '!': return Factorial(kid(0));
    case '$': return std::pow(kid(0), 1.0 / kid(1));
    case '+': return kid(0) + kid(1);
    case '*': return kid(0) * kid(1);
    case '/': return kid(0) / kid(1);
    case '^': return Power(GetChild(node, 0), GetChild(node, 1), s);
    case ';': return Function(WildcardLetter(GetChild(node, 0)), kid(1));
    case '{': return Cases(node, s);
    case 'j': return Integral(node, s);
  }
  throw SampleRejected{};
}

}  // namespace

bool IntegrandFactors(ObjHandle integral, std::vector<ObjHandle>* factors, int* sign) {
  factors->clear();
  *sign = 1;
  if (TypeOf(integral) != 'j' || ChildCount(integral) != 1) return false;
  ObjHandle chain = GetChild(integral, 0);
  if (TypeOf(chain) == '-') {
    *sign = -1;
    chain = GetChild(chain, 0);
  }
  auto isLetter = [](ObjHandle n, char c) { return TypeOf(n) == '`' && WildcardLetter(n) == c; };
  while (TypeOf(chain) == '*' && ChildCount(chain) == 2) {
    if (isLetter(GetChild(chain, 0), 'E') && isLetter(GetChild(chain, 1), 'x')) return true;
    factors->push_back(GetChild(chain, 0));
    chain = GetChild(chain, 1);
  }
  return false;
}

Complex EvalIntegrand(ObjHandle integral, const RuleSample& s) {
  if (s.realOnly) return IntegrandValue(integral, s);
  RuleSample real = s;
  real.realOnly = true;
  return IntegrandValue(integral, real);
}

bool ConditionHolds(ObjHandle relation, const RuleSample& s) { return Holds(relation, s); }

bool ForcedRowsTaken(const RuleSample& s) {
  for (const ForcedRow& f : s.forced)
    if (!TakesRow(f.cases, f.row, s)) return false;
  return true;
}

void CollectLetters(ObjHandle node, std::vector<char>* letters) {
  if (TypeOf(node) == '`') {
    char c = WildcardLetter(node);
    if (c >= 'a' && c <= 'z' && c != 'x' &&
        std::find(letters->begin(), letters->end(), c) == letters->end())
      letters->push_back(c);
    return;
  }
  if (TypeOf(node) == 'i') return;
  for (int i = 0; i < ChildCount(node); ++i)
    if (ObjHandle k = GetChild(node, i)) CollectLetters(k, letters);
}

bool HoldsUndefined(ObjHandle node) {
  if (TypeOf(node) == '?') return true;
  if (TypeOf(node) == 'i' || TypeOf(node) == '`') return false;
  for (int i = 0; i < ChildCount(node); ++i)
    if (ObjHandle k = GetChild(node, i); k && HoldsUndefined(k)) return true;
  return false;
}

}  // namespace calvora::test
