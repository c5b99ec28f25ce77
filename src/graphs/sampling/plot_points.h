// The sample store of curves, scatter plots, vector fields and tags: a raw block held in
// slot 0 of its plot item (copied byte for byte with the item, freed with it). The block is
// a short header (the kind of the last layout and the number of records in use) followed by
// the records. Growing goes through ResizeObjHandle, which never shrinks the block, so
// lowering the count never moves it; a record pointer is good until the array grows.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "graphs/model/projection.h"
#include "graphs/model/sample_position.h"

namespace calvora {

// Kinds of an array: fresh (positions must be laid out before the next sampling), or the
// linearity found by the last layout.
inline constexpr std::uint8_t kPointsFresh = 255;
inline constexpr std::uint8_t kPointsLinear = 1;
inline constexpr std::uint8_t kPointsCurved = 0;

// One sample. Curves keep them in ascending parameter position (the parameter is
// a + position (b - a) / kLastPosition); scatter plots and vector fields in lattice order.
struct PlotPoint {
  SamplePosition position = 0;
  std::uint16_t markerSize = 0;  // scatter plots: the marker size in pixels, 0 none
  std::uint8_t encoded[3] = {};  // vector fields: the encoded vector components
  ProjectedPoint point;
  Fixed tip[3] = {kFixedInvalid, kFixedInvalid, kFixedInvalid};  // vector fields: arrow tip
};

// A new array of n records laid out by SpreadCurvePoints (kind fresh).
ObjHandle NewPointArray(int n);
// Lays the positions out evenly (with a little jitter on every third interior record, so
// that no sample pattern lines up with a periodic curve), clears every record's projected,
// colour and outside bits, marks the coordinates invalid and makes the array fresh.
void SpreadCurvePoints(ObjHandle array);
// Grows the block for n records when needed and sets the count to n.
void ResizePointArray(ObjHandle array, int n);

int PointCount(ObjHandle array);
std::uint8_t PointArrayKind(ObjHandle array);
void SetPointArrayKind(ObjHandle array, std::uint8_t kind);
// The records (count of them); good until the array grows or is freed.
PlotPoint* PointRecords(ObjHandle array);
// A new array of the kind holding a copy of the records.
ObjHandle PointArrayFromRecords(std::uint8_t kind, const PlotPoint* records, int count);
// Clears the projected bit of every record, so each is evaluated again.
void ClearProjectedBits(ObjHandle array);

// The array in slot 0 of a plot item, and its replacement (the old block is freed).
ObjHandle ItemPointArray(ObjHandle item);
void ReplaceItemPointArray(ObjHandle item, ObjHandle array);

// The array of a plot item taken out for sampling, which replaces the array (handle
// `array`); it is put back into the item when the scope ends, also when a message is
// raised. An item without an array gets a fresh one of 3 x 2^e records for the
// resolution e of its graph.
class ItemPointArrayScope {
 public:
  explicit ItemPointArrayScope(ObjHandle item);
  ~ItemPointArrayScope();
  ItemPointArrayScope(const ItemPointArrayScope&) = delete;
  ItemPointArrayScope& operator=(const ItemPointArrayScope&) = delete;

  ObjHandle array;

 private:
  ObjHandle item_;
};

}  // namespace calvora
