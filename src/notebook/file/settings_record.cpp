#include "notebook/file/settings_record.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/io/stream.h"
#include "core/text/resstrings.h"
#include "notebook/file/field_reader.h"
#include "ports/ports/fonts.h"

namespace calvora {
namespace {

constexpr int kReturnKeyNewGiven = 26177;
constexpr int kReturnKeyNewText = 26178;
constexpr int kReturnKeyNewRow = 26115;
constexpr int kHeaderRun = 60;         // characters between the header's line breaks
constexpr int kHeaderBytesRead = 100;  // bytes of header a file gives

void CopyBounded(char* out, std::size_t size, const std::string& text) {
  const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

int Colour(const std::uint8_t rgb[4]) { return rgb[0] << 16 | rgb[1] << 8 | rgb[2]; }
void SetColour(std::uint8_t rgb[4], int packed) {
  rgb[0] = static_cast<std::uint8_t>(packed >> 16 & 0xFF);
  rgb[1] = static_cast<std::uint8_t>(packed >> 8 & 0xFF);
  rgb[2] = static_cast<std::uint8_t>(packed & 0xFF);
}

// The page header as the letter of its font class and a quoted text in which control
// bytes, bytes above 127, backslashes and double quotes are a backslash and two letters.
void WritePrintHeader(oOStream& out, const NotebookSettings& s) {
  const char kind = FontKindOfName(s.mathFamily);
  out.writeChar(kind == 'i' || kind == 'm' ? kind : 'f');
  out.writeChar('"');
  int run = 0;
  for (const char* p = s.printHeader; *p && p < s.printHeader + sizeof s.printHeader; ++p) {
    const unsigned char b = static_cast<unsigned char>(*p);
    if (b < ' ' || b > 127 || b == '\\' || b == '"') {
      const char esc[3] = {'\\', static_cast<char>('a' + (b >> 4)), static_cast<char>('a' + (b & 15))};
      out.write(esc, 3);
      run += 3;
    } else {
      out.writeChar(b);
      ++run;
    }
    if (run > kHeaderRun) {
      out.writeString("\\\n");
      run = 0;
    }
  }
  out.writeString("\"\n");
}

const char* WordOrDefault(const char* word) { return word[0] ? word : "?"; }

// A font family without double quotes: no font family has one, and a quote would end the
// quoted field early. The reader takes the family so too (an unquoted field may hold one),
// so the notebook keeps the family its save writes, and the page header's font class
// letter, which is looked up from the family, is the same at every save.
std::string FamilyWithoutQuotes(std::string_view family) {
  std::string out;
  for (char c : family)
    if (c != '"') out += c;
  return out;
}

std::string QuotedFamily(const char* family) { return "\"" + FamilyWithoutQuotes(family) + "\""; }

void ReadPrintHeader(NotebookSettings& s) {
  oIStream& in = ReaderIn();
  int c = ReadCharInField();
  while (c == ' ') c = ReadCharInField();
  if (c == '\n') RaiseError(kMsgLineEndsConverted);
  if (c != 'i' && c != 'm' && c != 'f') {
    in.unGetChar(c);
    const std::string old = ReadString(100);
    CopyBounded(s.printHeader, sizeof s.printHeader,
                old == "?" ? std::string(GetResString(569)) : old);
    return;
  }
  if (ReadCharInField() != '"') RaiseError(kMsgNotebookDataError);
  std::string text;
  int read = 0;
  for (c = ReadCharInField(); c != '"'; c = ReadCharInField()) {
    if (++read > 299) RaiseError(kMsgNotebookDataError);
    if (c != '\\') {
      text += static_cast<char>(c);
      continue;
    }
    const int hi = ReadCharInField();
    if (hi == '\n') continue;
    const int lo = ReadCharInField();
    read += 2;
    if (hi < 'a' || hi > 'p' || lo < 'a' || lo > 'p') RaiseError(kMsgNotebookDataError);
    text += static_cast<char>(16 * (hi - 'a') + (lo - 'a'));
  }
  if (text.size() > kHeaderBytesRead) text.resize(kHeaderBytesRead);
  CopyBounded(s.printHeader, sizeof s.printHeader, text);
}

std::uint8_t Byte(std::int32_t v) { return static_cast<std::uint8_t>(v); }

int KeyField(int fallback) {
  const int code = ReadShort(0, 32767);
  return IsFileKeyCode(code) ? code : fallback;
}

void DefaultsAfterKeys(NotebookSettings& s) {
  s.returnKeyCode = kReturnKeyNewGiven;
  s.enterKeyCode = kReturnKeyNewText;
  s.shiftReturnKeyCode = kReturnKeyNewRow;
  s.shiftEnterKeyCode = kReturnKeyNewText;
  s.alwaysRecompute = s.animShowBounds = s.animShowFrames = s.animShowValue = 1;
  s.showRuler = 0;
  s.rulerUnits = 0;
  SetColour(s.newGraphColour, kDefaultGraphColour);
}

void DefaultsAfterAutosave(NotebookSettings& s) {
  s.autosave = 0;
  s.reservedWord = -1;
  s.centredAxes = s.plotIntoEmptySlot = 0;
  s.reservedLong = -1;
  for (std::int32_t& r : s.reservedLongs) r = -1;
  s.guessDeclarations = s.rippleImmediately = 1;
}

void DefaultsAfterCacheMode(NotebookSettings& s) {
  s.graphCacheMode = 1;
  s.hyphenIsMinus = 0;
  s.textImageFormats = 2;
  s.copyRounded = s.useCymbol = 0;
  s.psFontMode = s.psFontMode2 = 0;
  s.reservedBytes[0] = s.reservedBytes[1] = 0;
  s.printVerticalOnly = 0;
}

// The numeric integration's five settings close the last line, where older files have
// placeholders: a placeholder, a value out of the dialog's range or a malformed word keeps
// what the notebook has, so a file of an older version reads as before.
constexpr double kLowestTolerance = 1e-13;
constexpr double kHighestTolerance = 0.5;

std::string RealWord(double v) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

void ReadWholeSetting(const std::string& word, std::int32_t low, std::int32_t high,
                      std::int32_t& setting) {
  std::int32_t v = 0;
  const auto result = std::from_chars(word.data(), word.data() + word.size(), v);
  if (result.ec == std::errc() && result.ptr == word.data() + word.size() && v >= low && v <= high)
    setting = v;
}

void ReadToleranceSetting(const std::string& word, double& setting) {
  double v = 0;
  const auto result = std::from_chars(word.data(), word.data() + word.size(), v);
  if (result.ec == std::errc() && result.ptr == word.data() + word.size() && std::isfinite(v) &&
      v >= kLowestTolerance && v <= kHighestTolerance)
    setting = v;
}

// The rest of the line, up to and without its line end.
std::string RestOfLine() {
  oIStream& in = ReaderIn();
  std::string line;
  for (int c = in.getChar(); c >= 0 && c != '\n'; c = in.getChar()) line += static_cast<char>(c);
  return line;
}

void ReadIntegrationSettings(NotebookSettings& s) {
  std::istringstream words(RestOfLine());
  std::string w[5];
  for (std::string& word : w) words >> word;
  ReadWholeSetting(w[0], 10, 43, s.integrationFineRes);
  ReadWholeSetting(w[1], 0, 16, s.integrationCoarseRes);
  ReadToleranceSetting(w[2], s.relativeError);
  ReadToleranceSetting(w[3], s.doubleIntegralError);
  ReadToleranceSetting(w[4], s.multipleIntegralError);
}

// Fields 61 onwards.
void ReadTail(NotebookSettings& s) {
  s.hyphenIsMinus = Byte(ReadShort(0, 31));
  const int formats = ReadShort(-1, 7);
  s.textImageFormats = Byte(formats == -1 ? 2 : formats);
  s.copyRounded = Byte(ReadShort(0, 1));
  s.useCymbol = Byte(ReadShort(0, 1));
  s.psFontMode = ReadShort(0, 3);
  s.psFontMode2 = ReadShort(0, 3);
  s.reservedBytes[0] = Byte(ReadShort(0, 1));
  s.reservedBytes[1] = Byte(ReadShort(0, 1));
  s.printVerticalOnly = Byte(ReadShort(0, 1));
  ReadShort(0, 1);
  s.showPageBreaks = 0;
  ReadIntegrationSettings(s);
}

// Fields 50 onwards.
void ReadAfterAutosave(NotebookSettings& s) {
  s.reservedWord = static_cast<std::int16_t>(ReadShort(-1, 1023));
  s.centredAxes = Byte(ReadShort(0, 1));
  ReadShort(0, 1);
  s.plotIntoEmptySlot = 0;
  s.reservedLong = ReadShort(-100, 100);
  for (std::int32_t& r : s.reservedLongs) r = ReadShort(-1, 1000);
  s.guessDeclarations = Byte(ReadShort(0, 1));
  s.rippleImmediately = Byte(ReadShort(0, 1));
  const int cache = ReadShort(-1, 3);
  if (cache == -1) {
    DefaultsAfterCacheMode(s);
    SkipLine();
    return;
  }
  s.graphCacheMode = Byte(cache);
  ReadTail(s);
}

// Fields 42 onwards.
void ReadAfterKeys(NotebookSettings& s) {
  s.alwaysRecompute = Byte(ReadShort(0, 1));
  s.animShowBounds = Byte(ReadShort(0, 1));
  s.animShowFrames = Byte(ReadShort(0, 1));
  s.animShowValue = Byte(ReadShort(0, 1));
  s.showRuler = Byte(ReadShort(0, 1));
  s.rulerUnits = ReadShort(0, 3);
  const int colour = ReadLong(-1, 0xFFFFFF);
  SetColour(s.newGraphColour, colour == -1 ? kDefaultGraphColour : colour);
  const int autosave = ReadShort(-1, 1);
  if (autosave == -1) {
    DefaultsAfterAutosave(s);
    DefaultsAfterCacheMode(s);
    SkipLine();
    return;
  }
  s.autosave = Byte(autosave);
  ReadAfterAutosave(s);
}

}  // namespace

bool IsFileKeyCode(int code) {
  return code == kReturnKeyNewGiven || code == kReturnKeyNewText || code == kReturnKeyNewRow;
}

void WriteNotebookSettings(oOStream& out, const NotebookSettings& s) {
  // A key code of 0 would mark the old short record; it is written as its default.
  auto key = [](int code, int fallback) { return IsFileKeyCode(code) ? code : fallback; };
  out.printf("~f? %d %d %d\n", s.mainSize, s.smallSize, s.minSize);
  out.printf("? %d %d %d %d ? ? ? %s ? ? ? %d ? %d %d\n", s.iconMode, s.paletteLayout,
             s.autoSimplify, s.autoCasing, QuotedFamily(s.mathFamily).c_str(), s.reservedMenuByte, s.fortranKeys,
             s.reservedByte);
  out.printf("\"Times\" 12 ? ? %d %d %s %s %d %d %d %d %s %d\n", s.displayDigits, s.autoHide,
             WordOrDefault(s.realConstBase), WordOrDefault(s.intConstBase), s.nameCounter,
             s.graphPixmaps, s.holdGraphRedraw, s.italicVars, WordOrDefault(s.varBase),
             s.textWidth);
  WritePrintHeader(out, s);
  out.printf("? %d %d %d %d %d %d %d %d %d %d %d\n", s.showStepDetails,
             key(s.returnKeyCode, kReturnKeyNewGiven), key(s.enterKeyCode, kReturnKeyNewText),
             key(s.shiftReturnKeyCode, kReturnKeyNewRow),
             key(s.shiftEnterKeyCode, kReturnKeyNewText), s.alwaysRecompute, s.animShowBounds,
             s.animShowFrames, s.animShowValue, s.showRuler, s.rulerUnits);
  out.printf("%d %d %d %d %d %d %d %d %d %d %d\n", Colour(s.newGraphColour), s.autosave ? 1 : 0,
             s.reservedWord, s.centredAxes, s.plotIntoEmptySlot, s.reservedLong,
             s.reservedLongs[0], s.reservedLongs[1], s.reservedLongs[2], s.reservedLongs[3],
             s.guessDeclarations);
  out.printf("%d %d %d %d %d %d %d %d %d %d %d %d %d %d %s %s %s ? ? \n", s.rippleImmediately,
             s.graphCacheMode, s.hyphenIsMinus, s.textImageFormats, s.copyRounded, s.useCymbol,
             s.psFontMode, s.psFontMode2, s.reservedBytes[0], s.reservedBytes[1],
             s.printVerticalOnly, s.showPageBreaks, s.integrationFineRes,
             s.integrationCoarseRes, RealWord(s.relativeError).c_str(),
             RealWord(s.doubleIntegralError).c_str(), RealWord(s.multipleIntegralError).c_str());
}

void ReadNotebookSettings(NotebookSettings& s) {
  ReadShort(-1, 32);
  s.mainSize = ReadShort(3, 1024);
  s.smallSize = ReadShort(3, 1024);
  s.minSize = ReadShort(3, 1024);
  ReadShort(0, 1);
  const int icons = ReadShort(0, 4);
  s.iconMode = icons == 1 ? 3 : icons;
  s.paletteLayout = ReadShort(0, 4);
  s.autoSimplify = Byte(ReadShort(0, 1));
  s.autoCasing = Byte(ReadShort(0, 1));
  for (int i = 0; i < 3; ++i) ReadString(kSettingsNameBytes);
  CopyBounded(s.mathFamily, sizeof s.mathFamily, FamilyWithoutQuotes(ReadString(kSettingsNameBytes)));
  for (int i = 0; i < 3; ++i) ReadShort(-1, 1024);
  s.reservedMenuByte = Byte(ReadShort(0, 1));
  ReadShort(-1, 2);
  s.fortranKeys = Byte(ReadShort(0, 1));
  const int reserved = ReadShort(-1, 1);
  s.reservedByte = Byte(reserved == -1 ? 1 : reserved);
  CopyBounded(s.reservedText, sizeof s.reservedText, ReadString(kSettingsNameBytes));
  s.reservedTextValue = static_cast<std::int16_t>(ReadShort(2, 1024));
  ReadShort(-1, 255);
  ReadLong(0, 0xFFFFFF);
  const int digits = ReadShort(1, 19);
  s.displayDigits = digits > 15 || digits == 14 ? 15 : digits;
  s.autoHide = Byte(ReadShort(0, 1));
  CopyBounded(s.realConstBase, sizeof s.realConstBase, ReadString(kSettingsNameBytes));
  CopyBounded(s.intConstBase, sizeof s.intConstBase, ReadString(kSettingsNameBytes));
  s.nameCounter = ReadLong(0, 999999999);
  s.graphPixmaps = Byte(ReadShort(0, 1));
  s.holdGraphRedraw = Byte(ReadShort(0, 1));
  s.italicVars = Byte(ReadShort(0, 2));
  const std::string varBase = ReadString(kSettingsNameBytes);
  CopyBounded(s.varBase, sizeof s.varBase, varBase == "?" ? std::string("k") : varBase);
  const int width = ReadShort(10, 32000);
  s.textWidth = width < 20 ? 468 : width;
  ReadPrintHeader(s);
  ReadShort(-2, 10);
  s.showStepDetails = Byte(ReadShort(0, 1));
  const int firstKey = ReadShort(0, 32767);
  if (firstKey == 0) {
    DefaultsAfterKeys(s);
    DefaultsAfterAutosave(s);
    DefaultsAfterCacheMode(s);
    SkipLine();
    return;
  }
  s.returnKeyCode = IsFileKeyCode(firstKey) ? firstKey : kReturnKeyNewGiven;
  s.enterKeyCode = KeyField(kReturnKeyNewText);
  s.shiftReturnKeyCode = KeyField(kReturnKeyNewRow);
  s.shiftEnterKeyCode = KeyField(kReturnKeyNewText);
  ReadAfterKeys(s);
}

}  // namespace calvora
