#include "graphs/plot_test_fixture.h"

#include <sstream>

#include "core/nodes/menu_button.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"
#include "graphs/model/graph_transform.h"
#include "graphs/model/projection.h"
#include "graphs/sampling/plot_points.h"

namespace calvora::graphs_test {

ObjHandle PlotTest::Plot2D(double x0, double x1, double y0, double y1) {
  ObjHandle g = Graph2D(x0, x1, y0, y1);
  SetGraphFrame(g, Zone{0, 0, 600, 600, 0, 0});
  SetGraphButtonByCommand(g, kGraphCroppingSlot, MenuCommand(kMenuCropping, 1));
  PrepareGraph(g);
  return g;
}

ObjHandle PlotTest::Plot3D(double x0, double x1, double y0, double y1, double z0, double z1) {
  ObjHandle g = Graph3D(x0, x1, y0, y1, z0, z1);
  PrepareGraph(g);
  return g;
}

ObjHandle PlotTest::InGraph(ObjHandle graph, ObjHandle item) {
  InsertChild(graph, ChildCount(graph), item);
  return item;
}

std::vector<Point> PlotTest::ScreenPoints(ObjHandle array) {
  std::vector<Point> out;
  for (int i = 0; i < PointCount(array); ++i) {
    Point s;
    out.push_back(FixedToScreen(PointRecords(array)[i].point, 0, &s) ? s : kHidden);
  }
  return out;
}

std::vector<std::string> PlotTest::Calls(const std::string& name) const {
  std::vector<std::string> out;
  for (const std::string& c : port_.calls)
    if (c.rfind(name, 0) == 0) out.push_back(c);
  return out;
}

std::vector<PlotTest::Segment> PlotTest::Segments() const {
  std::vector<Segment> out;
  Point pen;
  for (const std::string& c : port_.calls) {
    std::istringstream in(c);
    std::string name;
    Point p;
    in >> name >> p.x >> p.y;
    if (name == "moveTo") pen = p;
    if (name == "lineTo") {
      out.push_back(Segment{pen, p});
      pen = p;
    }
  }
  return out;
}

}  // namespace calvora::graphs_test
