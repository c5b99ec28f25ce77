// The device descriptor of a port: which kind of device it draws on, shared by reference.
#pragma once
#include <cstdint>

namespace calvora {

namespace platform {
class Surface;
class Bitmap;
}  // namespace platform

struct Portdc {
  int kind = 0;                  // PortKind
  std::uintptr_t window = 0;     // kind 0: the window drawn in (platform::WindowId), else 0
  std::int32_t value = 0;        // a tag of the owner (the control id of a dialog widget)
  platform::Surface* surface = nullptr;  // kinds 3-5: a surface supplied by the owner
  platform::Bitmap* bitmap = nullptr;    // kind 1: the pixmap's pixels
};

// A new descriptor with one reference.
Portdc* NewPortdc(int kind, std::uintptr_t window = 0, std::int32_t value = 0);
// Add and drop a reference; the last release frees the descriptor. A descriptor that is not
// known reports an internal check; null is ignored.
void RetainPortdc(Portdc* d);
void ReleasePortdc(Portdc* d);
// References held on a descriptor (0 when unknown).
int PortdcReferences(const Portdc* d);

}  // namespace calvora
