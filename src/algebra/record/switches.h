// The working switches of the symbolic engine: copies of the current notebook's settings
// that the notebook layer writes when a notebook becomes current or its settings change.
#pragma once
#include <cstdint>

#include "core/scoped_value.h"

namespace calvora {

struct EngineSwitches {
  std::uint8_t autoSimplify = 1;      // AutoSimplifyFlag: simplify every result, up to 10 passes
  std::uint8_t autoCasing = 1;        // AutoCasingFlag: new arbitrary constants where needed
  std::uint8_t manipulationDrag = 0;  // a dragged selection may act on its target
};

EngineSwitches& Switches();
inline std::uint8_t& AutoSimplifyFlag() { return Switches().autoSimplify; }
inline std::uint8_t& AutoCasingFlag() { return Switches().autoCasing; }

// Sets a switch for as long as the object lives (lessons and tests set and restore them).
using SwitchScope = ScopedValue<std::uint8_t>;

}  // namespace calvora
