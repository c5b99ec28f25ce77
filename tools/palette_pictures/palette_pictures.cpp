// palette_pictures OUTDIR: draws every picture of the palette buttons (both sizes), the
// class pictures of the declared-name pages, the toggles' pictures and the blank button face
// as XPM files named by their bitmap ids. Templates, operators, matrices and accents are
// typeset by the program's own display code with the selection as a placeholder; commands
// show a short word, graphs a small drawing.
//
//   QT_QPA_PLATFORM=offscreen build/dev/palette_pictures resources/bitmaps
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/unique_tree.h"
#include "display/display_context.h"
#include "display/display_settings.h"
#include "display/layout/obj_layout.h"
#include "display/text/symbol_text.h"
#include "editing/palettes/palette_codes.h"
#include "editing/palettes/palette_tables.h"
#include "palette_picture_recipes.h"
#include "platform/windows/test_application.h"
#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/pixmap.h"
#include "ports/ports/port.h"
#include "support/tree_builder.h"

namespace calvora::pictures {
namespace {

constexpr Rgba kInk{0, 0, 0, 255};
constexpr Rgba kPaper{255, 255, 255, 255};
constexpr Rgba kNavy{0, 0, 127, 255};
constexpr Rgba kCurve{0, 50, 100, 255};
constexpr Rgba kAccent{127, 0, 30, 255};
constexpr Rgba kGrey{150, 150, 150, 255};

using Canvas = std::unique_ptr<oPixMap>;

Canvas NewCanvas(int w, int h) {
  Canvas c(NewPixMap(Zone{0, 0, w, h, 0, 0}, 21, 912));
  c->paintZone(Zone{0, 0, w, h, 0, 0}, kPaper);
  return c;
}

// ---- Typeset expressions

DisplaySettings SettingsAt(int points) {
  DisplaySettings s;
  s.levelPoints[0] = points;
  s.levelPoints[1] = std::max(4, points * 10 / 14);
  s.levelPoints[2] = std::max(4, points * 9 / 14);
  MakeDisplayFonts(s, "Times");
  return s;
}

// Typesets the tree into a new picture cut to its ink (the fences of some structures are
// drawn outside their boxes).
Canvas TypesetAt(const std::string& text, int points) {
  UniqueTree tree(test::BuildTree(text));  // a fresh tree each time: sizes are kept in the nodes
  DisplaySettings s = SettingsAt(points);
  DisplayContext measure(*Ports().measurePort, s);
  LayoutSize size = SizeObjAt(measure, tree.get(), 0);
  const int margin = points;
  const int w = size.width + 2 * margin, h = size.height + 2 * margin;
  Canvas canvas = NewCanvas(w, h);
  const Zone& box = ObjPtr(tree.get())->box;
  OffsetObjBox(tree.get(), margin - box.left, margin - box.top);
  DisplayContext draw(*canvas, s);
  draw.cachePictures = false;
  draw.update = Zone{0, 0, w, h, 0, 0};
  DrawObjHere(draw, tree.get());
  const platform::Bitmap& bits = *canvas->bitmap();
  Zone ink{w, h, 0, 0, 0, 0};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      platform::Rgba c = bits.pixel(x, y);
      if (c.r == 255 && c.g == 255 && c.b == 255) continue;
      ink.left = std::min(ink.left, x);
      ink.top = std::min(ink.top, y);
      ink.right = std::max(ink.right, x + 1);
      ink.bottom = std::max(ink.bottom, y + 1);
    }
  if (ink.right <= ink.left) return canvas;
  Canvas cut = NewCanvas(ink.right - ink.left, ink.bottom - ink.top);
  cut->restorePix(-ink.left, -ink.top, canvas.get());
  return cut;
}

// The largest size at which the expression fits; below the smallest readable size it is
// typeset larger and shrunk to fit, its aspect kept.
bool TypesetInto(oPixMap& target, int w, int h, const std::string& text, bool large) {
  const int margin = large ? 4 : 2;
  for (int points = large ? 28 : 14; points >= (large ? 12 : 8); --points) {
    Canvas picture = TypesetAt(text, points);
    if (picture->width > w - 2 * margin || picture->height > h - 2 * margin) continue;
    target.restorePix((w - picture->width) / 2, (h - picture->height) / 2, picture.get());
    return true;
  }
  Canvas picture = TypesetAt(text, large ? 18 : 10);
  int pw = picture->width, ph = picture->height;
  double scale = std::min(double(w - 2 * margin) / pw, double(h - 2 * margin) / ph);
  int sw = std::max(1, int(pw * scale)), sh = std::max(1, int(ph * scale));
  Zone to{(w - sw) / 2, (h - sh) / 2, 0, 0, 0, 0};
  to.right = to.left + sw;
  to.bottom = to.top + sh;
  target.restoreStretch(to, picture.get(), 3);
  return true;
}

bool SymbolTextInto(oPixMap& canvas, int w, int h, const std::string& text, bool large) {
  for (int points = large ? 32 : 16; points >= 5; --points) {
    DisplaySettings s = SettingsAt(points);
    DisplayContext ctx(canvas, s);
    LayoutSize size = SymTextSize(ctx, 0, kPlainFonts, text);
    if (size.width > w - 2 || size.height > h - 2) continue;
    Zone at{(w - size.width) / 2, (h - size.height) / 2, 0, 0, size.baseline, 0};
    at.right = at.left + size.width;
    at.bottom = at.top + size.height;
    DrawSymText(ctx, 0, kPlainFonts, text, at);
    return true;
  }
  return false;
}

// ---- Words

int LabelFont(int points, bool bold) {
  StyleRecord style;
  std::snprintf(style.face, sizeof style.face, "%s", "Arial");
  style.size = points;
  style.bold = bold ? 1 : 0;
  return FontForStyle(style);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char ch : text) {
    if (ch == '|') lines.emplace_back();
    else lines.back() += ch;
  }
  return lines;
}

void TextInto(oPixMap& canvas, int w, int h, const std::string& text, bool large, const Rgba& colour) {
  std::vector<std::string> lines = Lines(text);
  for (int points = large ? 18 : 9; points >= 4; --points) {
    int font = LabelFont(points, !large || points < 12);
    Zone size;
    canvas.stringSize("Xg", font, &size);
    int lineHeight = size.bottom - size.top;
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, canvas.stringWidth(line, font));
    if (widest > w - 2 || lineHeight * static_cast<int>(lines.size()) > h) continue;
    int top = (h - lineHeight * static_cast<int>(lines.size())) / 2;
    for (const std::string& line : lines) {
      int x = (w - canvas.stringWidth(line, font)) / 2;
      canvas.drawDeluxeString(line, font, x, top + size.extra, colour, 1);
      top += lineHeight;
    }
    return;
  }
}

// ---- Drawings, in a unit square mapped onto the picture with a margin

struct Pen {
  oPixMap& c;
  int w, h, margin;
  int X(double x) const { return margin + static_cast<int>(x * (w - 2 * margin - 1) + 0.5); }
  int Y(double y) const { return margin + static_cast<int>(y * (h - 2 * margin - 1) + 0.5); }
  void Line(double x0, double y0, double x1, double y1, const Rgba& colour, int width = 1) {
    c.startDeluxeLine(width, colour, 0, 0);
    c.moveTo(X(x0), Y(y0));
    c.lineTo(X(x1), Y(y1));
    c.endLine();
  }
  template <class F>
  void Curve(F f, double t0, double t1, const Rgba& colour, int width = 1) {
    c.startDeluxeLine(width, colour, 0, 0);
    const int n = 40;
    for (int i = 0; i <= n; ++i) {
      double t = t0 + (t1 - t0) * i / n;
      auto [x, y] = f(t);
      if (i == 0) c.moveTo(X(x), Y(y));
      else c.lineTo(X(x), Y(y));
    }
    c.endLine();
  }
  void Fill(double x0, double y0, double x1, double y1, const Rgba& colour) {
    c.paintZone(Zone{X(x0), Y(y0), X(x1) + 1, Y(y1) + 1, 0, 0}, colour);
  }
  void Axes() {
    Line(0.05, 0.55, 0.95, 0.55, kInk);
    Line(0.45, 0.05, 0.45, 0.95, kInk);
  }
  void Box() {
    Line(0.1, 0.35, 0.65, 0.35, kInk);
    Line(0.1, 0.35, 0.1, 0.9, kInk);
    Line(0.1, 0.9, 0.65, 0.9, kInk);
    Line(0.65, 0.35, 0.65, 0.9, kInk);
    Line(0.1, 0.35, 0.35, 0.1, kInk);
    Line(0.65, 0.35, 0.9, 0.1, kInk);
    Line(0.65, 0.9, 0.9, 0.65, kInk);
    Line(0.35, 0.1, 0.9, 0.1, kInk);
    Line(0.9, 0.1, 0.9, 0.65, kInk);
  }
};

void DrawingInto(oPixMap& canvas, int w, int h, std::string name, bool large) {
  Pen p{canvas, w, h, large ? 4 : 2};
  const int thick = large ? 2 : 1;
  bool add = !name.empty() && name[0] == '+';
  if (add) name = name.substr(1);
  auto sine = [](double t) { return std::pair{t, 0.55 - 0.35 * std::sin(t * 6.283)}; };
  if (name == "graph2d") {
    p.Axes();
    p.Curve(sine, 0.05, 0.95, kCurve, thick);
  } else if (name == "polar") {
    p.Axes();
    p.Curve([](double t) { double r = 0.05 + 0.4 * t; return std::pair{0.45 + r * std::cos(t * 12.566), 0.55 + r * std::sin(t * 12.566)}; }, 0, 1, kCurve, thick);
  } else if (name == "parametric") {
    p.Axes();
    p.Curve([](double t) { return std::pair{0.45 + 0.4 * std::sin(2 * t), 0.55 + 0.35 * std::sin(3 * t)}; }, 0, 6.283, kCurve, thick);
  } else if (name == "implicit") {
    p.Axes();
    p.Curve([](double t) { return std::pair{0.45 + 0.4 * std::cos(t), 0.55 + 0.25 * std::sin(t)}; }, 0, 6.283, kCurve, thick);
  } else if (name == "points") {
    p.Axes();
    for (int i = 1; i < 8; ++i) {
      auto [x, y] = sine(i / 8.0);
      p.Fill(x - 0.04, y - 0.04, x + 0.04, y + 0.04, kCurve);
    }
  } else if (name == "vectors") {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        double x = 0.15 + 0.33 * i, y = 0.2 + 0.3 * j;
        p.Line(x, y, x + 0.2, y - 0.1, kCurve);
        p.Line(x + 0.2, y - 0.1, x + 0.12, y - 0.12, kCurve);
      }
  } else if (name == "slopes") {
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        double x = 0.1 + 0.25 * i, y = 0.12 + 0.25 * j, s = 0.08 * (i - 1.5) / 1.5;
        p.Line(x - 0.08, y + s, x + 0.08, y - s, kCurve);
      }
  } else if (name == "inequality") {
    p.Fill(0.05, 0.55, 0.95, 0.95, kGrey);
    p.Axes();
    p.Line(0.05, 0.9, 0.95, 0.2, kCurve, thick);
  } else if (name == "graph3d" || name == "surface" || name == "spacecurve" || name == "parsurface" ||
             name == "cylinder") {
    p.Box();
    if (name == "surface") p.Curve([](double t) { return std::pair{0.1 + 0.8 * t, 0.45 - 0.2 * std::sin(t * 6.283)}; }, 0, 1, kCurve, thick);
    if (name == "spacecurve") p.Curve([](double t) { return std::pair{0.5 + 0.25 * std::cos(t * 18.85), 0.85 - 0.7 * t}; }, 0, 1, kCurve, thick);
    if (name == "parsurface") p.Curve([](double t) { return std::pair{0.5 + 0.3 * std::cos(t), 0.5 + 0.15 * std::sin(t)}; }, 0, 6.283, kCurve, thick);
    if (name == "cylinder") {
      p.Curve([](double t) { return std::pair{0.5 + 0.2 * std::cos(t), 0.3 + 0.07 * std::sin(t)}; }, 0, 6.283, kCurve, thick);
      p.Line(0.3, 0.3, 0.3, 0.8, kCurve, thick);
      p.Line(0.7, 0.3, 0.7, 0.8, kCurve, thick);
    }
  } else if (name == "contour") {
    for (double r : {0.12, 0.25, 0.4})
      p.Curve([r](double t) { return std::pair{0.5 + r * std::cos(t), 0.5 + 0.8 * r * std::sin(t)}; }, 0, 6.283, kCurve);
  } else if (name == "density") {
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        std::uint8_t g = static_cast<std::uint8_t>(60 + 45 * ((i + j) % 4));
        p.Fill(0.05 + 0.225 * i, 0.05 + 0.225 * j, 0.05 + 0.225 * (i + 1) - 0.01, 0.05 + 0.225 * (j + 1) - 0.01, Rgba{g, g, g, 255});
      }
  } else if (name == "play") {
    for (int i = 0; i <= 40; ++i) p.Line(0.3, 0.2 + 0.015 * i, 0.3 + 0.5 * (1 - std::abs(i - 20) / 20.0), 0.2 + 0.015 * i, kAccent);
  } else if (name == "left" || name == "right" || name == "up" || name == "down") {
    // A caret (a bar) and an arrow the way it moves.
    bool horizontal = name == "left" || name == "right";
    double sign = name == "left" || name == "up" ? -1 : 1;
    p.Line(0.5, 0.3, 0.5, 0.7, kInk, thick);
    if (horizontal) {
      p.Line(0.5, 0.5, 0.5 + 0.4 * sign, 0.5, kCurve, thick);
      p.Line(0.5 + 0.4 * sign, 0.5, 0.5 + 0.25 * sign, 0.35, kCurve, thick);
      p.Line(0.5 + 0.4 * sign, 0.5, 0.5 + 0.25 * sign, 0.65, kCurve, thick);
    } else {
      p.Line(0.5, 0.5, 0.5, 0.5 + 0.4 * sign, kCurve, thick);
      p.Line(0.5, 0.5 + 0.4 * sign, 0.35, 0.5 + 0.25 * sign, kCurve, thick);
      p.Line(0.5, 0.5 + 0.4 * sign, 0.65, 0.5 + 0.25 * sign, kCurve, thick);
    }
  } else if (name == "stop") {
    p.Fill(0.25, 0.25, 0.75, 0.75, kAccent);
  } else if (name == "redraw") {
    p.Curve([](double t) { return std::pair{0.5 + 0.3 * std::cos(t), 0.5 + 0.3 * std::sin(t)}; }, 0.6, 5.8, kCurve, thick);
    p.Line(0.8, 0.5, 0.7, 0.35, kCurve, thick);
    p.Line(0.8, 0.5, 0.92, 0.38, kCurve, thick);
  } else if (name == "infinitypoint") {
    // The infinity sign on the left half, the decimal point on the right.
    p.Curve([](double t) { double d = 1 + std::sin(t) * std::sin(t); return std::pair{0.25 + 0.2 * std::cos(t) / d, 0.5 + 0.9 * std::sin(t) * std::cos(t) / d}; }, 0, 6.283, kNavy);
    p.Fill(0.72, 0.6, 0.78, 0.8, kNavy);
  } else if (name.rfind("class", 0) == 0) {
    static const char* const kClassWords[] = {"Const", "Var", "Matrix", "Oper", "f(x)"};
    TextInto(canvas, w, h, kClassWords[name[5] - '1'], large, kNavy);
  }
  if (add) {
    int s = large ? 10 : 5;
    canvas.paintZone(Zone{w - s - 1, 1, w - 1, s + 1, 0, 0}, kPaper);
    canvas.startDeluxeLine(large ? 2 : 1, kAccent, 0, 0);
    canvas.moveTo(w - s - 1, 1 + s / 2);
    canvas.lineTo(w - 2, 1 + s / 2);
    canvas.moveTo(w - 1 - s / 2 - 1, 1);
    canvas.lineTo(w - 1 - s / 2 - 1, s);
    canvas.endLine();
  }
}

// ---- Output

std::string MatrixText(std::int32_t code) {
  int rows = (code >> 4) & 0xF, columns = code & 0xF;
  std::string text = "m(";
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      text += "?";
      text += c + 1 < columns ? ", " : (r + 1 < rows ? "; " : ")");
    }
  return text;
}

void Render(oPixMap& canvas, int w, int h, const PictureRecipe& recipe, bool large) {
  std::string text = (recipe.code & 0xFF00) == 0x5200 ? MatrixText(recipe.code) : recipe.text;
  Recipe kind = (recipe.code & 0xFF00) == 0x5200 ? Recipe::kExpression : recipe.recipe;
  switch (kind) {
    case Recipe::kExpression:
      TypesetInto(canvas, w, h, text, large);
      break;
    case Recipe::kSymbolText: SymbolTextInto(canvas, w, h, text, large); break;
    case Recipe::kText: TextInto(canvas, w, h, text, large, kNavy); break;
    case Recipe::kDrawing: DrawingInto(canvas, w, h, text, large); break;
  }
}

bool WriteXpm(const std::string& folder, int id, const std::string& what, oPixMap& canvas, int w, int h) {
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
  const int cpp = order.size() <= kKeys.size() ? 1 : 2;
  auto key = [&](int i) {
    if (cpp == 1) return std::string(1, kKeys[static_cast<std::size_t>(i)]);
    return std::string{kKeys[static_cast<std::size_t>(i) / kKeys.size()], kKeys[static_cast<std::size_t>(i) % kKeys.size()]};
  };
  std::string path = folder + "/" + std::to_string(id) + ".xpm";
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "/* XPM */\n/* bitmap %d: palette: %s */\nstatic char *bitmap%d[] = {\n\"%d %d %zu %d\",\n", id,
               what.c_str(), id, w, h, order.size(), cpp);
  for (std::size_t i = 0; i < order.size(); ++i)
    std::fprintf(f, "\"%s c #%06X\",\n", key(static_cast<int>(i)).c_str(), order[i]);
  for (int y = 0; y < h; ++y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      platform::Rgba c = bits.pixel(x, y);
      row += key(colours[std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b]);
    }
    std::fprintf(f, "\"%s\"%s\n", row.c_str(), y + 1 < h ? "," : "};");
  }
  std::fclose(f);
  return true;
}

int Picture(const std::string& folder, int id, const std::string& what, int w, int h,
            const std::function<void(oPixMap&)>& draw) {
  Canvas canvas = NewCanvas(w, h);
  draw(*canvas);
  return WriteXpm(folder, id, what, *canvas, w, h) ? 0 : 1;
}

// The sizes of a code's button: 24 pixels wide and 8 a row, twice that in the large layouts.
void ButtonSize(std::int32_t code, bool large, int* w, int* h) {
  int rows = ButtonRowsOfCode(code);
  if ((code & 0xFF00) == 0x6800) rows = 2;  // the declared-name pages' buttons
  *w = large ? 48 : 24;
  *h = rows * (large ? 16 : 8);
}

int DrawAll(const std::string& folder) {
  int failures = 0;
  for (bool large : {false, true}) {
    int offset = large ? kLargePictureOffset : 0;
    auto one = [&](std::int32_t code, int bitmap, const char* name) {
      int w, h;
      ButtonSize(code, large, &w, &h);
      PictureRecipe recipe = RecipeOf(code, name);
      failures += Picture(folder, bitmap + offset, name, w, h, [&](oPixMap& c) { Render(c, w, h, recipe, large); });
    };
    for (const PaletteButtonRow* r = kPaletteButtonTable; r->code; ++r) one(r->code, r->bitmap, r->name);
    for (const PaletteCellRow* r = kPaletteCellTable; r->code; ++r) one(r->code, r->bitmap, r->name);
    const int w = large ? 48 : 24;
    for (int cls = 1; cls <= 5; ++cls) {
      std::string name = "class" + std::to_string(cls);
      failures += Picture(folder, ClassBitmap(cls, large), "declared names of class " + std::to_string(cls), w,
                          large ? 32 : 16, [&](oPixMap& c) { DrawingInto(c, w, large ? 32 : 16, name, large); });
    }
    struct Toggle {
      std::int32_t code;
      const char* word;
    };
    for (Toggle t : {Toggle{0x6203, "Ruler"}, Toggle{0x6208, "Auto|Simp"}, Toggle{0x6209, "Auto|Case"}}) {
      PaletteToggle* toggle = ToggleOfCode(t.code);
      for (bool on : {true, false}) {
        int id = (on ? toggle->bitmapOn : toggle->bitmapOff) + offset;
        failures += Picture(folder, id, std::string(t.word) + (on ? " on" : " off"), w, w, [&](oPixMap& c) {
          if (on) c.paintZone(Zone{0, 0, w, w, 0, 0}, Rgba{255, 236, 160, 255});
          TextInto(c, w, w, t.word, large, on ? kInk : kGrey);
        });
      }
    }
  }
  failures += Picture(folder, kBlankButtonBitmap, "blank button", 24, 24, [](oPixMap&) {});
  return failures;
}

}  // namespace
}  // namespace calvora::pictures

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: palette_pictures OUTDIR\n");
    return 2;
  }
  calvora::platform::EnsureTestApplication(argc, argv);
  calvora::InitGraphics();
  int failures = calvora::pictures::DrawAll(argv[1]);
  calvora::ShutdownGraphics();
  return failures == 0 ? 0 : 1;
}
