// lesson_pictures LIST OUTDIR: draws every picture the lesson steps show, as XPM files
// named by their bitmap ids, at the pixel sizes LIST gives (step_bitmaps.txt: id, width,
// height, what it shows). Key caps and palette buttons are drawn here; the notebook
// fragments are typeset by the program's own display code, the way a notebook shows the
// statement; the keyboard, the palette and the menus are drawn from the program's own
// palette pictures and fonts. A picture without a recipe of its own shows its description
// in a plain frame, so every step has all its pictures at their sizes.
//
//   QT_QPA_PLATFORM=offscreen build/opt/lesson_pictures tools/lesson_pictures/step_bitmaps.txt resources/bitmaps
//
// Given help_bitmaps.txt it draws the pictures of the help pages, the About box, the
// acknowledgements, the starter chooser and the palette legends instead (help_pictures.cpp).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/unique_tree.h"
#include "display/display_context.h"
#include "display/display_settings.h"
#include "display/layout/obj_layout.h"
#include "platform/windows/test_application.h"
#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/pixmap.h"
#include "ports/ports/port.h"
#include "ports/writers/xpm_image.h"
#include "picture_drawing.h"
#include "support/tree_builder.h"

namespace calvora::lesson_pictures {

Canvas NewCanvas(int w, int h, Rgba paper) {
  Canvas c(NewPixMap(Zone{0, 0, w, h, 0, 0}, 21, 912));
  c->paintZone(Zone{0, 0, w, h, 0, 0}, paper);
  return c;
}

void Fill(oPixMap& c, int l, int t, int r, int b, Rgba colour) { c.paintZone(Zone{l, t, r, b, 0, 0}, colour); }

void Frame(oPixMap& c, int l, int t, int r, int b, Rgba colour) {
  Fill(c, l, t, r, t + 1, colour);
  Fill(c, l, b - 1, r, b, colour);
  Fill(c, l, t, l + 1, b, colour);
  Fill(c, r - 1, t, r, b, colour);
}

void Line(oPixMap& c, int x0, int y0, int x1, int y1, Rgba colour, int width) {
  c.startDeluxeLine(width, colour, 0, 0);
  c.moveTo(x0, y0);
  c.lineTo(x1, y1);
  c.endLine();
}

int Font(int points, bool bold, const char* face) {
  StyleRecord style;
  std::snprintf(style.face, sizeof style.face, "%s", face);
  style.size = points;
  style.bold = bold ? 1 : 0;
  return FontForStyle(style);
}

// Text centred in the rectangle at the largest size from `points` down that fits.
void CentredText(oPixMap& c, const std::string& text, int l, int t, int r, int b, Rgba colour, int points,
                 bool bold) {
  for (int p = points; p >= 4; --p) {
    int font = Font(p, bold);
    Zone size;
    c.stringSize("Xg", font, &size);
    int w = c.stringWidth(text, font), h = size.bottom - size.top;
    if (w > r - l - 2 && p > 4) continue;
    c.drawDeluxeString(text, font, l + (r - l - w) / 2, t + (b - t - h) / 2 + size.extra, colour, 1);
    return;
  }
}

// Lines of text from the top left, wrapped at the width.
void WrappedText(oPixMap& c, const std::string& text, int l, int t, int r, int b, Rgba colour, int points) {
  int font = Font(points, false);
  Zone size;
  c.stringSize("Xg", font, &size);
  const int lineHeight = size.bottom - size.top;
  std::istringstream words(text);
  std::string word, line;
  int y = t;
  auto flush = [&] {
    if (!line.empty() && y + lineHeight <= b) c.drawDeluxeString(line, font, l, y + size.extra, colour, 1);
    y += lineHeight;
    line.clear();
  };
  while (words >> word) {
    std::string next = line.empty() ? word : line + " " + word;
    if (c.stringWidth(next, font) > r - l && !line.empty()) {
      flush();
      line = word;
    } else {
      line = next;
    }
  }
  flush();
}

void InvertZone(oPixMap& c, int l, int t, int r, int b) {
  const platform::Bitmap& bits = *c.bitmap();
  for (int y = std::max(0, t); y < std::min(b, c.height); ++y)
    for (int x = std::max(0, l); x < std::min(r, c.width); ++x) {
      platform::Rgba p = bits.pixel(x, y);
      Fill(c, x, y, x + 1, y + 1, Rgba{static_cast<std::uint8_t>(255 - p.r), static_cast<std::uint8_t>(255 - p.g),
                                       static_cast<std::uint8_t>(255 - p.b), 255});
    }
}

// ---- key caps: a raised key with its label
void KeyCap(oPixMap& c, int l, int t, int r, int b, const std::string& label, bool pressed) {
  Fill(c, l, t, r, b, kKeyShadow);
  Fill(c, l + 1, t + 1, r - 1, b - 4, pressed ? kPressed : kKeyFace);
  Frame(c, l, t, r, b, kKeyEdge);
  CentredText(c, label, l + 1, t + 1, r - 1, b - 4, kInk, label.size() > 2 ? 8 : 12);
}

std::string KeyLabel(int id, const std::string& what) {
  static const std::map<int, std::string> labels = {
      {26496, "^"}, {26560, "*"}, {26592, "("}, {26624, ")"}, {26656, "-"}, {26720, "="}, {26752, "+"},
      {26848, "'"}, {26976, ","}, {26912, "/"}, {27104, "\\"}, {27232, "ALT"}, {27296, "TAB"},
      {27392, "CTRL"}, {27168, "Shift"}, {27328, "Return"}, {25344, "6"},  {25440, "9"},  {25504, "a"},
      {25664, "f"},    {25696, "g"},     {25728, "h"},      {25824, "k"},  {26016, "q"},  {26048, "r"},
      {26112, "t"},    {26272, "y"},     {26304, "z"},      {26688, "_"},  {26944, "?"}};
  auto it = labels.find(id);
  if (it != labels.end()) return it->second;
  std::string key = what.substr(what.find(':') + 2);
  return key.substr(0, key.find(' '));
}

// ---- the keyboard: four rows of small keys; `pressed` marks one key
void Keyboard(oPixMap& c, int w, int h, const std::string& pressed) {
  static const char* const kRows[] = {"1234567890-=", "QWERTYUIOP[]", "ASDFGHJKL;'", "ZXCVBNM,./"};
  Fill(c, 0, 0, w, h, Rgba{200, 200, 196, 255});
  const int rows = 5, keyH = (h - 4) / rows, keyW = std::max(8, (w - 4) / 14);
  for (int r = 0; r < 4; ++r) {
    const std::string row = kRows[r];
    for (std::size_t k = 0; k < row.size(); ++k) {
      int l = 2 + r * keyW / 2 + static_cast<int>(k) * keyW, t = 2 + r * keyH;
      std::string label(1, row[k]);
      bool down = !pressed.empty() && (pressed == label || (pressed.size() == 1 && std::toupper(pressed[0]) == row[k]));
      KeyCap(c, l, t, l + keyW - 1, t + keyH - 1, label, down);
    }
  }
  int t = 2 + 4 * keyH;
  KeyCap(c, 2, t, 2 + 2 * keyW, t + keyH - 1, "Ctrl", pressed == "Ctrl");
  KeyCap(c, 3 + 2 * keyW, t, w - 4 * keyW, t + keyH - 1, "", false);
  KeyCap(c, w - 2 - 3 * keyW, 2 + 2 * keyH, w - 2, 2 + 4 * keyH - 1, "Return", pressed == "Return");
  KeyCap(c, 2, 2 + 3 * keyH, 2 + keyW, 2 + 4 * keyH - 1, "Sh", pressed == "Shift");
}

// The arrow pointer with its tip at (x, y).
void Pointer(oPixMap& c, int x, int y) {
  for (int i = 0; i < 12; ++i) {
    Fill(c, x, y + i, x + i / 2 + 1, y + i + 1, kInk);
    Fill(c, x + 1, y + i, x + std::max(1, i / 2), y + i + 1, kPaper);
  }
  Line(c, x, y, x, y + 12, kInk);
  Line(c, x, y, x + 7, y + 7, kInk);
}

void RedArrow(oPixMap& c, int l, int t, int r, int b) {
  const int mid = (t + b) / 2;
  Fill(c, l, mid - 1, r - (b - t) / 2, mid + 2, kRed);
  for (int i = 0; i <= (b - t) / 2; ++i) Fill(c, r - (b - t) / 2 + i, t + i, r - (b - t) / 2 + i + 1, b - i, kRed);
}

// ---- palette buttons: a face with a typeset expression or a short word on it
DisplaySettings SettingsAt(int points) {
  DisplaySettings s;
  s.levelPoints[0] = points;
  s.levelPoints[1] = std::max(4, points * 10 / 14);
  s.levelPoints[2] = std::max(4, points * 9 / 14);
  MakeDisplayFonts(s, "Times");
  return s;
}

// Typesets the tree at the largest size (from `points` down) that fits the rectangle,
// centred there; false when the text is no tree.
bool TypesetInto(oPixMap& c, const std::string& text, int l, int t, int r, int b, int points, bool invert) {
  for (int p = points; p >= 6; --p) {
    ObjHandle built = kNoObj;
    try {
      built = test::BuildTree(text);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", text.c_str(), e.what());
      return false;
    }
    UniqueTree tree(built);
    DisplaySettings s = SettingsAt(p);
    DisplayContext measure(*Ports().measurePort, s);
    LayoutSize size = SizeObjAt(measure, tree.get(), 0);
    if ((size.width > r - l || size.height > b - t) && p > 6) continue;
    const Zone& box = ObjPtr(tree.get())->box;
    int x = l + std::max(0, (r - l - size.width) / 2), y = t + std::max(0, (b - t - size.height) / 2);
    OffsetObjBox(tree.get(), x - box.left, y - box.top);
    DisplayContext draw(c, s);
    draw.cachePictures = false;
    draw.update = Zone{0, 0, c.width, c.height, 0, 0};
    DrawObjHere(draw, tree.get());
    if (invert) InvertZone(c, x - 1, y, x + size.width + 1, y + size.height);
    return true;
  }
  return false;
}

void ButtonFace(oPixMap& c, int l, int t, int r, int b) {
  Fill(c, l, t, r, b, kButtonFace);
  Fill(c, l, t, r, t + 1, kPaper);
  Fill(c, l, t, l + 1, b, kPaper);
  Fill(c, l, b - 1, r, b, kKeyEdge);
  Fill(c, r - 1, t, r, b, kKeyEdge);
}

struct ButtonRecipe {
  const char* tree;  // typeset, or null
  const char* word;  // else this word
  Rgba colour;
};

const std::map<int, ButtonRecipe>& Buttons() {
  static const std::map<int, ButtonRecipe> buttons = {
      {14592, {"((X)", nullptr, kInk}},      {14720, {"^(X, Y)", nullptr, kInk}},
      {14816, {"%(?)", nullptr, kInk}},      {14848, {nullptr, "n\xE2\x88\x9A", kInk}},
      {14880, {nullptr, "\xE2\x88\xAB" "dx", kRed}}, {15744, {"=(X, ?)", nullptr, kInk}},
      {15840, {"_(^(X, ?), ?)", nullptr, kInk}}, {15872, {"_(^(X, a), b)", nullptr, kInk}},
      {23488, {nullptr, "x\xC2\xB1y", kNavy}},   {23616, {"/(x, y)", nullptr, kRed}},
      {23712, {"=(x, y)", nullptr, kInk}},   {23904, {nullptr, "Calc", kNavy}},
      {23968, {nullptr, "Simp", kNavy}},     {24288, {nullptr, "Clar", kNavy}},
      {18112, {nullptr, "Auto", kInk}},      {18144, {nullptr, "Auto", kKeyShadow}},
      {24064, {nullptr, "Coll", kRed}},      {24096, {nullptr, "Fact", kRed}},
      {24192, {nullptr, "Appl", kRed}},      {24736, {nullptr, "2D~", kRed}},
      {24768, {nullptr, "2D:", kRed}},       {17792, {nullptr, "Surf", kRed}},
      {17888, {nullptr, "Crv", kRed}},       {17920, {nullptr, "3D:", kRed}},
      {18240, {nullptr, "Work", kRed}},      {18336, {nullptr, "Case", kRed}},
      {18368, {nullptr, "Rule", kRed}},      {30272, {"`x", nullptr, kInk}},
  };
  return buttons;
}

void Button(oPixMap& c, int id, int l, int t, int r, int b) {
  ButtonFace(c, l, t, r, b);
  auto it = Buttons().find(id);
  if (it == Buttons().end()) return;
  const ButtonRecipe& recipe = it->second;
  if (recipe.tree && TypesetInto(c, recipe.tree, l + 2, t + 2, r - 2, b - 2, 14)) return;
  CentredText(c, recipe.word ? recipe.word : "?", l + 1, t + 1, r - 1, b - 1, recipe.colour, 10);
}

// ---- the palette: its six sections, each a title bar over a grid of the program's own
// palette pictures
const platform::Bitmap* PalettePicture(int id) {
  static std::map<int, std::unique_ptr<platform::Bitmap>> cache;
  auto [it, fresh] = cache.try_emplace(id);
  if (fresh) {
    std::ifstream in(std::string(CALVORA_SOURCE_DIR) + "/resources/bitmaps/" + std::to_string(id) + ".xpm");
    std::stringstream text;
    text << in.rdbuf();
    it->second = ParseXpm(text.str());
  }
  return it->second.get();
}

void Blit(oPixMap& c, const platform::Bitmap& bits, int l, int t, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      platform::Rgba p = bits.pixel(x * bits.width() / w, y * bits.height() / h);
      Fill(c, l + x, t + y, l + x + 1, t + y + 1, Rgba{p.r, p.g, p.b, 255});
    }
}

void Palette(oPixMap& c, int w, int h, int highlight) {
  static const char* const kSections[] = {"Graph", "Build", "Symbols", "Compute", "Select", "Edit"};
  Fill(c, 0, 0, w, h, kMenuFace);
  const int sw = w / 6, titleH = 9;
  int picture = 16832;
  for (int s = 0; s < 6; ++s) {
    int l = s * sw;
    Fill(c, l, 0, l + sw - 1, titleH, kTitle);
    CentredText(c, kSections[s], l, 0, l + sw - 1, titleH, kPaper, 7);
    const int cell = std::max(8, (h - titleH - 2) / 3);
    for (int row = 0; row * cell + titleH + cell <= h; ++row)
      for (int col = 0; col * cell + cell <= sw - 1; ++col) {
        int x = l + col * cell, y = titleH + 1 + row * cell;
        ButtonFace(c, x, y, x + cell, y + cell);
        if (const platform::Bitmap* p = PalettePicture(picture)) Blit(c, *p, x + 1, y + 1, cell - 2, cell - 2);
        picture += 32;
        if (picture > 17776) picture = 16832;
      }
    if (s == highlight) Frame(c, l, 0, l + sw - 1, h, kRed);
  }
}

namespace {

// ---- menus: a menu bar entry opened, its item Insert New opened, Math Statement chosen
void Menu(oPixMap& c, int w) {
  Palette(c, w, 40);
  Fill(c, 0, 40, w, 54, kMenuFace);
  CentredText(c, "Notebook", 4, 40, 70, 54, kInk, 8, false);
  auto box = [&](int l, int t, int r, const std::vector<std::string>& items, int chosen) {
    const int itemH = 13;
    Fill(c, l, t, r, t + itemH * static_cast<int>(items.size()) + 4, kMenuFace);
    Frame(c, l, t, r, t + itemH * static_cast<int>(items.size()) + 4, kKeyEdge);
    for (std::size_t i = 0; i < items.size(); ++i) {
      int y = t + 2 + static_cast<int>(i) * itemH;
      if (static_cast<int>(i) == chosen) Fill(c, l + 2, y, r - 2, y + itemH, kMenuPick);
      CentredText(c, items[i], l + 4, y, r - 4, y + itemH, static_cast<int>(i) == chosen ? kPaper : kInk, 8, false);
    }
  };
  box(4, 54, 130, {"Insert New", "Outline", "Refresh", "Settings..."}, 0);
  box(130, 56, w - 30, {"Math Statement", "Text", "Declaration", "Rule"}, 0);
  Pointer(c, w - 60, 62);
}

// ---- the notebook's top: a title banner and a few declarations typed as text
void NotebookTop(oPixMap& c, int w, const std::vector<std::string>& lines) {
  Fill(c, 0, 0, w, 22, Rgba{250, 236, 200, 255});
  CentredText(c, "New Notebook", 30, 0, w, 22, kNavy, 12);
  Fill(c, 6, 4, 22, 18, Rgba{255, 200, 60, 255});
  Frame(c, 6, 4, 22, 18, kInk);
  int y = 28;
  for (const std::string& line : lines) {
    Fill(c, 8, y + 3, 14, y + 9, kMarker);
    WrappedText(c, line, 20, y, w - 4, y + 14, kInk, 8);
    y += 16;
  }
}

// ---- a notebook fragment: the statement as the display typesets it, behind its marker
struct Fragment {
  const char* tree;
  bool whole = false;  // the whole expression highlighted
};

const std::map<int, Fragment>& Fragments() {
  static const std::map<int, Fragment> fragments = {
      {27552, {"?"}},
      {27648, {"y"}},
      {27744, {"=(y, ?)"}},
      {27840, {"=(y, x)"}},
      {27936, {"=(y, ^(x, ?))"}},
      {28032, {"=(y, ^(x, 2))"}},
      {28736, {";(sin, ((%(?)))"}},
      {28800, {";(sin, ((%(((?))))"}},
      {28832, {";(sin, ((%(((+(x, -(1))))))"}},
      {28864, {";(sin, ((%(((+(x, -(1))))))", true}},
      {28896, {"=(;(sin, ((%(((+(x, -(1)))))), ?)"}},
      {28928, {"=(;(sin, ((%(((+(x, -(1)))))), ^(e, 2))"}},
      {28992, {"+(5, -(x))"}},
      {29024, {"+(5, -(x))", true}},
      {29056, {"/(+(5, -(x)), ?)"}},
      {29088, {"/(+(5, -(x)), ((?))"}},
      {29120, {"/(+(5, -(x)), ((+(2, x)))"}},
      {29152, {"/(+(5, -(x)), ((+(2, x)))", true}},
      {29184, {"=(/(+(5, -(x)), ((+(2, x))), ?)"}},
      {29216, {"=(/(+(5, -(x)), ((+(2, x))), ;(ln, ((3)))"}},
      {29248, {"\xB9"}},
      {29312, {"+(\xB9, -(e), ?)"}},
      {29344, {"+(\xB9, -(e), 30)"}},
      {29376, {"+(\xB9, -(e), *(30, \xA1))"}},
      {29600, {"j(*(?, #16, ?), ?, ?)"}},
      {29632, {"j(*(((*(x, ;(sin, ((x)))), #16, ?), ?, ?)"}},
      {29664, {"j(*(((*(x, ;(sin, ((x)))), #16, ?), ?, ?)"}},
      {29696, {"j(*(((*(x, ;(sin, ((x)))), #16, x), 1, 3)"}},
      {29728, {"j(*(((*(x, ;(sin, ((x)))), #16, x), 1, 3)", true}},
      {29760, {";(sin, ((*(30, \xA1)))", true}},
  };
  return fragments;
}

bool DrawFragment(oPixMap& c, int id, int w, int h) {
  auto it = Fragments().find(id);
  if (it == Fragments().end()) return false;
  Fill(c, 2, h / 2 - 4, 9, h / 2 + 4, kMarker);
  if (!TypesetInto(c, it->second.tree, 12, 1, w - 1, h - 1, 14, it->second.whole))
    CentredText(c, it->second.tree, 12, 1, w - 1, h - 1, kInk, 10, false);
  return true;
}


// ---- notebook scenes: statements one under another, each behind its icon (an
// assumption's square, a conclusion's triangle), with one part highlighted and the pointer
// grabbing, dragging or dropping it
struct SceneRow {
  char icon;              // 'A' square, 'C' triangle
  const char* tree;
  const char* highlight;  // child path of the highlighted part ("0.1"), or null
  const char* label;      // a word at the right (the command that made a conclusion)
  bool hotDot = false;    // the working statement's dot in the icon
};

enum class SceneAction { kNone, kGrab, kDrag, kDrop };

struct Scene {
  std::vector<SceneRow> rows;
  SceneAction action = SceneAction::kNone;
  int dropRow = -1;  // the icon inverted as the drop target
};

const std::map<int, Scene>& Scenes() {
  using A = SceneAction;
  static const char* kD1 = "=(+(*(3, x), 5), 9)";
  static const char* kD1b = "=(*(3, x), 4)";
  static const char* kD2 = "=(+(^(x, 2), -(*(5, x)), 3), 0)";
  static const char* kD3 = "=(*(_(log, x), ((4)), 16)";
  static const char* kD3c = "=(4, ^(x, 16))";
  static const std::map<int, Scene> scenes = {
      {28064, {{{'A', kD1, "0.1", nullptr}}, A::kGrab}},
      {28096, {{{'A', kD1, "0.1", nullptr}}, A::kDrag}},
      {28128, {{{'A', kD1, "0.1", nullptr}}, A::kDrop}},
      {28160, {{{'C', kD1b, "0.0", nullptr}}, A::kGrab}},
      {28192, {{{'C', kD1b, "0.0", nullptr}}, A::kDrag}},
      {28224, {{{'C', kD1b, "0.0", nullptr}}, A::kDrop}},
      {28256, {{{'A', kD2, "0.0.0", nullptr}, {'A', nullptr, "0.1.0.1", nullptr}}, A::kGrab}},
      {28288, {{{'A', kD2, "0.0.0", nullptr}, {'A', nullptr, "0.1.0.1", nullptr}}, A::kDrag}},
      {28320, {{{'A', kD2, "0.0.0", nullptr}, {'A', nullptr, "0.1.0.1", nullptr}}, A::kDrop, 0}},
      {28352, {{{'A', kD3, "0.0.1", nullptr}}, A::kGrab}},
      {28384, {{{'A', kD3, "0.0.1", nullptr}}, A::kDrag}},
      {28416, {{{'A', kD3, "0.0.1", nullptr}}, A::kDrop, 0}},
      {28448, {{{'A', kD3, nullptr, nullptr}, {'C', kD3c, "1.0", "Isolate"}}, A::kGrab}},
      {28480, {{{'A', kD3, nullptr, nullptr}, {'C', kD3c, "1.0", "Isolate"}}, A::kDrag}},
      {28512, {{{'A', kD3, nullptr, nullptr}, {'C', kD3c, "1.0", "Isolate"}}, A::kDrop, 1}},
      {29792, {{{'A', "=(x, 2)", nullptr, nullptr}, {'A', "=(x, 3)", nullptr, nullptr}, {'A', "+(x, 9)", nullptr, nullptr}}}},
      {29824, {{{'A', "=(x, 2)", nullptr, nullptr}, {'A', "=(x, 3)", nullptr, nullptr}, {'A', "+(x, 9)", "", nullptr}}, A::kGrab}},
      {29856, {{{'A', "=(x, 2)", nullptr, nullptr, true}, {'A', "=(x, 3)", nullptr, nullptr}, {'A', "+(x, 9)", nullptr, nullptr},
                {'C', "=(+(x, 9), 11)", nullptr, "Calculate"}}}},
      {29888, {{{'A', "=(x, 2)", nullptr, nullptr, true}, {'A', "=(x, 3)", "", nullptr}, {'A', "+(x, 9)", nullptr, nullptr},
                {'C', "=(+(x, 9), 11)", nullptr, "Calculate"}}}},
  };
  return scenes;
}

// The zone of the part at the child path: a part's box is kept relative to its parent's,
// so the offsets add up from the root's own (absolute) box.
Zone PathZone(ObjHandle tree, const char* path) {
  ObjHandle h = tree;
  Zone z = ObjPtr(tree)->box;
  int dx = z.left, dy = z.top;
  for (const char* p = path; p && *p; ++p) {
    if (*p < '0' || *p > '9') continue;
    h = GetChild(h, FirstChildIndex(h) + (*p - '0'));
    z = ObjPtr(h)->box;
    z.left += dx;
    z.right += dx;
    z.top += dy;
    z.bottom += dy;
    dx = z.left;
    dy = z.top;
  }
  return z;
}

void SceneIcon(oPixMap& c, char icon, int l, int t, int size, bool inverted, bool hotDot) {
  if (icon == 'A') {
    Fill(c, l, t, l + size, t + size, inverted ? kInk : kPaper);
    Frame(c, l, t, l + size, t + size, kInk);
  } else {
    for (int i = 0; i < size; ++i)
      Fill(c, l + i / 2, t + i, l + size - i / 2, t + i + 1, inverted ? kInk : (i == 0 || i == size - 1 ? kInk : kPaper));
    Line(c, l, t, l + size / 2, t + size, kInk);
    Line(c, l + size, t, l + size / 2, t + size, kInk);
  }
  if (hotDot) Fill(c, l + size / 2 - 2, t + size / 2 - 2, l + size / 2 + 2, t + size / 2 + 2, kInk);
}

// The statement typeset in the rectangle (at most 14 points, left-aligned); the zone of
// its part at `path` when one is given.
bool TypesetRow(oPixMap& c, const char* text, const char* path, int l, int t, int r, int b, Zone* part) {
  for (int p = 14; p >= 6; --p) {
    UniqueTree tree(test::BuildTree(text));
    DisplaySettings s = SettingsAt(p);
    DisplayContext measure(*Ports().measurePort, s);
    LayoutSize size = SizeObjAt(measure, tree.get(), 0);
    if ((size.width > r - l || size.height > b - t) && p > 6) continue;
    const Zone& box = ObjPtr(tree.get())->box;
    OffsetObjBox(tree.get(), l - box.left, t + std::max(0, (b - t - size.height) / 2) - box.top);
    DisplayContext draw(c, s);
    draw.cachePictures = false;
    draw.update = Zone{0, 0, c.width, c.height, 0, 0};
    DrawObjHere(draw, tree.get());
    if (path && part) *part = PathZone(tree.get(), path);
    return true;
  }
  return false;
}

void DottedBox(oPixMap& c, int l, int t, int r, int b) {
  for (int x = l; x < r; x += 2) {
    Fill(c, x, t, x + 1, t + 1, kInk);
    Fill(c, x, b - 1, x + 1, b, kInk);
  }
  for (int y = t; y < b; y += 2) {
    Fill(c, l, y, l + 1, y + 1, kInk);
    Fill(c, r - 1, y, r, y + 1, kInk);
  }
}

bool DrawScene(oPixMap& c, int id, int w, int h) {
  auto it = Scenes().find(id);
  if (it == Scenes().end()) return false;
  const Scene& scene = it->second;
  // A row without its own tree highlights a second part of the row above.
  int statements = 0;
  for (const SceneRow& row : scene.rows) statements += row.tree != nullptr;
  const int extra = scene.action == SceneAction::kDrag ? 14 : 0;
  const int rowH = std::max(12, (h - 2 - extra) / std::max(1, statements));
  std::vector<Zone> parts;
  int y = 1, lastTop = 1;
  for (std::size_t i = 0; i < scene.rows.size(); ++i) {
    const SceneRow& row = scene.rows[i];
    const int top = row.tree ? y : lastTop;
    const int iconSize = std::min(10, rowH - 4);
    const int left = row.icon == 'C' ? 8 : 2;
    if (row.tree) {
      SceneIcon(c, row.icon, left, top + (rowH - iconSize) / 2, iconSize, scene.dropRow == static_cast<int>(i), row.hotDot);
      int right = w - 2;
      if (row.label) {
        const int lw = c.stringWidth(row.label, Font(7, false));
        right -= lw + 4;
        CentredText(c, row.label, right + 2, top, w - 1, top + rowH, kInk, 7, false);
      }
      Zone part{};
      TypesetRow(c, row.tree, row.highlight, left + iconSize + 4, top, right, top + rowH, row.highlight ? &part : nullptr);
      if (row.highlight) parts.push_back(part);
      lastTop = top;
      y += rowH;
    } else if (row.highlight) {
      const SceneRow* above = &scene.rows[i - 1];
      // The second part: typeset again at the same place to find its zone.
      Canvas scratch = NewCanvas(w, h);
      Zone part{};
      TypesetRow(*scratch, above->tree, row.highlight, left + iconSize + 4, top, w - 2, top + rowH, &part);
      parts.push_back(part);
    }
  }
  for (const Zone& z : parts) InvertZone(c, z.left - 1, z.top, z.right + 1, z.bottom);
  if (parts.empty()) return true;
  const Zone& last = parts.back();
  switch (scene.action) {
    case SceneAction::kNone: break;
    case SceneAction::kGrab: Pointer(c, (last.left + last.right) / 2, (last.top + last.bottom) / 2); break;
    case SceneAction::kDrag:
      for (const Zone& z : parts) DottedBox(c, z.left + 4, z.bottom + 3, z.right + 6, z.bottom + 3 + (z.bottom - z.top));
      Pointer(c, last.right + 2, last.bottom + 4);
      break;
    case SceneAction::kDrop: {
      const int tx = scene.dropRow >= 0 ? 6 : w - 14, ty = scene.dropRow >= 0 ? rowH * scene.dropRow + rowH / 2 : h / 2;
      Line(c, (last.left + last.right) / 2, last.bottom, tx, ty, kInk);
      DottedBox(c, tx - 4, ty - 4, tx + 8, ty + 8);
      Pointer(c, tx + 2, ty);
      break;
    }
  }
  return true;
}

// ---- the mouse
void Mouse(oPixMap& c, int w, int h) {
  Fill(c, w / 4, h / 6, 3 * w / 4, h - 2, Rgba{220, 220, 220, 255});
  Frame(c, w / 4, h / 6, 3 * w / 4, h - 2, kInk);
  Line(c, w / 4, h / 2, 3 * w / 4, h / 2, kInk);
  Line(c, w / 2, h / 6, w / 2, h / 2, kInk);
  Line(c, w / 2, h / 6, w / 2, 0, kInk);
}

std::string PressedKeyOf(const std::string& what) {
  for (const char* key : {"Return", "Shift"})
    if (what.find(key) != std::string::npos) return key;
  std::size_t at = what.find(" key ");
  if (at != std::string::npos && at >= 2 && what[at - 2] == ' ') return std::string(1, what[at - 1]);
  return "";
}

// ---- one picture
bool IsKeyCap(int id) {
  static const std::set<int> keys = {25344, 25440, 25504, 25664, 25696, 25728, 25824,
                                     26016, 26048, 26112, 26272, 26304, 26688, 26944};
  return keys.count(id) > 0;
}

void Draw(oPixMap& c, int id, int w, int h, const std::string& what) {
  if (IsKeyCap(id) || what.rfind("key cap", 0) == 0 || what.find(" key.") != std::string::npos ||
      what.find(" key of the keyboard") != std::string::npos || what.find("the TAB key") == 0) {
    KeyCap(c, 0, 0, w, h, KeyLabel(id, what));
  } else if (w == 24 && h == 24) {
    Button(c, id, 0, 0, w, h);
  } else if (DrawFragment(c, id, w, h) || DrawScene(c, id, w, h)) {
  } else if (id == 28608) {
    Keyboard(c, w, h, "");
  } else if (w == 222 && h == 128) {
    Keyboard(c, w, h, PressedKeyOf(what));
    Pointer(c, w - 40, h - 30);
  } else if (id == 28640) {
    Palette(c, w, h);
  } else if (id == 27488) {
    Menu(c, w);
  } else if (id == 28544) {
    RedArrow(c, 0, 0, w, h);
  } else if (id == 28576) {
    Mouse(c, w, h);
  } else if (id == 28960) {
    NotebookTop(c, w, {"Trigonometry", "Declare Function arccsc with behavior arc cosecant",
                          "Declare Function arccot with behavior arc cotangent",
                          "Declare Function sin with behavior Sine", "Declare Function cos with behavior Cosine"});
  } else if (id == 29440) {
    NotebookTop(c, w, {"Constants", "Declare Constant \xC2\xB0 with behavior degrees to radians",
                          "Declare Constant pi with behavior circle ratio",
                          "Declare Constant e with behavior natural log base"});
  } else {
    // A palette section with its pop-up: drawn as the palette with the description beside.
    Frame(c, 0, 0, w, h, kKeyEdge);
    if (w >= 200 && h >= 57) Palette(c, std::min(w, 253) / 2, std::min(h, 57));
    WrappedText(c, what, 4, h >= 57 && w >= 200 ? 60 : 2, w - 4, h - 2, kInk, 7);
  }
}

bool WriteXpm(const std::string& folder, int id, const std::string& what, const char* kind, oPixMap& canvas, int w,
              int h) {
  const platform::Bitmap& bits = *canvas.bitmap();
  std::map<std::uint32_t, int> colours;
  std::vector<std::uint32_t> order;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      platform::Rgba c = bits.pixel(x, y);
      std::uint32_t rgb = std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
      if (colours.emplace(rgb, static_cast<int>(order.size())).second) order.push_back(rgb);
    }
  static const std::string kKeys = ".#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-";
  const std::size_t n = kKeys.size();
  const int cpp = order.size() <= n ? 1 : (order.size() <= n * n ? 2 : 3);
  auto key = [&](std::size_t i) {
    std::string k;
    for (int d = 0; d < cpp; ++d) {
      k.insert(k.begin(), kKeys[i % n]);
      i /= n;
    }
    return k;
  };
  std::string path = folder + "/" + std::to_string(id) + ".xpm";
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  std::string note = what.substr(0, 70);
  std::replace(note.begin(), note.end(), '*', '.');
  std::fprintf(f, "/* XPM */\n/* bitmap %d: %s: %s */\nstatic char *bitmap%d[] = {\n\"%d %d %zu %d\",\n", id,
               kind, note.c_str(), id, w, h, order.size(), cpp);
  for (std::size_t i = 0; i < order.size(); ++i) std::fprintf(f, "\"%s c #%06X\",\n", key(i).c_str(), order[i]);
  for (int y = 0; y < h; ++y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      platform::Rgba c = bits.pixel(x, y);
      row += key(static_cast<std::size_t>(colours[std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b]));
    }
    std::fprintf(f, "\"%s\"%s\n", row.c_str(), y + 1 < h ? "," : "};");
  }
  std::fclose(f);
  return true;
}

// A bitmap the program draws with itself (a graph's control strip, say) is shown as it is,
// never drawn over: only pictures this tool wrote, or none yet, are drawn.
bool IsProgramPicture(const std::string& folder, int id) {
  std::ifstream in(folder + "/" + std::to_string(id) + ".xpm");
  std::string first, second;
  if (!std::getline(in, first) || !std::getline(in, second)) return false;
  return second.find("lesson step:") == std::string::npos && second.find("help page:") == std::string::npos;
}

// A list whose file name holds "help" lists the pictures of the help pages, the About box
// and the starter chooser; any other list the lesson steps'.
int DrawAll(const std::string& list, const std::string& folder) {
  const bool help = list.find("help") != std::string::npos;
  std::ifstream in(list);
  std::string line;
  int failures = 0, count = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    int id = 0, w = 0, h = 0;
    if (!(row >> id >> w >> h)) continue;
    std::string what;
    std::getline(row, what);
    what.erase(0, what.find_first_not_of(" \t"));
    if (IsProgramPicture(folder, id)) continue;
    Canvas canvas = NewCanvas(w, h);
    if (!help || !DrawHelpPicture(*canvas, id, w, h, what)) Draw(*canvas, id, w, h, what);
    failures += WriteXpm(folder, id, what, help ? "help page" : "lesson step", *canvas, w, h) ? 0 : 1;
    ++count;
  }
  std::printf("%d pictures drawn, %d not written\n", count, failures);
  return failures;
}

}  // namespace
}  // namespace calvora::lesson_pictures

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lesson_pictures LIST OUTDIR\n");
    return 2;
  }
  calvora::platform::EnsureTestApplication(argc, argv);
  calvora::InitGraphics();
  int failures = calvora::lesson_pictures::DrawAll(argv[1], argv[2]);
  calvora::ShutdownGraphics();
  return failures == 0 ? 0 : 1;
}
