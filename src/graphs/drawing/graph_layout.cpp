#include "graphs/drawing/graph_layout.h"

#include <algorithm>
#include <vector>

#include "core/nodes/obj_storage.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_typeset.h"
#include "graphs/graph_metrics.h"
#include "graphs/model/graph_node.h"

namespace calvora {
namespace {

constexpr std::uint8_t kLaidOutParts = kGraphShowSentence | kGraphShowDetails;

// What a layout was made from besides the sentence and the details themselves: the frame,
// the parts shown and the measuring scale. A layout made from other inputs is not the
// graph's any more (its frame was resized or a part switched without a measure pass).
struct LayoutInputs {
  Zone frame;
  std::uint8_t parts = 0;
  int scale = 0;
  bool operator==(const LayoutInputs& o) const {
    return frame.left == o.frame.left && frame.top == o.frame.top &&
           frame.right == o.frame.right && frame.bottom == o.frame.bottom &&
           parts == o.parts && scale == o.scale;
  }
};

LayoutInputs InputsOf(ObjHandle graph) {
  const auto parts = static_cast<std::uint8_t>(GraphFlags(graph) & kLaidOutParts);
  return LayoutInputs{GraphFrame(graph), parts, GraphMeasureScale()};
}

// A handful of graphs per notebook: a flat list is all the store needs. Layouts of graphs
// that are gone are dropped whenever another is kept.
struct Entry {
  ObjHandle graph;
  LayoutInputs inputs;
  GraphItemLayout layout;
};

std::vector<Entry>& Layouts() {
  static std::vector<Entry> layouts;
  return layouts;
}

void Keep(ObjHandle graph, const GraphItemLayout& layout) {
  std::vector<Entry>& all = Layouts();
  std::erase_if(all, [&](const Entry& e) { return e.graph == graph || !IsLiveHandle(e.graph); });
  all.push_back(Entry{graph, InputsOf(graph), layout});
}

GraphItemLayout LayOut(ObjHandle graph) {
  const GraphMetrics m = MetricsForScale(GraphMeasureScale());
  GraphItemLayout l;
  l.frame = GraphFrameZone(graph);
  const Zone box = GraphItemAbsoluteBox(graph);
  OffsetZone(l.frame, -box.left, -box.top);
  const int frameWidth = l.frame.right - l.frame.left;
  l.width = l.frame.right + m.pad;
  int y = l.frame.bottom + m.pad;
  const std::uint8_t flags = GraphFlags(graph);
  if (flags & kGraphShowSentence) {
    l.sentence = TypesetAnimationSentence(graph, y + m.margin, frameWidth);
    l.width = std::max(l.width, l.sentence.right);
    y = l.sentence.bottom + m.lineGap;
  }
  if (flags & kGraphShowDetails) {
    y += m.margin + m.lineGap;
    l.details = TypesetGraphDetails(graph, y, frameWidth);
    l.width = std::max(l.width, l.details.width);
    y = l.details.bottom + m.margin;
  }
  l.height = y;
  return l;
}

}  // namespace

GraphItemLayout MeasureGraphLayout(ObjHandle graph) {
  GraphItemLayout l = LayOut(graph);
  Keep(graph, l);
  return l;
}

std::optional<GraphItemLayout> MeasuredGraphLayout(ObjHandle graph) {
  for (const Entry& e : Layouts())
    if (e.graph == graph) {
      if (e.inputs == InputsOf(graph)) return e.layout;
      break;
    }
  return std::nullopt;
}

}  // namespace calvora
