// The per-notebook settings record: how expressions are shown and typed, the defaults of
// numeric integration and of new graphs, printing, and the generated names. The current
// notebook's record is current state (Cur().curSettings): its owner, the notebook layer,
// changes it, and every area reads the preferences it needs from it directly.
#pragma once
#include <cstdint>

namespace calvora {

inline constexpr int kSizeLevels = 3;
inline constexpr int kSettingsNameBytes = 1024;
inline constexpr int kPrintHeaderBytes = 134;

struct NotebookSettings {
  char mathFamily[32] = {};         // face of expressions
  std::int32_t mainSize = 0;        // size level 0 (points)
  std::int32_t smallSize = 0;       // size level 1: scripts
  std::int32_t minSize = 0;         // size level 2: second-level scripts, matrix cells
  std::uint8_t italicVars = 0;      // 0-2: variables in italic
  std::uint8_t tallDigits = 0;      // derived: the digits reach below their box's extra line
  std::int32_t plainFonts[kSizeLevels] = {};   // derived font indexes, per size level
  std::int32_t varFonts[kSizeLevels] = {};
  std::int32_t boldFonts[kSizeLevels] = {};
  std::int32_t symbolFonts[kSizeLevels] = {};
  // Statement icons: 0 always hidden, 2 hidden when printing, 3 always shown, 4 graphs only
  // (1 reads as 3).
  std::int32_t iconMode = 3;
  // Palette window: 0 none, 1 full, 2 skinny, 3 large full, 4 large skinny.
  std::int32_t paletteLayout = 1;
  std::uint8_t reservedByte = 1;    // kept and written back unchanged
  std::uint8_t autoSimplify = 1;
  std::uint8_t autoCasing = 1;
  std::uint8_t reservedMenuByte = 1;  // copied to a global at every menu update
  std::uint8_t fortranKeys = 1;
  char reservedText[kSettingsNameBytes] = {};  // read and not used
  std::int16_t reservedTextValue = 0;
  std::int32_t textWidth = 468;     // width of new text items, points
  std::int32_t displayDigits = 15;  // 1-8, 10 or 15
  std::uint8_t autoHide = 0;
  char realConstBase[kSettingsNameBytes] = "c";
  char intConstBase[kSettingsNameBytes] = "n";
  std::int32_t nameCounter = 100;   // below 1,000,000,000
  std::uint8_t graphPixmaps = 0;    // 1 pixmaps, 0 enhanced metafiles
  std::uint8_t holdGraphRedraw = 0;
  char varBase[kSettingsNameBytes] = "k";
  char printHeader[kPrintHeaderBytes] = {};
  std::int32_t integrationFineRes = 43;
  std::int32_t integrationCoarseRes = 1;
  double relativeError = 1e-8;
  double doubleIntegralError = 1e-4;    // the square root of relativeError
  double multipleIntegralError = 1e-2;  // the square root of doubleIntegralError
  std::uint8_t showStepDetails = 1;
  std::uint8_t alwaysRecompute = 1;
  std::int32_t returnKeyCode = 26177;
  std::int32_t enterKeyCode = 26178;
  std::int32_t shiftReturnKeyCode = 26115;
  std::int32_t shiftEnterKeyCode = 26178;
  std::uint8_t animShowBounds = 1;
  std::uint8_t animShowFrames = 1;
  std::uint8_t animShowValue = 1;
  std::uint8_t showRuler = 0;
  std::int32_t rulerUnits = 0;      // 0 inch, 1 centimetre, 2 point, 3 pica
  std::uint8_t newGraphColour[4] = {128, 64, 128, 0};  // red, green, blue, spare
  std::int16_t reservedWord = -1;
  std::uint8_t autosave = 0;
  std::uint8_t centredAxes = 0;
  std::uint8_t plotIntoEmptySlot = 0;
  std::int32_t reservedLong = -1;
  std::int32_t reservedLongs[4] = {-1, -1, -1, -1};
  std::uint8_t guessDeclarations = 1;
  std::uint8_t rippleImmediately = 1;
  std::uint8_t graphCacheMode = 0;
  std::uint8_t hyphenIsMinus = 0;   // bit 0
  std::uint8_t textImageFormats = 2;
  std::uint8_t copyRounded = 1;
  std::uint8_t useCymbol = 0;
  std::int32_t psFontMode = 0;
  std::int32_t psFontMode2 = 0;
  std::uint8_t reservedBytes[2] = {0, 0};
  std::uint8_t printVerticalOnly = 0;
  std::uint8_t showPageBreaks = 0;
};

// The current notebook's record, or a record of the defaults above while none is current.
const NotebookSettings& CurrentSettingsOrDefaults();

}  // namespace calvora
