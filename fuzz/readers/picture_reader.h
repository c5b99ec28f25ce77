// The pictures of foreign objects as they arrive in a notebook's picture blocks: the first
// byte names the block ('E' enhanced metafile, 'M' metafile picture, 'D' packed DIB; any
// other byte: the rest is played as an enhanced metafile by itself). A picture that is
// taken is sized, drawn, rendered when small (or refused when too large), duplicated and
// searched for the expression it keeps.
#pragma once
#include <cstdio>
#include <initializer_list>
#include <memory>

#include "fuzz/readers/reader_bytes.h"
#include "platform/surfaces/bitmap.h"
#include "platform/dialog_host/message_box.h"
#include "platform/surfaces/painter_pool.h"
#include "ports/metafiles/emf_player.h"
#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"
#include "ports/metafiles/pict_port.h"
#include "ports/ports/pixmap.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/clipboard_display.h"
#include "shell/clipboard/foreign_object.h"
#include "shell/clipboard/foreign_object_records.h"

namespace calvora::fuzz {

// Once per process: a 96-dpi screen, the fonts, and message boxes answered at once.
inline void PreparePictureReaders() {
  static bool done = false;
  if (done) return;
  done = true;
  Display() = DisplayMetrics{};
  MakeFontTable();
  InitFontCache();
  platform::SetBoxAnswerer([](const platform::BoxRequest&) { return 1; });
}

// Whatever a reader took is drawn, measured and copied the way a notebook would.
inline void UsePicture(WinUfo* picture) {
  if (!picture) return;
  int w = 0, h = 0, ascent = 0, scale = 0;
  GetUfoSize(picture, &w, &h, &ascent, &scale, nullptr);
  std::unique_ptr<oPixMap> target(NewPixMap(Zone{0, 0, 48, 32, 0, 0}, 16, 0));
  if (target) DrawUfo(picture, *target, 2, 2);
  // Rendering is tried where it stays cheap, and where it must be refused.
  if (picture->tooLarge() || std::int64_t{picture->width} * picture->height <= 1 << 16)
    RenderUfoBitmap(*picture, 0);
  std::unique_ptr<WinUfo> copy(DupUfo(picture));
  // The expression a pasted picture may keep (after a DIB's pixels, in a metafile comment).
  GetClipboardDisplay().disposeTree(ExprFromUfo(picture));
}

inline void ReadPictureBytes(const std::uint8_t* data, std::size_t size) {
  PreparePictureReaders();
  if (size == 0) return;
  const std::uint8_t* payload = data + 1;
  const std::size_t count = size - 1;
  WinUfo* picture = nullptr;
  switch (data[0]) {
    case 'E': ReadUfoEmfRecord(&picture, payload, count); break;
    case 'M': ReadUfoMetafilePictRecord(&picture, payload, count); break;
    case 'D': ReadUfoDibRecord(&picture, payload, count); break;
    default: {
      platform::Bitmap canvas(40, 30, platform::BitmapFormat::kRgb32);
      platform::Surface* s = platform::AcquireBitmapSurface(canvas);
      PlayEnhMetafile(*s, Bytes(payload, payload + count), Zone{0, 0, 40, 30, 0, 0});
      platform::ReleaseSurface(s);
      return;
    }
  }
  std::unique_ptr<WinUfo> owned(picture);
  UsePicture(owned.get());
}

namespace picture_seeds {

inline int FontOf(const char* face, int size) {
  StyleRecord s;
  std::snprintf(s.face, sizeof s.face, "%s", face);
  s.size = size;
  return FontForStyle(s);
}

// A recording of the program's picture port with every kind of record it writes.
inline Bytes RecordedPicture() {
  PreparePictureReaders();
  std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 60, 40, 0, 0}, 0x8000, 0, 6, 0));
  port->eraseZone(port->frame);
  port->paintZone(Zone{4, 4, 20, 14, 0, 0}, Rgba{255, 0, 0, 255});
  port->frameZone(Zone{22, 4, 40, 20, 0, 0}, 2, Rgba{0, 0, 255, 255}, 0, 0);
  port->startLine(3);
  port->moveTo(2, 30);
  port->lineTo(58, 36);
  port->endLine();
  Point triangle[3] = {{10, 20}, {30, 38}, {50, 22}};
  const Rgba green{0, 160, 0, 255};
  port->paintPolygon(3, triangle, &green, 0, 1, 0);
  port->paintCircle(Zone{42, 2, 58, 18, 0, 0});
  port->drawString("x+1", FontOf("Times New Roman", 12), 4, 36);
  port->drawString("\xC7\xD1", FontOf("\xB1\xBC\xB8\xB2", 10), 30, 36);
  port->drawRotatedString("ab", FontOf("Arial", 10), 20, 20, Rgba{0, 0, 0, 255}, 0, 900);
  std::unique_ptr<oPixMap> pixels(NewPixMap(Zone{0, 0, 6, 5, 0, 0}, 16, 0));
  if (pixels) {
    pixels->paintZone(Zone{0, 0, 6, 5, 0, 0}, Rgba{200, 100, 0, 255});
    port->restorePix(50, 30, pixels.get());
  }
  Zone clip{0, 0, 30, 30, 0, 0};
  port->clipToZone(&clip);
  port->paintZone(Zone{0, 0, 60, 40, 0, 0}, Rgba{10, 10, 10, 255});
  port->clipToZone(nullptr);
  return port->closeRecording();
}

// A Windows metafile in a placeable header or with its window records, drawing a filled
// rectangle, an ellipse, a polygon, a line, text and a small bitmap.
inline Bytes WindowsMetafile(bool placeable) {
  Bytes b;
  auto u16 = [&](int v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto record = [&](int fn, std::initializer_list<int> params, const Bytes& tail = {}) {
    const auto words = static_cast<std::uint32_t>(3 + params.size() + (tail.size() + 1) / 2);
    u16(static_cast<int>(words & 0xFFFF));
    u16(static_cast<int>(words >> 16));
    u16(fn);
    for (int p : params) u16(p);
    b.insert(b.end(), tail.begin(), tail.end());
    if (tail.size() % 2) b.push_back(0);
  };
  if (placeable) {
    u16(0xCDD7), u16(0x9AC6), u16(0);
    u16(0), u16(0), u16(100), u16(50);
    u16(96), u16(0), u16(0), u16(0);
  }
  u16(1), u16(9), u16(0x300), u16(0), u16(0), u16(4), u16(0), u16(0), u16(0);
  if (!placeable) {
    record(0x020B, {0, 0});
    record(0x020C, {50, 100});
  }
  record(0x02FC, {0, 0x00FF, 0x0000, 0});  // a solid red brush
  record(0x012D, {0});
  record(0x02FA, {0, 2, 0, 0x0000, 0x0080});  // a blue pen
  record(0x012D, {1});
  record(0x041B, {40, 50, 10, 10});
  record(0x0418, {45, 95, 5, 60});
  record(0x0324, {3, 10, 45, 30, 20, 50, 45});
  record(0x0214, {2, 2});
  record(0x0213, {48, 98});
  // A font of 12 units, then "Hi" by the plain and the extended text records.
  Bytes face{'A', 'r', 'i', 'a', 'l', 0};
  Bytes fontTail(8, 0);
  fontTail.insert(fontTail.end(), face.begin(), face.end());
  record(0x02FB, {12, 0, 0, 0, 400}, fontTail);
  record(0x012D, {2});
  record(0x0209, {0x00FF, 0x0000});
  record(0x0521, {2}, Bytes{'H', 'i', 20, 0, 30, 0});
  record(0x0A32, {25, 60, 2, 0}, Bytes{'H', 'i'});
  // A 2 x 2 24-bit DIB stretched into (70, 5)-(90, 20).
  Bytes dib;
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) dib.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  put32(40), put32(2), put32(2);
  dib.insert(dib.end(), {1, 0, 24, 0});
  put32(0), put32(16), put32(3780), put32(3780), put32(0), put32(0);
  dib.insert(dib.end(), {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0});
  record(0x0F43, {0x0020, 0x00CC, 0, 2, 2, 0, 0, 15, 20, 5, 70}, dib);
  record(0x01F0, {0});
  record(0x0000, {});
  return b;
}

// The 12-byte header of a metafile picture block in front of the metafile.
inline Bytes MetafilePict(const Bytes& wmf, int mode, int xExt, int yExt) {
  Bytes out;
  for (int v : {mode, xExt, yExt})
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
  out.insert(out.end(), wmf.begin(), wmf.end());
  return out;
}

// A packed DIB of the bit count, w x h, with a grey colour table where it has one.
inline Bytes Dib(int bits, int w, int h) {
  Bytes d;
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) d.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  const int colours = bits <= 8 ? 1 << bits : 0;
  const int row = ((w * bits + 31) / 32) * 4;
  put32(40), put32(static_cast<std::uint32_t>(w)), put32(static_cast<std::uint32_t>(h));
  d.insert(d.end(), {1, 0, static_cast<std::uint8_t>(bits), 0});
  put32(0), put32(static_cast<std::uint32_t>(row * h)), put32(3780), put32(3780);
  put32(static_cast<std::uint32_t>(colours)), put32(0);
  for (int c = 0; c < colours; ++c) {
    const auto v = static_cast<std::uint8_t>(c * 255 / (colours - 1));
    d.insert(d.end(), {v, v, v, 0});
  }
  for (int i = 0; i < row * h; ++i) d.push_back(static_cast<std::uint8_t>(i * 37));
  return d;
}

// An 8-bit DIB that counts no colours (its table is the full 256 entries) with an
// expression's encoding after its pixels, counted in its image size.
inline Bytes DibWithEncoding() {
  Bytes d = Dib(8, 2, 2);
  const std::string encoding = "]|Expr|[d]|[";
  for (int i = 32; i < 36; ++i) d[static_cast<std::size_t>(i)] = 0;
  d[20] = static_cast<std::uint8_t>(d[20] + encoding.size());
  d.insert(d.end(), encoding.begin(), encoding.end());
  return d;
}

// Small recordings of one kind of record each: a bitmap, wide text, a clip and a polygon.
inline std::vector<Bytes> SmallPictures() {
  PreparePictureReaders();
  std::vector<Bytes> out;
  for (int kind = 0; kind < 3; ++kind) {
    std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 20, 10, 0, 0}, 0x8000, 0, 0, 0));
    if (kind == 0) {
      std::unique_ptr<oPixMap> pixels(NewPixMap(Zone{0, 0, 2, 2, 0, 0}, 16, 0));
      if (pixels) port->restorePix(3, 3, pixels.get());
    } else if (kind == 1) {
      port->drawString("ab", FontOf("Arial", 8), 2, 8);
    } else {
      Zone clip{0, 0, 10, 10, 0, 0};
      port->clipToZone(&clip);
      Point quad[4] = {{0, 0}, {19, 1}, {18, 9}, {1, 8}};
      const Rgba grey{90, 90, 90, 255};
      port->paintPolygon(4, quad, &grey, 0, 1, 0);
    }
    out.push_back(port->closeRecording());
  }
  return out;
}

}  // namespace picture_seeds

inline std::vector<Bytes> PictureSeeds() {
  using namespace picture_seeds;
  const Bytes emf = RecordedPicture();
  std::vector<Bytes> seeds{Tagged('E', emf),
                           Tagged('P', emf),
                           Tagged('M', MetafilePict(WindowsMetafile(false), 8, 2646, 1323)),
                           Tagged('M', MetafilePict(WindowsMetafile(true), 1, 0, 0)),
                           Tagged('D', Dib(1, 9, 3)),
                           Tagged('D', Dib(8, 4, 4)),
                           Tagged('D', Dib(24, 3, 2)),
                           Tagged('D', Dib(32, 2, 2)),
                           Tagged('D', DibWithEncoding())};
  for (const Bytes& small : SmallPictures()) {
    seeds.push_back(Tagged('E', small));
    seeds.push_back(Tagged('P', small));
  }
  return seeds;
}

}  // namespace calvora::fuzz
