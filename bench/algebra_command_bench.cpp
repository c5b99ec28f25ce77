// Times the commands as a user runs them: a statement is in the notebook, it is selected,
// the command runs as its menu row runs it (the copy of the selection, the work, the step and
// the conclusion it adds included). Checks each conclusion's number of terms and prints one
// line per case, "engine CASE SECONDS TERMS", the median of several runs.
//   Expand of (x+y+z+1)^n, n = 5, 10, 15, 20, first in the process as its peers run it, each
//   run undone after its timing as the user's Undo takes it back (the conclusion and its
//   statement taken out and freed), so that the next run builds where the last one was;
//   Simplify of 1,000 like terms in x, y and z;
//   Simplify of d/dx of sin nested n deep, n = 100, 200, 400 (the result has n cosines).
// Asked for by name ("kept"), as a process of its own: Expand of the same powers with every
// conclusion kept ("-kept"), so that each run builds on memory never used before.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "algebra/algebra_services.h"
#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/engine/simplifier/big_expansion.h"
#include "algebra/record/switches.h"
#include "bench/expand_terms.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/placement.h"
#include "core/services.h"
#include "core/knowledge/theory.h"
#include "support/test_selection.h"
#include "support/tree_builder.h"

namespace {

using namespace calvora;
using Clock = std::chrono::steady_clock;

// The notebook as the core sees it: its root and its selection.
class BenchDoc : public CoreServices {
 public:
  void ClearSelection() override { selection.clear(); }
  void Select(ObjHandle obj, std::int32_t range) override { selection.push_back({obj, range}); }
  ScopedCurrentState current{CurrentState{}};
  ObjHandle& root = MutableCurrentState().curRoot;
  test::TestSelection selection;
};

BenchDoc gDoc;

ObjHandle LastItem() { return GetChild(gDoc.root, ChildCount(gDoc.root) - 1); }

long Terms(ObjHandle e) {
  if (!e) return -1;
  return TypeOf(e) == kObjSum || TypeOf(e) == kObjProduct ? ChildCount(e) : 1;
}

// Runs the command on a new given of the expression, `runs` times; the median time. The
// conclusion's expression must have wantTerms operands.
const char* gOnly = nullptr;  // the first argument, when given: time only the cases whose name holds it
int gRuns = bench_terms::kRuns;  // the second argument, when given: the number of runs (for a profiler)

// Takes the last two items (the given and its conclusion) out of the notebook and frees them.
void UndoLastRun() {
  for (int k = 0; k < 2; ++k) {
    ObjHandle item = LastItem();
    int index = IndexInParent(item);
    TakeChild(gDoc.root, index);
    DeleteChildRange(gDoc.root, index, index + 1);
    DisposeObj(item);
  }
}

enum class AfterRun { kKeep, kUndo };

void Time(const std::string& name, long wantTerms, void (*command)(), const std::string& text,
          AfterRun after = AfterRun::kKeep, int runs = gRuns) {
  if (gOnly && name.find(gOnly) == std::string::npos) return;
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    std::size_t cellsBefore = LiveCellCount();
    ObjHandle given = NewProp(test::BuildTree(text));
    AppendProp(given, gDoc.root);
    BuildKnowledge(gDoc.root);
    SetTheory(gDoc.root);
    gDoc.selection = {{GetChild(given, 0), -1}};
    auto start = Clock::now();
    int error = RunGuarded([&] { command(); });
    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    ObjHandle conclusion = LastItem();
    long terms = error || conclusion == given ? -1 : Terms(GetChild(conclusion, 0));
    if (terms != wantTerms) {
      std::fprintf(stderr, "engine %s: %ld terms (message %d), want %ld\n", name.c_str(), terms, error, wantTerms);
      std::exit(1);
    }
    if (after == AfterRun::kUndo) {
      UndoLastRun();
      if (LiveCellCount() != cellsBefore) {  // the undone run left cells behind
        std::fprintf(stderr, "engine %s: %zu cells left\n", name.c_str(), LiveCellCount() - cellsBefore);
        std::exit(1);
      }
    }
  }
  if (std::getenv("CALVORA_BENCH_EACH")) {  // every run's time, in order, for a look at the warm-up
    for (double t : times) std::fprintf(stderr, " %.1f", t * 1e6);
    std::fprintf(stderr, "  (%s)\n", name.c_str());
  }
  std::sort(times.begin(), times.end());
  std::printf("engine %s %.6f %ld\n", name.c_str(), times[times.size() / 2], wantTerms);
  std::fflush(stdout);
}

std::string PowerOfBase(int n) { return "^(+(x, y, z, 1), " + std::to_string(n) + ")"; }

std::string LikeTerms() {
  std::string text = "+(";
  for (const auto& t : bench_terms::RandomLikeTerms3())
    text += "*(" + (t.coeff < 0 ? "-(" + std::to_string(-t.coeff) + ")" : std::to_string(t.coeff)) + ", ^(x, " + std::to_string(t.xPower) + "), ^(y, " +
            std::to_string(t.yPower) + "), ^(z, " + std::to_string(t.zPower) + ")), ";
  text.resize(text.size() - 2);
  return text + ")";
}

// d/dx of sin nested n deep, as the palette writes it.
std::string NestedDerivative(int n) {
  std::string e = "x";
  for (int i = 0; i < n; ++i) e = ";(sin, " + e + ")";
  return "p[u](x, " + e + ")";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) gOnly = argv[1];
  if (argc > 2) gRuns = std::max(1, std::atoi(argv[2]));
  InitCalculator();
  ScopedServices<CoreServices> doc(gDoc);
  gDoc.root = NewMainTheory(nullptr);
  for (const char* n : {"x", "y", "z"}) DeclareVar(n, 2, gDoc.root);
  DeclareBuiltin(gDoc.root, 256);
  DeclareBuiltin(gDoc.root, 257);
  BuildKnowledge(gDoc.root);
  SetTheory(gDoc.root);
  AutoSimplifyFlag() = 1;
  *PowerExpansionRemembered() = kBigExpansionYes;  // the user said: expand, do not ask again
  for (int n : bench_terms::kPowers)
    Time("expand(x+y+z+1)^" + std::to_string(n), bench_terms::PowerTerms(n), DoExpand, PowerOfBase(n),
         AfterRun::kUndo);
  Time("simplify-1000-like-terms-xyz", bench_terms::LikeTermsResultTerms3(bench_terms::RandomLikeTerms3()),
       DoSimplify, LikeTerms());
  for (int n : {100, 200, 400})
    Time("derivative-sin-nested-" + std::to_string(n), n, DoSimplify, NestedDerivative(n));
  if (gOnly && std::string(gOnly).find("kept") != std::string::npos) {
    for (int n : bench_terms::kPowers)
      Time("expand(x+y+z+1)^" + std::to_string(n) + "-kept", bench_terms::PowerTerms(n), DoExpand, PowerOfBase(n));
  }
  ClearTheory();
  DisposeObj(gDoc.root);
  return 0;
}
