#include "editing/palettes/palette_tables.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "editing/palettes/palette_codes.h"
#include "editing/palettes/palette_layouts.h"

namespace calvora {

int ClassBitmap(int declClass, bool large) {
  if (declClass < 1 || declClass > 5) return 0;
  return (large ? 22272 : 18656) + (declClass - 1) * 32;
}

const PaletteButtonRow* FindButtonRow(std::int32_t code) {
  for (const PaletteButtonRow* row = kPaletteButtonTable; row->code != 0; ++row)
    if (row->code == code) return row;
  return nullptr;
}

namespace {

int CellTableBitmap(std::int32_t code) {
  for (const PaletteCellRow* row = kPaletteCellTable; row->code != 0; ++row)
    if (row->code == code) return row->bitmap;
  return 0;
}

}  // namespace

void FindPaletteButton(PaletteCell& cell, bool large) {
  int bitmap = 0;
  if (const PaletteButtonRow* row = FindButtonRow(cell.code)) bitmap = row->bitmap;
  else bitmap = CellTableBitmap(cell.code);
  cell.picture = bitmap != 0 && large ? bitmap + kLargePictureOffset : bitmap;
}

void SetPaletteBitmaps(PaletteGrid& grid, bool large) {
  for (PaletteCell& cell : grid.cells)
    if (cell.code != 0 && cell.picture >= 0) FindPaletteButton(cell, large);
}

// ---- Tips

namespace {

struct TipRow {
  std::int32_t mask;
  std::int32_t value;
  int tip;
};

// The rows every layout shares up to the sub-palettes, then the sub-palettes of each kind
// of layout, then the catch-all of the sub-palette codes.
constexpr TipRow kCommonTips[] = {
    {0xFFFF, 0x0000, 88}, {0xE000, 0x0000, 81}, {0xFFFF, 0x6000, 83}, {0xFF00, 0x6000, 82},
    {0xFF00, 0x6700, 85}, {0xFF00, 0x5200, 86}, {0xFFFF, 0x5568, 478}, {0xFFF8, 0x5560, 478},
    {0xFFFF, 0x556F, 480}, {0xFFFE, 0x5570, 480}, {0xFFF0, 0x5570, 481}, {0xFF00, 0x5500, 479},
    {0xFFFF, 0x4608, 466}, {0xFFFF, 0x4801, 467}, {0xFFFF, 0x4810, 468}, {0x7000, 0x4000, 477},
    {0xFFFF, 0x6400, 84},  {0xFF00, 0x5600, 482},
};

constexpr TipRow kSubPaletteTips[] = {
    {0xFFFF, 0x6800, 473}, {0xFFFF, 0x6801, 474}, {0xFFFF, 0x6802, 475}, {0xFFFF, 0x6803, 476},
    {0xFFFF, 0x6805, 470}, {0xFFFF, 0x6806, 540}, {0xFFFF, 0x6808, 535}, {0xFFFF, 0x6809, 536},
    {0xFFFF, 0x680A, 537}, {0xFFFF, 0x680B, 538}, {0xFFFF, 0x680C, 539}, {0xFFFF, 0x6807, 469},
    {0xFFFF, 0x680D, 509}, {0xFFFF, 0x680E, 515}, {0xFFFF, 0x680F, 512}, {0xFFFF, 0x6810, 519},
    {0xFFFF, 0x6811, 525}, {0xFFFF, 0x6812, 528}, {0xFFFF, 0x6817, 554}, {0xFFFF, 0x6818, 555},
    {0xFFFF, 0x6819, 556}, {0xFFFF, 0x681A, 557}, {0xFFFF, 0x681B, 558}, {0xFFFF, 0x681C, 559},
    {0xFFFF, 0x681D, 553}, {0xFFFF, 0x681E, 560}, {0xFFFF, 0x681F, 561}, {0xFFFF, 0x6820, 469},
};

// Layouts 2 and 4 add the big operators and give 0x6811-0x6816 their own tips.
constexpr TipRow kSkinnyOnlyTips[] = {
    {0xFFFF, 0x6804, 471}, {0xFFFF, 0x6811, 541}, {0xFFFF, 0x6812, 542}, {0xFFFF, 0x6813, 543},
    {0xFFFF, 0x6814, 544}, {0xFFFF, 0x6815, 545}, {0xFFFF, 0x6816, 546},
};

constexpr TipRow kLastTip = {0xFF00, 0x6800, 87};

template <std::size_t N>
bool Match(const TipRow (&rows)[N], std::int32_t code, int* tip) {
  for (const TipRow& row : rows)
    if ((code & row.mask) == row.value) {
      *tip = row.tip;
      return true;
    }
  return false;
}

}  // namespace

int PaletteTipOf(std::int32_t code, int layout) {
  if (const PaletteButtonRow* row = FindButtonRow(code)) return row->tip;
  code &= 0xFFFF;
  int tip = 0;
  if (Match(kCommonTips, code, &tip)) return tip;
  if (IsSkinnyLayout(layout) && Match(kSkinnyOnlyTips, code, &tip)) return tip;
  if (Match(kSubPaletteTips, code, &tip)) return tip;
  if ((code & kLastTip.mask) == kLastTip.value) return kLastTip.tip;
  return 0;
}

// ---- Toggles

namespace {

constexpr int kToggleCount = 10;
constexpr int kToggleRuler = 3;
constexpr int kToggleSimplify = 8;
constexpr int kToggleCasing = 9;

std::array<PaletteToggle, kToggleCount>& Toggles() {
  static std::array<PaletteToggle, kToggleCount> toggles = [] {
    std::array<PaletteToggle, kToggleCount> t{};
    t[kToggleRuler] = {19408, 19409, false};
    t[kToggleSimplify] = {19410, 19411, false};
    t[kToggleCasing] = {19412, 19413, false};
    return t;
  }();
  return toggles;
}

}  // namespace

PaletteToggle* ToggleOfCode(std::int32_t code) {
  if (HighByte(code) != 0x62) return nullptr;
  int n = LowByte(code);
  if (n >= kToggleCount || Toggles()[static_cast<std::size_t>(n)].bitmapOn == 0) return nullptr;
  return &Toggles()[static_cast<std::size_t>(n)];
}

void SyncPaletteToggles(bool ruler, bool autoSimplify, bool autoCasing) {
  Toggles()[kToggleRuler].on = ruler;
  Toggles()[kToggleSimplify].on = autoSimplify;
  Toggles()[kToggleCasing].on = autoCasing;
}

int TogglePicture(std::int32_t code, bool large) {
  const PaletteToggle* t = ToggleOfCode(code);
  if (!t) return 0;
  int picture = t->on ? t->bitmapOn : t->bitmapOff;
  return large ? picture + kLargePictureOffset : picture;
}

// ---- Sub-palettes

namespace {

// A sub-palette made of buttons `height` rows high, `columns` to a row, laid out row by row
// in the order given (0 leaves a button empty); the anchor is the button at `anchor`.
struct SubPaletteDef {
  int index;
  int columns;
  int height;
  int anchor;
  std::vector<std::int32_t> codes;
};

std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last) {
  std::vector<std::int32_t> codes;
  for (std::int32_t c = first; c <= last; ++c) codes.push_back(c);
  return codes;
}

std::vector<std::int32_t> SymbolLetters(const char* letters) {
  std::vector<std::int32_t> codes;
  for (const char* p = letters; *p; ++p) codes.push_back(0x1200 | static_cast<unsigned char>(*p));
  return codes;
}

std::vector<std::int32_t> Matrices() {
  std::vector<std::int32_t> codes;
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c) codes.push_back(r == 1 && c == 1 ? 0 : 0x5200 | r << 4 | c);
  return codes;
}

const std::vector<SubPaletteDef>& Definitions() {
  static const std::vector<SubPaletteDef> defs = {
      {0x00, 6, 3, 0, SymbolLetters("abgdezhqiklmnxprstufcywj")},
      {0x01, 4, 3, 0, SymbolLetters("GDQLXPSUFYW\xD1")},
      {0x02, 4, 3, 0, {0x5321, 0x5322, 0x5323, 0x5324, 0x5325, 0x5326, 0x5327, 0x4802, 0x4803, 0x4804, 0x4805, 0x4806}},
      {0x03, 7, 3, 0, Range(0x5561, 0x557A)},
      {0x04, 3, 3, 0, {0x480A, 0x480B, 0x480E, 0x4811, 0x4812, 0x4600}},
      {0x05, 4, 3, 5, Matrices()},
      {0x06, 4, 3, 0, {0x12A5, 0x12B6, 0x12D1, 0x12CE, 0x12C7, 0x12C8, 0x12D8, 0x12D9, 0x12DA, 0x12AE, 0x12DE, 0x12BB}},
      {0x07, 4, 3, 1, Range(0x4100, 0x410B)},
      {0x0D, 3, 3, 0, {0x4809, 0x4814, 0x4813, 0x480E, 0x4811, 0x4812}},
      {0x0E, 3, 3, 0, {0x4802, 0x4803, 0x4804, 0x473D, 0x473C, 0x0F3E}},
      {0x0F, 3, 3, 0, {0x4301, 0x4304, 0x4303}},
      {0x10, 4, 3, 0, {0x4800, 0x4600, 0x4815, 0x4816}},
      {0x11, 3, 3, 0, {0x480A, 0x480B, 0x480D}},
      {0x12, 6, 3, 1, {0x6700, 0x67E0, 0x671C, 0x6703, 0x67FC, 0x67E3, 0x671F, 0x6792, 0x6780, 0x6710, 0x6702, 0x67FF}},
      {0x13, 4, 3, 0, SymbolLetters("GDQLXPSUFYW\xD1")},
      {0x14, 4, 3, 0, {0x5321, 0x5322, 0x5323, 0x5324, 0x5325, 0x5326, 0x5327, 0x4802, 0x4803, 0x4804, 0x4805, 0x4806}},
      {0x15, 4, 3, 5, Matrices()},
      {0x16, 7, 3, 0, Range(0x5561, 0x557A)},
      {0x17, 3, 3, 0, {0x4202, 0x4203, 0x4001, 0x4004, 0x480C, 0x4301, 0x4304, 0x4303, 0x4608}},
      {0x18, 4, 3, 0, Range(0x6300, 0x6307)},
      {0x19, 6, 3, 0, SymbolLetters("abgdezhqiklmnxprstufcywj")},
      {0x1A, 5, 3, 0, {0x6641, 0x6642, 0x6631, 0x6632, 0x6645, 0x6643, 0x6644, 0x6602, 0x6603, 0x6604}},
      {0x1B, 4, 3, 0, {0x7504, 0x7505, 0x7506, 0x750A, 0x750B, 0x7508, 0x7520, 0x7540}},
      {0x1C, 3, 3, 0, Range(0x7560, 0x7568)},
      {0x1D, 3, 3, 0, {0x6111, 0x6113, 0x6114, 0x6115, 0x6116, 0x6124, 0x6125, 0x6126, 0x6127}},
      {0x1E, 3, 3, 0, {0x700A, 0x700B, 0x700C, 0x700F, 0x7010, 0x702E, 0x7037, 0x700E, 0x7005}},
      {0x1F, 4, 1, 0, {0x4900, 0x4902, 0x4904, 0x4906, 0x4908, 0x490A, 0x5330}},
      {0x20, 4, 3, 1, Range(0x4100, 0x410B)},
      {0x21, 4, 3, 0, Range(0x6010, 0x6017)},
      {0x22, 4, 3, 0, {0x6400, 0x6001, 0x6002, 0x6003, 0x6004, 0x6005, 0x6006, 0x6000}},
      {0x23, 6, 3, 0, {0x6749, 0x67A4, 0x6714, 0x676D, 0x67C8, 0x6750, 0x67B6, 0x678C, 0x6724, 0x6701, 0x6760, 0x67DB}},
      {0x24, 3, 3, 0, {0x7400, 0x7402, 0x7403, 0x740B, 0x7408, 0x740A, 0x740D, 0x7410}},
      {0x25, 3, 3, 0, {0x7401, 0x7404, 0x7406, 0x7407, 0x7409, 0x740E, 0x740F}},
      {0x26, 3, 3, 0, Range(0x7441, 0x7445)},
      {0x27, 2, 3, 0, Range(0x7446, 0x7449)},
      {0x28, 3, 3, 0, {0x7461, 0x7462, 0x7481}},
      {0x29, 3, 3, 0, {0x7520, 0x7521, 0x7522}},
      {0x2A, 3, 3, 0, {0x7502, 0x7522, 0x7481}},
      {0x2B, 3, 3, 0, {0x4809, 0x4814, 0x4813, 0x480E, 0x4811, 0x4812}},
      {0x2C, 4, 3, 0, {0x4800, 0x4600, 0x4815, 0x4816}},
      {0x2D, 3, 3, 0, {0x480A, 0x480B, 0x480E, 0x4811, 0x4812, 0x4600}},
      {0x2E, 3, 3, 0, {0x4802, 0x4803, 0x4804, 0x473D, 0x473C, 0x0F3E}},
      {0x2F, 3, 3, 0, {0x4301, 0x4304, 0x4303}},
  };
  return defs;
}

PaletteGrid BuildSubPalette(const SubPaletteDef& def) {
  int count = static_cast<int>(def.codes.size());
  int buttonRows = (count + def.columns - 1) / def.columns;
  PaletteGrid grid = NewPaletteGrid(buttonRows * def.height, def.columns);
  for (int i = 0; i < count; ++i)
    FillColumn(grid, i / def.columns * def.height, i % def.columns, def.height, def.codes[static_cast<std::size_t>(i)]);
  grid.anchorRow = def.anchor / def.columns * def.height;
  grid.anchorColumn = def.anchor % def.columns;
  return grid;
}

// The declared-name pages before their first rebuild: the class button alone.
PaletteGrid EmptyNamePage(int declClass, bool large) {
  PaletteGrid grid = NewPaletteGrid(14, 16);
  FillColumn(grid, 4, 0, 2, kCodeClassButton + declClass);
  grid.at(4, 0).picture = grid.at(5, 0).picture = ClassBitmap(declClass, large);
  grid.anchorRow = 4;
  grid.anchorColumn = 0;
  return grid;
}

struct SubPaletteTables {
  std::array<PaletteGrid, kSubPaletteCount> normal;
  std::array<PaletteGrid, kSubPaletteCount> large;
  bool built = false;
};

SubPaletteTables& Tables() {
  static SubPaletteTables tables;
  return tables;
}

}  // namespace

void InitSubPalettes() {
  SubPaletteTables& t = Tables();
  for (int i = 0; i < kSubPaletteCount; ++i) t.normal[static_cast<std::size_t>(i)] = t.large[static_cast<std::size_t>(i)] = PaletteGrid{};
  for (const SubPaletteDef& def : Definitions()) {
    PaletteGrid grid = BuildSubPalette(def);
    t.normal[static_cast<std::size_t>(def.index)] = grid;
    SetPaletteBitmaps(t.normal[static_cast<std::size_t>(def.index)], false);
    t.large[static_cast<std::size_t>(def.index)] = grid;
    SetPaletteBitmaps(t.large[static_cast<std::size_t>(def.index)], true);
  }
  for (int cls = 1; cls <= 5; ++cls) {
    t.normal[static_cast<std::size_t>(0x07 + cls)] = EmptyNamePage(cls, false);
    t.large[static_cast<std::size_t>(0x07 + cls)] = EmptyNamePage(cls, true);
  }
  t.built = true;
}

PaletteGrid* SubPaletteOfCode(std::int32_t code, bool large) {
  if (HighByte(code) != 0x68) return nullptr;
  int n = LowByte(code);
  if (n >= kSubPaletteCount) return nullptr;
  if (!Tables().built) InitSubPalettes();
  PaletteGrid* grid = &(large ? Tables().large : Tables().normal)[static_cast<std::size_t>(n)];
  if (grid->rows == 0 && large) grid = &Tables().normal[static_cast<std::size_t>(n)];
  return grid->rows == 0 ? nullptr : grid;
}

}  // namespace calvora
