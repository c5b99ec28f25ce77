#include "graphs/graph_test_fixture.h"

#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "editing/undo_buffer.h"
#include "graphs/graph_metrics.h"
#include "graphs/model/graph_node.h"
#include "notebook/notebook.h"
#include "ports/ports/port.h"

namespace calvora::graphs_test {

namespace {

// The measuring port the graphs measure with during a test.
oMeasurePort& FixturePort() {
  static oMeasurePort port(nullptr, 16, 0);
  return port;
}

}  // namespace

MeasuringOn::MeasuringOn(oMeasurePort& port) : previous_(Ports().measurePort) {
  Ports().measurePort = &port;
}
MeasuringOn::~MeasuringOn() { Ports().measurePort = previous_; }

TypesetStack TypesetUnderFrame(ObjHandle graph, int frameBottom, int frameWidth, bool sentence,
                               bool details) {
  const GraphMetrics m = MetricsForScale(GraphMeasureScale());
  TypesetStack out;
  int y = frameBottom + m.pad;
  if (sentence) {
    out.sentence = TypesetAnimationSentence(graph, y + m.margin, frameWidth);
    y = out.sentence.bottom + m.lineGap;
  }
  if (details) out.details = TypesetGraphDetails(graph, y + m.margin + m.lineGap, frameWidth);
  return out;
}

int& GraphTest::scale_ = FixturePort().scale;

void GraphTest::SetUp() {
  NotebookTest::SetUp();
  DeclareBuiltin(notebook_->root, kBuiltinPi);
  scale_ = 16;
  savedPort_ = Ports().measurePort;
  Ports().measurePort = &FixturePort();
  UndoReset();
}

void GraphTest::TearDown() {
  EXPECT_TRUE(checks_.empty()) << (checks_.empty() ? "" : checks_.front());
  UndoReset();
  Ports().measurePort = savedPort_;
  NotebookTest::TearDown();
}

std::vector<ObjHandle> GraphTest::UndoSavedNodes() {
  std::vector<ObjHandle> out;
  for (int i = 0; i < UndoCount(); ++i) {
    const UndoRec entry = UndoEntry(i);
    if (entry.kind == UndoKind::kReplace) out.push_back(GetChild(entry.parent, entry.index));
  }
  return out;
}

void GraphTest::PlaceItem(ObjHandle item, const Zone& box) {
  Obj* o = ObjPtr(item);
  o->box = box;
  o->flags = static_cast<std::uint8_t>(o->flags | kFlagSizeCached);
  for (ObjHandle n = ParentOf(item); n; n = ParentOf(n)) {
    Obj* p = ObjPtr(n);
    p->box = Zone{0, 0, p->box.right - p->box.left, p->box.bottom - p->box.top, p->box.baseline, 0};
    p->flags = static_cast<std::uint8_t>(p->flags | kFlagSizeCached);
  }
}

ObjHandle GraphTest::Range(double a, double b) { return MakeRange(MakeReal(a), MakeReal(b)); }

ObjHandle GraphTest::Graph2D(double x0, double x1, double y0, double y1) {
  ObjHandle g = NewGraph2D(Range(x0, x1), Range(y0, y1));
  return AddItem(g);
}

ObjHandle GraphTest::Graph3D(double x0, double x1, double y0, double y1, double z0,
                             double z1) {
  ObjHandle g = NewGraph3D(Range(x0, x1), Range(y0, y1), Range(z0, z1));
  return AddItem(g);
}

}  // namespace calvora::graphs_test
