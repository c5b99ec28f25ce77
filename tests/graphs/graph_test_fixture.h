// A notebook whose root declares pi, a fixed measuring scale, items placed at a chosen box,
// and the graph maker shorthand of the graph node and transform tests.
#pragma once
#include <vector>

#include "core/handle.h"
#include "core/services.h"
#include "core/zone.h"
#include "graphs/drawing/graph_typeset.h"
#include "graphs/graphs_fixture.h"
#include "graphs/graphs_services.h"

namespace calvora {
class oMeasurePort;
}

namespace calvora::graphs_test {

// The graphs services the fixture installs, with every default; the doubles of the graph
// tests derive from it.
class FixtureServices : public GraphsServices {};

// While it lives, the graphs measure on `port` instead of the fixture's measuring port.
class MeasuringOn {
 public:
  explicit MeasuringOn(oMeasurePort& port);
  ~MeasuringOn();
  MeasuringOn(const MeasuringOn&) = delete;
  MeasuringOn& operator=(const MeasuringOn&) = delete;

 private:
  oMeasurePort* previous_;
};

// The graph's sentence and details typeset as an item stacks them under its frame (whose
// bottom, relative to the item, is frameBottom): the sentence a margin below the frame's
// pad, the details a gap, a margin and a gap below the sentence, or in the sentence's place
// when it is not shown; each laid out within the frame's width.
struct TypesetStack {
  Zone sentence;
  GraphDetailsLayout details;
};
TypesetStack TypesetUnderFrame(ObjHandle graph, int frameBottom, int frameWidth,
                               bool sentence, bool details);

// The fixture's services and its measuring port (whose scale is scale_) are installed for
// the life of each test; a test's own double,
// installed after them with ScopedServices, takes over until that test ends.
class GraphTest : public NotebookTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static ObjHandle Range(double a, double b);
  // Lays the item out at the absolute box: the item's own box is the box, its ancestors are
  // laid out at the origin.
  static void PlaceItem(ObjHandle item, const Zone& box);
  // The nodes the undo group saved before replacing them, each at its place (the group is
  // emptied before every test).
  static std::vector<ObjHandle> UndoSavedNodes();
  // A graph owned by the fixture (disposed of with it).
  ObjHandle Graph2D(double x0, double x1, double y0, double y1);
  ObjHandle Graph3D(double x0, double x1, double y0, double y1, double z0, double z1);

  static int& scale_;

 private:
  oMeasurePort* savedPort_ = nullptr;
  FixtureServices layout_;
  ScopedServices<GraphsServices> scopedLayout_{layout_};
};

}  // namespace calvora::graphs_test
