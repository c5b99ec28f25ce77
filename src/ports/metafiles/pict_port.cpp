#include "ports/metafiles/pict_port.h"

#include <cstdlib>

#include "core/nodes/numsupport.h"
#include "ports/metafiles/emf_surface.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/portdc.h"

namespace calvora {

namespace {

PictUfoMaker g_ufoMaker = nullptr;

int Himetric(int edge, int dpi) { return edge * 2540 / dpi; }

// Recording resolution: the display's when none is asked for or when it is within 4 of it.
int RecordingDpi(int asked) {
  const int phys = Display().physDpiAvg > 0 ? Display().physDpiAvg : 96;
  if (asked <= 0 || std::abs(asked - phys) <= 4) return phys;
  return asked;
}

EmfHeaderInfo HeaderFor(const Zone& zone, int dpi, int vx, int vy, int wx, int wy) {
  const DisplayMetrics& d = Display();
  EmfHeaderInfo h;
  h.frame = Zone{Himetric(zone.left, dpi), Himetric(zone.top, dpi), Himetric(zone.right, dpi),
                 Himetric(zone.bottom, dpi), 0, 0};
  auto dev = [](int v, int num, int den) { return den ? v * num / den : v; };
  h.bounds = Zone{dev(zone.left, vx, wx), dev(zone.top, vy, wy), dev(zone.right, vx, wx) - 1,
                  dev(zone.bottom, vy, wy) - 1, 0, 0};
  h.deviceWidth = d.horzRes;
  h.deviceHeight = d.vertRes;
  h.deviceWidthMm = d.physDpiX > 0 ? d.horzRes * 254 / (d.physDpiX * 10) : 0;
  h.deviceHeightMm = d.physDpiY > 0 ? d.vertRes * 254 / (d.physDpiY * 10) : 0;
  return h;
}

void PutU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

void SetPictUfoMaker(PictUfoMaker maker) { g_ufoMaker = maker; }

oPictPort::oPictPort(Portdc* d, int s) : oOutputPort(d, s, 0) {}

oPictPort::~oPictPort() {
  releaseDevices();  // no pooled device may outlive the recording it draws on
  if (portdc) portdc->surface = nullptr;
}

const std::vector<std::uint8_t>& oPictPort::closeRecording() {
  if (!closed_ && recording_) {
    endLine();
    recording_->close();
    picture_ = recording_->takeBytes();
    closed_ = true;
  }
  return picture_;
}

WinUfo* oPictPort::makeUfo() {
  const std::vector<std::uint8_t>& emf = closeRecording();
  if (!g_ufoMaker || emf.empty()) return nullptr;
  return g_ufoMaker(emf);
}

void oPictPort::gdiComment(std::uint32_t size, const void* data) {
  if (recording_ && !closed_) recording_->comment(data, size);
}

oPictPort* NewPictPort(const Zone& zone, std::uint32_t pixelFormat, int /*spare*/, int descent,
                       int askedDpi) {
  const int dpi = RecordingDpi(askedDpi);
  const int scale = ScaleFromDpi(dpi);
  Portdc* d = NewPortdc(kPortEnhMetafile);
  if (!d) return nullptr;
  auto* port = new oPictPort(d, scale);
  port->pixelFormat = pixelFormat;
  port->dpi = dpi;
  port->roundScale = scale > 22 ? (scale + 8) / 16 : 1;
  port->frame = zone;
  port->frame.extra = (zone.bottom - zone.top) - descent;
  port->clip = port->frame;
  port->width = zone.right - zone.left;
  port->height = zone.bottom - zone.top;

  // One port unit is 1/dpi inch; the viewport is scaled only when the display's resolution
  // differs from the recording's by a factor of 2 or more.
  const int phys = Display().physDpiAvg > 0 ? Display().physDpiAvg : dpi;
  const double s = static_cast<double>(phys) / dpi;
  port->windowExtX = port->width;
  port->windowExtY = port->height;
  port->viewportExtX = port->width;
  port->viewportExtY = port->height;
  if (s >= 2 || s <= 0.5) {
    port->viewportExtX = static_cast<int>(s * port->width);
    port->viewportExtY = static_cast<int>(s * port->height);
  }
  port->recording_ = std::make_unique<EmfSurface>(
      HeaderFor(zone, dpi, port->viewportExtX, port->viewportExtY, port->windowExtX,
                port->windowExtY),
      port->width, port->height);
  d->surface = port->recording_.get();

  std::uint8_t descriptor[12];
  PutU32(descriptor, kPictDescriptorSignature);
  PutU32(descriptor + 4, static_cast<std::uint32_t>(dpi));
  PutU32(descriptor + 8, static_cast<std::uint32_t>(descent));
  port->gdiComment(sizeof descriptor, descriptor);
  port->recording_->setMapping(port->windowExtX, port->windowExtY, port->viewportExtX,
                               port->viewportExtY);
  return port;
}

std::optional<PictDescriptor> ReadPictDescriptor(const std::vector<std::uint8_t>& emf) {
  std::vector<EmfRecord> records = WalkEmfRecords(emf);
  if (records.size() < 2 || records[1].type != kEmrGdiComment) return std::nullopt;
  const std::size_t at = records[1].offset;
  if (records[1].size < 24 || EmfU32(emf, at + 8) != 12 ||
      EmfU32(emf, at + 12) != kPictDescriptorSignature)
    return std::nullopt;
  return PictDescriptor{EmfI32(emf, at + 16), EmfI32(emf, at + 20)};
}

}  // namespace calvora
