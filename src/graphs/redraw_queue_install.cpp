#include "graphs/redraw_queue_install.h"

#include "algebra/manip_env.h"
#include "graphs/curve_line_style.h"
#include "graphs/plot_pen.h"
#include "graphs/plot_port.h"
#include "graphs/redraw_queue.h"

namespace calvora {
namespace {

class CascadeGraphs final : public ManipGraphs {
 public:
  void InvalidateGraph(ObjHandle graph, bool requested) override {
    calvora::InvalidateGraph(graph, requested);
  }
};

void StartCurvePen(oGraphPort* port, const Rgba& colour, int style) {
  gStartCurveOn(port, colour, style);
}

}  // namespace

void InstallGraphDrawing() {
  static CascadeGraphs graphs;
  SetManipGraphs(&graphs);
  PlotPenHooks pen;
  pen.startCurve = StartCurvePen;
  pen.dotUnit = PlotDotUnit;
  SetPlotPenHooks(pen);
}

}  // namespace calvora
