// Off-screen pixmaps: native ports that draw into an image of their own.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surfaces/bitmap.h"
#include "ports/ports/native_port.h"
#include "message_numbers.h"

namespace calvora {

class oPixMap : public oNativePort {
 public:
  oPixMap(const Zone& zone, int scale, std::uint32_t format,
          std::unique_ptr<platform::Bitmap> bitmap);
  oPixMap(const oPixMap& other);  // copies the pixels
  ~oPixMap() override;

  oObject* clone() const override;
  void unsetPort() override;
  void setPort() override;
  bool isAreaVisible(int x, int y, int width, int height) override;
  // 38: the printable mask text (6 pixels a character, rows one after the other).
  virtual std::string maskText();
  // 39: reads a mask text back; a text too short leaves the rest of the pixmap as it is.
  virtual void setMaskText(std::string_view text);
  // 40: the pixel memory in the pixmap's format (null for monochrome and screen-compatible
  // pixmaps) and its row stride.
  virtual std::uint8_t* getBits(int* stride);
  // 41: after the memory from getBits (or another buffer of height x stride bytes) was
  // written, hands it to the pixmap.
  virtual void setBits(const std::uint8_t* source, bool write);
  virtual bool hasNoBitmap();          // 42
  virtual bool allocateDeviceBitmap();  // 43
  virtual void slot44();                // 44: nothing

  // Moves the frame (and the clip with it) so that its top-left corner is (x, y).
  void placeAt(int x, int y);

  platform::Bitmap* bitmap() const { return bitmap_.get(); }
  std::uint32_t pixelFormat;

 private:
  void syncFromShadow();
  std::unique_ptr<platform::Bitmap> bitmap_;
  std::vector<std::uint8_t> shadow_;  // bytes X R G B of format 876
};

// A pixmap of the zone's size; a format without 0x200 (other than 0, 400 and 0x8000) is
// promoted to 32 bits. Raises 626 when the pixels cannot be had.
oPixMap* NewPixMap(const Zone& zone, int scale, std::uint32_t format);
// NewPixMap(zone, screen scale, 0x8000) under a frame of its own; null when it raised.
oPixMap* TryNewPixMap(const Zone& zone);
// Pixmaps alive now.
int LivePixMapCount();

// The pixmap as hexadecimal text for PostScript images: monochrome (width + 7) / 8 bytes a
// row, else six digits a pixel; with invert every value v as 255 - v.
std::string HexImageText(oPixMap& pixmap, bool invert);
// A new pixmap holding the image turned by 0, +-9000 or +-18000 hundredths of a degree.
oPixMap* RotatePixMap(oPixMap& pixmap, int angle);

// Bitmap and icon resources drawn by drawImage (the resource store installs the loader).
struct ImageResource {
  std::unique_ptr<platform::Bitmap> bitmap;
  bool icon = false;
  bool monochrome = false;
};
using ImageLoader = ImageResource (*)(int id);
void SetImageLoader(ImageLoader loader);
// Width and height of a resource image; 0 and 0 when it does not load.
void GetImageSize(int id, int* width, int* height);

}  // namespace calvora
