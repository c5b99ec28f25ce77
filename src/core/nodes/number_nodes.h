// In-place conversions between the number leaves: 'i' integer, 'r' real, 'n' number as
// typed. The handle stays the same.
#pragma once
#include <cstdint>

#include "core/handle.h"

namespace calvora {

// 'i' -> 'n' holding its decimal digits.
void IntToNumText(ObjHandle node);
// 'r' -> 'n' holding its display text. `range` (may be null) is a run range code
// (start << 16 | end, bit 15 a flag) on the old display; it is mapped onto the new text,
// which shows the same characters, by clamping it to the text. Negative codes stay.
void RealToNumText(ObjHandle node, std::int32_t* range);
// 'n' -> 'i' when its text is an integer that fits 32 bits, else 'r' of its value; an
// unreadable text gives '?'.
void TypeNumNode(ObjHandle node);

}  // namespace calvora
