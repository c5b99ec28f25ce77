#include "graphs/axes/graph_tag_draw.h"

#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/axes/graph_tag_text.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/plot_menus.h"
#include "graphs/model/projection.h"
#include "graphs/render/curve_line_style.h"
#include "graphs/render/depth_elements.h"
#include "graphs/render/depth_key.h"
#include "graphs/sampling/plot_points.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

ObjHandle TagArray(ObjHandle tag) {
  ObjHandle a = ItemPointArray(tag);
  return HandleKind(a) == BlockKind::kRaw ? a : kNoObj;
}

bool RecordOnScreen(ObjHandle array, int i, Point* p) {
  return i >= 0 && i < PointCount(array) && FixedToScreen(PointRecords(array)[i].point, 0, p);
}

void DrawLeaderSegment(const GraphDrawContext& ctx, ObjHandle tag, int i) {
  ObjHandle array = TagArray(tag);
  const TagStyle* style = TagStyleOf(tag);
  Point a, b;
  if (!array || !style || !RecordOnScreen(array, i - 1, &a) || !RecordOnScreen(array, i, &b))
    return;
  if (!gStartCurve(ctx, style->colourBytes, kLineNormal)) return;
  ctx.port.moveTo(a.x, a.y);
  ctx.port.lineTo(b.x, b.y);
  ctx.port.endLine();
}

}  // namespace

void SampleTag(ObjHandle tag) {
  ResizeTagSamples(tag);
  ProjectedPoint position, pointer;
  SamplePoint(GetChild(tag, kTagPositionSlot), &position);
  if (TagLeaderShown(tag)) SamplePoint(GetChild(tag, kTagPointerSlot), &pointer);
  else pointer = position;
  ObjHandle array = ItemPointArray(tag);
  std::vector<ProjectedPoint> points(static_cast<std::size_t>(PointCount(array)));
  SampleTagLeader(position, pointer, points);
  PlotPoint* records = PointRecords(array);
  for (std::size_t i = 0; i < points.size(); ++i) records[i].point = points[i];
}

void DrawTagText(const GraphDrawContext& ctx, ObjHandle tag, ObjHandle text) {
  ObjHandle array = TagArray(tag);
  Point p;
  if (!array || !RecordOnScreen(array, 0, &p)) return;
  TagTextLayout layout(text);
  Point at = TagTextOrigin(p.x, p.y, layout.size().width, layout.size().height, TagAlignment(tag));
  layout.drawAt(ctx.port, at);
}

void DrawTagElement(const GraphDrawContext& ctx, ObjHandle tag, std::uint32_t part) {
  if (part == 0) DrawTagText(ctx, tag, GetTextComment1(tag));
  else DrawLeaderSegment(ctx, tag, static_cast<int>(part));
}

void DrawTag(const GraphDrawContext& ctx, ObjHandle tag) {
  SampleTag(tag);
  for (int k = PointCount(ItemPointArray(tag)) - 1; k >= 0; --k)
    DrawTagElement(ctx, tag, static_cast<std::uint32_t>(k));
}

int TagDepthSource::EstimateElements() {
  ObjHandle array = TagArray(tag_);
  return EstimateDepthElements(kObjTag, array ? PointCount(array) : 1);
}

void TagDepthSource::CollectKeys(DepthKeyCollector& keys) {
  SampleTag(tag_);
  ObjHandle array = ItemPointArray(tag_);
  std::vector<std::int32_t> depths;
  for (int k = 0; k < PointCount(array); ++k) depths.push_back(PointDepth(PointRecords(array)[k].point));
  CollectPointKeys(tag_, depths, keys);
}

}  // namespace calvora
