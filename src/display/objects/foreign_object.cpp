#include "display/objects/foreign_object.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "core/errors.h"
#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/surface_limits.h"
#include "ports/ports/dc_pool.h"
#include "ports/metafiles/emf_player.h"
#include "ports/metafiles/emf_records.h"
#include "ports/ports/graphics_init.h"
#include "ports/metafiles/pict_port.h"
#include "ports/ports/pixmap.h"

namespace calvora {
namespace {

struct UfoRegistry {
  std::set<WinUfo*> live;
  bool clearing = false;
};

// Never destroyed: pictures held by other statics (the text undo snapshot) are disposed
// during the program's exit, after a static registry would be gone.
UfoRegistry& Registry() {
  static UfoRegistry* registry = new UfoRegistry;
  return *registry;
}

constexpr std::size_t kDeviceAt = 72, kMillimetresAt = 80;
// Resolutions outside 1 to kMaxPictureDpi dots per inch are no real device's: a header that
// gives one is taken at the screen's resolution, a descriptor that gives one is ignored.
constexpr double kMaxPictureDpi = 1 << 16;

// n * num / den for the picture's sizes, worked out in 64 bits and kept in the surface's range.
int Scaled(std::int64_t n, std::int64_t num, std::int64_t den) {
  return den > 0 ? platform::ClampCoordinate(n * num / den) : 0;
}

// The first descriptor comment of the picture: 12 data bytes starting with 'VzED'.
bool FindDescriptor(const EnhMetafile& emf, int* dpi, std::int16_t* descent) {
  for (const EmfRecord& r : WalkEmfRecords(emf)) {
    if (r.type != kEmrGdiComment || r.size < 24 || EmfU32(emf, r.offset + 8) != 12) continue;
    if (EmfU32(emf, r.offset + 12) != kPictDescriptorSignature) continue;
    const std::int32_t given = EmfI32(emf, r.offset + 16);
    *dpi = given >= 1 && given <= kMaxPictureDpi ? given : 0;
    *descent = static_cast<std::int16_t>(EmfU32(emf, r.offset + 20) & 0xFFFF);
    return true;
  }
  return false;
}

}  // namespace

int UfoReferenceDpi() { return Display().logPixelsAvg > 0 ? Display().logPixelsAvg : 96; }

WinUfo::WinUfo() { Registry().live.insert(this); }

WinUfo::~WinUfo() {
  clearPictures();
  if (!Registry().clearing) Registry().live.erase(this);
}

oObject* WinUfo::clone() const { return DupUfo(this); }

void WinUfo::setPictures(const EnhMetafile* metafile, const PackedDib* dib) {
  if (dib) {
    dib_ = *dib;
    drawFromMetafile_ = dib_.empty();
  }
  if (metafile) {
    metafile_ = *metafile;
    drawFromMetafile_ = !metafile_.empty();
  }
  sizeValid = false;
}

void WinUfo::clearPictures() {
  bitmap_.reset();
  metafile_.clear();
  dib_.clear();
  sizeValid = false;
}

bool WinUfo::setMetafile(EnhMetafile metafile) {
  clearPictures();
  if (metafile.empty()) return false;
  setPictures(&metafile, nullptr);
  return true;
}

void WinUfo::sizeFromDib() {
  DibHeader h;
  if (!ReadDibHeader(dib_, &h)) return;
  resolution = DibResolution(h);
  if (resolution <= 0) resolution = UfoReferenceDpi();
  const int ref = UfoReferenceDpi();
  if (resolution > kMaxPictureDpi) resolution = ref;
  width = platform::ClampCoordinate(h.width);
  height = platform::ClampCoordinate(std::abs(std::int64_t{h.height}));
  displayWidth = Scaled(width, ref, resolution);
  displayHeight = Scaled(height, ref, resolution);
}

void WinUfo::sizeFromMetafile() {
  if (WalkEmfRecords(metafile_).empty()) return;
  const double devX = EmfI32(metafile_, kDeviceAt), devY = EmfI32(metafile_, kDeviceAt + 4);
  const double mmX = EmfI32(metafile_, kMillimetresAt), mmY = EmfI32(metafile_, kMillimetresAt + 4);
  const int ref = UfoReferenceDpi();
  if (mmX == 0 || mmY == 0) {
    ReportInternalCheck("emh.szlMillimeters.cx && emh.szlMillimeters.cy", "Winufo", 575);
    resolution = ref;  // a header without a physical size is taken at the screen's resolution
  } else {
    const double dpi = (devX * 254 / (mmX * 10) + devY * 254 / (mmY * 10) + 1) / 2;
    resolution = dpi >= 1 && dpi <= kMaxPictureDpi ? static_cast<int>(dpi) : ref;
  }
  displayWidth = platform::ClampCoordinate(std::int64_t{EmfI32(metafile_, 16)} - EmfI32(metafile_, 8) + 1);
  displayHeight = platform::ClampCoordinate(std::int64_t{EmfI32(metafile_, 20)} - EmfI32(metafile_, 12) + 1);
  width = Scaled(displayWidth, resolution, ref);
  height = Scaled(displayHeight, resolution, ref);
  int dpi = 0;
  std::int16_t d = 0;
  if (FindDescriptor(metafile_, &dpi, &d)) {
    descriptorResolution = dpi;
    descent = d;
  }
}

std::int64_t MaxPicturePixels() {
  const DisplayMetrics& d = Display();
  const std::int64_t screen = std::max<std::int64_t>(std::int64_t{d.horzRes} * d.vertRes, 1920 * 1080);
  return screen * kPictureScreens;
}

bool WinUfo::tooLarge() {
  if (!sizeValid) computeSize();
  return static_cast<std::int64_t>(width) * height > MaxPicturePixels();
}

void WinUfo::computeSize() {
  width = height = displayWidth = displayHeight = resolution = descriptorResolution = 0;
  descent = 0;
  if (!drawFromMetafile_ && !dib_.empty()) sizeFromDib();
  else if (drawFromMetafile_ && !metafile_.empty()) sizeFromMetafile();
  sizeValid = true;
  if (descriptorResolution == 0) descriptorResolution = resolution;
}

void WinUfo::draw(oGraphPort& port, int x, int y, bool doubleSize) {
  DcScope scope(&port);
  if (!sizeValid) computeSize();
  platform::Surface* s = scope.surface();
  if (!s || resolution <= 0) return;
  const double r = (port.scale * 9.0 + 1) / 2;
  double w = displayWidth * r / resolution + 0.5, h = displayHeight * r / resolution + 0.5;
  if (doubleSize) w *= 2, h *= 2;
  const double left = static_cast<double>(x) + port.originX, top = static_cast<double>(y) + port.originY;
  const Zone target{platform::ClampCoordinate(left), platform::ClampCoordinate(top),
                    platform::ClampCoordinate(left + std::trunc(w)),
                    platform::ClampCoordinate(top + std::trunc(h)), 0, 0};
  if (tooLarge()) {
    // Too many pixels to draw: the picture keeps its place as an empty frame.
    s->setRasterMode(platform::RasterMode::kCopy);
    s->frameRect(target, 1, platform::FrameStyle::kSolid, platform::Rgba{0, 0, 0, 255});
  } else if (!drawFromMetafile_ && !dib_.empty()) {
    if (auto pixels = PackedDibToBitmap(dib_)) {
      s->setRasterMode(platform::RasterMode::kCopy);
      s->drawBitmap(target, *pixels, 0, 0, pixels->width(), pixels->height(),
                    platform::StretchQuality::kSmooth);
    }
  } else if (!metafile_.empty()) {
    PlayEnhMetafile(*s, metafile_, target);
  }
}

bool WinUfo::saveMetafileToFile(const std::string& path) const {
  if (metafile_.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(metafile_.data()),
            static_cast<std::streamsize>(metafile_.size()));
  return static_cast<bool>(out);
}

WinUfo* DupUfo(const WinUfo* picture) {
  if (!picture) return nullptr;
  auto* copy = new WinUfo();
  PackedDib dib = CopyPackedDib(picture->dib());
  EnhMetafile emf = CopyEnhMetafile(picture->metafile());
  // DIB first, then the metafile: the copy draws from the metafile when it has one.
  copy->setPictures(picture->metafile().empty() ? nullptr : &emf,
                    picture->dib().empty() ? nullptr : &dib);
  if (!picture->drawsFromMetafile() && !dib.empty()) copy->setPictures(nullptr, &dib);
  return copy;
}

void DisposeUfo(WinUfo* picture) { delete picture; }

void GetUfoSize(WinUfo* picture, int* width, int* height, int* ascent, int* scale,
                std::uint32_t* pixelFormat) {
  if (pixelFormat) *pixelFormat = 912;
  if (!picture) return;
  if (!picture->sizeValid) picture->computeSize();
  if (width) *width = picture->displayWidth;
  if (height) *height = picture->displayHeight;
  if (ascent) *ascent = picture->displayHeight - picture->descent;
  if (scale) *scale = ScaleFromDpi(picture->descriptorResolution);
}

void DrawUfo(WinUfo* picture, oGraphPort& port, int x, int y, bool doubleSize) {
  if (picture) picture->draw(port, x, y, doubleSize);
}

WinUfo* NewUfoFromPixMap(oPixMap& pixmap, std::uint32_t pixelFormat) {
  auto* picture = new WinUfo();
  const Zone zone = pixmap.frame;
  std::unique_ptr<oPictPort> port(
      NewPictPort(zone, pixelFormat, 0, 0, (pixmap.scale * 9 + 1) / 2));
  if (port) {
    port->restorePix(zone.left, zone.top, &pixmap);
    picture->setMetafile(port->closeRecording());
  }
  if (pixmap.bitmap() && pixmap.bitmap()->isValid())
    picture->setBitmap(std::make_unique<platform::Bitmap>(*pixmap.bitmap()));
  return picture;
}

EnhMetafile CopyEnhMetafile(const EnhMetafile& metafile) { return metafile; }

std::size_t LiveUfoCount() { return Registry().live.size(); }

void ClearForeignObjects() {
  UfoRegistry& r = Registry();
  r.clearing = true;
  std::set<WinUfo*> live;
  live.swap(r.live);
  for (WinUfo* p : live) delete p;
  r.clearing = false;
}

}  // namespace calvora
