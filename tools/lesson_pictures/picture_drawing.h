// The drawing the picture tool shares between its recipes: canvases, rectangles, lines,
// text, key caps, button faces, typeset expressions and the palette miniature.
#pragma once
#include <memory>
#include <string>

#include "ports/ports/pixmap.h"
#include "ports/ports/port.h"

namespace calvora::lesson_pictures {

constexpr Rgba kInk{0, 0, 0, 255};
constexpr Rgba kPaper{255, 255, 255, 255};
constexpr Rgba kKeyFace{232, 232, 228, 255};
constexpr Rgba kKeyEdge{120, 120, 120, 255};
constexpr Rgba kKeyShadow{170, 170, 165, 255};
constexpr Rgba kPressed{255, 214, 120, 255};
constexpr Rgba kButtonFace{236, 236, 236, 255};
constexpr Rgba kRed{200, 20, 20, 255};
constexpr Rgba kNavy{0, 0, 127, 255};
constexpr Rgba kMenuFace{240, 240, 240, 255};
constexpr Rgba kMenuPick{49, 106, 197, 255};
constexpr Rgba kTitle{60, 60, 60, 255};
constexpr Rgba kMarker{40, 90, 200, 255};

using Canvas = std::unique_ptr<oPixMap>;

Canvas NewCanvas(int w, int h, Rgba paper = kPaper);
void Fill(oPixMap& c, int l, int t, int r, int b, Rgba colour);
void Frame(oPixMap& c, int l, int t, int r, int b, Rgba colour);
void Line(oPixMap& c, int x0, int y0, int x1, int y1, Rgba colour, int width = 1);
int Font(int points, bool bold, const char* face = "Arial");
// Text centred in the rectangle at the largest size from `points` down that fits.
void CentredText(oPixMap& c, const std::string& text, int l, int t, int r, int b, Rgba colour, int points,
                 bool bold = true);
// Lines of text from the top left, wrapped at the width.
void WrappedText(oPixMap& c, const std::string& text, int l, int t, int r, int b, Rgba colour, int points);
void KeyCap(oPixMap& c, int l, int t, int r, int b, const std::string& label, bool pressed = false);
void ButtonFace(oPixMap& c, int l, int t, int r, int b);
// Typesets the tree at the largest size (from `points` down) that fits the rectangle,
// centred there; false when the text is no tree.
bool TypesetInto(oPixMap& c, const std::string& text, int l, int t, int r, int b, int points, bool invert = false);
void Palette(oPixMap& c, int w, int h, int highlight = -1);

// The pictures of the help pages, the About box and the starter chooser; false when `id`
// has no recipe of its own.
bool DrawHelpPicture(oPixMap& c, int id, int w, int h, const std::string& what);

}  // namespace calvora::lesson_pictures
