// Foreign objects: pictures that live inside notebooks (pasted from other programs, made
// from an expression by Copy as Picture, snapshots of pixmaps, or read from a file). A
// picture is kept as an enhanced metafile, a packed DIB, or both, with a cached bitmap, and
// remembers which of the first two it draws from. Sizes are in pixels of the screen's
// logical resolution; drawing scales them to the port.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "ports/packed_dib.h"
#include "ports/port.h"
#include "message_numbers.h"

namespace calvora {

class oOStream;
class oPixMap;

// A picture's pixels are bounded by this many screens' worth (a screen of at least 1920 x
// 1080): a larger one is neither rendered into a bitmap nor drawn, and shows as an empty
// frame of its size.
inline constexpr int kPictureScreens = 8;
std::int64_t MaxPicturePixels();

using EnhMetafile = std::vector<std::uint8_t>;  // empty: none

class WinUfo : public oObject {
 public:
  WinUfo();  // no pictures; entered into the set of live pictures
  WinUfo(const WinUfo&) = delete;
  WinUfo& operator=(const WinUfo&) = delete;

  // 0: a full duplicate (as DupUfo): sharing the pictures would free them twice.
  oObject* clone() const override;
  // 1: clears the pictures and leaves the set of live pictures.
  virtual ~WinUfo();
  // 2: the picture at (x, y) of the port, scaled to the port's resolution.
  virtual void draw(oGraphPort& port, int x, int y);
  // 3: a double click offered to the picture; pictures take none.
  virtual bool doubleClick() { return false; }

  // A given DIB replaces the old one, a given metafile the old one; the metafile is applied
  // last, so a picture given both draws from the metafile.
  void setPictures(const EnhMetafile* metafile, const PackedDib* dib);
  void clearPictures();
  // Clears the pictures and keeps the metafile; false (and no picture) for an empty one.
  bool setMetafile(EnhMetafile metafile);

  // Clears the pictures and fills them from the clipboard.
  void readClipboard();
  // Adds this picture to the open clipboard write for a target kind (0 the picture as a
  // metafile; 1 nothing).
  void putOnClipboard(int copyKind);
  // The 'E' picture record, when the notebook stores metafiles and this picture draws
  // from one.
  void writeMetafileRecord(oOStream& stream, const char* separator);
  // The metafile as a file; false when there is none or the file can't be written.
  bool saveMetafileToFile(const std::string& path) const;
  // The picture as a bitmap of the resolution (0: its own), on the window colour; null
  // without a metafile.
  std::unique_ptr<platform::Bitmap> renderBitmap(int dpi);
  // renderBitmap as a 32-bit packed DIB at the resolution.
  PackedDib renderDib(int dpi);
  // renderBitmap(0), kept as the cached bitmap.
  platform::Bitmap* cacheBitmap();

  void computeSize();
  // More pixels than MaxPicturePixels at the picture's own resolution.
  bool tooLarge();

  const EnhMetafile& metafile() const { return metafile_; }
  const PackedDib& dib() const { return dib_; }
  bool drawsFromMetafile() const { return drawFromMetafile_; }
  platform::Bitmap* bitmap() const { return bitmap_.get(); }
  void setBitmap(std::unique_ptr<platform::Bitmap> bitmap) { bitmap_ = std::move(bitmap); }

  int width = 0, height = 0;                // the picture's own pixels
  int displayWidth = 0, displayHeight = 0;  // pixels of the reference resolution
  int resolution = 0;
  int descriptorResolution = 0;
  std::int16_t descent = 0;
  bool sizeValid = false;

 private:
  void sizeFromDib();
  void sizeFromMetafile();
  EnhMetafile metafile_;
  PackedDib dib_;
  bool drawFromMetafile_ = true;
  bool toldTooLarge_ = false;
  std::unique_ptr<platform::Bitmap> bitmap_;
};

// A new picture with copies of the other's DIB and metafile (no bitmap); null gives null.
WinUfo* DupUfo(const WinUfo* picture);
void DisposeUfo(WinUfo* picture);
// Each output is optional. The pixel format is 912; ascent is the display height less the
// descent; scale is the descriptor resolution as a port scale.
void GetUfoSize(WinUfo* picture, int* width, int* height, int* ascent, int* scale,
                std::uint32_t* pixelFormat);
void DrawUfo(WinUfo* picture, oGraphPort& port, int x, int y);
// The pixmap recorded into a metafile, with a bitmap copy kept.
WinUfo* NewUfoFromPixMap(oPixMap& pixmap, std::uint32_t pixelFormat);
WinUfo* NewUfoFromClipboard();

// A copy of a metafile (empty for none).
EnhMetafile CopyEnhMetafile(const EnhMetafile& metafile);

// Pictures alive now, and the emptying of the set at shutdown (every picture is deleted).
std::size_t LiveUfoCount();
void ClearForeignObjects();

// The reference resolution: the screen's logical dots per inch.
int UfoReferenceDpi();

}  // namespace calvora
