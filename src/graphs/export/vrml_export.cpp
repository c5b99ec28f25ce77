#include "graphs/export/vrml_export.h"

#include <algorithm>

#include "platform/system/paths.h"
#include "algebra/commands/steps/recompute.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "core/text/resstrings.h"
#include "core/knowledge/theory.h"
#include "core/user_services.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/plots/surface_draw.h"
#include "graphs/sampling/plot_grid.h"
#include "core/io/stream_file.h"

namespace calvora {
namespace {

// Whether every corner of the surface's grid is projected and every cell coloured.
bool GridComplete(ObjHandle surface) {
  ObjHandle grid = ItemGrid(surface);
  if (!grid) return false;
  const PlotGridHeader h = *GridHeader(grid);
  for (int i = 0; i < h.rows; ++i)
    for (int j = 0; j < h.cols; ++j) {
      const std::uint8_t state = GridCellAt(grid, i, j).point.state;
      if (!(state & kCellProjected)) return false;
      if (i + 1 < h.rows && j + 1 < h.cols && !(state & kCellColoured)) return false;
    }
  return true;
}

// The current theory and the statement that records dependencies, as they were.
class SamplingScope {
 public:
  explicit SamplingScope(ObjHandle graph) : theory_(CurrentTheory()), conc_(CurConc()) {
    SetCurConc(graph);
  }
  ~SamplingScope() { SetCurConc(conc_); }
  SamplingScope(const SamplingScope&) = delete;
  SamplingScope& operator=(const SamplingScope&) = delete;

 private:
  TheoryScope theory_;  // each surface sets its own
  ObjHandle conc_;
};

// Samples and colours, in the way the 3-D drawing does, what a surface has not computed
// yet: a graph that was never drawn still exports its surfaces. The graph records what it
// read, so a later change of those statements invalidates it as a drawing would.
void SampleSurface(ObjHandle surface) {
  if (GridComplete(surface)) return;
  SetTheory(ParentOf(surface));
  DepthKeyCollector keys(static_cast<std::size_t>(std::max(1, EstimateSurfaceElements(surface))));
  CollectSurfaceDepthKeys(surface, keys);
}

}  // namespace

void WriteVRML(ObjHandle graph, const std::string& path) {
  PrepareGraph(graph);
  {
    SamplingScope scope(graph);
    for (ObjHandle s : GraphItemsOfKind(graph, kObjSurface)) SampleSurface(s);
  }
  auto out = NewOFileStream(path, false);
  WriteVRMLScene(graph, *out);
  out->close();
}

void ExportVRML() {
  ObjHandle graph = FindGraphForCommand();
  // A 2-D graph has no depth to make a scene of.
  if (!graph || !Is3DGraph(graph)) RaiseError(kMsgNoGraphToExport);
  const char* name = GetResString(kMsgVrmlFileName);
  std::string path = BuildPath("", name, "");
  if (!GetUserServices().AskSavePath(GetResString(kMsgVrmlSaveTitle), path)) return;
  WriteVRML(graph, path);
}

void RegisterVrmlExport(const TableCommandRegistrar& registrar) {
  registrar("ExportVRML", ExportVRML);
}

}  // namespace calvora
