#include "display/objects/style_table.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace calvora::dobj {
namespace {

constexpr std::uint8_t U = kStyleUnchanged;

struct DefaultRow {
  const char* family;
  std::int32_t size;
  std::uint8_t bold, italicKind, underline, further, squeeze;
  char label;
  bool transient;
  std::uint8_t italic;  // the stored italic byte, compared by StyleMatches
};

constexpr DefaultRow kDefaults[] = {
    {"Times", 12, 0, 0, 0, 0, 0, 'D', false, 0},
    {"Symbol", kSizeUnchanged, U, U, U, U, U, 'W', true, 1},
    {"Symbol", kSizeUnchanged, 0, 0, 0, 0, U, 'w', true, 0},
    {"*", kSizeUnchanged, 0, 0, 0, 0, U, 'P', false, 0},
    {"*", kSizeUnchanged, 1, U, U, U, U, 'B', false, 1},
    {"*", kSizeUnchanged, U, 1, U, U, U, 'I', false, 1},
    {"*", kSizeUnchanged + 1, U, U, U, U, U, '+', false, 1},
    {"*", kSizeUnchanged - 1, U, U, U, U, U, '-', false, 1},
    {"*", kSizeUnchanged, 0, U, U, U, U, 'b', false, 1},
    {"*", kSizeUnchanged, U, 0, U, U, U, 'i', false, 0},
    {"*", kSizeUnchanged, U, U, U, U, 0, 'v', false, 1},
    {"Times", kSizeUnchanged, U, U, U, U, U, 'T', false, 1},
    {"*", kSizeUnchanged, U, U, 1, U, U, 'U', false, 1},
    {"*", kSizeUnchanged, 1, 1, U, U, U, 'W', true, 1},
    {"*", kSizeUnchanged, U, U, U, U, U, ' ', false, 1},
    {"*", kSizeUnchanged, U, U, U, U, U, ' ', false, 1},
    {"Times", 24, 0, 0, 0, 0, 0, ' ', false, 0},
};

StyleRecord FromRow(const DefaultRow& r) {
  StyleRecord s;
  s.setFamily(r.family);
  s.size = r.size;
  s.bold = r.bold;
  s.italicKind = r.italicKind;
  s.italic = r.italic;
  s.underline = r.underline;
  std::fill(std::begin(s.further), std::end(s.further), r.further);
  s.squeeze = r.squeeze;
  s.label = r.label;
  s.transient = r.transient;
  return s;
}

StyleRecord ZeroRecord() {
  StyleRecord s;
  std::memset(s.family, 0, sizeof s.family);
  s.size = 0;
  s.bold = s.italic = s.underline = s.italicKind = s.squeeze = 0;
  std::fill(std::begin(s.further), std::end(s.further), 0);
  s.label = '\0';
  return s;
}

std::array<StyleRecord, kStyleTableSize>& Table() {
  static std::array<StyleRecord, kStyleTableSize> table = [] {
    std::array<StyleRecord, kStyleTableSize> t;
    for (int i = 0; i < kStyleTableSize; ++i)
      t[i] = i < static_cast<int>(std::size(kDefaults)) ? FromRow(kDefaults[i]) : ZeroRecord();
    return t;
  }();
  return table;
}

}  // namespace

const StyleRecord& StyleEntry(int i) {
  static const StyleRecord unchanged = UnchangedStyle();
  return i >= 0 && i < kStyleTableSize ? Table()[i] : unchanged;
}

void SetStyleEntry(int i, const StyleRecord& record) {
  if (i >= 0 && i < kStyleTableSize) Table()[i] = record;
}

void ResetStyleTable() {
  for (int i = 0; i < kStyleTableSize; ++i)
    Table()[i] = i < static_cast<int>(std::size(kDefaults)) ? FromRow(kDefaults[i]) : ZeroRecord();
}

void SetNotebookTextStyle(std::string_view face, int size) {
  // A notebook whose settings name no face or no size keeps what the table has.
  StyleRecord& base = Table()[kBaseTextStyle];
  if (size > 0) base.size = std::clamp(size, kMinFontPoints, kMaxFontPoints);
  if (face.empty()) return;
  base.setFamily(face);
  StyleRecord& named = Table()[kFaceStyle];
  named.setFamily(face);
  named.label = face[0] >= 'A' && face[0] <= 'Z' ? face[0] : 'F';
}

bool CommandCodeStyle(std::uint16_t code, StyleRecord* out) {
  const int kind = (code >> 12) & 7;
  if (kind != 1 && kind != 2) return false;
  const int entry = ((code >> 8) - 16) % 32;
  *out = entry == 0 ? UnchangedStyle() : StyleEntry(entry);
  return true;
}

ChosenStyle& Chosen() {
  static ChosenStyle chosen;
  return chosen;
}

void ChooseStyleEntry(int k) {
  ChosenStyle& c = Chosen();
  c.plainBase = k == kBaseTextStyle;
  c.style = c.plainBase ? UnchangedStyle() : StyleEntry(k);
}

StyleDialogFields FillStyleDialog(const StyleRecord& s) {
  StyleDialogFields f;
  f.keepFamily = s.family[0] == '*';
  if (!f.keepFamily) std::memcpy(f.family, s.family, kFamilyBytes);
  if (IsStepCode(s.size)) {
    const int k = s.size - kSizeUnchanged;
    f.sizeKind = k < 0 ? SizeKind::kStepsSmaller : SizeKind::kStepsLarger;
    f.number = k < 0 ? -k : k;
    f.steps = true;
    f.shownSteps = k;
  } else {
    f.sizeKind = SizeKind::kPoints;
    f.number = s.size;
  }
  auto shown = [](std::uint8_t code) -> std::uint8_t { return code > 5 ? 0 : code; };
  f.bold = shown(s.bold);
  f.italicKind = shown(s.italicKind);
  f.underline = shown(s.underline);
  f.squeeze = s.squeeze > 3 ? 0 : s.squeeze;
  return f;
}

StyleRecord ConfirmStyleDialog(const StyleDialogFields& f, bool relative, bool* beep) {
  *beep = false;
  StyleRecord s;
  s.setFamily(f.keepFamily ? std::string_view("*") : std::string_view(f.family, strnlen(f.family, kFamilyBytes - 1)));
  if (f.sizeKind == SizeKind::kPoints) {
    s.size = f.number;
    if (s.size < kMinFontPoints) s.size = kMinFontPoints, *beep = true;
  } else {
    // Worked out in 64 bits: the number typed may be anything.
    long long code = f.sizeKind == SizeKind::kStepsSmaller ? kSizeUnchanged - static_cast<long long>(f.number)
                                                            : kSizeUnchanged + static_cast<long long>(f.number);
    if (relative && f.steps) code -= f.shownSteps;
    if (code >= kSizeStepsMax + 1) code = kSizeStepsMax, *beep = true;
    else if (code < kSizeStepsMin) code = kSizeStepsMin, *beep = true;
    s.size = static_cast<std::int32_t>(code);
  }
  s.setItalicKind(f.italicKind);
  s.squeeze = f.squeeze;
  s.bold = f.bold;
  s.underline = f.underline;
  Chosen().plainBase = false;
  return s;
}

}  // namespace calvora::dobj
