// Fonts of the drawing layer: the list of faces the program may name (installed families and
// the familiar face names that stand for them), realised fonts with their metrics, glyph
// boxes and advances. Face names and text are in the ANSI code page.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace calvora::platform {

// Character sets of faces.
inline constexpr int kAnsiCharset = 0;
inline constexpr int kDefaultCharset = 1;
inline constexpr int kSymbolCharset = 2;
inline constexpr int kShiftJisCharset = 128;
inline constexpr int kHangulCharset = 129;
inline constexpr int kRussianCharset = 204;

// Pitch-and-family bytes the faces report: fixed pitch, proportional sans, proportional serif.
inline constexpr int kPitchFixed = 0x15;
inline constexpr int kPitchSans = 0x16;
inline constexpr int kPitchSerif = 0x0C;
inline constexpr int kPitchSymbol = 0x12;

struct FaceInfo {
  std::string name;    // as the program names it (ANSI code page)
  std::string family;  // the installed family drawn for it (UTF-8)
  int charset = kAnsiCharset;
  int pitchAndFamily = kPitchSans;
  bool trueType = true;  // an outline font
};

// Every face: the installed families, then the familiar names whose family is installed.
std::vector<FaceInfo> ListFontFaces();
// The installed family a face name stands for (the name itself when it is no alias).
std::string FamilyForFace(std::string_view face);

// Stock fonts by their stock-object numbers (12 ANSI_VAR, 13 SYSTEM, 16 SYSTEM_FIXED, 17 DEFAULT_GUI):
// the face each one uses; empty for another number.
std::string StockFontFace(int stock);

struct RealMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int overhang = 0;
  int pitchAndFamily = 0;
  bool trueType = true;
};

// The outline metrics of one character.
struct GlyphBox {
  int originX = 0;      // left of the ink box relative to the pen
  int originY = 0;      // top of the ink box above the baseline
  int blackWidth = 0;
  int blackHeight = 0;
  int cellIncX = 0;     // advance
};

struct FontRequest {
  std::string face;       // ANSI face name
  int pixelSize = 12;     // em height in device pixels
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool symbol = false;    // text bytes are symbol codes (handed over as Latin-1 code points)
  int escapement = 0;     // tenths of a degree, counter-clockwise
};

class RealFont {
 public:
  explicit RealFont(const FontRequest& request);
  ~RealFont();
  RealFont(const RealFont&) = delete;
  RealFont& operator=(const RealFont&) = delete;

  const FontRequest& request() const { return request_; }
  RealMetrics metrics() const;
  // Advance width of the text (a lead byte and its trail byte are one character).
  int textWidth(std::string_view text) const;
  // One box per character; false when a character has no outline in the font.
  bool glyphBoxes(std::string_view text, std::vector<GlyphBox>* out) const;
  // True when every character of the text has a glyph in the font.
  bool hasGlyphs(std::string_view text) const;
  // The raw bytes of a table of the font file ("name", ...); empty when there is none.
  std::string fontTable(const char tag[4]) const;
  // The installed family drawn.
  std::string family() const;

  struct Impl;
  const Impl& impl() const { return *impl_; }

 private:
  FontRequest request_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace calvora::platform
