// The painter pool: one painter per paint device, shared by every nested use of that device
// and ended when the last use is released (a device may carry only one active painter).
// Windows draw into a backing image registered here; their paint event copies the changed
// part of it to the screen.
#pragma once
#include <cstdint>

#include "platform/surfaces/surface.h"

namespace calvora::platform {

class Bitmap;

// An opaque window token (0: no window).
using WindowId = std::uintptr_t;

// Makes the window's backing image, or resizes it (the old content is kept where it fits).
void RegisterWindowImage(WindowId window, int width, int height);
void UnregisterWindowImage(WindowId window);
bool HasWindowImage(WindowId window);
// The backing image of a registered window, else null.
Bitmap* WindowImage(WindowId window);

// A surface on the window's backing image; window 0 or a window without an image gives the
// screen surface (a small scratch image: drawing there shows nowhere).
Surface* AcquireWindowSurface(WindowId window);
Surface* AcquireBitmapSurface(Bitmap& bitmap);
// A surface with no device: valid() is false and drawing does nothing.
Surface* AcquireNullSurface();
// Gives one use back; the painter ends with the device's last use.
void ReleaseSurface(Surface* surface);

// Counts for tests: painters begun so far, and painters active now.
int PainterBeginCount();
int ActivePainterCount();

}  // namespace calvora::platform
