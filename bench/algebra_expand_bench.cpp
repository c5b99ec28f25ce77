// Times the engine's Expand on (x+y+z+1)^n for n = 5, 10, 15, 20 and on
// (x+y+z+1)^20 ((x+y+z+1)^20 + 1), and Simplify on a sum of 1,000 random like terms; checks
// each result's number of terms and prints one line per case: "engine CASE SECONDS", the
// shortest of a few runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "algebra/engine/simplifier/big_expansion.h"
#include "algebra/engine/simplifier/expand.h"
#include "algebra/engine/simplifier/simp.h"
#include "bench/expand_terms.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"

namespace {

using namespace calvora;
using Clock = std::chrono::steady_clock;

ObjHandle Base() {
  return NaryOf(kObjSum, {MakeName("x"), MakeName("y"), MakeName("z"), MakeOne()});
}
ObjHandle PowerOfBase(int n) { return MakePower(Base(), MakeInteger(n)); }

long Terms(ObjHandle e) { return TypeOf(e) == kObjSum ? ChildCount(e) : 1; }

// Runs the work a few times (the machine may be busy), checks its number of terms, prints
// the shortest time.
template <typename Work>
void Time(const char* name, long wantTerms, Work work, int runs = bench_terms::kRuns) {
  double best = 1e300;
  for (int run = 0; run < runs; ++run) {
    auto start = Clock::now();
    ObjHandle result = work();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    long terms = Terms(result);
    DisposeObj(result);
    if (terms != wantTerms) {
      std::fprintf(stderr, "engine %s: %ld terms, want %ld\n", name, terms, wantTerms);
      std::exit(1);
    }
  }
  std::printf("engine %s %.6f\n", name, best);
  std::fflush(stdout);
}

}  // namespace

int main() {
  InitCalculator();
  ObjHandle root = NewMainTheory(nullptr);
  SetTheory(root);
  *PowerExpansionRemembered() = kBigExpansionYes;  // the user said: expand, do not ask again
  for (int n : bench_terms::kPowers) {
    std::string name = "expand(x+y+z+1)^" + std::to_string(n);
    Time(name.c_str(), bench_terms::PowerTerms(n), [n] { return ExpandExpr(UniqueTree(PowerOfBase(n))).release(); });
  }
  Time("expand-12341-terms", bench_terms::kProductTerms, [] {
    ObjHandle p = MakeProduct(PowerOfBase(20), MakeSum(PowerOfBase(20), MakeOne()));
    return ExpandExpr(UniqueTree(p)).release();
  }, 1);
  auto like = bench_terms::RandomLikeTerms();
  Time("simplify-1000-like-terms", bench_terms::LikeTermsResultTerms(like), [&like] {
    std::vector<ObjHandle> terms;
    for (const auto& t : like)
      terms.push_back(NaryOf(kObjProduct, {MakeInteger(t.coeff), MakePower(MakeName("x"), MakeInteger(t.xPower)),
                                           MakePower(MakeName("y"), MakeInteger(t.yPower))}));
    return SimpExpr(UniqueTree(NaryOf(kObjSum, terms))).release();
  });
  ClearTheory();
  DisposeObj(root);
  return 0;
}
