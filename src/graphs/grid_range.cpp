#include "graphs/grid_range.h"

namespace calvora {

GridRange::GridRange(ObjHandle equation, int steps) {
  try {
    InitRangeFromEq(&range_, equation, steps, kRangeByCount);
  } catch (...) {
    FreeRange(&range_);
    throw;
  }
}

GridRange::~GridRange() { FreeRange(&range_); }

void GridRange::PutAt(double position) { range_.put(range_.start + position * range_.step); }

}  // namespace calvora
