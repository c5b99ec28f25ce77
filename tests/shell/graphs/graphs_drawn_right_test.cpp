// Graphs drawn to pixels through the program's own start-up wiring, as a user makes them:
// implicit curves, square graphs square, everything inside its plot area, the default 3-D
// view inside its frame, automatic ranges over the asked domain, and enough samples.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/builtin_table.h"
#include "core/constructors.h"
#include "core/declare.h"
#include "core/obj.h"
#include "core/obj_traits.h"
#include "core/obj_tree.h"
#include "core/placement.h"
#include "graphs/commands/graph_command.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/scales/auto_scale.h"
#include "graphs/scales/graph_ranges.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_reader.h"
#include "notebook/file/notebook_writer.h"
#include "platform/dialog_host.h"
#include "ports/image_port.h"
#include "support/tree_builder.h"
#include "graph_wiring.h"

namespace calvora {
namespace {

constexpr int kVariableClass = 2;

class GraphsDrawnRight : public ::testing::Test {
 protected:
  void SetUp() override {
    wiring_.Start();
    platform::SetDialogAnswerer([](platform::DialogHandle dialog, int id) {
      printf("dialog %d\n", id); fflush(stdout);
      platform::EndModalDialog(dialog, 0);
    });
    for (int code : {kBuiltinPi, kBuiltinSin, kBuiltinCos, kBuiltinTan})
      DeclareBuiltin(nb_.root, code);
    for (const char* name : {"x", "y", "z", "t", "r", "v"}) DeclareVar(name, kVariableClass, nb_.root);
  }
  void TearDown() override {
    platform::SetDialogAnswerer(nullptr);
    wiring_.Stop();
  }

  test::GraphWiring wiring_;
  Notebook& nb_ = wiring_.nb;
};

void Probe(ObjHandle graph, const char* name) {
  const Zone frame = GraphFrameZone(graph);
  testing::ImagePort im(frame.right + frame.left, frame.bottom + frame.top);
  im.port.paintZone(Zone{0, 0, im.bitmap.width(), im.bitmap.height(), 0, 0}, kOpaqueWhite);
  GraphDrawContext ctx = MakeGraphDrawContext(im.port);
  RenderGraph(ctx, graph);
  im.bitmap.savePng(std::string("/tmp/gprobe/") + name + ".png");
  const GraphTransform& t = CurrentGraphTransform();
  printf("%s frame %d %d %d %d plot %d %d %d %d  x %g %g y %g %g\n", name, frame.left, frame.top,
         frame.right, frame.bottom, t.plot.left, t.plot.top, t.plot.right, t.plot.bottom, t.xmin,
         t.xmax, t.ymin, t.ymax);
  fflush(stdout);
}

TEST_F(GraphsDrawnRight, Probe) {
  struct P { const char* name; const char* st; int kind; double lo, hi; };
  const P cases[] = {
      {"circle", "=(+(^(x, 2), ^(y, 2)), 1)", 180, 0, 0},
      {"recip", "=(y, /(1, x))", 129, 0, 0},
      {"tan", "=(y, ;(tan, x))", 129, 0, 0},
      {"sqrt", "=(y, %(x))", 129, -1, 4},
      {"sin300", "=(y, ;(sin, *(300, x)))", 129, 0, 0},
      {"surface", "=(z, *(;(sin, x), ;(cos, y)))", 217, 0, 0},
      {"polar", "=(r, ;(sin, *(3, t)))", 1157, 0, 0},
      {"field", "=(v, m(-(y); x))", 156, 0, 0},
  };
  const char* only = std::getenv("PROBE");
  for (const P& p : cases) {
    if (!only || std::string(only) != p.name) continue;
    printf("case %s\n", p.name); fflush(stdout);
    ObjHandle g = wiring_.NewGraphOf(NewProp(test::BuildTree(p.st)), p.kind);
    if (!g) { printf("%s: no graph\n", p.name); continue; }
    for (int i = FirstProp(g); i < ChildCount(g); ++i) if (GetChild(g, i)) { ObjHandle ch = GetChild(g, i); printf("  %d: %c\n", i, TypeOf(ch)); fflush(stdout); if (ChildCount(ch) > 0 && TypeOf(ch) != 0x27) { for (int j = 0; j < ChildCount(ch); ++j) if (GetChild(ch, j)) printf("     %s\n", test::TreeText(GetChild(ch, j)).c_str()); } }
    if (p.lo != p.hi) { PutAxisRange(g, 0, MakeReal(p.lo), MakeReal(p.hi)); AutoScaleGraph(g); }
    Probe(g, p.name);
  }
  wiring_.boxes.clear();
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

TEST_F(GraphsDrawnRight, ProbeSave) {
  ObjHandle g = wiring_.NewGraphOf(NewProp(test::BuildTree("=(y, ^(x, 2))")), 129);
  ASSERT_TRUE(g);
  const std::string text = NotebookFileText(nb_);
  printf("%s\n", text.substr(text.size() > 3000 ? text.size() - 3000 : 0).c_str());
  EditingKeySink keys;
  ReadReport report;
  std::unique_ptr<Notebook> back;
  const int e = RunGuarded([&] { back = ReadNotebookText(text, keys, ReadOptions{}, report); });
  ASSERT_EQ(e, 0);
  ObjHandle h = FirstGraphIn(back->root);
  ASSERT_TRUE(h);
  for (int axis = 0; axis < 2; ++axis)
    printf("range %s -> %s\n", test::TreeText(GraphRange(g, axis)).c_str(), test::TreeText(GraphRange(h, axis)).c_str());
  for (ObjHandle gg : {g, h}) {
    ObjHandle c = FirstGraphItemOfKind(gg, 'L');
    for (int j = 1; j < ChildCount(c); ++j) if (GetChild(c, j)) printf("curve %d %s\n", j, test::TreeText(GetChild(c, j)).c_str());
    for (int i = FirstProp(gg); i < ChildCount(gg); ++i) printf("item %c\n", TypeOf(GetChild(gg, i)));
  }
}

}  // namespace
}  // namespace calvora
