// Inside the platform layer only: pooled painters on paint devices other than images (the
// printer, when printing begins).
#pragma once
#include <QPaintDevice>

#include "platform/surfaces/surface.h"

namespace calvora::platform {

// A shared painter on the device; give it back with ReleaseSurface.
Surface* AcquireDeviceSurface(QPaintDevice* device);

}  // namespace calvora::platform
