// A range over one variable of a surface or contour grid, by count of steps, that binds the
// variable at fractional grid positions and is freed however the sampling ends.
#pragma once
#include "calc/evaluator/range.h"

namespace calvora {

class GridRange {
 public:
  // "variable = a...b" in `steps` steps (message 677 for anything else).
  GridRange(ObjHandle equation, int steps);
  ~GridRange();
  GridRange(const GridRange&) = delete;
  GridRange& operator=(const GridRange&) = delete;

  // Binds the variable to start + position x step.
  void PutAt(double position);
  const Range& range() const { return range_; }

 private:
  Range range_;
};

}  // namespace calvora
