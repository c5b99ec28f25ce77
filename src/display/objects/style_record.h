// Styles of typeset text. One record serves as a full style, as a change to apply (fields
// left "unchanged"), as the collected style of a selection (fields may be "mixed") and as a
// pattern to match. Leaves keep a packed form whose face is an offset into a grow-only pool
// of face names.
//
// The records live in their own namespace: the ports' StyleRecord is a different thing (the
// request for one realised font).
#pragma once
#include <cstdint>
#include <string_view>

namespace calvora {
class oIStream;
}

namespace calvora::dobj {

// Style codes of bold, underline, the further codes and squeeze.
inline constexpr std::uint8_t kStyleOff = 0;
inline constexpr std::uint8_t kStyleOn = 1;
inline constexpr std::uint8_t kStyleUnchanged = 2;
inline constexpr std::uint8_t kStyleMixed = 5;
// Italic kinds beyond on and off.
inline constexpr std::uint8_t kItalicAlphabetic = 3;
inline constexpr std::uint8_t kItalicNonFunctions = 4;

// Sizes: 0 or more is points; kSizeUnchanged + k (k != 0) is k ladder steps; mixed.
inline constexpr std::int32_t kSizeUnchanged = -1000;
inline constexpr std::int32_t kSizeMixed = -2000;
// Step codes are kept within these bounds, so that no run of changes reaches "mixed" or a
// point size of 0.
inline constexpr std::int32_t kSizeStepsMin = -1020;
inline constexpr std::int32_t kSizeStepsMax = -950;
inline constexpr int kMinFontPoints = 6;
inline constexpr int kMaxFontPoints = 1024;
inline constexpr int kFurtherCodes = 4;
inline constexpr int kFamilyBytes = 32;

inline bool IsStepCode(std::int32_t size) { return size < 0 && size != kSizeMixed; }

struct StyleRecord {
  char family[kFamilyBytes] = {'*'};
  std::int32_t size = kSizeUnchanged;
  std::uint8_t bold = kStyleUnchanged;
  std::uint8_t italic = kStyleUnchanged;
  std::uint8_t underline = kStyleUnchanged;
  std::uint8_t further[kFurtherCodes] = {kStyleUnchanged, kStyleUnchanged, kStyleUnchanged,
                                         kStyleUnchanged};
  std::uint8_t italicKind = kStyleUnchanged;  // 4 bits
  std::uint8_t squeeze = kStyleUnchanged;     // 3 bits
  char label = ' ';
  bool transient = false;

  std::string_view face() const;
  void setFamily(std::string_view name);  // at most 31 bytes kept
  // The italic kind and the italic byte that follows it.
  void setItalicKind(std::uint8_t kind);
  // The byte that packs italic kind (bits 0-3) and squeeze (bits 4-6).
  std::uint8_t kindByte() const {
    return static_cast<std::uint8_t>((italicKind & 0x0F) | (squeeze & 0x07) << 4);
  }
  void setKindByte(std::uint8_t b) {
    italicKind = b & 0x0F;
    squeeze = (b >> 4) & 0x07;
  }
};

// The unset style (a fresh record), the unchanged style (label "0") and the mixed style.
StyleRecord UnsetStyle();
StyleRecord UnchangedStyle();
StyleRecord MixedStyle();

void ApplyStyle(StyleRecord& dst, const StyleRecord& change);
void MergeStyle(StyleRecord& acc, const StyleRecord& s);
void RelativeStyle(StyleRecord& s, const StyleRecord& base);
void NormalizeStyle(StyleRecord& s);
bool EqualStyle(const StyleRecord& a, const StyleRecord& b);
bool StyleMatches(const StyleRecord& s, const StyleRecord& pattern);

// The size ladder. Built from the base size (entry 0 of the style table) and 14, 18, 20.
void BuildSizeLadder(int baseSize);
int LargerSize(int points);
int SmallerSize(int points);
// The size a relative to b: a step code when both lie on the ladder, else the point size a.
std::int32_t SizeStepsCode(int a, int b);
// A point size moved by a number of ladder steps (down for negative steps).
int StepSize(int points, int steps);

// The packed style of a leaf.
struct PackedStyle {
  std::uint32_t family = 0;  // offset in the face-name pool
  std::int32_t size = kSizeUnchanged;
  std::uint8_t bits = 0;     // bold bits 0-1, underline bits 2-3
  std::uint8_t bits2 = 0;    // the further codes: always cleared by packing
  std::uint8_t kindByte = 0x22;
};

// The offset of a face in the pool (stored once, kept for the life of the program).
std::uint32_t FaceOffset(std::string_view face);
std::string_view FaceAt(std::uint32_t offset);
std::size_t FacePoolSize();
PackedStyle PackStyle(const StyleRecord& record);
// Label and transient flag of the record are left as they were.
void UnpackStyle(const PackedStyle& leaf, StyleRecord& record);

// A style of a catalogue: label, transient, squeeze, three ignored numbers, bold, italic
// kind, underline, the four further codes, size, then the face up to a line feed.
void ReadStyleRecord(oIStream& in, StyleRecord& record);

}  // namespace calvora::dobj
