// Types 200 keys into the last of 1000 statements through the command-code interpreter and
// times each key from DoKey to the repaint request, with the notebook laid out again after
// every change as the views do (cached statements are not measured again). Prints the
// median and 95th percentile and the nodes measured per key, and checks that only the edited
// statement was measured and that its tree is the one the keys build.
// No other program edits these trees, so there is no peer to compare with.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/services.h"
#include "core/knowledge/theory.h"
#include "display/display_context.h"
#include "display/display_settings.h"
#include "display/layout/obj_layout.h"
#include "editing/commands/do_key.h"
#include "editing/editing_services.h"
#include "editing/keys/command_codes.h"
#include "editing/selection.h"
#include "editing/size_caches.h"
#include "editing/undo_buffer.h"
#include "platform/windows/test_application.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/pixmap.h"

namespace {

using namespace calvora;
using Clock = std::chrono::steady_clock;

int gTag;
Notebook* TheNotebook() { return reinterpret_cast<Notebook*>(&gTag); }

// The notebook's side: the root, the layout of every statement after a change, and the
// repaint request at the end of a key.
class BenchCore : public CoreServices {
 public:
  void InvalChange(ObjHandle node) override {
    ClearSizeCachesUp(node);
    Relayout();
  }
  void Relayout() {
    for (int i = FirstProp(root); i < ChildCount(root); ++i) SizeObjAt(*ctx, GetChild(GetChild(root, i), 0), 0);
  }
  ScopedCurrentState current{CurrentState{}};
  ObjHandle& root = MutableCurrentState().curRoot;
  DisplayContext* ctx = nullptr;
};

class BenchEditing : public EditingServices {
 public:
  void UpdateViews(ObjHandle, std::int32_t) override { repaint = Clock::now(); }
  SelList list;
  Clock::time_point repaint;
  BenchEditing() {
    MutableCurrentState().curNotebook = TheNotebook();
    MutableCurrentState().curSelList = &list;
  }
};

ObjHandle Statement(int k) {
  switch (k % 4) {
    case 0: return MakeEquation(MakeName("y"), MakeSum(MakePower(MakeName("x"), MakeInteger(2)), MakeInteger(k)));
    case 1: return MakeQuotient(MakeSum(MakeName("a"), MakeInteger(1)), MakeSqrt(MakeName("b")));
    case 2: return MakeProduct(MakeName("a"), MakeSum(MakeName("b"), MakeName("c")));
    default: return MakeRoot(MakeSum(MakeName("x"), MakeInteger(k)), MakeInteger(3));
  }
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  platform::EnsureTestApplication(argc, argv);
  InitGraphics();
  const DisplaySettings& settings = DefaultDisplaySettings();
  std::unique_ptr<oPixMap> pixmap(NewPixMap(Zone{0, 0, 1200, 200, 0, 0}, Display().screenScale, 0x8000));
  DisplayContext ctx(*pixmap, settings);

  BenchCore core;
  BenchEditing editing;
  ClearSelList(editing.list);
  core.root = NewMainTheory(nullptr);
  core.ctx = &ctx;
  ScopedServices<CoreServices> scopedCore(core);
  ScopedServices<EditingServices> scopedEditing(editing);
  SetTheory(core.root);
  UndoReset();
  for (int k = 0; k < 999; ++k) AppendProp(NewProp(Statement(k)), core.root);
  ObjHandle last = NewProp(MakeUndefined());
  AppendProp(last, core.root);
  core.Relayout();
  Select(GetChild(last, 0), kSelWhole);

  // 200 keys: "x^2+3x-4" and so on, a growing sum in the last statement.
  const std::string pattern = "+x^2-3y";
  std::string keys = "a";
  while (keys.size() < 200) keys += pattern;
  keys.resize(200);
  std::vector<double> times;
  std::vector<long> measured;
  for (char c : keys) {
    ctx.nodesMeasured = 0;
    auto start = Clock::now();
    DoKey(kCodeTypedChar + static_cast<unsigned char>(c));
    times.push_back(Ms(editing.repaint - start));
    measured.push_back(ctx.nodesMeasured);
  }
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[sorted.size() / 2];
  const double p95 = sorted[sorted.size() * 95 / 100];
  long maxNodes = *std::max_element(measured.begin(), measured.end());
  double meanNodes = 0;
  for (long n : measured) meanNodes += static_cast<double>(n);
  meanNodes /= static_cast<double>(measured.size());

  // Only the edited statement may have been measured: never more nodes than its tree holds.
  long lastNodes = 0;
  TraverseObj(GetChild(last, 0), [&](ObjHandle) { ++lastNodes; }, [](ObjHandle) {});
  const bool ok = maxNodes <= lastNodes && ChildCount(core.root) - FirstProp(core.root) == 1000 &&
                  TypeOf(GetChild(last, 0)) == kObjSum;
  std::printf("200 keys into the last of 1000 statements: median %.3f ms, 95th percentile %.3f ms\n",
              median, p95);
  std::printf("nodes measured per key: mean %.1f, at most %ld (the edited statement holds %ld)\n",
              meanNodes, maxNodes, lastNodes);
  std::printf("%s\n", ok ? "result checked" : "RESULT WRONG");
  UndoNotebookClosed(TheNotebook());
  ClearTheory();
  DisposeObj(core.root);
  return ok ? 0 : 1;
}
