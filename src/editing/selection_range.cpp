#include "editing/selection.h"

#include <algorithm>

namespace calvora {

std::int32_t RunRange(int start, int end, bool wordEnded) {
  start = std::clamp(start, 0, kMaxRunIndex);
  end = std::clamp(end, 0, kMaxRunIndex);
  return start << 16 | end | (wordEnded ? kSelWordEnded : 0);
}

void SetSelRec(SelRec& entry, ObjHandle obj, std::int32_t range) {
  entry.obj = obj;
  entry.range = range;
}

void SetSelRecRange(SelRec& entry, ObjHandle obj, int start, int end) {
  SetSelRec(entry, obj, RunRange(start, end));
}

int SelStart(const SelRec& entry, int length) {
  switch (entry.range) {
    case kSelWhole: case kSelWholeParens: case kSelBefore: return 0;
    case kSelAfter: return length;
    default:
      return entry.range >= 0 ? static_cast<int>(static_cast<std::uint32_t>(entry.range) >> 16)
                              : 0;
  }
}

int SelEnd(const SelRec& entry, int length) {
  switch (entry.range) {
    case kSelWhole: case kSelWholeParens: case kSelAfter: return length;
    case kSelBefore: return 0;
    default: return entry.range >= 0 ? entry.range & kSelRunEndMask : length;
  }
}

}  // namespace calvora
