// The samples of an axis line and the places of ticks along them. Each record carries its
// position along the sampled parameter span (0..kLastPosition, ascending), the parameter value and
// the projected point. While one axis is drawn, a process-wide context holds its samples,
// its tick range and the span the line was sampled over.
#pragma once
#include <cstdint>
#include <vector>

#include "core/zone.h"
#include "graphs/model/projection.h"
#include "graphs/model/sample_position.h"
#include "graphs/scales/tick_range.h"

namespace calvora {

struct CurvePoint {
  SamplePosition position = 0;  // (value - start) / (end - start) x kLastPosition
  double value = 0;            // the parameter value of the sample
  ProjectedPoint point;
};

struct PointArray {
  std::vector<CurvePoint> records;
  std::size_t capacity = 0;  // records the array was laid out for
};

// An array laid out for 3 x 2^exponent records (exponent limited to 0..16).
PointArray NewAxisPointArray(int exponent);

struct AxisContext {
  const PointArray* points = nullptr;
  const AxisRange* ticks = nullptr;
  double sampleStart = 0;
  double sampleEnd = 0;
};

AxisContext& CurrentAxisContext();
void SetAxisContext(const PointArray* points, const AxisRange* ticks, double sampleStart,
                    double sampleEnd);

// The pixels to a unit of the axis variable along the samples (the first and last shown);
// 0 when not known.
double SamplesPixelsPerUnit(const PointArray& samples);

// Where a tick sits on the axis: the screen point and the outward normal (Chebyshev length
// up to 4).
struct TickPlace {
  Point point;
  Point direction;
};

// The place of value on the samples of the current axis context; false when the value falls
// before the first or past the last record (the tick is skipped), when the sampled span is
// empty, or when a neighbouring sample cannot be shown.
bool FindTickPlace(double value, TickPlace* place);

}  // namespace calvora
