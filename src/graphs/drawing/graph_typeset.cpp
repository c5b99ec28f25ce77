#include "graphs/drawing/graph_typeset.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "display/display_services.h"
#include "display/items/sentence_layout.h"
#include "display/items/theory_layout.h"
#include "display/layout/obj_layout.h"
#include "display/pictures/item_state.h"
#include "graphs/graph_metrics.h"
#include "graphs/model/graph_node.h"
#include "notebook/notebook_display.h"
#include "message_numbers.h"

namespace calvora {
namespace {

constexpr int kMaxDetailLines = 3;

// The line records of a graph: the animation sentence, then each detail line.
struct GraphLines {
  SentenceLines sentence;
  std::array<SentenceLines, kMaxDetailLines> details;
};

std::map<ObjHandle, GraphLines, HandleOrder>& AllLines() {
  static std::map<ObjHandle, GraphLines, HandleOrder> lines;
  return lines;
}

// The records of a graph being laid out; those of graphs that are gone are dropped.
GraphLines& LinesOf(ObjHandle graph) {
  std::erase_if(AllLines(), [](const auto& entry) { return !IsLiveHandle(entry.first); });
  return AllLines()[graph];
}

// A field's expression: shown, so no longer hidden from the layout.
SentenceField Shown(ObjHandle node) {
  if (node && IsNode(node)) SetFlags(node, 0, kFlagHidden);
  return SentenceField::Expr(node);
}

// The buttons of a sentence, copied out of the graph's slots and written back after the
// layout placed them.
struct SlotButtons {
  ObjHandle graph;
  std::vector<int> slots;
  std::vector<MenuButton> buttons;
  SlotButtons(ObjHandle g, std::initializer_list<int> s) : graph(g), slots(s) {
    buttons.reserve(slots.size());
    for (int slot : slots) buttons.push_back(GraphButton(graph, slot));
  }
  MenuButton* at(std::size_t i) { return &buttons[i]; }
  void store() {
    for (std::size_t i = 0; i < slots.size(); ++i) SetGraphButton(graph, slots[i], buttons[i]);
  }
};

Sentence AnimationSentence(ObjHandle graph, SlotButtons& b) {
  return Sentence{SentenceTemplate(kMsgAnimationSentence), 3,
                  {Shown(GraphAnimation(graph, kAnimSentence)), Shown(GraphAnimation(graph, kAnimStep)),
                   Shown(GraphAnimation(graph, kAnimFrames)), SentenceField::Button(b.at(0)),
                   SentenceField::Button(b.at(1))}};
}

// The detail lines: 2-D graphs the horizontal and vertical ranges, 3-D the three axes.
struct DetailLine {
  int text;
  int slot;
};
std::vector<DetailLine> DetailLines(ObjHandle graph) {
  if (Is3DGraph(graph))
    return {{306, kGraphAspectSlot}, {307, kGraphCroppingSlot}, {308, kGraphPerspectiveSlot}};
  return {{304, kGraphAspectSlot}, {305, kGraphCroppingSlot}};
}

Sentence DetailSentence(ObjHandle graph, int axis, int text, MenuButton* button) {
  return Sentence{SentenceTemplate(text), 1, {Shown(GraphRange(graph, axis)), SentenceField::Button(button)}};
}

int& TypesetCount() {
  static int count = 0;
  return count;
}

DisplayContext MeasureContext() {
  ++TypesetCount();
  return DisplayContext(NotebookMeasurePort(), CurrentDisplaySettings());
}

// A context that draws on the port with the graph at its absolute box.
void WithDrawContext(oGraphPort& port, ObjHandle graph, const auto& draw) {
  DisplayContext ctx(port, CurrentDisplaySettings());
  ctx.cachePictures = false;
  Zone box;
  if (!GetObjAbsBox(graph, &box)) box = GraphItemAbsoluteBox(graph);
  ctx.current = box;
  ctx.origin = Point{box.left, box.top};
  draw(ctx);
}

}  // namespace

int GraphTypesetCount() { return TypesetCount(); }

Zone TypesetAnimationSentence(ObjHandle graph, int y, int width) {
  DisplayContext ctx = MeasureContext();
  SlotButtons buttons(graph, {kGraphRepeatSlot, kGraphSpeedSlot});
  const Sentence s = AnimationSentence(graph, buttons);
  const LayoutSize size = SizeSentence(ctx, y, s, width, LinesOf(graph).sentence);
  buttons.store();
  return Zone{0, y, size.width, size.height, size.baseline, 0};
}

void DrawAnimationSentence(oGraphPort& port, ObjHandle graph) {
  auto it = AllLines().find(graph);
  if (it == AllLines().end()) return;
  SlotButtons buttons(graph, {kGraphRepeatSlot, kGraphSpeedSlot});
  const Sentence s = AnimationSentence(graph, buttons);
  WithDrawContext(port, graph, [&](DisplayContext& ctx) { DrawSentenceLines(ctx, s, it->second.sentence); });
}

GraphDetailsLayout TypesetGraphDetails(ObjHandle graph, int y, int width) {
  DisplayContext ctx = MeasureContext();
  const GraphMetrics m = MetricsForScale(ctx.metrics().scale);
  GraphLines& lines = LinesOf(graph);
  GraphDetailsLayout out;
  out.firstRangeTop = y;
  int widest = 0;
  const std::vector<DetailLine> detail = DetailLines(graph);
  for (std::size_t i = 0; i < detail.size(); ++i) {
    SlotButtons button(graph, {detail[i].slot});
    const Sentence s = DetailSentence(graph, static_cast<int>(i), detail[i].text, button.at(0));
    const LayoutSize size = SizeSentence(ctx, y, s, width, lines.details[i]);
    button.store();
    if (i == 0)
      if (ObjHandle range = GraphRange(graph, 0); range && IsNode(range)) out.firstRangeTop = ObjPtr(range)->box.top;
    widest = std::max(widest, size.width);
    y = size.height;
  }
  const bool hasItems = FirstProp(graph) < ChildCount(graph);
  const Zone items = SizeTheory(ctx, graph, Point{m.pad + m.margin, y + m.pad + m.margin});
  out.firstItemTop = hasItems ? y + m.pad + m.margin : -1;
  out.width = std::max(widest + m.lineGap + ctx.metrics().halfScale, items.right + m.pad);
  out.bottom = std::max(y, items.bottom);
  return out;
}

void DrawGraphDetails(oGraphPort& port, ObjHandle graph) {
  auto it = AllLines().find(graph);
  if (it == AllLines().end()) return;
  WithDrawContext(port, graph, [&](DisplayContext& ctx) {
    const std::vector<DetailLine> detail = DetailLines(graph);
    for (std::size_t i = 0; i < detail.size(); ++i) {
      SlotButtons button(graph, {detail[i].slot});
      DrawSentenceLines(ctx, DetailSentence(graph, static_cast<int>(i), detail[i].text, button.at(0)),
                        it->second.details[i]);
    }
    DrawTheory(ctx, graph);
  });
}

}  // namespace calvora
