// Lays out and draws 1000 statements of mixed kinds from scratch, then changes one leaf of
// the last statement and lays the statements out again: the change must measure only the
// chain from the leaf to its statement's root. Prints both times and the nodes measured.
// No other program typesets these trees, so there is no peer to compare with.
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"
#include "display/display_context.h"
#include "display/display_settings.h"
#include "display/layout/obj_layout.h"
#include "platform/windows/test_application.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/pixmap.h"

namespace {

using namespace calvora;
using Clock = std::chrono::steady_clock;

ObjHandle N(const char* name) { return MakeName(name); }
ObjHandle I(int v) { return MakeInteger(v); }

// Statement k: one of ten kinds, each a few levels deep.
ObjHandle Statement(int k) {
  switch (k % 10) {
    case 0: return MakeEquation(N("y"), MakeSum(MakePower(N("x"), I(2)), MakeProduct(I(3), N("x"))));
    case 1: return MakeQuotient(MakeSum(N("a"), I(1)), MakeSqrt(MakeSum(N("b"), I(k))));
    case 2: {
      ObjHandle j = MakeNary(kObjIntegral, 3);
      SetChild(j, 0, MakeProduct(N("x"), N("dx")));
      SetChild(j, 1, I(0));
      SetChild(j, 2, I(k));
      return j;
    }
    case 3: {
      ObjHandle m = MakeMatrix(2, 2);
      for (int i = 0; i < 4; ++i) SetChild(m, i, MakeSubscript(N("a"), I(i)));
      return m;
    }
    case 4: {
      ObjHandle s = MakeNary(kObjSummation, 3);
      SetChild(s, 0, N("i"));
      SetChild(s, 1, I(1));
      SetChild(s, 2, N("n"));
      return MakeApply(s, MakePower(N("i"), I(2)));
    }
    case 5: {
      ObjHandle l = MakeNary(kObjLimit, 3);
      SetChild(l, 0, N("x"));
      SetChild(l, 1, I(0));
      SetChild(l, 2, MakeQuotient(N("sinx"), N("x")));
      return l;
    }
    case 6: {
      ObjHandle p = MakeNary(kObjDerivative, 2);
      SetChild(p, 0, N("x"));
      SetChild(p, 1, N("f"));
      SetTailWord(p, 'u');
      return MakeEquation(p, MakeProduct(I(2), N("x")));
    }
    case 7: return MakeRoot(MakeSum(N("x"), I(k)), I(3));
    case 8: return MakeProduct(N("a"), MakeSum(N("b"), MakeProduct(N("c"), MakeSum(N("d"), N("e")))));
    default: return MakeEquation(MakeAbs(MakeNegate(N("z"))), MakeReal(k + 0.5));
  }
}

// The deepest leaf along the first operands.
ObjHandle DeepLeaf(ObjHandle n) {
  while (ChildCount(n) > 0 && GetChild(n, 0)) n = GetChild(n, 0);
  return n;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  platform::EnsureTestApplication(argc, argv);
  InitGraphics();
  const DisplaySettings& settings = DefaultDisplaySettings();
  std::unique_ptr<oPixMap> pixmap(NewPixMap(Zone{0, 0, 1200, 200, 0, 0}, Display().screenScale, 0x8000));
  std::vector<UniqueTree> statements;
  for (int k = 0; k < 1000; ++k) statements.emplace_back(Statement(k));

  DisplayContext ctx(*pixmap, settings);
  auto start = Clock::now();
  for (UniqueTree& s : statements) SizeObjAt(ctx, s.get(), 0);
  const double measured = Ms(Clock::now() - start);
  for (UniqueTree& s : statements) LayoutAndDrawAt(ctx, s.get(), Point{10, 10});
  const double full = Ms(Clock::now() - start);
  const long fullNodes = ctx.nodesMeasured;

  // Change the last statement's deepest leaf; its chain loses its layout, as after an edit.
  ObjHandle leaf = DeepLeaf(statements.back().get());
  ObjHandle parent = ParentOf(leaf);
  const int at = IndexInParent(leaf);
  SetChild(parent, at, MakeInteger(123456));
  int chain = 0;
  for (ObjHandle n = GetChild(parent, at); n; n = ParentOf(n), ++chain)
    SetFlags(n, 0, kFlagSizeCached);
  ctx.nodesMeasured = 0;
  start = Clock::now();
  LayoutSize changed{};
  for (UniqueTree& s : statements) changed = SizeObjAt(ctx, s.get(), 0);
  const double again = Ms(Clock::now() - start);

  // The incremental result must be the one a fresh layout gives.
  UniqueTree copy(DupObj(statements.back().get()));
  DisplayContext fresh(*pixmap, settings);
  const LayoutSize expected = SizeObjAt(fresh, copy.get(), 0);
  const bool ok = ctx.nodesMeasured == chain && changed.width == expected.width &&
                  changed.height == expected.height;
  std::printf("layout and draw of 1000 statements from scratch: %.2f ms (layout %.2f ms, %ld nodes"
              " measured)\n", full, measured, fullNodes);
  std::printf("re-layout after one changed leaf: %.3f ms, %ld nodes measured (chain of %d)\n",
              again, ctx.nodesMeasured, chain);
  std::printf("%s\n", ok ? "result checked" : "RESULT WRONG");
  return ok ? 0 : 1;
}
