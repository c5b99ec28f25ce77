#include "graphs/sampling/plot_points.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "graphs/model/graph_node.h"

namespace calvora {
namespace {

static_assert(std::is_trivially_copyable_v<PlotPoint>, "records are copied as plain bytes");

struct PointArrayHeader {
  std::uint8_t kind = kPointsFresh;
  std::int32_t count = 0;
};

constexpr std::uint8_t kClearedStateBits = 0x0F;

std::size_t BlockBytes(int n) {
  return sizeof(PointArrayHeader) + static_cast<std::size_t>(std::max(n, 0)) * sizeof(PlotPoint);
}

PointArrayHeader* Header(ObjHandle array) {
  return reinterpret_cast<PointArrayHeader*>(HandleBlock(array));
}

void ClearRecord(PlotPoint& r) {
  r.point.state = static_cast<std::uint8_t>(r.point.state & ~kClearedStateBits);
  r.point.x = r.point.y = r.point.z = kFixedInvalid;
}

}  // namespace

ObjHandle NewPointArray(int n) {
  ObjHandle array = AllocObjHandle(BlockBytes(n));
  *Header(array) = PointArrayHeader{kPointsFresh, std::max(n, 0)};
  SpreadCurvePoints(array);
  return array;
}

void SpreadCurvePoints(ObjHandle array) {
  int n = PointCount(array);
  PlotPoint* r = PointRecords(array);
  int step = n >= 2 ? kLastPosition / (n - 1) : kLastPosition;
  int jitter = std::max(1, step / 8);
  for (int i = 0; i < n; ++i) {
    if (n >= 2) {
      int p = static_cast<int>(static_cast<std::int64_t>(i) * kLastPosition / (n - 1));
      if (i > 0 && i < n - 1 && (i % 3 == 1 || i == n - 2)) p += i % 2 ? jitter : -jitter;
      r[i].position = static_cast<SamplePosition>(p);
    }
    ClearRecord(r[i]);
  }
  SetPointArrayKind(array, kPointsFresh);
}

void ResizePointArray(ObjHandle array, int n) {
  n = std::max(n, 0);
  if (HandleCapacity(array) < BlockBytes(n)) ResizeObjHandle(array, BlockBytes(n));
  Header(array)->count = n;
}

int PointCount(ObjHandle array) { return Header(array)->count; }

std::uint8_t PointArrayKind(ObjHandle array) { return Header(array)->kind; }

void SetPointArrayKind(ObjHandle array, std::uint8_t kind) { Header(array)->kind = kind; }

PlotPoint* PointRecords(ObjHandle array) {
  return reinterpret_cast<PlotPoint*>(HandleBlock(array) + sizeof(PointArrayHeader));
}

ObjHandle PointArrayFromRecords(std::uint8_t kind, const PlotPoint* records, int count) {
  ObjHandle array = AllocObjHandle(BlockBytes(count));
  *Header(array) = PointArrayHeader{kind, std::max(count, 0)};
  if (count > 0) std::memcpy(PointRecords(array), records, count * sizeof(PlotPoint));
  return array;
}

void ClearProjectedBits(ObjHandle array) {
  int n = PointCount(array);
  PlotPoint* r = PointRecords(array);
  for (int i = 0; i < n; ++i)
    r[i].point.state = static_cast<std::uint8_t>(r[i].point.state & ~kPointProjected);
}

ObjHandle ItemPointArray(ObjHandle item) { return GetChild(item, 0); }

void ReplaceItemPointArray(ObjHandle item, ObjHandle array) {
  ObjHandle old = GetChild(item, 0);
  if (old == array) return;
  PutSlot(item, 0, array);
  if (IsLiveHandle(old)) DisposeObjHandle(old);
}

ItemPointArrayScope::ItemPointArrayScope(ObjHandle item) : array(ItemPointArray(item)), item_(item) {
  if (HandleKind(array) != BlockKind::kRaw) {
    array = NewPointArray(3 << GraphResolution(item));
    PutSlot(item, 0, array);
  }
}

ItemPointArrayScope::~ItemPointArrayScope() { ReplaceItemPointArray(item_, array); }

}  // namespace calvora
