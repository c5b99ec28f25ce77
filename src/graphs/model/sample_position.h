// Where a sample lies along the parameter range of its curve or axis line: 0 at the start,
// kLastPosition at the end, evenly in between. The positions are fine enough for the
// sampler's largest arrays to close in on poles and jumps a few positions at a time.
#pragma once
#include <cstdint>

namespace calvora {

using SamplePosition = std::uint32_t;
inline constexpr int kLastPosition = (1 << 24) - 1;

}  // namespace calvora
