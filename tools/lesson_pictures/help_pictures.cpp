// The pictures of the help pages, the about pages, the About box, the acknowledgements, the
// starter chooser and the palette legends. The product's own mark is drawn here; where a page
// would show another maker's logo, a neutral grey tile of the same size stands in its place.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "picture_drawing.h"
#include "ports/ports/fonts.h"

namespace calvora::lesson_pictures {
namespace {

constexpr Rgba kBrand{24, 70, 140, 255};
constexpr Rgba kBrandLight{214, 226, 244, 255};
constexpr Rgba kGrey{150, 150, 150, 255};
constexpr Rgba kTile{222, 222, 222, 255};
constexpr Rgba kWindowTitle{70, 90, 140, 255};
constexpr Rgba kFolder{236, 196, 92, 255};

// Text drawn with its left edge at x and its top at y.
void TextAt(oPixMap& c, const std::string& text, int x, int y, Rgba colour, int points, bool bold,
            const char* face = "Arial") {
  int font = Font(points, bold, face);
  Zone size;
  c.stringSize("Xg", font, &size);
  c.drawDeluxeString(text, font, x, y + size.extra, colour, 1);
}

// Bytes of the Symbol encoding, centred in the rectangle.
void SymbolText(oPixMap& c, const std::string& text, int l, int t, int r, int b, Rgba colour, int points) {
  int font = Font(points, false, "Symbol");
  Zone size;
  c.stringSize(text, font, &size);
  int w = c.stringWidth(text, font), h = size.bottom - size.top;
  c.drawDeluxeString(text, font, l + (r - l - w) / 2, t + (b - t - h) / 2 + size.extra, colour, 1);
}

int LineHeight(int points, bool bold) {
  Zone size;
  NewCanvas(1, 1)->stringSize("Xg", Font(points, bold), &size);
  return size.bottom - size.top;
}

// The product's mark: a blue square holding a white integral sign, with a lighter rim.
void Mark(oPixMap& c, int l, int t, int size) {
  Fill(c, l, t, l + size, t + size, kBrand);
  Frame(c, l + 2, t + 2, l + size - 2, t + size - 2, kBrandLight);
  SymbolText(c, "\xF2", l + 2, t + 2, l + size - 2, t + size - 2, kPaper, size * 3 / 4);
}

// Mark, name and tagline, as the About picture and the banner show them at the top left.
void Signature(oPixMap& c, int l, int t, int markSize, int namePoints) {
  Mark(c, l, t, markSize);
  TextAt(c, "Calvora", l + markSize + 10, t, kBrand, namePoints, true);
  TextAt(c, "Interactive mathematics in a notebook", l + markSize + 12, t + LineHeight(namePoints, true), kInk,
         std::max(9, namePoints * 2 / 5), false);
}

void TextLines(oPixMap& c, const std::vector<std::string>& lines, int l, int t, int points, Rgba colour) {
  const int h = LineHeight(points, false) + 2;
  for (std::size_t i = 0; i < lines.size(); ++i)
    TextAt(c, lines[i], l, t + static_cast<int>(i) * h, colour, points, false);
}

void AboutPicture(oPixMap& c, int w, int h) {
  Fill(c, 0, 0, w, 6, kBrand);
  Signature(c, 14, 18, 56, 26);
  // The maker's block: the project's own name, no address (addresses are settings).
  Fill(c, w - 170, 18, w - 14, 82, kBrandLight);
  Frame(c, w - 170, 18, w - 14, 82, kBrand);
  CentredText(c, "Calvora project", w - 168, 20, w - 16, 80, kBrand, 12);
  Line(c, 14, 96, w - 14, 96, kGrey);
  TextLines(c,
            {"Copyright (c) the Calvora authors. All rights reserved.",
             "Calvora types, simplifies, solves and plots mathematics as you write it.",
             "Typesetting, graphs, the symbolic engine and the numeric engine: the Calvora project.",
             "Built with Qt 6, zlib, libpng, libmng and giflib; fonts: Liberation, Standard Symbols PS, Nanum.",
             "See the acknowledgements for the people and projects this work builds on."},
            14, 106, 9, kInk);
  Fill(c, 0, h - 4, w, h, kBrand);
}

void Acknowledgements(oPixMap& c, int w, int h) {
  Fill(c, 0, 0, w, 6, kBrand);
  Mark(c, 14, 16, 32);
  TextAt(c, "Acknowledgements", 56, 20, kBrand, 18, true);
  Line(c, 14, 58, w - 14, 58, kGrey);
  TextLines(c,
            {"Calvora is built on the work of many others. Our thanks go to:",
             "",
             "  Qt 6, the toolkit that draws every window, menu and dialog;",
             "  zlib, libpng, libmng and giflib, which read and write the pictures;",
             "  the Liberation fonts, Standard Symbols PS and the Nanum fonts;",
             "  GoogleTest, which checks the program before every release;",
             "  GCC, CMake and Ninja, which build it;",
             "  Debian, which packages all of the above.",
             "",
             "And to everyone who sent a notebook, a report or an idea."},
            20, 70, 10, kInk);
  Fill(c, 0, h - 4, w, h, kBrand);
}

void StarterBanner(oPixMap& c, int w, int h) {
  Fill(c, 0, 0, w, h, kBrandLight);
  Signature(c, 10, 8, 52, 24);
  TextAt(c, "Starter Library", w - 300, 16, kBrand, 28, true);
  Fill(c, 0, h - 3, w, h, kBrand);
}

void Numeral(oPixMap& c, int w, int h, const char* digit) { CentredText(c, digit, 0, 0, w, h, kBrand, 28); }

void FolderIcon(oPixMap& c, int w, int h, const std::string& caption) {
  const int top = 4, bottom = h - 16, l = (w - 40) / 2;
  Fill(c, l, top, l + 16, top + 5, kFolder);
  Fill(c, l, top + 4, l + 40, bottom, kFolder);
  Frame(c, l, top + 4, l + 40, bottom, kGrey);
  CentredText(c, caption, 0, bottom + 1, w, h, kInk, 9, false);
}

// A page with a folded corner, optionally with a caption under it.
void FileIcon(oPixMap& c, int l, int t, int w, int h, Rgba mark) {
  Fill(c, l, t, l + w, t + h, kPaper);
  Frame(c, l, t, l + w, t + h, kInk);
  Fill(c, l + w - 7, t, l + w, t + 7, kTile);
  Line(c, l + w - 7, t, l + w - 7, t + 7, kInk);
  Line(c, l + w - 7, t + 7, l + w, t + 7, kInk);
  Fill(c, l + 4, t + h / 2 - 3, l + w - 4, t + h / 2 + 3, mark);
}

void NotebookFileIcon(oPixMap& c, int w, int h) {
  FileIcon(c, (w - 24) / 2, 3, 24, 30, kBrand);
  CentredText(c, "NewNote.wqk", 0, 35, w, h, kInk, 9, false);
}

// A button face carrying a letter in a face and style, as the legend's style buttons show.
struct LegendLetter {
  const char* text;
  const char* face;
  bool bold;
};

const std::map<int, LegendLetter>& LegendLetters() {
  static const std::map<int, LegendLetter> letters = {
      {29920, {"P", "Arial", false}},
      {30144, {"B", "Arial", true}},
      {30112, {"I", "Arial", false}},
      {29952, {"D", "Arial", false}},
      {30016, {"T", "Times", false}},
      {29984, {"W", "Symbol", false}},
      {30048, {"+", "Arial", true}},
      {30080, {"-", "Symbol", false}},
      {30176, {"x", "Times", false}},
      {30208, {"z", "Symbol", false}},
      {30240, {"W", "Symbol", false}},
      {30304, {"\xA5", "Symbol", false}},
      // Palette buttons the function-name page shows: absolute value, partial derivative, limit.
      {14656, {"|x|", "Times", false}},
      {18560, {"\xB6", "Symbol", false}},
      {19008, {"lim", "Times", false}},
  };
  return letters;
}

void LegendButton(oPixMap& c, int w, int h, const LegendLetter& letter) {
  ButtonFace(c, 0, 0, w, h);
  if (std::string(letter.face) == "Symbol") {
    SymbolText(c, letter.text, 0, 0, w, h, kInk, 14);
    return;
  }
  const bool italic = std::string(letter.text) == "I";
  int font = Font(14, letter.bold, letter.face);
  if (italic) {
    StyleRecord style;
    std::snprintf(style.face, sizeof style.face, "%s", letter.face);
    style.size = 14;
    style.italic = 1;
    font = FontForStyle(style);
  }
  Zone size;
  c.stringSize("Xg", font, &size);
  int tw = c.stringWidth(letter.text, font), th = size.bottom - size.top;
  c.drawDeluxeString(letter.text, font, (w - tw) / 2, (h - th) / 2 + size.extra, kInk, 1);
}

void EscapeTable(oPixMap& c, int w, int h) {
  // Each symbol as bytes of the Symbol encoding, and the letter typed after the apostrophe
  // (none for the "and so on" dots; the reduced Planck constant is an h with a bar).
  struct Escape {
    const char* symbol;
    char letter;
  };
  static const Escape kEscapes[] = {
      {"b", 'b'},    {"c", 'c'},    {"d", 'd'},    {"\xBC", 0},   {"G", 'G'},    {"D", 'D'},    {"L", 'L'},
      {"P", 'P'},    {"J", 'J'},    {"Q", 'Q'},    {"\xA1", 'U'}, {"W", 'W'},    {"\xE1", 'B'}, {"\xF1", 'K'},
      {"\xC0", 'A'}, {"\xD1", 'Z'}, {"\xA5", 'N'}, {"\xC1", 'I'}, {"\xC2", 'R'}, {"\xB0", 'o'}, {nullptr, 'H'}};
  constexpr int kColumns = 4, kRows = 6;
  const int cw = w / kColumns, rh = h / kRows;
  int i = 0;
  for (const Escape& e : kEscapes) {
    const int x = 3 + (i / kRows) * cw, y = 1 + (i % kRows) * rh;
    if (e.symbol) {
      SymbolText(c, e.symbol, x, y, x + 12, y + rh, kInk, 9);
    } else {
      TextAt(c, "h", x + 2, y, kInk, 9, false, "Times");
      Line(c, x + 1, y + 4, x + 6, y + 3, kInk);
    }
    if (e.letter) TextAt(c, std::string("= '") + e.letter, x + 14, y, kInk, 9, false);
    ++i;
  }
}

// A neutral stand-in for another maker's logo: a grey tile with a thin frame and no mark.
void Placeholder(oPixMap& c, int w, int h, const char* word) {
  Fill(c, 0, 0, w, h, kTile);
  Frame(c, 0, 0, w, h, kGrey);
  if (word) CentredText(c, word, 2, 2, w - 2, h - 2, kGrey, 24);
}

// A window with a title bar; the caller draws its content below `TitleHeight`.
constexpr int kTitleHeight = 9;
void Window(oPixMap& c, int w, int h, const char* title) {
  Fill(c, 0, 0, w, h, kPaper);
  Fill(c, 0, 0, w, kTitleHeight, kWindowTitle);
  CentredText(c, title, 2, 0, w - 2, kTitleHeight, kPaper, 7);
  Frame(c, 0, 0, w, h, kInk);
}

// A bowl-shaped surface as a mesh of lines, inside the rectangle.
void Surface(oPixMap& c, int l, int t, int r, int b) {
  const int n = 6, cx = (l + r) / 2, cy = (t + b) / 2;
  for (int i = -n; i <= n; ++i) {
    int dx = i * (r - l) / (2 * n + 2);
    Line(c, cx + dx - (r - l) / 4, cy - (b - t) / 4 + dx * dx / ((r - l) / 2 + 1), cx + dx + (r - l) / 4,
         cy + (b - t) / 4 + dx * dx / ((r - l) / 2 + 1), kRed);
  }
}

void MenuList(oPixMap& c, int l, int t, int r, const std::vector<std::string>& items, int chosen) {
  const int itemH = 10;
  Fill(c, l, t, r, t + itemH * static_cast<int>(items.size()) + 2, kMenuFace);
  Frame(c, l, t, r, t + itemH * static_cast<int>(items.size()) + 2, kKeyEdge);
  for (std::size_t i = 0; i < items.size(); ++i) {
    int y = t + 1 + static_cast<int>(i) * itemH;
    bool pick = static_cast<int>(i) == chosen;
    if (pick) Fill(c, l + 1, y, r - 1, y + itemH, kMenuPick);
    TextAt(c, items[i], l + 4, y, pick ? kPaper : kInk, 7, false);
  }
}

void Plug(oPixMap& c, int l, int t, int w, int h) {
  Fill(c, l + w / 3, t + h / 4, l + w - 2, t + h - h / 4, kGrey);
  Fill(c, l + w - 2, t + h / 4 + 1, l + w, t + h / 4 + 2, kInk);
  Fill(c, l + w - 2, t + h - h / 4 - 2, l + w, t + h - h / 4 - 1, kInk);
  Line(c, l, t + h / 2, l + w / 3, t + h / 2, kInk);
}

void DownArrow(oPixMap& c, int w, int h) {
  Fill(c, w / 2 - 2, 0, w / 2 + 2, h - w / 2, kRed);
  const int head = h - w / 2 - 1;
  for (int i = 0; i <= w / 2; ++i) Fill(c, i, head + i, w - i, head + i + 1, kRed);
}

// Anything else: a frame with what the picture shows.
void Described(oPixMap& c, int w, int h, const std::string& what) {
  Frame(c, 0, 0, w, h, kKeyEdge);
  WrappedText(c, what, 3, 2, w - 3, h - 2, kInk, 7);
}

}  // namespace

bool DrawHelpPicture(oPixMap& c, int id, int w, int h, const std::string& what) {
  if (what.rfind("key cap", 0) == 0) return false;  // the lesson steps' key caps
  if (auto it = LegendLetters().find(id); it != LegendLetters().end()) {
    LegendButton(c, w, h, it->second);
    return true;
  }
  switch (id) {
    case 31872: AboutPicture(c, w, h); break;
    case 31936: Acknowledgements(c, w, h); break;
    case 31904: StarterBanner(c, w, h); break;
    case 25088: Numeral(c, w, h, "1"); break;
    case 25120: Numeral(c, w, h, "2"); break;
    case 25152: Numeral(c, w, h, "3"); break;
    case 31104: FolderIcon(c, w, h, "Starters"); break;
    case 31008: NotebookFileIcon(c, w, h); break;
    case 30752: EscapeTable(c, w, h); break;
    case 30432: Placeholder(c, w, h, "Duskwell"); break;
    case 30944: case 30976: case 29472: case 29504: case 29536: Placeholder(c, w, h, nullptr); break;
    case 30656: Plug(c, 4, 8, w - 8, h - 16); break;
    case 30624: FileIcon(c, 5, 2, w - 10, h - 4, kBrand); Plug(c, 9, h / 2 - 4, w - 18, 8); break;
    case 31168: Plug(c, 1, 1, w - 2, h - 2); break;
    case 31136:
      Fill(c, 0, 0, w, h, kBrand);
      CentredText(c, "Calvora web plug-in", 0, 0, w, h, kPaper, 8);
      break;
    case 30464:
      Window(c, w, h, "Duskwell");
      TypesetInto(c, "j(^(x, 2), 0, 1)", 4, kTitleHeight + 4, w - 4, h - 4, 18);
      break;
    case 30848:
      Window(c, w, h, "Browser");
      TypesetInto(c, "=(^(x, 2), *(x, x))", 6, kTitleHeight + 20, w - 6, h - 20, 14);
      break;
    case 30880: Window(c, w, h, "Browser"); Surface(c, 10, kTitleHeight + 10, w - 10, h - 10); break;
    case 30496: Window(c, w, h, "Notebook"); Surface(c, 3, kTitleHeight + 3, w - 3, h - 3); break;
    case 30912: MenuList(c, 0, 0, w, {"Copy", "Select All", "Rotate", "About the plug-in"}, 3); break;
    case 30528: MenuList(c, 0, 0, w, {"New", "Open", "Save", "Web..."}, 3); break;
    case 30560: Window(c, w, h, "Save As"); Fill(c, 4, h - 9, w - 4, h - 4, kTile); break;
    case 30592: Window(c, w, h, "Web Page"); Fill(c, 4, h - 9, w / 2, h - 4, kTile); break;
    case 31808: DownArrow(c, w, h); break;
    default: Described(c, w, h, what); break;
  }
  return true;
}

}  // namespace calvora::lesson_pictures
