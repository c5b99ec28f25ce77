// Zones: the rectangles of layout, drawing and hit testing.
#pragma once

namespace calvora {

// A rectangle [left, right) x [top, bottom) with the baseline its content aligns on and one
// spare value that layout leaves unchanged. Moving a zone changes only the first four.
struct Zone {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int baseline = 0;
  int extra = 0;
};

}  // namespace calvora
