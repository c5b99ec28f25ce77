#include "graphs/export/graph_picture.h"

#include <memory>

#include "core/errors.h"
#include "core/nodes/placement.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/graph_draw_context.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_transform.h"
#include "notebook/notebook.h"
#include "ports/ports/graphics_init.h"
#include "ports/metafiles/pict_port.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"

namespace calvora {
namespace {

// Draws the items into the recording: as an image, which the recording then holds as one
// bitmap, or straight as vector operations.
void RecordItems(oPictPort& port, ObjHandle graph, const Zone& frame, bool bitmap) {
  if (!bitmap) {
    RaiseIfError(RenderGraphForPicture(port, graph));
    return;
  }
  std::unique_ptr<oPixMap> image(NewPixMap(frame, Display().screenScale, kFormatScreen));
  if (!image) RaiseError(kMsgTooMuchMemory);
  image->eraseZone(frame);
  RaiseIfError(RenderGraphForPicture(*image, graph));
  port.restorePix(frame.left, frame.top, image.get());
}

ObjHandle PictureGraph(ObjHandle graph) {
  if (!graph) graph = FindGraphForCommand();
  if (!graph || !FindNotebook(graph)) {
    CALVORA_INTERNAL_CHECK("GraphPict");
    RaiseError(kMsgTooMuchMemory);
  }
  return graph;
}

}  // namespace

int RenderGraphForPicture(oGraphPort& port, ObjHandle graph) {
  int raised = 0;
  {
    RenderingGraphScope rendering;
    // A picture is drawn as for output: no progress bar, no icons, straight into the port.
    const GraphDrawContext ctx = MakeGraphDrawContext(port, Zone{}, true);
    raised = RunGuarded([&] { DrawGraphItems(ctx, graph); });
  }
  if (raised) ClearErrorFlag();
  return raised;
}

namespace {

// The graph's notebook keeps its pictures as bitmaps rather than as metafiles.
bool PixmapPictureStyle(ObjHandle graph) {
  const Notebook* nb = graph ? FindNotebook(graph) : nullptr;
  return nb && nb->settings.graphPixmaps == 1;
}

// The closed recording of the graph's items over its frame zone.
std::unique_ptr<oPictPort> RecordGraph(ObjHandle graph) {
  graph = PictureGraph(graph);
  PrepareGraph(graph);
  const Zone frame = CurrentGraphTransform().frame;
  std::unique_ptr<oPictPort> port(NewPictPort(frame, kFormatScreen, 0, 0, 0));
  if (!port) RaiseError(kMsgTooMuchMemory);
  RecordItems(*port, graph, frame, PixmapPictureStyle(graph));
  port->closeRecording();
  return port;
}

}  // namespace

std::vector<std::uint8_t> GraphPictureRecording(ObjHandle graph) {
  return RecordGraph(graph)->closeRecording();
}

WinUfo* GraphPict(ObjHandle graph) { return RecordGraph(graph)->makeUfo(); }

void CopyGraphAsPicture(ObjHandle graph) {
  // Without a clipboard there is nobody to hand the picture to: none is made.
  if (!GetGraphsServices().HasPictureClipboard()) return;
  if (WinUfo* picture = GraphPict(graph)) GetGraphsServices().CopyPicture(picture);
}

}  // namespace calvora
