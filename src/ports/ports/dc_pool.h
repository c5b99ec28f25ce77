// The device pool: ports never keep a device between operations. Each operation opens a
// DcScope, which asks the pool for the VirtualDc serving its port; all scopes that serve the
// same port (or window, or printer) at once share one VirtualDc, which is destroyed when the
// last use ends. A VirtualDc holds one use of the painter of its device for its life.
#pragma once
#include <memory>
#include <optional>

#include "platform/surfaces/region.h"
#include "platform/surfaces/surface.h"
#include "ports/ports/color.h"
#include "ports/ports/port.h"

namespace calvora {

// Line styles of lines and frames.
enum LineStyle : int { kLineSolid = 0, kLineDotted = 1, kLineDashed = 2, kLineThird = 3 };

// Where VirtualDcs get their surfaces (tests install their own).
class SurfaceProvider {
 public:
  virtual ~SurfaceProvider() = default;
  virtual platform::Surface* open(int kind, const Portdc* portdc) = 0;
  virtual void close(int kind, platform::Surface* surface) = 0;
};
// Null restores the painter pool of the platform layer.
void SetSurfaceProvider(SurfaceProvider* provider);
SurfaceProvider& CurrentSurfaceProvider();

class VirtualDc {
 public:
  VirtualDc(oMeasurePort* owner, int kind);
  VirtualDc(const VirtualDc&) = delete;
  VirtualDc& operator=(const VirtualDc&) = delete;
  virtual ~VirtualDc();

  // True when this object serves that port.
  virtual bool isFor(const oMeasurePort* port) const;
  // The clip of later drawing (null: none), in device coordinates.
  virtual void selectClip(const platform::Region* region);

  platform::Surface* surface() const { return surface_; }
  bool hasDevice() const { return surface_ && surface_->valid(); }
  // The surface with this object's clip and raster mode applied, or null without a device.
  platform::Surface* prepared();
  int kind() const { return kind_; }

  // Drawing helpers of the native port (device coordinates).
  void segment(int x1, int y1, int x2, int y2);
  void rectangle(const Zone& zone, bool fill, bool withColour);
  void frameRect(const Zone& zone);
  void frameRegion(const platform::Region& region);
  void ellipse(const Zone& zone, bool fill);
  void polygon(int count, const Point* points, bool fill, const Rgba* outline);
  void dot(int x, int y);
  void fillBezier(const Point* points, int count);
  void strokeBezier(const Point* points, int count);
  Rgba getPixel(int x, int y);
  void invertRect(const Zone& zone);

  oMeasurePort* owner;
  Rgba colour = kOpaqueBlack;
  Rgba fillColour = kOpaqueWhite;
  int lineStyle = kLineSolid;
  int penWidth = 1;
  platform::RasterMode rasterMode = platform::RasterMode::kCopy;
  // Segments of the open line are smoothed where the surface can (solid lines in copy mode
  // only: patterns and exclusive-or stay pixel-exact).
  bool smoothStrokes = false;

 protected:
  platform::Surface* surface_ = nullptr;
  int kind_;
  std::optional<platform::Region> clip_;
  std::optional<platform::Region> paintClip_;  // the update region while a paint is under way
};

// Acquires the VirtualDc serving the port; kind kPortOwnKind means the port's own kind
// (window kind without a descriptor). Each call is one use.
VirtualDc* AcquireDc(oMeasurePort* port, int kind);

class DcScope {
 public:
  explicit DcScope(oMeasurePort* port);
  // For print-job calls: the first pooled device of the kind, or none.
  static DcScope FirstOfKind(int kind);
  DcScope(DcScope&& other) noexcept;
  DcScope(const DcScope&) = delete;
  DcScope& operator=(const DcScope&) = delete;
  ~DcScope();

  VirtualDc* dc() const { return dc_; }
  bool valid() const { return kind_ < kPortOwnKind && dc_ != nullptr; }
  // The prepared surface, or null when there is nothing to draw on.
  platform::Surface* surface() const { return dc_ ? dc_->prepared() : nullptr; }

 private:
  DcScope() = default;
  VirtualDc* dc_ = nullptr;
  int kind_ = kPortOwnKind;
};

// Gives back one use of each device serving the port; the first that had one use left is
// destroyed, which ends the walk.
void ReleaseDcFor(oMeasurePort* port);
// Destroys every device of the kind.
void ReleasePoolKind(int kind);
// Uses held on pooled devices of the kind (for tests), and the number of devices.
int PoolUses(int kind);
int PoolDevices(int kind);

// The paint bracket of a window: while it is open, window-kind devices clip to the update
// region (device coordinates).
void BeginPortPaint(std::uintptr_t window, const platform::Region& update);
void EndPortPaint(std::uintptr_t window);
// The update region of the paint under way for that window, or null.
const platform::Region* PaintRegionFor(std::uintptr_t window);

void InitDcPool();
void ShutdownDcPool();

}  // namespace calvora
