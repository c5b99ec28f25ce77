#include "editing/palettes/palette_draw.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "core/text/resstrings.h"
#include "display/objects/leaf.h"
#include "display/objects/style_table.h"
#include "display/objects/text_edit.h"
#include "display/templates/template.h"
#include "editing/text/text_typing.h"
#include "editing/palettes/name_buttons.h"
#include "editing/palettes/palette_codes.h"
#include "editing/palettes/palette_press.h"
#include "editing/palettes/palette_tables.h"
#include "ports/ports/fonts.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

int& GridsBeingDrawn() {
  static int depth = 0;
  return depth;
}

// Counts a grid being drawn for its lifetime (an error in the middle leaves it right).
struct GridDrawing {
  GridDrawing() { ++GridsBeingDrawn(); }
  ~GridDrawing() { --GridsBeingDrawn(); }
  GridDrawing(const GridDrawing&) = delete;
  GridDrawing& operator=(const GridDrawing&) = delete;
};

DisplayObjFaceDrawer& FaceDrawer() {
  static DisplayObjFaceDrawer drawer;
  return drawer;
}

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kMarkGrey{102, 102, 102, 255};
constexpr std::int32_t kSymbolLetters = 0x12;

void Blank(oGraphPort& port, const Zone& zone, const PaletteDrawEnv& env) {
  port.drawImage(kBlankButtonBitmap, zone, kBlack, env.colours.background, 0);
}

// A character centred, its baseline at three quarters of the height.
void DrawCentredLabel(oGraphPort& port, const std::string& text, int font, const Rgba& colour,
                      const Zone& zone) {
  int width = port.stringWidth(text, font);
  int x = zone.left + (zone.right - zone.left - width) / 2;
  int y = zone.top + (zone.bottom - zone.top) * 3 / 4;
  port.clipToZone(&zone);
  port.drawDeluxeString(text, font, x, y, colour, 1);
  port.clipToZone(nullptr);
}

void DrawCharacter(oGraphPort& port, std::int32_t code, const Zone& zone, const PaletteDrawEnv& env) {
  Blank(port, zone, env);
  bool symbol = HighByte(code) == kSymbolLetters;
  std::string text(1, static_cast<char>(LowByte(code)));
  DrawCentredLabel(port, text, symbol ? env.fonts.symbol : env.fonts.label,
                   symbol ? env.colours.symbols : env.colours.characters, zone);
}

// The font of a style-table entry at the label size: its face ("*" keeps Times) and its
// bold, italic and underline.
int StyleLabelFont(const dobj::StyleRecord& entry, int points) {
  StyleRecord request;
  std::string_view face = entry.face();
  if (face.empty() || face == "*" || face == "?") face = "Times";
  std::memcpy(request.face, face.data(), std::min(face.size(), sizeof request.face - 1));
  request.size = points;
  request.bold = entry.bold == dobj::kStyleOn ? 1 : 0;
  request.italic = entry.italic == dobj::kStyleOn ? 1 : 0;
  request.underline = entry.underline == dobj::kStyleOn ? 1 : 0;
  return FontForStyle(request);
}

// A style command shows its entry's label letter in the entry's style ("A" for an entry
// without a printable label).
void DrawStyle(oGraphPort& port, std::int32_t code, const Zone& zone, const PaletteDrawEnv& env) {
  Blank(port, zone, env);
  const dobj::StyleRecord& entry = dobj::StyleEntry(LowByte(code) & 0x1F);
  const auto label = static_cast<unsigned char>(entry.label);
  const std::string text = label > ' ' && label < 0x7F ? std::string(1, entry.label) : std::string("A");
  DrawCentredLabel(port, text, StyleLabelFont(entry, env.fonts.labelSize), env.colours.styles, zone);
}

// The face of a display-object button: the cell's tree, measured at a size that fits the
// button (its longer side the cell width less four borders), centred.
void DrawDisplayObjFace(oGraphPort& port, std::int32_t code, const Zone& zone, const PaletteDrawEnv& env) {
  TextEditState ed;
  std::unique_ptr<eHeader> tree = NewHeader(DisplayObjForCode(ed, code), 0);
  const int room = zone.right - zone.left - 4 * env.metrics.border;
  if (room <= 0) return;
  ExprDisplayState st(port, &port);
  MeasureExprTree(*tree, st);
  const int longer = std::max(tree->box.width(), tree->box.height());
  const int base = dobj::StyleEntry(dobj::kBaseTextStyle).size;
  if (longer > room && base > 0) {
    dobj::StyleRecord smaller = dobj::UnchangedStyle();
    smaller.size = std::max(dobj::kMinFontPoints, base * room / longer);
    tree->traverse(false, true, [&](eExpr& n) {
      if (auto* leaf = dynamic_cast<eChar*>(&n)) leaf->setFont(smaller);
    }, nullptr);
    RelayoutExprTree(*tree, st);
  }
  const int x = zone.left + (zone.right - zone.left - tree->box.width()) / 2;
  const int y = zone.top + (zone.bottom - zone.top - tree->box.height()) / 2;
  port.clipToZone(&zone);
  DrawExprTree(*tree, st, x, y);
  port.clipToZone(nullptr);
}

void DrawHeader(oGraphPort& port, std::int32_t code, const Zone& zone, const PaletteDrawEnv& env) {
  port.paintZone(zone, kBlack);
  const char* text = GetResString(kMsgFirstHeader + LowByte(code));
  if (!text || !*text) return;
  int width = port.stringWidth(text, env.fonts.header);
  int x = zone.left + (zone.right - zone.left - width) / 2;
  int y = zone.bottom - (env.large ? 2 : 1);
  port.clipToZone(&zone);
  port.drawDeluxeString(text, env.fonts.header, x, y, kWhite, 1);
  port.clipToZone(nullptr);
}

// A small triangle of grey lines in the bottom right corner.
void DrawSubPaletteMark(oGraphPort& port, const Zone& zone, const PaletteDrawEnv& env) {
  int size = env.large ? 6 : 3;
  int right = zone.right - 2 * env.metrics.border - 1;
  int bottom = zone.bottom - 2 * env.metrics.border - 1;
  port.startDeluxeLine(1, kMarkGrey, 0, 0);
  for (int i = 0; i < size; ++i) {
    port.moveTo(right - size + i + 1, bottom - i);
    port.lineTo(right, bottom - i);
  }
  port.endLine();
}

void DrawSubPaletteFace(oGraphPort& port, std::int32_t code, const Zone& zone, const PaletteDrawEnv& env) {
  const PaletteGrid* sub = SubPaletteOfCode(code, env.large);
  if (!sub || !sub->Holds(sub->anchorRow, sub->anchorColumn)) {
    Blank(port, zone, env);
    return;
  }
  const PaletteCell& anchor = sub->at(sub->anchorRow, sub->anchorColumn);
  if (KindOfCode(anchor.code) == PaletteKind::kSubPalette) Blank(port, zone, env);
  else DrawPaletteCell(port, anchor, zone, env);
  DrawSubPaletteMark(port, zone, env);
}

void DrawPicture(oGraphPort& port, int picture, const Zone& zone, const PaletteDrawEnv& env) {
  port.drawImage(picture != 0 ? picture : kBlankButtonBitmap, zone, kBlack, env.colours.background, 0);
}

}  // namespace

PaletteColours ChoosePaletteColours(int bitsPerPixel, bool forceMonochrome) {
  PaletteColours c;
  if (bitsPerPixel <= 1 || forceMonochrome) {
    c.styles = c.characters = c.symbols = c.names = c.wildcards = kBlack;
    c.shadow = kBlack;
    c.frame = kWhite;
    return c;
  }
  if (bitsPerPixel <= 4) {
    c.background = Rgba{191, 191, 191, 255};
    c.wildcards = c.styles = kBlack;
  }
  return c;
}

void SetDisplayObjFaceDrawer(DisplayObjFaceDrawer drawer) { FaceDrawer() = std::move(drawer); }

Rgba Expand332(int index) {
  auto scale = [](int v, int max) { return static_cast<std::uint8_t>(v * 255 / max); };
  return Rgba{scale((index >> 5) & 7, 7), scale((index >> 2) & 7, 7), scale(index & 3, 3), 255};
}

void DrawPaletteCell(oGraphPort& port, const PaletteCell& cell, const Zone& zone, const PaletteDrawEnv& env) {
  std::int32_t code = cell.code;
  switch (KindOfCode(code)) {
    case PaletteKind::kEmpty: port.paintZone(zone, env.colours.background); return;
    case PaletteKind::kCharacter: DrawCharacter(port, code, zone, env); return;
    case PaletteKind::kTextStyle: DrawStyle(port, code, zone, env); return;
    case PaletteKind::kDisplayObj:
      Blank(port, zone, env);
      if (FaceDrawer()) FaceDrawer()(port, zone, code);
      else DrawDisplayObjFace(port, code, zone, env);
      return;
    case PaletteKind::kTextColour: port.paintZone(zone, Expand332(LowByte(code))); return;
    case PaletteKind::kSubPalette: DrawSubPaletteFace(port, code, zone, env); return;
    case PaletteKind::kHeader: DrawHeader(port, code, zone, env); return;
    case PaletteKind::kToggle: DrawPicture(port, TogglePicture(code, env.large), zone, env); return;
    case PaletteKind::kDeclaredName:
      Blank(port, zone, env);
      DrawNameButton(port, zone, code, env.large, env.colours.names);
      return;
    case PaletteKind::kWildcard:
      Blank(port, zone, env);
      DrawLetterButton(port, zone, LowByte(code), env.large, env.colours.wildcards);
      return;
    case PaletteKind::kFontButton:
      DrawPicture(port, cell.picture, zone, env);
      if (TypingStyle().set) {  // the style new text gets, over the button
        const int b = 2 * env.metrics.border;
        DrawTypingStyle(port, Zone{zone.left + b, zone.top + b, zone.right - b, zone.bottom - b, 0, 0});
      }
      return;
    case PaletteKind::kDigits:
    case PaletteKind::kPicture: DrawPicture(port, cell.picture, zone, env); return;
  }
}

void DrawButtonBevel(oGraphPort& port, const Zone& zone, int border, const PaletteColours& colours) {
  const int b = border;
  port.paintZone(Zone{zone.left, zone.top, zone.right, zone.top + b, 0, 0}, colours.frame);
  port.paintZone(Zone{zone.left, zone.bottom - b, zone.right, zone.bottom, 0, 0}, colours.frame);
  port.paintZone(Zone{zone.left, zone.top, zone.left + b, zone.bottom, 0, 0}, colours.frame);
  port.paintZone(Zone{zone.right - b, zone.top, zone.right, zone.bottom, 0, 0}, colours.frame);
  Zone in{zone.left + b, zone.top + b, zone.right - b, zone.bottom - b, 0, 0};
  port.paintZone(Zone{in.left, in.top, in.right, in.top + b, 0, 0}, kWhite);
  port.paintZone(Zone{in.left, in.top, in.left + b, in.bottom, 0, 0}, kWhite);
  port.paintZone(Zone{in.left, in.bottom - b, in.right, in.bottom, 0, 0}, colours.shadow);
  port.paintZone(Zone{in.right - b, in.top, in.right, in.bottom, 0, 0}, colours.shadow);
}

bool PaletteButtonAvailable(std::int32_t code, bool large, const PaletteCodeCheck& available) {
  if (!available) return true;
  const std::int32_t opens = SubPaletteOpenedBy(code);
  if (opens == 0) return available(code);
  const PaletteGrid* sub = SubPaletteOfCode(opens, large);
  if (!sub) return true;
  for (const PaletteCell& cell : sub->cells)
    if (cell.code > 0 && SubPaletteOpenedBy(cell.code) == 0 && available(cell.code)) return true;
  return false;
}

void GreyPaletteButton(oGraphPort& port, const Zone& zone, const PaletteDrawEnv& env) {
  for (int y = zone.top + 1; y < zone.bottom; y += 2)
    port.paintZone(Zone{zone.left, y, zone.right, y + 1, 0, 0}, env.colours.background);
}

void DrawPaletteButton(oGraphPort& port, const PaletteGrid& grid, int row, int column,
                       const Zone& zone, const PaletteDrawEnv& env) {
  const PaletteCell& cell = grid.at(row, column);
  if (cell.code == 0 || cell.picture < 0 || cell.code < 0) {
    port.paintZone(zone, env.colours.background);
    return;
  }
  DrawPaletteCell(port, cell, zone, env);
  if (!PaletteButtonAvailable(cell.code, env.large, env.available)) GreyPaletteButton(port, zone, env);
  if (ButtonSpan(grid, row, column).rows > 1) DrawButtonBevel(port, zone, env.metrics.border, env.colours);
}

bool PaletteGridBeingDrawn() { return GridsBeingDrawn() > 0; }

void DrawPaletteGrid(oGraphPort& port, const PaletteGrid& grid, Point origin, const PaletteDrawEnv& env) {
  GridDrawing drawing;
  const PaletteMetrics& m = env.metrics;
  port.paintZone(Zone{origin.x, origin.y, origin.x + grid.columns * m.cellWidth,
                      origin.y + grid.rows * m.cellHeight, 0, 0},
                 env.colours.background);
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.columns; ++c) {
      bool first = false;
      Zone z = ButtonZone(grid, r, c, m, &first);
      if (!first || grid.at(r, c).code == 0) continue;
      z.left += origin.x;
      z.right += origin.x;
      z.top += origin.y;
      z.bottom += origin.y;
      DrawPaletteButton(port, grid, r, c, z, env);
    }
}

}  // namespace calvora
