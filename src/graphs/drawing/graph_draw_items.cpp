// The plot items of a graph drawn into a port: 2-D graphs in three passes (grid lines, then
// axes, then everything else), 3-D graphs through the depth sort. Drops of their samples.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "core/user_abort.h"
#include "core/user_services.h"
#include "graphs/axes/graph_axes.h"
#include "graphs/axes/graph_axes_depth.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/axes/graph_grid_depth.h"
#include "graphs/axes/graph_grid_draw.h"
#include "graphs/axes/graph_tag_draw.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/graph_draw_context.h"
#include "graphs/scales/tick_label.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/plots/contour_draw.h"
#include "graphs/plots/curve_depth.h"
#include "graphs/plots/curve_item.h"
#include "graphs/plots/scatter_depth.h"
#include "graphs/plots/scatter_item.h"
#include "graphs/plots/surface_draw.h"
#include "graphs/plots/vector_field_arrow.h"
#include "graphs/plots/vector_field_depth.h"
#include "graphs/render/depth_drawing.h"
#include "graphs/sampling/plot_grid.h"
#include "graphs/sampling/plot_points.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

constexpr std::uint32_t kQuickMs = 1000;
constexpr std::uint32_t kStayQuickMs = 2000;

TickLabelFont LabelFont(const GraphDrawContext& ctx) { return TickLabelFont{ctx.metrics.font, 10}; }

// Calls f on every item of a container from its first item slot, entering groups under
// their own theory and polling for Escape after each item.
template <class F>
void ForEachItem(ObjHandle container, F&& f) {
  const int n = ChildCount(container);
  for (int i = FirstProp(container); i < n; ++i) {
    ObjHandle item = GetChild(container, i);
    if (!item) continue;
    if (TypeOf(item) == kObjCaseTheory) {
      SetTheory(item);
      ForEachItem(item, f);
      SetTheory(container);
    } else {
      f(item);
    }
    CheckUserAbort();
  }
}

void DrawPlotItem(const GraphDrawContext& ctx, ObjHandle item) {
  switch (TypeOf(item)) {
    case kObjSurface: DrawSurfaceItem(ctx, item); break;
    case kObjVectorField: DrawVectorField(ctx, item); break;
    case kObjCurve: DrawCurveItem(ctx, item); break;
    case kObjContour: DrawContourItem(ctx, item, LabelFont(ctx)); break;
    case kObjScatter: DrawScatterItem(ctx, item); break;
    case kObjTag: DrawTag(ctx, item); break;
    default: break;
  }
}

// Narrows the port's clip to the zone for the life of the scope, and puts the clip back
// after: curves, arrows and surfaces never draw over labels, ticks or margins.
class PlotClip {
 public:
  PlotClip(oGraphPort& port, const Zone& zone) : port_(port), saved_(port.clip) {
    // The device is held meanwhile: a device taken afresh from the pool has no clip.
    port_.setPort();
    Zone clip = saved_;
    if (!IntersectZones(saved_, zone, clip)) clip = Zone{zone.left, zone.top, zone.left, zone.top, 0, 0};
    port_.clipToZone(&clip);
  }
  ~PlotClip() {
    port_.clipToZone(&saved_);
    port_.unsetPort();
  }
  PlotClip(const PlotClip&) = delete;
  PlotClip& operator=(const PlotClip&) = delete;

 private:
  oGraphPort& port_;
  Zone saved_;
};

void Draw2DItems(const GraphDrawContext& ctx, ObjHandle graph) {
  ForEachItem(graph, [&](ObjHandle item) {
    if (TypeOf(item) == kObjGridLines) DrawGridLines(ctx, item);
  });
  ForEachItem(graph, [&](ObjHandle item) {
    if (TypeOf(item) == kObjAxes) DrawAxes(ctx, item);
  });
  {
    PlotClip clip(ctx.port, CurrentGraphTransform().plot);
    ForEachItem(graph, [&](ObjHandle item) {
      if (TypeOf(item) != kObjTag) DrawPlotItem(ctx, item);
    });
  }
  // Tags are texts placed by the user: they may stand beside the plot area.
  ForEachItem(graph, [&](ObjHandle item) {
    if (TypeOf(item) == kObjTag) DrawPlotItem(ctx, item);
  });
}

// A source of an item inside a group: the group is the current theory while the item is
// sampled and drawn.
class GroupSource final : public DepthElementSource {
 public:
  GroupSource(std::unique_ptr<DepthElementSource> inner, ObjHandle group, ObjHandle graph)
      : inner_(std::move(inner)), group_(group), graph_(graph) {}
  ObjHandle Item() const override { return inner_->Item(); }
  int EstimateElements() override { return inner_->EstimateElements(); }
  void CollectKeys(DepthKeyCollector& keys) override {
    InGroup([&] { inner_->CollectKeys(keys); });
  }
  void DrawElement(std::uint32_t part) override {
    InGroup([&] { inner_->DrawElement(part); });
  }

 private:
  template <class F>
  void InGroup(F&& f) {
    SetTheory(group_);
    try {
      f();
    } catch (...) {
      SetTheory(graph_);
      throw;
    }
    SetTheory(graph_);
  }
  std::unique_ptr<DepthElementSource> inner_;
  ObjHandle group_;
  ObjHandle graph_;
};

std::unique_ptr<DepthElementSource> SourceOf(const GraphDrawContext& ctx, ObjHandle item) {
  switch (TypeOf(item)) {
    case kObjSurface: return std::make_unique<SurfaceDepthSource>(ctx, item);
    case kObjContour: return std::make_unique<ContourDepthSource>(ctx, item, LabelFont(ctx));
    case kObjCurve: return std::make_unique<CurveDepthSource>(ctx, item);
    case kObjScatter: return std::make_unique<ScatterDepthSource>(ctx, item);
    case kObjAxes: return std::make_unique<AxesDepthSource>(ctx, item);
    case kObjGridLines: return std::make_unique<GridDepthSource>(ctx, item);
    case kObjVectorField: return std::make_unique<VectorFieldDepthSource>(ctx, item);
    case kObjTag: return std::make_unique<TagDepthSource>(ctx, item);
    default: return nullptr;
  }
}

void CollectSources(const GraphDrawContext& ctx, ObjHandle container, ObjHandle graph,
                    std::vector<std::unique_ptr<DepthElementSource>>& out) {
  const int n = ChildCount(container);
  for (int i = FirstProp(container); i < n; ++i) {
    ObjHandle item = GetChild(container, i);
    if (!item) continue;
    if (TypeOf(item) == kObjCaseTheory) {
      CollectSources(ctx, item, graph, out);
      continue;
    }
    std::unique_ptr<DepthElementSource> source = SourceOf(ctx, item);
    if (!source) continue;
    if (container != graph)
      source = std::make_unique<GroupSource>(std::move(source), container, graph);
    out.push_back(std::move(source));
  }
}

// The progress bar over a slow graph, drawn in every view of its notebook: collection on
// the left of the split, sorting on the right, the done part dark grey and the rest light
// red.
class BarProgress final : public DepthProgress {
 public:
  BarProgress(std::vector<oGraphPort*> views, const Zone& frame, int margin)
      : views_(std::move(views)), bar_(DepthBargraphZones(frame, margin)) {}
  void CollectionProgress(std::size_t keys, std::size_t capacity) override {
    Draw(bar_.bar.left, bar_.split, static_cast<std::int64_t>(keys),
         static_cast<std::int64_t>(capacity));
  }
  void SortingProgress(std::int64_t steps, std::int64_t expected) override {
    Draw(bar_.split, bar_.bar.right, steps, expected);
  }

 private:
  void Draw(int left, int right, std::int64_t k, std::int64_t m) {
    int edge = BarDoneEdge(left, right, k, m);
    for (oGraphPort* port : views_) {
      port->paintZone(Zone{left, bar_.bar.top, edge, bar_.bar.bottom, 0, 0}, kBarDoneColour);
      port->paintZone(Zone{edge, bar_.bar.top, right, bar_.bar.bottom, 0, 0}, kBarToDoColour);
    }
  }
  std::vector<oGraphPort*> views_;
  DepthBargraph bar_;
};

// The bar of a graph that is not quick to render, unless a drawing for output is made.
std::unique_ptr<BarProgress> NewBar(const GraphDrawContext& ctx, ObjHandle graph,
                                    const Zone& frame) {
  if ((GraphFlags(graph) & kGraphQuickToRender) || ctx.copyMode) return nullptr;
  Notebook* nb = FindNotebook(graph);
  if (!nb) {
    CALVORA_INTERNAL_CHECK("initBargraph");
    return nullptr;
  }
  std::vector<oGraphPort*> views;
  for (int i = 0; i < nb->viewCount; ++i)
    if (oGraphPort* port = nb->views[i] ? nb->views[i]->drawPort() : nullptr)
      views.push_back(port);
  if (views.empty()) return nullptr;
  const int margin = MakeGraphDrawContext(*views[0]).metrics.margin;
  return std::make_unique<BarProgress>(std::move(views), frame, margin);
}

void Draw3DItems(const GraphDrawContext& ctx, ObjHandle graph) {
  std::vector<std::unique_ptr<DepthElementSource>> owned;
  CollectSources(ctx, graph, graph, owned);
  std::vector<DepthElementSource*> sources;
  for (auto& s : owned) sources.push_back(s.get());
  const Zone frame = CurrentGraphTransform().frame;
  std::unique_ptr<BarProgress> bar = NewBar(ctx, graph, frame);
  const Zone outer = ctx.port.clip;
  PlotClip clip(ctx.port, CurrentGraphTransform().inner);
  DrawDepthSorted(sources, bar.get(), [&] {
    const Zone inner = ctx.port.clip;
    ctx.port.clipToZone(&outer);
    ctx.port.eraseZone(frame);
    ctx.port.clipToZone(&inner);
  });
}

// Quick to render: under a second, or under two for a graph that was quick already.
void NoteRenderTime(ObjHandle graph, std::uint32_t elapsed) {
  if (GetUserServices().InputPending()) return;
  bool quick = GraphFlags(graph) & kGraphQuickToRender;
  if (elapsed < kQuickMs || (quick && elapsed < kStayQuickMs))
    SetGraphFlags(graph, kGraphQuickToRender, 0);
  else
    SetGraphFlags(graph, 0, kGraphQuickToRender);
}

}  // namespace

void DrawGraphItems(const GraphDrawContext& ctx, ObjHandle graph) {
  SetTheory(graph);
  const std::uint32_t start = GetUserServices().Ticks();
  // The labels of one graph's drawing are kept apart (an enclosing drawing's boxes are used).
  std::vector<Zone> labels;
  GraphDrawContext spaced = ctx;
  if (!spaced.labelBoxes) spaced.labelBoxes = &labels;
  int raised = RunGuarded([&] {
    if (Is3DGraph(graph))
      Draw3DItems(spaced, graph);
    else
      Draw2DItems(spaced, graph);
  });
  ClearTheory();
  ctx.port.setColors(nullptr, nullptr);
  RaiseIfError(raised);
  NoteRenderTime(graph, GetUserServices().Ticks() - start);
}

namespace {

void ResetItemSamples(ObjHandle item) {
  switch (TypeOf(item)) {
    case kObjSurface:
    case kObjContour: ResetItemGrid(item); break;
    case kObjVectorField:
    case kObjCurve:
    case kObjScatter:
    case kObjAxes:
    case kObjTag:
      // Only a sample store laid out already is spread again.
      if (ObjHandle array = ItemPointArray(item); HandleKind(array) == BlockKind::kRaw)
        SpreadCurvePoints(array);
      break;
    case kObjGridLines:
      DisposeGridLines(item);
      break;
    case kObjCaseTheory: ResetGraphSamples(item); break;
    default: break;
  }
}

}  // namespace

void ResetGraphSamples(ObjHandle graph) {
  if (!IsTheory(graph)) return;
  const int n = ChildCount(graph);
  for (int i = FirstProp(graph); i < n; ++i)
    if (ObjHandle item = GetChild(graph, i)) ResetItemSamples(item);
}

}  // namespace calvora
