#include "graphs/plots/contour_draw.h"

#include "core/nodes/obj.h"
#include "core/user_abort.h"
#include "graphs/graph_draw_context.h"
#include "graphs/plots/contour_item.h"
#include "graphs/plots/contour_sample.h"
#include "graphs/plots/implicit_curve.h"
#include "graphs/render/depth_key.h"
#include "graphs/sampling/plot_grid.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

bool ShowsLabels(ObjHandle contour) {
  const ContourSettings* s = ContourSettingsOf(contour);
  return s->spacing.value != kSpacingZeroOnly && s->labels.value == kContourLabelsOn;
}

}  // namespace

bool IsLabelCandidate(int rows, int i, int j) {
  const int s = (rows - 2) >> 3;
  return ((i + 1) & s) == 0 && ((j + 1) & s) == 0;
}

std::uint16_t DrawContourCell(const GraphDrawContext& ctx, ObjHandle contour, int i, int j,
                              ContourLabels* labels) {
  ObjHandle grid = ItemGrid(contour);
  const ContourSettings s = *ContourSettingsOf(contour);
  return DrawContourSquare(ctx, GridCellAt(grid, i, j), GridCellAt(grid, i, j + 1),
                           GridCellAt(grid, i + 1, j + 1), GridCellAt(grid, i + 1, j), labels,
                           s.colourBytes, s.lineStyle.value);
}

void DrawContourItem(const GraphDrawContext& ctx, ObjHandle contour, const TickLabelFont& font) {
  ContourLabels labels;
  ComputeContourGrid(contour, &labels);
  // The grid keeps its level codes for the root finder; the zero curve itself is traced on
  // a refined lattice.
  if (DrawsZeroOnly(contour)) {
    DrawImplicitCurve(ctx, contour);
    return;
  }
  const PlotGridHeader h = *GridHeader(ItemGrid(contour));
  for (int i = 0; i < h.rows - 1; ++i)
    for (int j = 0; j < h.cols - 1; ++j)
      DrawContourCell(ctx, contour, i, j, IsLabelCandidate(h.rows, i, j) ? &labels : nullptr);
  if (!ShowsLabels(contour)) return;
  const Rgba colour = ContourSettingsOf(contour)->colourBytes;
  for (int level = 0; level < kContourLevels; ++level)
    DrawContourLabel(ctx, labels, level, colour, font);
}

void DrawContourLabel(const GraphDrawContext& ctx, const ContourLabels& labels, int level,
                      const Rgba& colour, const TickLabelFont& font) {
  if (level < 0 || level >= kContourLevels || !labels.labelled[level]) return;
  const double value = ContourLevelValue(level, labels.levels);
  oGraphPort* port = &ctx.port;
  const Rgba back = port->backColor;
  port->setColors(&colour, &back);
  const Point at = labels.place[level];
  DrawTickLabel(ctx, font, value, at.x, at.y, 0, 0, labels.precision);
}

int ContourDepthSource::EstimateElements() {
  ObjHandle grid = EnsureItemGrid(contour_);
  return EstimateDepthElements(kObjContour, GridHeader(grid)->rows, GridHeader(grid)->cols);
}

void ContourDepthSource::CollectKeys(DepthKeyCollector& keys) {
  ComputeContourGrid(contour_, &labels_);
  ObjHandle grid = ItemGrid(contour_);
  const PlotGridHeader h = *GridHeader(grid);
  for (int i = 0; i < h.rows - 1; ++i)
    for (int j = 0; j < h.cols - 1; ++j)
      keys.AddDepthKey(contour_, PackPart(i, j),
                       ContourCellDepth(PointDepth(GridCellAt(grid, i, j).point),
                                        PointDepth(GridCellAt(grid, i + 1, j + 1).point)));
}

void ContourDepthSource::DrawElement(std::uint32_t part) {
  const int i = PartHigh(part), j = PartLow(part);
  ObjHandle grid = ItemGrid(contour_);
  if (!grid || i + 1 >= GridHeader(grid)->rows || j + 1 >= GridHeader(grid)->cols) return;
  const bool candidate = IsLabelCandidate(GridHeader(grid)->rows, i, j);
  const std::uint16_t level = DrawContourCell(ctx_, contour_, i, j, candidate ? &labels_ : nullptr);
  if (level != kNoLevel && ShowsLabels(contour_))
    DrawContourLabel(ctx_, labels_, level, ContourSettingsOf(contour_)->colourBytes, font_);
}

}  // namespace calvora
