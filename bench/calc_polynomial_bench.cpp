// Evaluates a polynomial of 1,000 terms, the sum of c_k x^k, at 10,000 points through the
// calculator (the path graphs sample through: the variable bound, the tree evaluated) and
// in plain C++ with pow, and prints both times and their ratio; then the same through the
// compiled form (calc_compiled.h: Horner's rule) and its ratio. The calculator's values
// are checked against the plain ones and against the general path alone (the direct
// evaluator of scalar arithmetic off), which must give the same bits; a checksum of the
// values is printed so that a change to the calculator can be seen not to change them.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_compiled.h"
#include "calc/evaluator/calc_fast_eval.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/unique_tree.h"

namespace {

using namespace calvora;
using Clock = std::chrono::steady_clock;

constexpr int kTerms = 1000;
constexpr int kPoints = 10000;

double Coefficient(int k) { return (k % 2 == 0 ? 1.0 : -1.0) / (k + 1.0); }
double SamplePoint(int i) { return -1.0 + 2.0 * i / (kPoints - 1); }

ObjHandle Polynomial(ObjHandle x) {
  std::vector<ObjHandle> terms;
  for (int k = 0; k < kTerms; ++k)
    terms.push_back(MakeProduct(MakeReal(Coefficient(k)), MakePower(DupObj(x), MakeInteger(k))));
  return NaryOf(kObjSum, std::move(terms));
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// A checksum of the exact bits of the values.
std::uint64_t Checksum(const std::vector<double>& values) {
  std::uint64_t h = 1469598103934665603ull;
  for (double v : values) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  }
  return h;
}

}  // namespace

int main() {
  InitCalculator();
  UniqueTree x(MakeName("x"));
  UniqueTree polynomial(Polynomial(x.get()));

  // Each way is timed three times and its best time kept, so that other work on the
  // machine disturbs the figures less.
  std::vector<double> viaCalculator(kPoints), plain(kPoints);
  double calculatorSeconds = 1e300, plainSeconds = 1e300;
  for (int run = 0; run < 3; ++run) {
    Clock::time_point start = Clock::now();
    {
      ScopedVarBinding binding(x.get(), RealValue(0.0));
      for (int i = 0; i < kPoints; ++i) {
        binding.set(SamplePoint(i));
        viaCalculator[i] = CalcReal(polynomial.get());
      }
    }
    calculatorSeconds = std::min(calculatorSeconds, Seconds(start));

    start = Clock::now();
    for (int i = 0; i < kPoints; ++i) {
      double px = SamplePoint(i), sum = 0.0;
      for (int k = 0; k < kTerms; ++k) sum += Coefficient(k) * std::pow(px, k);
      plain[i] = sum;
    }
    plainSeconds = std::min(plainSeconds, Seconds(start));
  }

  // The compiled form, which sums by Horner's rule: the same values to rounding.
  std::vector<double> viaCompiled(kPoints);
  double compiledSeconds = 1e300;
  bool compiled = false;
  for (int run = 0; run < 3; ++run) {
    Clock::time_point start = Clock::now();
    CompiledRealFunction function(CalcBody{polynomial.get()}, x.get());
    compiled = function.compiled();
    for (int i = 0; i < kPoints; ++i) viaCompiled[i] = function(SamplePoint(i));
    compiledSeconds = std::min(compiledSeconds, Seconds(start));
  }

  // The general path alone (the direct evaluator off) must give the same bits.
  std::vector<double> viaGeneralPath(kPoints);
  bool before = SetFastScalarEnabled(false);
  Clock::time_point start = Clock::now();
  {
    ScopedVarBinding binding(x.get(), RealValue(0.0));
    for (int i = 0; i < kPoints; ++i) {
      binding.set(SamplePoint(i));
      viaGeneralPath[i] = CalcReal(polynomial.get());
    }
  }
  double generalSeconds = Seconds(start);
  SetFastScalarEnabled(before);
  bool same = Checksum(viaGeneralPath) == Checksum(viaCalculator);

  double worst = 0.0, worstCompiled = 0.0;
  for (int i = 0; i < kPoints; ++i) {
    worst = std::fmax(worst, std::fabs(viaCalculator[i] - plain[i]) / std::fmax(1.0, std::fabs(plain[i])));
    worstCompiled = std::fmax(worstCompiled, std::fabs(viaCompiled[i] - plain[i]) / std::fmax(1.0, std::fabs(plain[i])));
  }
  std::printf("calculator %.3f s, plain C++ with pow %.3f s, ratio %.2f\n", calculatorSeconds, plainSeconds,
              calculatorSeconds / plainSeconds);
  std::printf("general path alone %.3f s (ratio %.2f), %s values\n", generalSeconds, generalSeconds / plainSeconds,
              same ? "the same" : "DIFFERENT");
  std::printf("largest relative difference %.3g, checksum of the calculator's values %016llx\n", worst,
              static_cast<unsigned long long>(Checksum(viaCalculator)));
  std::printf("compiled %.4f s (ratio %.3f to plain C++ with pow)%s, largest relative difference %.3g\n",
              compiledSeconds, compiledSeconds / plainSeconds, compiled ? "" : " NOT COMPILED", worstCompiled);
  return worst <= 1e-12 && worstCompiled <= 1e-12 && compiled && same ? 0 : 1;
}
