#include "graphs/model/graph_bounds.h"

#include <algorithm>
#include <cmath>

#include "core/knowledge/builtin_table.h"
#include "core/nodes/obj_storage.h"
#include "graphs/model/graph_transform.h"

namespace calvora {
namespace {

struct AxisEnds {
  double low, high;
};

// The ends of axis 0-2 as the transform holds them.
AxisEnds Ends(const GraphTransform& t, int axis) {
  if (!t.is3D) return axis == 0 ? AxisEnds{t.xmin, t.xmax} : AxisEnds{t.ymin, t.ymax};
  const double half = t.span[axis] / 2;
  return {t.centre[axis] - half, t.centre[axis] + half};
}

double Radius(const GraphTransform& t) {
  const AxisEnds x = Ends(t, 0), y = Ends(t, 1);
  return std::max({std::fabs(x.low), std::fabs(x.high), std::fabs(y.low), std::fabs(y.high)});
}

}  // namespace

bool GraphBoundValue(int code, double* value) {
  const GraphTransform& t = CurrentGraphTransform();
  if (!t.graph || !IsLiveHandle(t.graph)) return false;
  switch (code) {
    case kBuiltinGraphLeft:
    case kBuiltinGraphWest: *value = Ends(t, 0).low; return true;
    case kBuiltinGraphRight:
    case kBuiltinGraphEast: *value = Ends(t, 0).high; return true;
    case kBuiltinGraphSouth: *value = Ends(t, 1).low; return true;
    case kBuiltinGraphNorth: *value = Ends(t, 1).high; return true;
    case kBuiltinGraphBottom: *value = Ends(t, t.is3D ? 2 : 1).low; return true;
    case kBuiltinGraphTop: *value = Ends(t, t.is3D ? 2 : 1).high; return true;
    case kBuiltinGraphRadius: *value = Radius(t); return true;
    default: return false;
  }
}

}  // namespace calvora
