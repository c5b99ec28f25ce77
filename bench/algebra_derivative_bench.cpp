// Times the derivative of sin applied n times to x, for n = 25, 50, 100, 200, 400, and prints
// each time with its ratio to the time of half the depth ("engine-derivative N SECONDS
// RATIO"): a ratio near 2 is linear growth in the depth (the result itself has one cosine per
// level). Checks that the result is a product of n cosines.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "algebra/engine/calculus/derivative.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/knowledge/theory.h"

namespace {

using namespace calvora;
using Clock = std::chrono::steady_clock;

int CosineFactors(ObjHandle e) {
  if (TypeOf(e) == kObjProduct) return ChildCount(e);
  return TypeOf(e) == kObjApply ? 1 : 0;
}

}  // namespace

int main() {
  InitCalculator();
  ObjHandle root = NewMainTheory(nullptr);
  DeclareVar("x", 2, root);
  DeclareBuiltin(root, 256);
  DeclareBuiltin(root, 257);
  BuildKnowledge(root);
  SetTheory(root);
  ObjHandle x = MakeVarRef(VarLookupStr(root, "x"));
  ObjHandle sin = MakeVarRef(FindBuiltinDecl(root, 256));
  double previous = 0;
  for (int n : {25, 50, 100, 200, 400}) {
    ObjHandle e = DupObj(x);
    for (int i = 0; i < n; ++i) e = MakeApply(DupObj(sin), e);
    auto start = Clock::now();
    ObjHandle d = DerivativeOf(e, x);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (CosineFactors(d) != n) {
      std::fprintf(stderr, "d/dx sin^%d(x): %d factors, want %d\n", n, CosineFactors(d), n);
      return 1;
    }
    std::printf("engine-derivative %d %.6f %.2f\n", n, seconds, previous > 0 ? seconds / previous : 0.0);
    std::fflush(stdout);
    previous = seconds;
    DisposeObj(d);
    DisposeObj(e);
  }
  DisposeObj(x);
  DisposeObj(sin);
  ClearTheory();
  DisposeObj(root);
  return 0;
}
