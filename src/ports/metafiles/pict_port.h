// The recording picture port: everything drawn into it is recorded as an enhanced metafile in
// memory, sized in HIMETRIC units from the drawn zone, so that it plays back at the zone's
// physical size (one port unit is 1/dpi inch). The first record after the header is always
// the picture descriptor comment, from which a reader recovers the resolution and baseline.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ports/ports/output_port.h"

namespace calvora {

class EmfSurface;
class WinUfo;

// The descriptor comment: signature 'VzED', recording resolution, descent (picture baseline
// to bottom), each 32-bit little-endian.
inline constexpr std::uint32_t kPictDescriptorSignature = 0x567A4544;  // 'VzED'
struct PictDescriptor {
  int dpi = 0;
  int descent = 0;
};
// The descriptor of a recorded picture: the data of its first record when that is a
// descriptor comment.
std::optional<PictDescriptor> ReadPictDescriptor(const std::vector<std::uint8_t>& emf);

class oPictPort : public oOutputPort {
 public:
  oPictPort(Portdc* portdc, int scale);
  ~oPictPort() override;
  oPictPort(const oPictPort&) = delete;

  // 42: ends the recording (once) and gives the finished picture.
  virtual const std::vector<std::uint8_t>& closeRecording();
  // 43: a foreign-object picture holding the closed recording; null when none can be made.
  virtual WinUfo* makeUfo();
  // 44: a comment record holding the bytes (callers add the pictured expression's text so).
  virtual void gdiComment(std::uint32_t size, const void* data);

  std::uint32_t pixelFormat = 0;
  int dpi = 0;
  // The mapping recorded at the start.
  int windowExtX = 0, windowExtY = 0, viewportExtX = 0, viewportExtY = 0;

 private:
  friend oPictPort* NewPictPort(const Zone&, std::uint32_t, int, int, int);
  std::unique_ptr<EmfSurface> recording_;
  std::vector<std::uint8_t> picture_;
  bool closed_ = false;
};

// A picture port recording the zone at the resolution (0: the display's physical dots per
// inch; one within 4 of it is taken as it). The spare argument is not used.
oPictPort* NewPictPort(const Zone& zone, std::uint32_t pixelFormat, int spare, int descent,
                       int dpi);

// The foreign-object picture is made by the layer that owns foreign objects; until it installs
// its maker, makeUfo answers null.
using PictUfoMaker = WinUfo* (*)(const std::vector<std::uint8_t>& emf);
void SetPictUfoMaker(PictUfoMaker maker);

}  // namespace calvora
