#include "support/rule_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>

#include "core/obj.h"
#include "core/obj_lifetime.h"
#include "integrals/rule_notation.h"
#include "support/rule_eval.h"

namespace calvora::test {
namespace {

constexpr int kAttempts = 300;    // draws per sign region
constexpr int kWanted = 12;       // samples per region before it stops early
constexpr int kLeastSamples = 6;  // fewer samples than this: the region says nothing

// Where samples are drawn: every constant and x keep the sign the region gives them, so that
// a rule that holds only for (say) a > 0 is seen to hold there. A series is sampled near 0 or
// near 1 (series in ln(x)).
struct Region {
  unsigned negative = 0;  // bit k: constant k is negative; bit count: x is negative
  bool series = false;
  bool nearOne = false;
};

struct Sampler {
  std::mt19937 random;

  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
  // Integer parameters are mostly small positive, sometimes 0, 1 or negative.
  double Integer() {
    static const int kCommon[] = {2, 3, 4, 5};
    static const int kRare[] = {-3, -2, -1, 0, 1, 6, 7};
    if (Chance(0.7)) return kCommon[std::uniform_int_distribution<int>(0, 3)(random)];
    return kRare[std::uniform_int_distribution<int>(0, 6)(random)];
  }
  // Constants are sometimes simple values, so that conditions such as b^2 = c^2 can hold.
  double Constant(bool negative, bool series) {
    static const double kSimple[] = {0.5, 1, 2};
    double m = Chance(0.25) ? kSimple[std::uniform_int_distribution<int>(0, 2)(random)]
                            : Uniform(0.3, series ? 1.5 : 3.0);
    return negative ? -m : m;
  }
  RuleSample Draw(const std::vector<char>& letters, const Region& r) {
    RuleSample s;
    s.series = r.series;
    unsigned k = 0;
    for (char c : letters) {
      bool integer = c >= 'i' && c <= 'n';
      s.letters[c] = integer ? Integer() : Constant(r.negative >> k++ & 1, r.series);
    }
    bool negative = r.negative >> k & 1;
    double m = r.series ? Uniform(0.02, 0.12) : Uniform(0.1, 3.0);
    s.x = r.nearOne ? 1 + (negative ? -m : m) : negative ? -m : m;
    s.centre = s.x;
    return s;
  }
};

bool Finite(Complex z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

struct Comparison {
  Complex derivative, integrand;
  double error = 0, tolerance = 0;
};

// The derivative of the right side at the sample by a fourth-order central difference; the
// integrals it keeps all start at the sample's x, so they are counted exactly.
Comparison Compare(ObjHandle left, ObjHandle right, RuleSample s, bool series) {
  double h = 1e-4 * std::max(1.0, std::abs(s.x)) * (series ? 0.1 : 1.0);
  auto at = [&](double dx) {
    RuleSample p = s;
    p.x = s.x + dx;
    Complex v = EvalRuleTree(right, p);
    if (!Finite(v)) throw SampleRejected{};
    return v;
  };
  Complex f1 = at(h), fm1 = at(-h), f2 = at(2 * h), fm2 = at(-2 * h);
  Comparison c;
  c.derivative = (8.0 * (f1 - fm1) - (f2 - fm2)) / (12 * h);
  c.integrand = EvalIntegrand(left, s);
  if (!Finite(c.integrand) || !Finite(c.derivative)) throw SampleRejected{};
  // The rules are antiderivatives on the real line: only points where the integrand is real
  // say anything about them.
  if (std::abs(c.integrand.imag()) > 1e-9 * std::abs(c.integrand)) throw SampleRejected{};
  c.error = std::abs(c.derivative - c.integrand);
  double scale = std::abs(c.integrand) + std::abs(c.derivative);
  c.tolerance = (series ? 1e-5 : 1e-6) * scale + 1e-11 * (std::abs(f1) + std::abs(fm1)) / h + 1e-12;
  return c;
}

std::string Describe(const RuleSample& s, const Comparison& c) {
  std::ostringstream out;
  out.precision(6);
  out << "x=" << s.x;
  for (const auto& [letter, value] : s.letters) out << " " << letter << "=" << value.real();
  out << ": d/dx right side " << c.derivative << ", integrand " << c.integrand;
  return out.str();
}

// Rules that hold only on part of the real line where their integrand is real, as their
// families say (the arctangent forms of 1/(a*cosh(x) + sinh(x)) need a > 1, and so on); they
// are sampled there only.
constexpr struct {
  int number;
  const char* where;
} kPartialDomains[] = {{827, "a > 1"}, {831, "b^2 < 1"}, {859, "x^2 < 1"}};

ObjHandle DomainOf(int number) {
  for (const auto& d : kPartialDomains)
    if (d.number == number) return ParseRuleExpr(d.where, nullptr);
  return kNoObj;
}

struct RegionResult {
  int samples = 0, passed = 0;
  std::string worst;
  bool Holds() const { return samples >= kLeastSamples && passed * 5 >= samples * 4; }
};

// The samples of one region, for the whole right side or for one row of its conditional.
RegionResult SampleRegion(ObjHandle left, ObjHandle right, const std::vector<char>& letters,
                          Sampler& sampler, const Region& region, ObjHandle cases, int row,
                          ObjHandle domain) {
  RegionResult result;
  double worst = -1;
  for (int attempt = 0; attempt < kAttempts && result.samples < kWanted; ++attempt) {
    RuleSample s = sampler.Draw(letters, region);
    if (row >= 0) {
      s.forcedCases = cases;
      s.forcedRow = row;
    }
    try {
      if (domain && !ConditionHolds(domain, s)) continue;
      Comparison c = Compare(left, right, s, region.series);
      ++result.samples;
      if (c.error <= c.tolerance) {
        ++result.passed;
      } else if (c.error / c.tolerance > worst) {
        worst = c.error / c.tolerance;
        result.worst = Describe(s, c);
      }
    } catch (const SampleRejected&) {
    }
  }
  return result;
}

// The constants that take a sign (integers and x do not count).
unsigned SignedConstants(const std::vector<char>& letters) {
  unsigned n = 0;
  for (char c : letters) n += !(c >= 'i' && c <= 'n');
  return n;
}

// One run over every sign region: the verdict is OK when the rule holds where everything is
// positive, or, when no sample can be taken there (a case for a < 0, say), in some region.
RuleCheck SampleRule(ObjHandle left, ObjHandle right, ObjHandle cases, int number, int row,
                     bool series = false) {
  std::vector<char> letters;
  CollectLetters(left, &letters);
  CollectLetters(right, &letters);
  Sampler sampler{std::mt19937(static_cast<unsigned>(number) * 7919u + 17u + row)};
  unsigned regions = 1u << std::min(SignedConstants(letters) + 1, 7u);
  ObjHandle domain = DomainOf(number);
  RuleCheck check;
  int held = 0, tried = 0;
  bool principalTried = false, principalHolds = false;
  std::string worst;
  for (unsigned neg = 0; neg < regions; ++neg) {
    for (int one = 0; one < (series ? 2 : 1); ++one) {
      Region region{neg, series, one == 1};
      RegionResult r = SampleRegion(left, right, letters, sampler, region, cases, row, domain);
      check.samples += r.samples;
      check.passed += r.passed;
      if (r.samples < kLeastSamples) continue;
      ++tried;
      held += r.Holds();
      if (neg == 0) {
        principalTried = true;
        principalHolds = principalHolds || r.Holds();
      }
      if (!r.Holds() && worst.empty()) worst = r.worst;
    }
  }
  if (domain) DisposeObj(domain);
  if (tried == 0) {
    check.verdict = RuleVerdict::kSkip;
    check.detail = "no sample could be taken";
    return check;
  }
  bool ok = principalTried ? principalHolds : held > 0;
  check.verdict = ok ? RuleVerdict::kOk : RuleVerdict::kFail;
  if (held < tried)
    check.detail = "holds in " + std::to_string(held) + " of " + std::to_string(tried) +
                   " sign regions; " + worst;
  return check;
}

// Whether a row of the conditional can be checked at all (an undefined value cannot).
bool CheckableRow(ObjHandle conditional, int row) {
  return !HoldsUndefined(GetChild(GetChild(conditional, 0), 2 * row));
}

bool HoldsType(ObjHandle node, char type) {
  if (TypeOf(node) == type) return true;
  if (TypeOf(node) == 'i' || TypeOf(node) == '`') return false;
  for (int i = 0; i < ChildCount(node); ++i)
    if (ObjHandle k = GetChild(node, i); k && HoldsType(k, type)) return true;
  return false;
}

// The first conditional of the tree, or null.
ObjHandle FindConditional(ObjHandle node) {
  if (TypeOf(node) == '{') return node;
  if (TypeOf(node) == 'i' || TypeOf(node) == '`') return kNoObj;
  for (int i = 0; i < ChildCount(node); ++i)
    if (ObjHandle k = GetChild(node, i))
      if (ObjHandle c = FindConditional(k)) return c;
  return kNoObj;
}

// A closed form with factorials that fails may be a series written without its undefined
// tail.
RuleCheck SampleWhole(ObjHandle left, ObjHandle right, int number) {
  bool series = HoldsUndefined(right);
  RuleCheck r = SampleRule(left, right, kNoObj, number, -1, series);
  if (r.verdict != RuleVerdict::kFail || series || !HoldsType(right, '!')) return r;
  RuleCheck asSeries = SampleRule(left, right, kNoObj, number, -1, true);
  if (asSeries.verdict != RuleVerdict::kOk) return r;
  asSeries.detail = "as a truncated series. " + asSeries.detail;
  return asSeries;
}

}  // namespace

RuleCheck CheckIntegralRule(ObjHandle left, ObjHandle right, int number) {
  ObjHandle conditional = FindConditional(right);
  if (!conditional) return SampleWhole(left, right, number);
  // Each case on its own, so that a rarely met case is checked as thoroughly as the other.
  RuleCheck total;
  total.verdict = RuleVerdict::kOk;
  bool any = false;
  for (int row = 0; row < 2; ++row) {
    std::string name = "case " + std::to_string(row + 1) + ": ";
    if (!CheckableRow(conditional, row)) {
      total.detail += name + "undefined, not checked. ";
      continue;
    }
    RuleCheck r = SampleRule(left, right, conditional, number, row);
    total.samples += r.samples;
    total.passed += r.passed;
    if (r.verdict == RuleVerdict::kFail) total.verdict = RuleVerdict::kFail;
    if (!r.detail.empty()) total.detail += name + r.detail + ". ";
    any = any || r.verdict != RuleVerdict::kSkip;
  }
  if (!any) total.verdict = RuleVerdict::kSkip;
  return total;
}

std::vector<RuleFileLine> CheckRuleText(std::string_view text) {
  std::vector<RuleFileLine> lines;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    RuleFileLine r;
    RuleLine rule;
    NotationError error;
    r.number = std::atoi(line.c_str() + first);
    r.parsed = ParseRuleLine(line, &rule, &error);
    if (!r.parsed) {
      r.parseError = error.message + " at byte " + std::to_string(error.at) + ": " +
                     line.substr(std::min(error.at, line.size()), 40);
    } else if (rule.absent) {
      r.absent = true;
    } else {
      r.check = CheckIntegralRule(rule.left, rule.right, rule.number);
      DisposeObj(rule.left);
      DisposeObj(rule.right);
    }
    lines.push_back(std::move(r));
  }
  return lines;
}

}  // namespace calvora::test
