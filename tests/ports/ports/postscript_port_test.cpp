#include "ports/ports/postscript_port.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "core/errors.h"
#include "ports/check_log.h"
#include "ports/ports/fonts.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"
#include "ports/ports/postscript_fonts.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

using testing::CheckLog;

// A port over a string sink; the text written so far is out().
struct Doc {
  explicit Doc(Zone zone = Zone{0, 0, 100, 50, 0, 0}, bool flip = true, int r = 16,
               int rotation = 0, const Point* translation = nullptr) {
    port.reset(NewPostScriptPort(&sink, zone, nullptr, translation, r, rotation, flip, 0, true));
  }
  const std::string& out() const { return sink.text; }
  // What was written since the last call.
  std::string fresh() {
    std::string t = sink.text.substr(seen);
    seen = sink.text.size();
    return t;
  }
  PostScriptStringSink sink;
  std::unique_ptr<oPostScriptPort> port;
  std::size_t seen = 0;
};

std::string LineAfter(const std::string& text, const std::string& line) {
  std::size_t at = text.find(line + "\n");
  if (at == std::string::npos) return "<absent>";
  at += line.size() + 1;
  return text.substr(at, text.find('\n', at) - at);
}

TEST(PostScriptPort, HeaderBoundingBoxAndTrailer) {
  FreePSFonts();
  auto doc = std::make_unique<Doc>(Zone{10, 20, 310, 220, 0, 0}, false, 67);
  const std::string& out = doc->out();
  EXPECT_EQ(out.rfind("%!PS-Adobe-2.0 EPSF-1.2\n%%Creator: Calvora (R) version ", 0), 0u);
  EXPECT_NE(out.find("\n%%Title:Calvora Printing\n%%CreationDate:"), std::string::npos);
  EXPECT_NE(out.find("\n%%Pages 0\n%%DocumentFonts: \n%%DocumentNeededFonts: \n"), std::string::npos);
  // 10, 20, 310, 220 at 16/67: 2.39, 4.78, 74.03, 52.54 -> 2, 5, 74, 53.
  EXPECT_NE(out.find("\n%%BoundingBox: 0 0 72 48 \n%%EndComments\nsave\n"), std::string::npos);
  EXPECT_EQ(doc->port->originX, -2);
  EXPECT_EQ(doc->port->originY, -5);
  EXPECT_EQ(doc->port->width, 300);
  EXPECT_EQ(doc->port->height, 200);
  EXPECT_EQ(LineAfter(out, "2 setlinecap 0 setlinejoin  2 setmiterlimit").substr(0, 21),
            "6 array currentmatrix");
  EXPECT_NE(out.find("\n[ 0.238805970149 0 0 0.238805970149 0 0 ] concat\n%%EndProlog\n"),
            std::string::npos);
  EXPECT_EQ(LineAfter(out, "%%EndProlog"), "gsave");
  EXPECT_NE(out.find("/Mz {currentlinewidth .5 mul  add exch"), std::string::npos);
  doc->port.reset();
  EXPECT_EQ(out.substr(out.size() - 27), "grestore\n%%Trailer\nrestore\n");
}

TEST(PostScriptPort, HalvesRoundUpAndRotationAndTranslation) {
  Doc halves(Zone{-1, -3, 5, 7, 0, 0}, false, 32);  // -0.5, -1.5, 2.5, 3.5 -> 0, -1, 3, 4
  EXPECT_NE(halves.out().find("%%BoundingBox: 0 0 3 5 \n"), std::string::npos);
  EXPECT_EQ(halves.port->originY, 1);
  Doc turned(Zone{0, 0, 100, 40, 0, 0}, false, 16, 9000);
  EXPECT_NE(turned.out().find("\n[ 0 -1 1 0 0 100 ] concat\n"), std::string::npos);
  EXPECT_NE(turned.out().find("%%BoundingBox: 0 0 40 100 \n"), std::string::npos);
  Doc half(Zone{0, 0, 100, 40, 0, 0}, false, 16, 18000);
  EXPECT_NE(half.out().find("\n[ -1 0 0 -1 0 0 ] concat\n"), std::string::npos);
  const Point shift{5, 7};
  Doc moved(Zone{0, 0, 10, 10, 0, 0}, false, 16, 0, &shift);
  EXPECT_EQ(LineAfter(moved.out(), "%%EndProlog"), "5 7  translate");
  EXPECT_EQ(LineAfter(moved.out(), "5 7  translate"), "gsave");
}

TEST(PostScriptPort, LinesZonesFramesAndPolygonsFlipY) {
  Doc doc;  // 100 x 50, flipped: y is written as 50 - y
  doc.fresh();
  oPostScriptPort& p = *doc.port;
  p.startLine(2);
  p.moveTo(10, 5);
  p.lineTo(30, 5);
  p.line(0, 10);
  p.endLine();
  EXPECT_EQ(doc.fresh(), "/Lw {setlinewidth} bind def\n2 Lw 10 45 Mz\n30 45 Lz\n30 35 Lz\n Sz \n");
  p.paintZone(Zone{10, 20, 30, 40, 0, 0}, Rgba{255, 0, 0, 255});
  EXPECT_EQ(doc.fresh(),
            "\n/Cz { 3 2 roll 255 div 3 1 roll 255 div exch 255 div exch setrgbcolor} bind def\n"
            "255 0 0 Cz 10 30 moveto\n30 30 lineto\n30 10 lineto\n10 10 lineto closepath fill\n");
  p.frameZone(Zone{0, 0, 20, 10, 0, 0}, 1, Rgba{128, 128, 128, 255}, 1, 1);
  EXPECT_EQ(doc.fresh(),
            "1 Lw \n/Gz {255 div setgray} bind def\n128 Gz /Ls { [] 0 setdash} bind def\n"
            "/Ldt { [1 3] 0 setdash} bind def /Lds { [6] 0 setdash} bind def\n Ldt "
            "0 50 Mz\n19 50 Lz\n19 41 Lz\n0 41 Lz\n0 50 Lz\n Sz \n");
  Point tri[3] = {{0, 0}, {10, 0}, {5, 10}};
  const Rgba blue{0, 0, 255, 255};
  p.paintPolygon(3, tri, &blue, 1, 3, 0);
  EXPECT_EQ(doc.fresh(), "5 40 Mz 0 50 Lz 10 50 Lz 5 40 Lz gsave 0 0 255 Cz fill\n"
                         "grestore 3 Lw 0 Gz Sz \n");
  p.paintPolygon(3, tri, nullptr, 1, 0, 0);  // nothing to fill or outline
  EXPECT_EQ(doc.fresh(), "");
}

TEST(PostScriptPort, StateIsWrittenOnlyWhenItChanges) {
  Doc doc;
  oPostScriptPort& p = *doc.port;
  const Rgba red{255, 0, 0, 255};
  p.startDeluxeLine(2, red, 2, 1);
  p.endLine();
  doc.fresh();
  p.startDeluxeLine(2, Rgba{255, 0, 0, 7}, 2, 1);  // alpha is not compared
  p.endLine();
  EXPECT_EQ(doc.fresh(), " Sz \n");
  p.clipToZone(nullptr);
  EXPECT_EQ(doc.fresh(), " grestore gsave 0 50  moveto 100 50  lineto 100 0  lineto 0 0 "
                         " lineto clip newpath \n");
  p.startDeluxeLine(2, red, 0, 1);
  EXPECT_EQ(doc.fresh(), "2 Lw 255 0 0 Cz ");  // solid is current again after the clip
  p.endLine();
  const Zone inner{10, 10, 200, 20, 0, 0};
  p.clipToZone(&inner);
  EXPECT_NE(doc.fresh().find("10 40  moveto 100 40  lineto 100 30  lineto"), std::string::npos);
  const Zone outside{150, 60, 170, 70, 0, 0};
  p.clipToZone(&outside);
  EXPECT_NE(doc.fresh().find("150 -10  moveto 150 -10  lineto 150 -10  lineto 150 -10  lineto"),
            std::string::npos);  // no area at all
  SetPostScriptGraphExport(true);
  p.clipToZone(&inner);
  SetPostScriptGraphExport(false);
  EXPECT_EQ(doc.fresh(), "");
}

TEST(PostScriptPort, LongLinesAreStrokedInPieces) {
  Doc doc(Zone{0, 0, 1000, 50, 0, 0}, false);
  oPostScriptPort& p = *doc.port;
  p.startLine(1);
  p.moveTo(0, 0);
  for (int i = 1; i < 300; ++i) p.lineTo(i, 0);
  doc.fresh();
  p.lineTo(300, 0);
  EXPECT_EQ(doc.fresh(), "300 0 Lz\nSz\n300 0 Mz\n");
  p.lineTo(301, 0);
  EXPECT_EQ(doc.fresh(), "301 0 Lz\n");
  p.endLine();
  doc.fresh();
  CheckLog log;
  p.lineTo(1, 1);
  p.moveTo(1, 1);
  ASSERT_EQ(log.all().size(), 2u);
  EXPECT_EQ(log.all()[0], "PS lineTo");
  EXPECT_EQ(log.all()[1], "PS moveTo");
  EXPECT_EQ(doc.fresh(), "1 1 Lz\n1 1 Mz\n");  // written all the same
}

TEST(PostScriptPort, CirclesHornsAndIntegralSigns) {
  Doc doc(Zone{0, 0, 100, 100, 0, 0}, false);
  oPostScriptPort& p = *doc.port;
  doc.fresh();
  p.paintCircle(Zone{10, 20, 30, 25, 0, 0});
  EXPECT_EQ(doc.fresh(), "/Rz {newpath onepx sub .5 mul exch 1 index add 3 1 roll exch 1 index "
                         "add 3 1 roll 0 360 arc fill} bind def\n10 25 20 Rz\n");
  struct Case {
    bool vertical;
    int corner;
    const char* points;
  } cases[] = {{false, 1, "30 10 30 50 28 10 10 10 28 50 H\n"},
               {false, 2, "30 50 30 10 28 50 10 50 28 10 H\n"},
               {false, 3, "10 50 10 10 12 50 30 50 12 10 H\n"},
               {false, 4, "10 10 10 50 12 10 30 10 12 50 H\n"},
               {true, 1, "10 50 30 50 10 48 10 10 30 48 H\n"},
               {true, 2, "30 50 10 50 30 48 30 10 10 48 H\n"},
               {true, 3, "30 10 10 10 30 12 30 50 10 12 H\n"},
               {true, 4, "10 10 30 10 10 12 10 50 30 12 H\n"}};
  p.paintHorn(Zone{10, 10, 30, 50, 0, 0}, 2, 1, false);
  doc.fresh();
  for (const Case& c : cases) {
    p.paintHorn(Zone{10, 10, 30, 50, 0, 0}, 2, c.corner, c.vertical);
    EXPECT_EQ(doc.fresh(), c.points) << c.corner << c.vertical;
  }
  // Width 20, thickness 4: m = 8, t = 4, h = 24, origin (8, 8); P0 = (16*8+16)/32 + 4 = 8,
  // (-32*8-16)/32 = -8.
  p.integralSign(Zone{0, 0, 20, 40, 0, 0}, 30, 2, 3, 4, 0);
  const std::string out = doc.fresh();
  EXPECT_EQ(out.rfind("16 0 moveto\n", 0), 0u);
  EXPECT_NE(out.find("\n46 0 moveto\n"), std::string::npos);  // the second sign, 30 further
  EXPECT_NE(out.find("4 6 div setlinewidth\n0 0 50 40 3 2 roll add .5 mul\n20 2 div"),
            std::string::npos);
  EXPECT_NE(out.find("30 6 div /HE exch def\nRI TO BO"), std::string::npos);
  EXPECT_EQ(p.lineWidth, -1);
}

// The font cache index of an installed face (the table and cache are made once).
int FontOf(const char* face) {
  static bool made = [] {
    MakeFontTable();
    InitFontCache();
    return true;
  }();
  (void)made;
  StyleRecord s;
  std::snprintf(s.face, sizeof s.face, "%s", face);
  return FontForStyle(s);
}

TEST(PostScriptPort, StringsAreEscapedAndNeverBreakOut) {
  struct Case {
    const char* text;
    const char* escaped;
  } cases[] = {{"a(b)", "a\\(b\\)"},
               {"\\", "\\\\"},
               {"\xE9", "\\351"},
               {"\xB0\xA1", "\\260\\241"},  // a Korean syllable in CP949
               {"x\ny\x7F", "x\\012y\\177"},
               {") show (", "\\) show \\("}};
  for (const Case& c : cases) EXPECT_EQ(EscapePostScriptString(c.text), c.escaped) << c.text;
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string e = EscapePostScriptString(all);
  for (std::size_t i = 0; i < e.size(); ++i) {
    const unsigned char u = static_cast<unsigned char>(e[i]);
    ASSERT_TRUE(u >= 32 && u <= 126) << i;
    if (e[i] == '\\') {
      ++i;  // the escaped character or the first octal digit
      continue;
    }
    ASSERT_NE(e[i], '(');
    ASSERT_NE(e[i], ')');
  }
}

TEST(PostScriptPort, TextInTimesAndInSymbol) {
  const int times = FontOf("Times New Roman");
  const int symbol = FontOf("Symbol");
  FreePSFonts();
  Doc doc;
  AddPSFont(times);
  AddPSFont(times);
  AddPSFont(symbol);
  ASSERT_EQ(PSFontList().size(), 2u);
  EXPECT_EQ(PSFontList()[0].name, "Symbol");  // newest first
  oPostScriptPort& p = *doc.port;
  doc.fresh();
  p.drawString("a(b)\\\xB0\xA1", times, 10, 20);
  const std::string out = doc.fresh();
  EXPECT_EQ(out.rfind("/Tz {/fsize exch def", 0), 0u);
  EXPECT_NE(out.find("/fmat [ fsize 0 fital fsize 0 0 ] def"), std::string::npos);  // flipped
  EXPECT_NE(out.find("} bind def\n10 30 /Times-Roman 0 0 0 12 Tz\n(a\\(b\\)\\\\\\260\\241) tz \n"
                     "%%CF: Times-Roman 12 12 " + std::to_string(times) + " i\n"),
            std::string::npos)
      << out;
  p.drawString("ab\xF0" "c", symbol, 0, 0);
  EXPECT_EQ(doc.fresh(), "0 50 /Symbol 0 0 0 12 Tz\n[/alpha/beta] gs\n[/chi] gs\n%%US: Symbol 12 12 " +
                             std::to_string(symbol) + " s\n");
  FreePSFonts();
  EXPECT_TRUE(PSFontList().empty());
  AddPSFont(times);
  Doc withFonts;
  EXPECT_NE(withFonts.out().find("%%DocumentFonts:  Times-Roman\n"), std::string::npos);
}

std::unique_ptr<oPixMap> Pixels(int w, int h, std::uint32_t format) {
  std::unique_ptr<oPixMap> p(NewPixMap(Zone{0, 0, w, h, 0, 0}, 16, format));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p->bitmap()->setPixel(x, y, kOpaqueWhite);
  return p;
}

TEST(PostScriptPort, OneBitAndColourImagesAsHexRows) {
  Doc doc;  // flipped, height 50
  oPostScriptPort& p = *doc.port;
  doc.fresh();
  struct Case {
    int width;
    const char* rows;
  } cases[] = {{21, "7ffff8\nfffff0\n"},  // 21 mod 16 = 5: three bytes a row
               {3, "60\nc0\n"}  /* bits past the width are 0 */,
               {8, "7f\nfe\n"},
               {16, "7fff\nfffe\n"}};
  for (const Case& c : cases) {
    auto mono = Pixels(c.width, 2, kFormatMono);
    mono->bitmap()->setPixel(0, 0, kOpaqueBlack);
    mono->bitmap()->setPixel(c.width - 1, 1, kOpaqueBlack);
    p.restoreColorize(5, 10, mono.get(), Rgba{255, 0, 0, 255}, kOpaqueWhite);
    const std::string out = doc.fresh();
    const std::string w = std::to_string(c.width);
    EXPECT_NE(out.find(w + " 2\nfalse [" + w + " " + w + " div 0 0 2 -2 div 5 40] 6 array "
                       "invertmatrix\n{<\n" + c.rows + ">}  imagemask\n"),
              std::string::npos)
        << out;
  }
  auto colour = Pixels(3, 2, kFormatXrgb32);
  colour->bitmap()->setPixel(0, 0, Rgba{200, 100, 50, 255});
  colour->bitmap()->setPixel(1, 1, kOpaqueBlack);
  p.restoreStretch(Zone{0, 0, 30, 20, 0, 0}, colour.get(), 0);
  EXPECT_EQ(doc.fresh(), "255 Gz 0 50 moveto\n30 50 lineto\n30 30 lineto\n0 30 lineto closepath fill\n"
                         "3 2\n8 [30 3 div 0 0 20 -2 div 0 50] 6 array invertmatrix\n{<\n"
                         "c86432ffffffffffff\nffffff000000ffffff\n>}  false 3 colorimage\n");
}

TEST(PostScriptPort, TextAsAPictureIsAMaskAtTheBaseline) {
  const int times = FontOf("Times New Roman");
  Doc doc(Zone{0, 0, 200, 100, 0, 0}, false);
  oPostScriptPort& p = *doc.port;
  Zone size;
  p.stringSize("ab", times, &size);
  ASSERT_GT(size.right - size.left, 0);
  doc.fresh();
  p.drawStringAsImage("ab", times, 10, 60, Rgba{255, 0, 0, 255}, 0);
  const std::string out = doc.fresh();
  const int w = size.right - size.left, h = size.bottom - size.top;
  const std::string head = std::to_string(w) + " " + std::to_string(h) + "\nfalse [" +
                           std::to_string(w) + " " + std::to_string(w) + " div 0 0 " +
                           std::to_string(h) + " " + std::to_string(h) + " div 10 " +
                           std::to_string(60 - size.extra) + "] 6 array invertmatrix\n";
  EXPECT_NE(out.find("Cz " + head), std::string::npos) << out;
  EXPECT_EQ(out.find("closepath fill"), std::string::npos);  // no background is painted
  EXPECT_NE(out.find(">}  imagemask\n"), std::string::npos);
  // Some ink: a 0 bit somewhere in the rows.
  const std::size_t rows = out.find("{<\n");
  EXPECT_NE(out.substr(rows, out.find(">}") - rows).find('0'), std::string::npos);
}

ImageResource TwoImages(int id) {
  ImageResource r;
  if (id == 9000) {
    r.bitmap = std::make_unique<platform::Bitmap>(2, 1, platform::BitmapFormat::kRgb32);
    r.bitmap->setPixel(0, 0, Rgba{255, 0, 0, 255});
    r.bitmap->setPixel(1, 0, Rgba{0, 0, 255, 255});
  } else if (id == 600) {
    r.bitmap = std::make_unique<platform::Bitmap>(9, 1, platform::BitmapFormat::kMono);
    r.bitmap->setPixel(0, 0, kOpaqueBlack);
    r.monochrome = true;
  }
  return r;
}

TEST(PostScriptPort, BitmapResourcesAsImages) {
  SetImageLoader(TwoImages);
  Doc doc;
  doc.fresh();
  doc.port->drawImage(9000, Zone{0, 0, 20, 10, 0, 0}, kOpaqueBlack, kOpaqueWhite, 0);
  std::string out = doc.fresh();
  EXPECT_NE(out.find("2 1\n8 [20 2 div 0 0 10 -1 div 0 50] 6 array invertmatrix\n{<\n"
                     "ff00000000ff\n>}  false 3 colorimage\n"),
            std::string::npos)
      << out;
  doc.port->strImage(600, Zone{0, 0, 9, 1, 0, 0});  // below 8192: one bit
  out = doc.fresh();
  EXPECT_NE(out.find("9 1\nfalse [9 9 div 0 0 1 -1 div 0 50] 6 array invertmatrix\n{<\n7f80\n>}"
                     "  imagemask\n"),
            std::string::npos)
      << out;
  doc.port->drawImage(1234, Zone{0, 0, 9, 1, 0, 0}, kOpaqueBlack, kOpaqueWhite, 0);  // no such
  EXPECT_EQ(doc.fresh(), "");
  SetImageLoader(nullptr);
}

TEST(PostScriptPort, UnsupportedCallsReportAndWriteNothing) {
  Doc doc;
  doc.fresh();
  CheckLog log;
  doc.port->savePix(0, 0, nullptr);
  doc.port->drawImage(0, Zone{0, 0, 1, 1, 0, 0}, kOpaqueBlack, kOpaqueWhite, 0);
  doc.port->strImage(0, Zone{0, 0, 1, 1, 0, 0});
  doc.port->eraseArea(nullptr);
  ASSERT_EQ(log.all().size(), 3u);
  EXPECT_EQ(log.all()[0], "oPostScriptPort::savePix");
  EXPECT_EQ(log.all()[1], "PS::drawImage");
  EXPECT_EQ(log.all()[2], "oPostScriptPort::stretchImage");
  EXPECT_EQ(doc.fresh(), "");
}

// A document that uses every kind of output the port has.
std::string SampleDocument() {
  const int times = FontOf("Times New Roman");
  const int symbol = FontOf("Symbol");
  FreePSFonts();
  AddPSFont(times);
  AddPSFont(symbol);
  Doc doc(Zone{0, 0, 400, 300, 0, 0}, true, 16);
  oPostScriptPort& p = *doc.port;
  p.frameZone(Zone{5, 5, 100, 60, 0, 0}, 2, Rgba{0, 128, 0, 255}, 2, 1);
  p.paintZone(Zone{10, 10, 50, 40, 0, 0}, Rgba{30, 30, 30, 255});
  Point poly[4] = {{100, 100}, {150, 110}, {130, 160}, {90, 140}};
  const Rgba fill{10, 200, 10, 255};
  p.paintPolygon(4, poly, &fill, 1, 1, 0);
  p.paintCircle(Zone{200, 200, 220, 220, 0, 0});
  p.startLine(1);
  p.moveTo(0, 0);
  p.lineTo(10, 10);
  p.dotAt(20, 20);
  p.moveTo(30, 30);
  p.arct(40, 40, 60, 20, 5);
  p.endLine();
  p.paintHorn(Zone{300, 10, 320, 60, 0, 0}, 3, 2, false);
  p.integralSign(Zone{250, 100, 270, 150, 0, 0}, 25, 2, 3, 4, 0);
  p.drawString("a(b)\\\xB0\xA1 ) show (", times, 10, 200);
  p.drawString("ab\xF0\x01" "c", symbol, 10, 250);
  p.drawStringAsImage("xy", times, 100, 250, Rgba{0, 0, 255, 255}, 9000);
  auto mono = Pixels(21, 3, kFormatMono);
  mono->bitmap()->setPixel(4, 1, kOpaqueBlack);
  p.restoreColorize(300, 200, mono.get(), Rgba{255, 0, 0, 255}, kOpaqueWhite);
  auto colour = Pixels(5, 4, kFormatXrgb32);
  p.restorePix(320, 250, colour.get());
  const Zone inner{0, 0, 200, 150, 0, 0};
  p.clipToZone(&inner);
  p.paintZone(Zone{0, 0, 400, 300, 0, 0}, Rgba{1, 2, 3, 255});
  doc.port.reset();
  FreePSFonts();
  return doc.out();
}

// Strings closed, brackets and braces balanced, gsave and grestore paired.
TEST(PostScriptPort, SampleDocumentIsWellFormed) {
  const std::string text = SampleDocument();
  int strings = 0, braces = 0, brackets = 0, hex = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {  // a comment runs to the line end
      i = text.find('\n', i);
      ASSERT_NE(i, std::string::npos);
      continue;
    }
    if (c == '(') {
      ++strings;
      for (++i; i < text.size() && text[i] != ')'; ++i) {
        ASSERT_NE(text[i], '(') << "unescaped ( at " << i;
        ASSERT_NE(text[i], '\n') << "line end inside a string at " << i;
        if (text[i] == '\\') ++i;
      }
      ASSERT_LT(i, text.size());
      continue;
    }
    ASSERT_NE(c, ')') << "stray ) at " << i;
    if (c == '<') {
      ++hex;
      for (++i; i < text.size() && text[i] != '>'; ++i)
        ASSERT_TRUE(std::isxdigit(static_cast<unsigned char>(text[i])) || text[i] == '\n') << i;
      continue;
    }
    braces += c == '{' ? 1 : c == '}' ? -1 : 0;
    brackets += c == '[' ? 1 : c == ']' ? -1 : 0;
    ASSERT_GE(braces, 0) << i;
    ASSERT_GE(brackets, 0) << i;
  }
  EXPECT_EQ(braces, 0);
  EXPECT_EQ(brackets, 0);
  EXPECT_GE(strings, 1);
  EXPECT_EQ(hex, 3);
  auto count = [&](const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count("gsave"), count("grestore"));
  EXPECT_NE(text.find("%%DocumentFonts:  Symbol Times-Roman\n"), std::string::npos);
}

TEST(PostScriptPort, EscapeDuringTheHeaderLeavesNothingBehind) {
  static int polls = 0;
  polls = 0;
  auto escape = std::make_unique<test::AbortPoll>([] {
    if (++polls == 1) RaiseError(613);  // the first poll comes at the end of the header
  });
  PostScriptStringSink sink;
  oPostScriptPort* port = nullptr;
  const int raised = RunGuarded([&] {
    port = NewPostScriptPort(&sink, Zone{0, 0, 10, 10, 0, 0}, nullptr, nullptr, 16, 0, false, 0,
                             true);
  });
  escape.reset();
  EXPECT_EQ(raised, 613);
  EXPECT_EQ(port, nullptr);  // the port was deleted again (the sanitizer sees no leak)
  EXPECT_EQ(sink.text.substr(sink.text.size() - 27), "grestore\n%%Trailer\nrestore\n");
}

TEST(PostScriptPort, GhostscriptAcceptsTheDocument) {
  if (std::system("command -v gs >/dev/null 2>&1") != 0) GTEST_SKIP() << "gs is not installed";
  const std::string path = ::testing::TempDir() + "calvora_ps_test.eps";
  std::ofstream(path, std::ios::binary) << SampleDocument();
  const std::string command =
      "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=nullpage '" + path + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace calvora
