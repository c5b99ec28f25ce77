// The enhanced-metafile record format: record type numbers, a little-endian record builder
// that keeps the header's totals, and a walker that checks a finished picture record by
// record. Every record is a 32-bit type and a 32-bit size (a multiple of 4) followed by its
// fields; the first is the header, the last the end-of-file record.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/zone.h"

namespace calvora {

enum EmfRecordType : std::uint32_t {
  kEmrHeader = 1,
  kEmrPolyBezierTo = 5,
  kEmrPolygon = 3,
  kEmrPolyline = 4,
  kEmrSetWindowExtEx = 9,
  kEmrSetViewportExtEx = 11,
  kEmrEof = 14,
  kEmrSetPixelV = 15,
  kEmrSetMapMode = 17,
  kEmrSetBkMode = 18,
  kEmrSetPolyFillMode = 19,
  kEmrSetRop2 = 20,
  kEmrSetTextAlign = 22,
  kEmrSetTextColor = 24,
  kEmrMoveToEx = 27,
  kEmrSelectObject = 37,
  kEmrCreatePen = 38,
  kEmrCreateBrushIndirect = 39,
  kEmrDeleteObject = 40,
  kEmrEllipse = 42,
  kEmrRectangle = 43,
  kEmrArc = 45,
  kEmrLineTo = 54,
  kEmrBeginPath = 59,
  kEmrEndPath = 60,
  kEmrCloseFigure = 61,
  kEmrFillPath = 62,
  kEmrGdiComment = 70,
  kEmrExtSelectClipRgn = 75,
  kEmrStretchDiBits = 81,
  kEmrExtCreateFontIndirectW = 82,
  kEmrExtTextOutW = 84,
  kEmrPolygon16 = 86,
  kEmrPolyline16 = 87,
  kEmrPolyBezierTo16 = 88,
  kEmrCreateDibPatternBrushPt = 94,
  kEmrExtCreatePen = 95,
};

// Stock objects are selected by their number with the top bit set.
inline constexpr std::uint32_t kEmfStockObject = 0x80000000u;
inline constexpr std::uint32_t kEmfNullBrush = kEmfStockObject | 5;
inline constexpr std::uint32_t kEmfNullPen = kEmfStockObject | 8;

// The header's picture description.
struct EmfHeaderInfo {
  Zone bounds;          // inclusive, reference-device pixels
  Zone frame;           // HIMETRIC (0.01 mm)
  int deviceWidth = 0;  // reference device, pixels
  int deviceHeight = 0;
  int deviceWidthMm = 0;
  int deviceHeightMm = 0;
};

// Builds the records of one picture. The header is written first by the constructor; its
// byte count, record count and handle count are filled in by finish().
class EmfBuilder {
 public:
  explicit EmfBuilder(const EmfHeaderInfo& info);

  // A record of the type; the fields follow with put*, then end() pads and sets its size.
  void begin(std::uint32_t type);
  void putU32(std::uint32_t v);
  void putI32(std::int32_t v) { putU32(static_cast<std::uint32_t>(v)); }
  void putU16(std::uint16_t v);
  void putU8(std::uint8_t v) { bytes_.push_back(v); }
  void putFloat(float v);
  void putBytes(const void* data, std::size_t size);
  void putRect(const Zone& r);  // left, top, right, bottom as 32-bit numbers
  void end();
  // Offset of the next byte from the start of the open record.
  std::uint32_t offsetInRecord() const;

  // The highest object slot used so far decides the handle count.
  void noteHandle(std::uint32_t slot);
  // Writes the end-of-file record and the totals; later calls do nothing.
  void finish();
  bool finished() const { return finished_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t> takeBytes() { return std::move(bytes_); }

 private:
  void patchU32(std::size_t at, std::uint32_t v);
  std::vector<std::uint8_t> bytes_;
  std::size_t recordStart_ = 0;
  std::uint32_t records_ = 0;
  std::uint32_t handles_ = 1;  // slot 0 stands for the metafile itself
  bool finished_ = false;
};

// One record of a finished picture.
struct EmfRecord {
  std::uint32_t type = 0;
  std::size_t offset = 0;  // of the record in the picture
  std::uint32_t size = 0;
};

// Every record of a picture, checked: a header first that names the picture's size, record
// count and the EMF signature, sizes that are multiples of 4 and stay inside the bytes, the
// end-of-file record last. Empty on any fault.
std::vector<EmfRecord> WalkEmfRecords(const std::vector<std::uint8_t>& emf);

// Little-endian fields of a record.
std::uint32_t EmfU32(const std::vector<std::uint8_t>& emf, std::size_t at);
inline std::int32_t EmfI32(const std::vector<std::uint8_t>& emf, std::size_t at) {
  return static_cast<std::int32_t>(EmfU32(emf, at));
}

// The data of every comment record, in order.
std::vector<std::string> EmfComments(const std::vector<std::uint8_t>& emf);

}  // namespace calvora
