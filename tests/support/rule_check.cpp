#include "support/rule_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>

#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "integrals/rule_notation.h"
#include "support/rule_eval.h"

namespace calvora::test {
namespace {

constexpr int kAttempts = 400;       // draws per sign region
constexpr int kMoreAttempts = 6000;  // draws for a region that has samples, but too few
constexpr int kWanted = 24;          // samples per region before it stops
constexpr int kLeastSamples = 6;     // a region is sampled again until it has this many

// Where samples are drawn: every constant and x keep the sign the region gives them. A series
// is sampled where its first terms are large and its cut-off tail is small: x of a few tenths
// (or ln(x) of a few tenths, for series in ln(x)).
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
    double m = r.series ? Uniform(0.15, r.nearOne ? 0.6 : 1.0) : Uniform(0.1, 3.0);
    s.x = r.nearOne ? 1 + (negative ? -m : m) : negative ? -m : m;
    s.centre = s.x;
    return s;
  }
};

bool Finite(Complex z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// The derivative in x of a tree at the sample by a fourth-order central difference with step
// h; the integrals it keeps all start at the sample's x, so they are counted exactly.
struct Derivative {
  Complex value;
  double rounding = 0;  // the error the differences of the values can carry
};

// Points beside the sample may lie past the edge of the real domain: a value there that
// cannot be used sets the sample aside (only the sample's own point can fail it).
Derivative Differentiate(ObjHandle tree, const RuleSample& s, double h) {
  auto at = [&](double dx) {
    RuleSample p = s;
    p.x = s.x + dx;
    try {
      Complex v = EvalRuleTree(tree, p);
      if (!Finite(v)) throw SampleRejected{};
      return v;
    } catch (const SampleFailed&) {
      throw SampleRejected{};
    }
  };
  Complex f1 = at(h), fm1 = at(-h), f2 = at(2 * h), fm2 = at(-2 * h);
  Derivative d;
  d.value = (8.0 * (f1 - fm1) - (f2 - fm2)) / (12 * h);
  d.rounding = 1e-11 * (std::abs(f1) + std::abs(fm1) + std::abs(f2) + std::abs(fm2)) / h;
  if (!Finite(d.value)) throw SampleRejected{};
  return d;
}

// The terms of a sum, its nested sums opened.
void Terms(ObjHandle node, std::vector<ObjHandle>* terms) {
  if (TypeOf(node) != '+') {
    terms->push_back(node);
    return;
  }
  for (int i = 0; i < ChildCount(node); ++i) Terms(GetChild(node, i), terms);
}

// The last two terms a truncated series writes out: those before its undefined tail, or, for
// a series written without one, its last two terms that are not integrals.
struct SeriesEnd {
  ObjHandle before, last;
};

SeriesEnd LastSeriesTerms(ObjHandle right) {
  std::vector<ObjHandle> terms;
  Terms(right, &terms);
  SeriesEnd end{kNoObj, kNoObj};
  for (ObjHandle t : terms) {
    if (TypeOf(t) == '?') return end;
    if (TypeOf(t) != 'j') end = {end.last, t};
  }
  return end;
}

// What the terms a series leaves out can add to the derivative: a geometric tail after its
// last term, at the ratio of its last two terms' derivatives (the ratio only falls further
// on), with room to spare; a wrong coefficient of any written term but the last shows
// beyond it.
double SeriesTail(const SeriesEnd& end, const RuleSample& s, double h) {
  if (!end.last) return 0;
  double last = std::abs(Differentiate(end.last, s, h).value);
  double ratio = 0.5;
  if (end.before)
    if (double before = std::abs(Differentiate(end.before, s, h).value); before > 0)
      ratio = std::min(last / before, 0.5);
  return 1.5 * last * ratio / (1 - ratio);
}

// Whether the integrand is real and changes little over the points the difference formula
// takes: next to a pole (or the edge of the real domain) the formula says nothing.
bool SmoothAround(ObjHandle left, const RuleSample& s, Complex value, double reach) {
  for (double dx : {-reach, reach}) {
    RuleSample p = s;
    p.x = s.x + dx;
    Complex v = EvalIntegrand(left, p);
    if (!Finite(v) || std::abs(v - value) > 0.02 * std::abs(value)) return false;
  }
  return true;
}

struct Comparison {
  Complex derivative, integrand;
  double error = 0, tolerance = 0;
};

// The derivative of the right side against the integrand. The tolerance is that of the
// difference formula: rounding, and the change of the estimate when the step doubles, which
// is small except next to a singularity; a point so near one (or so near a branch cut of the
// right side) that the integrand or the estimate does not settle says nothing and is set
// aside. For a truncated series the tolerance holds the tail it leaves out.
Comparison Compare(ObjHandle left, ObjHandle right, const SeriesEnd& series, const RuleSample& s) {
  Comparison c;
  c.integrand = EvalIntegrand(left, s);
  if (!Finite(c.integrand)) throw SampleRejected{};
  EvalRuleTree(right, s);  // fails the sample where the right side is wrong at its point
  double h = 1e-4 * std::max(1.0, std::abs(s.x)) * (s.series ? 0.1 : 1.0);
  if (!SmoothAround(left, s, c.integrand, 2 * h)) throw SampleRejected{};
  Derivative fine = Differentiate(right, s, h);
  Derivative coarse = Differentiate(right, s, 2 * h);
  c.derivative = fine.value;
  double scale = std::abs(c.integrand) + std::abs(fine.value);
  double unsettled = std::abs(fine.value - coarse.value);
  if (unsettled > 1e-3 * scale + fine.rounding + coarse.rounding + 1e-9) throw SampleRejected{};
  double tail = SeriesTail(series, s, h);
  c.error = std::abs(c.derivative - c.integrand);
  c.tolerance = 1e-6 * scale + fine.rounding + unsettled + tail + 1e-12;
  return c;
}

std::string Describe(const RuleSample& s, const std::string& what) {
  std::ostringstream out;
  out.precision(6);
  out << "x=" << s.x;
  for (const auto& [letter, value] : s.letters) out << " " << letter << "=" << value.real();
  out << ": " << what;
  return out.str();
}

std::string Describe(const RuleSample& s, const Comparison& c) {
  std::ostringstream out;
  out.precision(6);
  out << "d/dx right side " << c.derivative << ", integrand " << c.integrand;
  return Describe(s, out.str());
}

// What the samples of one region of one case found.
struct RegionResult {
  int samples = 0;
  bool failed = false;
  std::string worst;
};

struct CaseCheck {
  ObjHandle left, right;
  std::vector<char> letters;
  std::vector<ForcedRow> rows;  // the rows this case takes
  SeriesEnd seriesEnd{kNoObj, kNoObj};  // of a truncated series
  bool series = false;
};

// The draws a region gets: more when the first ones found it, but too sparsely.
int DrawsFor(int samples) { return samples > 0 && samples < kLeastSamples ? kMoreAttempts : kAttempts; }

// Samples one region until it has enough samples or one fails. A sample counts where the
// integrand is real and the case's rows are taken; every sample that counts must pass.
RegionResult SampleRegion(const CaseCheck& k, Sampler& sampler, const Region& region) {
  RegionResult result;
  for (int attempt = 0; result.samples < kWanted && attempt < DrawsFor(result.samples); ++attempt) {
    RuleSample s = sampler.Draw(k.letters, region);
    s.forced = k.rows;
    try {
      if (!ForcedRowsTaken(s)) continue;
      EvalIntegrand(k.left, s);  // set aside where it is not real
    } catch (const SampleRejected&) {
      continue;
    } catch (const SampleFailed&) {
      continue;
    }
    try {
      Comparison c = Compare(k.left, k.right, k.seriesEnd, s);
      ++result.samples;
      if (c.error > c.tolerance) {
        result.failed = true;
        result.worst = Describe(s, c);
        return result;
      }
    } catch (const SampleRejected&) {
    } catch (const SampleFailed& f) {
      ++result.samples;
      result.failed = true;
      result.worst = Describe(s, f.why);
      return result;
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

std::string RegionName(const std::vector<char>& letters, unsigned negative) {
  std::string name;
  unsigned k = 0;
  for (char c : letters) {
    if (c >= 'i' && c <= 'n') continue;
    name += std::string(1, c) + (negative >> k++ & 1 ? " < 0, " : " > 0, ");
  }
  return name + (negative >> k & 1 ? "x < 0" : "x > 0");
}

// One run over every sign region of the case: it holds when every region where a sample can
// be taken holds.
RuleCheck SampleCase(const CaseCheck& k, unsigned seed) {
  Sampler sampler{std::mt19937(seed)};
  unsigned regions = 1u << std::min(SignedConstants(k.letters) + 1, 7u);
  RuleCheck check;
  int tried = 0, held = 0;
  std::string worst;
  for (unsigned neg = 0; neg < regions; ++neg) {
    for (int one = 0; one < (k.series ? 2 : 1); ++one) {
      RegionResult r = SampleRegion(k, sampler, Region{neg, k.series, one == 1});
      check.samples += r.samples;
      if (r.samples == 0) continue;
      ++tried;
      if (!r.failed) {
        ++held;
        check.passed += r.samples;
      } else if (worst.empty()) {
        worst = RegionName(k.letters, neg) + ": " + r.worst;
      }
    }
  }
  if (tried == 0) {
    check.verdict = RuleVerdict::kSkip;
    check.detail = "no sample could be taken";
    return check;
  }
  check.verdict = held == tried ? RuleVerdict::kOk : RuleVerdict::kFail;
  if (held < tried)
    check.detail = "holds in " + std::to_string(held) + " of " + std::to_string(tried) +
                   " sign regions; " + worst;
  return check;
}

using Case = std::vector<ForcedRow>;

// Every way through the conditionals of a tree: a conditional gives a case for each row
// whose value is defined (a row inside a row's value adds to that row's case); the integrals
// the tree keeps and the conditions are not entered.
std::vector<Case> CasesOf(ObjHandle node, std::string* undefinedRows) {
  char type = TypeOf(node);
  if (type == 'i' || type == '`' || type == 'j') return {Case{}};
  if (type == '{') {
    std::vector<Case> cases;
    ObjHandle m = GetChild(node, 0);
    for (int row = 0; row < 2; ++row) {
      ObjHandle value = GetChild(m, 2 * row);
      if (HoldsUndefined(value)) {
        *undefinedRows += "case " + std::to_string(row + 1) + " undefined, not checked. ";
        continue;
      }
      for (Case c : CasesOf(value, undefinedRows)) {
        c.insert(c.begin(), ForcedRow{node, row});
        cases.push_back(std::move(c));
      }
    }
    return cases;
  }
  std::vector<Case> cases{Case{}};
  for (int i = 0; i < ChildCount(node); ++i) {
    ObjHandle kid = GetChild(node, i);
    if (!kid) continue;
    std::vector<Case> mine = CasesOf(kid, undefinedRows);
    if (mine.size() == 1 && mine.front().empty()) continue;
    std::vector<Case> joined;
    for (const Case& a : cases)
      for (const Case& b : mine) {
        Case c = a;
        c.insert(c.end(), b.begin(), b.end());
        joined.push_back(std::move(c));
      }
    cases = std::move(joined);
  }
  return cases;
}

std::string CaseName(const Case& c) {
  std::string name = "case";
  for (const ForcedRow& r : c) name += " " + std::to_string(r.row + 1);
  return name;
}

bool HoldsType(ObjHandle node, char type) {
  if (TypeOf(node) == type) return true;
  if (TypeOf(node) == 'i' || TypeOf(node) == '`') return false;
  for (int i = 0; i < ChildCount(node); ++i)
    if (ObjHandle k = GetChild(node, i); k && HoldsType(k, type)) return true;
  return false;
}

RuleCheck CheckCases(CaseCheck k, int number, unsigned extraSeed) {
  std::string undefinedRows;
  std::vector<Case> cases = CasesOf(k.right, &undefinedRows);
  RuleCheck total;
  total.verdict = RuleVerdict::kOk;
  total.detail = undefinedRows;
  bool any = false;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    k.rows = cases[i];
    unsigned seed = static_cast<unsigned>(number) * 7919u + 17u + static_cast<unsigned>(i) +
                    extraSeed * 104729u;
    RuleCheck r = SampleCase(k, seed);
    total.samples += r.samples;
    total.passed += r.passed;
    std::string name = cases[i].empty() ? "" : CaseName(cases[i]) + ": ";
    if (r.verdict == RuleVerdict::kFail) total.verdict = RuleVerdict::kFail;
    // A case that no sample takes is a row the rule can never give, or one left unchecked.
    if (r.verdict == RuleVerdict::kSkip && !cases[i].empty()) total.verdict = RuleVerdict::kFail;
    if (!r.detail.empty()) total.detail += name + r.detail + ". ";
    any = any || r.verdict != RuleVerdict::kSkip;
  }
  if (!any) total.verdict = RuleVerdict::kSkip;
  return total;
}

}  // namespace

RuleCheck CheckIntegralRule(ObjHandle left, ObjHandle right, int number, unsigned seed) {
  CaseCheck k{left, right, {}, {}, {kNoObj, kNoObj}, HoldsUndefined(right)};
  CollectLetters(left, &k.letters);
  CollectLetters(right, &k.letters);
  if (k.series) k.seriesEnd = LastSeriesTerms(right);
  RuleCheck r = CheckCases(k, number, seed);
  // A closed form with factorials that fails may be a series written without its undefined
  // tail.
  if (r.verdict != RuleVerdict::kFail || k.series || !HoldsType(right, '!')) return r;
  k.series = true;
  k.seriesEnd = LastSeriesTerms(right);
  RuleCheck asSeries = CheckCases(k, number, seed);
  if (asSeries.verdict != RuleVerdict::kOk) return r;
  asSeries.detail = "as a truncated series. " + asSeries.detail;
  return asSeries;
}

std::vector<RuleFileLine> CheckRuleText(std::string_view text, unsigned seed) {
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
      r.check = CheckIntegralRule(rule.left, rule.right, rule.number, seed);
      DisposeObj(rule.left);
      DisposeObj(rule.right);
    }
    lines.push_back(std::move(r));
  }
  return lines;
}

}  // namespace calvora::test
