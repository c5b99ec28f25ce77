#include "graphs/axes/graph_axes_depth.h"

#include <algorithm>
#include <cmath>

#include "calc/evaluator/calculator.h"
#include "core/nodes/obj.h"
#include "graphs/axes/axis_ticks_draw.h"
#include "graphs/axes/graph_axes.h"
#include "graphs/axes/graph_axes_draw.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/plot_menus.h"
#include "graphs/model/projection.h"
#include "graphs/render/curve_line_style.h"
#include "graphs/render/depth_key.h"
#include "graphs/sampling/curve_jump.h"
#include "graphs/sampling/curve_parameter.h"
#include "graphs/sampling/curve_sampling.h"
#include "graphs/sampling/plot_points.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

// The tick range of one collection, released however it ends.
struct TickRangeScope {
  AxisRange ticks;
  ~TickRangeScope() { ReleaseTickRange(&ticks); }
};

// Sets the axis context for one drawing and clears it afterwards.
struct AxisContextScope {
  AxisContextScope(const PointArray* p, const AxisRange* r, double a, double b) {
    SetAxisContext(p, r, a, b);
  }
  ~AxisContextScope() { SetAxisContext(nullptr, nullptr, 0, 0); }
};

}  // namespace

int AxesDepthSource::EstimateElements() {
  return EstimateDepthElements(kObjAxes, PointCount(ItemPointArray(item_)));
}

void AxesDepthSource::CollectKeys(DepthKeyCollector& keys) {
  labels_.clear();
  hasTitle_ = false;
  drawable_ = AxesStyleOf(item_) && !AxesUnfinished(item_);
  if (!drawable_) return;
  InitCalculator();
  style_ = AxesDrawStyle(ctx_, item_);
  CollectLine(keys);
  CollectTicks(keys);
}

void AxesDepthSource::CollectLine(DepthKeyCollector& keys) {
  ObjHandle line = GetChild(item_, kAxesLineSlot);
  AxisLineRangeScope range(GetChild(item_, kAxesRangeSlot));
  {
    ItemPointArrayScope array(item_);
    SampleCurve(&array.array, line, range.get());
  }
  ObjHandle array = ItemPointArray(item_);
  CurveParameter t(range.get());
  CurveJumps jumps(array);
  int n = PointCount(array);
  for (int i = 0; i + 1 < n; ++i) {
    PlotPoint a = PointRecords(array)[i], b = PointRecords(array)[i + 1];
    Point sa, sb;
    if (!FixedToScreen(a.point, 0, &sa) || !FixedToScreen(b.point, 0, &sb)) continue;
    if (jumps.IsJump(line, t, a, b)) continue;
    keys.AddDepthKey(item_, static_cast<std::uint32_t>(i),
                     MeanDepth(PointDepth(a.point), PointDepth(b.point)));
  }
  AxisLineSpan(range.get(), &start_, &end_);
  samples_ = AxisSamplesOf(array, start_, end_);
}

void AxesDepthSource::CollectTicks(DepthKeyCollector& keys) {
  TickRangeScope scope;
  AxisRange& ticks = scope.ticks;
  ObjHandle label = GetChild(item_, kAxesLabelSlot);
  ComputeAxisTicks(GetChild(item_, kAxesRangeSlot), &ticks, SamplesPixelsPerUnit(samples_));
  kinds_.kind = ticks.kind;
  precision_ = TickDigits(ticks.step, ticks.start, ticks.end) + 2;
  scale_ = ticks.kind == kTicksLinear ? std::fabs(ticks.end - ticks.start) : 0;
  for (std::int32_t i = 0; i < 65536; ++i) {
    ticks.index = i;
    if (RangeDone(ticks)) break;
    PutTickValue(&ticks, i);
    labels_.push_back(CalcReal(label));
    AddAnchorKey(keys, AxisLabelPart(i), labels_.back());
  }
  half_ = PutTickValue(&ticks, kTickHalfStep);
  hasTitle_ = true;
  AddAnchorKey(keys, kAxisTitlePart, half_);
}

// The anchor's depth: the mean of the two samples the value falls between; no key when it
// falls off the samples.
void AxesDepthSource::AddAnchorKey(DepthKeyCollector& keys, std::uint32_t part, double value) {
  double span = end_ - start_;
  double p = std::floor((value - start_) / span * kLastPosition + 0.5);
  if (span == 0 || !std::isfinite(p)) return;
  const std::vector<CurvePoint>& r = samples_.records;
  auto next = std::find_if(r.begin(), r.end(), [p](const CurvePoint& c) { return c.position > p; });
  if (next == r.end() && r.size() >= 2 && r.back().position == p) --next;
  if (next == r.end() || next == r.begin()) return;
  keys.AddDepthKey(item_, part, MeanDepth(PointDepth((next - 1)->point), PointDepth(next->point)));
}

void AxesDepthSource::DrawElement(std::uint32_t part) {
  if (!drawable_) return;
  if (part < kAxisLabelPart) return DrawSegment(static_cast<int>(part));
  AxisContextScope context(&samples_, &kinds_, start_, end_);
  if (part == kAxisTitlePart) {
    Point at;
    int ax = 0, ay = 0;
    if (hasTitle_ && FindAxisNamePlace(half_, style_.otherSide, &at, &ax, &ay))
      DrawAxisName(ctx_, GetChild(item_, kAxesLabelSlot), at, ax, ay);
    return;
  }
  std::size_t t = static_cast<std::size_t>(PartLow(part));
  if (t < labels_.size()) DrawTick(ctx_, style_, labels_[t], scale_, precision_);
}

void AxesDepthSource::DrawSegment(int i) {
  ObjHandle array = ItemPointArray(item_);
  if (i + 1 >= PointCount(array)) return;
  Point a, b;
  if (!FixedToScreen(PointRecords(array)[i].point, 0, &a) ||
      !FixedToScreen(PointRecords(array)[i + 1].point, 0, &b))
    return;
  if (!gStartCurve(ctx_, style_.colour, kLineNormal)) return;
  ctx_.port.moveTo(a.x, a.y);
  ctx_.port.lineTo(b.x, b.y);
  ctx_.port.endLine();
}

}  // namespace calvora
