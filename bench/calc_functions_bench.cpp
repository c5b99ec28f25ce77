// Evaluates sin x, erf x, Gamma(x) and a polynomial of 10 terms at 100,000 points three
// ways: through the calculator as graphs sample today (the variable bound, the tree
// evaluated), through the compiled form (calc_compiled.h), and in plain C++ (the C
// library's sin, erf and tgamma; the sum of c_k pow(x, k)); prints each time and its ratio
// to plain C++. Every value is checked against the plain one.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_compiled.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/unique_tree.h"
#include "support/tree_builder.h"

namespace {

using namespace calvora;
using Clock = std::chrono::steady_clock;

constexpr int kPoints = 100000;
constexpr int kTerms = 10;
constexpr int kRuns = 5;

double Coefficient(int k) { return (k % 2 == 0 ? 1.0 : -1.0) / (k + 1.0); }
// Points in [0.1, 3.1], where each function has an ordinary real value.
double SamplePoint(int i) { return 0.1 + 3.0 * i / (kPoints - 1); }
double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The best of kRuns timings of filling `out` by `f`.
double Time(std::vector<double>& out, const std::function<void(std::vector<double>&)>& fill) {
  double best = 1e300;
  for (int run = 0; run < kRuns; ++run) {
    Clock::time_point start = Clock::now();
    fill(out);
    best = std::min(best, Seconds(start));
  }
  return best;
}

double Worst(const std::vector<double>& a, const std::vector<double>& b) {
  double worst = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) worst = std::fmax(worst, std::fabs(a[i] - b[i]) / std::fmax(1.0, std::fabs(b[i])));
  return worst;
}

struct Function {
  const char* name;
  ObjHandle tree;
  double (*plain)(double);
};

double PlainPolynomial(double x) {
  double sum = 0.0;
  for (int k = 0; k < kTerms; ++k) sum += Coefficient(k) * std::pow(x, k);
  return sum;
}
double PlainSin(double x) { return std::sin(x); }
double PlainErf(double x) { return std::erf(x); }
double PlainGamma(double x) { return std::tgamma(x); }


}  // namespace

int main() {
  InitCalculator();
  UniqueTree x(test::BuildTree("@x"));
  std::vector<ObjHandle> terms;
  for (int k = 0; k < kTerms; ++k)
    terms.push_back(MakeProduct(MakeReal(Coefficient(k)), MakePower(DupObj(x.get()), MakeInteger(k))));
  UniqueTree polynomial(NaryOf(kObjSum, std::move(terms)));
  // The built-in functions applied to x, as the tests' tree builder declares them.
  UniqueTree sine(test::BuildTree(";(#256, @x)")), erf(test::BuildTree(";(#50, @x)")),
      gamma(test::BuildTree(";(#49, @x)"));
  const Function functions[] = {
      {"sin", sine.get(), PlainSin},
      {"erf", erf.get(), PlainErf},
      {"Gamma", gamma.get(), PlainGamma},
      {"polynomial of 10 terms", polynomial.get(), PlainPolynomial},
  };
  bool allRight = true;
  std::printf("%-24s %12s %12s %12s %10s %10s\n", "function", "plain C++ s", "calculator s", "compiled s", "calc/C++",
              "compiled/C++");
  for (const Function& f : functions) {
    std::vector<double> plain(kPoints), viaCalculator(kPoints), viaCompiled(kPoints);
    double plainSeconds = Time(plain, [&](std::vector<double>& out) {
      for (int i = 0; i < kPoints; ++i) out[i] = f.plain(SamplePoint(i));
    });
    double calculatorSeconds = Time(viaCalculator, [&](std::vector<double>& out) {
      ScopedVarBinding binding(x.get(), RealValue(0.0));
      for (int i = 0; i < kPoints; ++i) {
        binding.set(SamplePoint(i));
        out[i] = CalcReal(f.tree);
      }
    });
    bool compiled = false;
    double compiledSeconds = Time(viaCompiled, [&](std::vector<double>& out) {
      CompiledRealFunction function(CalcBody{f.tree}, x.get());
      compiled = function.compiled();
      for (int i = 0; i < kPoints; ++i) out[i] = function(SamplePoint(i));
    });
    double worst = std::fmax(Worst(viaCalculator, plain), Worst(viaCompiled, plain));
    bool right = compiled && worst <= 1e-12;
    allRight = allRight && right;
    std::printf("%-24s %12.4f %12.4f %12.4f %10.2f %10.2f%s\n", f.name, plainSeconds, calculatorSeconds,
                compiledSeconds, calculatorSeconds / plainSeconds, compiledSeconds / plainSeconds,
                right ? "" : "  WRONG VALUES OR NOT COMPILED");
  }
  return allRight ? 0 : 1;
}
