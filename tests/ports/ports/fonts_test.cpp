#include "ports/ports/fonts.h"

#include <gtest/gtest.h>

#include "ports/check_log.h"
#include "ports/ports/font_cache.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

using platform::FaceInfo;

FaceInfo Face(const char* name, int charset = platform::kAnsiCharset, int pitch = platform::kPitchSans) {
  FaceInfo f;
  f.name = name;
  f.family = "Liberation Sans";
  f.charset = charset;
  f.pitchAndFamily = pitch;
  return f;
}

// A table of faces given by the test, restored to the installed faces afterwards.
struct InjectedFaces {
  explicit InjectedFaces(const std::vector<FaceInfo>& faces) { MakeFontTableFrom(faces); }
  ~InjectedFaces() {
    SetUseAlternativeSymbolFace(false);
    MakeFontTable();
  }
};

int IndexOf(const char* face) { return FontIndexOfName(face); }

TEST(FontResolution, InstalledAliasAbsentAndSymbolFaces) {
  InjectedFaces faces({Face("Arial"), Face("Courier New", 0, platform::kPitchFixed),
                       Face("Times New Roman", 0, platform::kPitchSerif),
                       Face("Symbol", platform::kSymbolCharset, platform::kPitchSymbol),
                       Face("Liberation Sans")});
  const int gui = StandardFont(0);
  EXPECT_EQ(gui, IndexOf("Liberation Sans"));  // the stock GUI font's face
  EXPECT_NE(IndexOf("Arial"), gui);
  EXPECT_EQ(StandardFont(1), IndexOf("Courier New"));
  EXPECT_EQ(StandardFont(2), IndexOf("Arial"));
  EXPECT_EQ(StandardFont(5), IndexOf("Times New Roman"));
  EXPECT_EQ(FontIndexOfFace("Helv"), StandardFont(2));     // listed for kind 2
  EXPECT_EQ(FontIndexOfFace("Tms Rmn"), StandardFont(5));  // listed for kind 5
  EXPECT_EQ(FontIndexOfFace("Cymbol"), IndexOf("Symbol"));  // the symbol lookup
  EXPECT_EQ(FontIndexOfFace("No Such Face"), gui);
  EXPECT_EQ(FontIndexOfFace(nullptr), gui);
  EXPECT_EQ(FontIndexOfName(nullptr), -1);
  EXPECT_EQ(StandardFont(3), IndexOf("Symbol"));
}

TEST(FontResolution, WithoutTheSymbolFace) {
  InjectedFaces faces({Face("Arial"), Face("Standard Symbols PS", platform::kSymbolCharset)});
  const int gui = StandardFont(0);
  EXPECT_EQ(FontIndexOfFace("Symbol"), gui);  // not installed: the default GUI font
  EXPECT_EQ(SymbolFontIndex(), FontIndexOfFace("Standard Symbols PS"));  // the fallback
  EXPECT_EQ(FontIndexOfFace("Cymbol"), SymbolFontIndex());
}

TEST(FontResolution, TheAlternativeSymbolFaceWhenChosenAndInstalled) {
  InjectedFaces faces({Face("Arial"), Face("Symbol", platform::kSymbolCharset),
                       Face("Cymbol", platform::kSymbolCharset)});
  EXPECT_EQ(SymbolFontIndex(), FontIndexOfFace("Symbol"));
  SetUseAlternativeSymbolFace(true);
  EXPECT_EQ(SymbolFontIndex(), FontIndexOfFace("Cymbol"));
}

TEST(FontResolution, StandardKindsFallBackToStockFacesAndPitch) {
  testing::CheckLog log;
  InjectedFaces faces({Face("Mono One", 0, platform::kPitchFixed), Face("Serif One", 0, platform::kPitchSerif)});
  EXPECT_GE(FacePosition("Liberation Sans"), 0);  // the stock GUI font, added
  EXPECT_NE(FontIndexOfName("Liberation Mono"), 0);  // stock fixed font, added
  EXPECT_EQ(StandardFont(5), FontIndexOfName("Serif One"));  // by pitch and family
  EXPECT_EQ(StandardFont(9), StandardFont(0));
  EXPECT_EQ(log.all().size(), 1u);
}

TEST(FontResolution, KindsOfNames) {
  InjectedFaces faces({Face("Arial"), Face("Korean", platform::kHangulCharset),
                       Face("Pi", platform::kSymbolCharset), Face("Other", 77)});
  struct Case {
    const char* face;
    char kind;
  } cases[] = {{"Symbol", 's'}, {"Cymbol", 's'}, {"Pi", 's'},   {"Arial", 'i'}, {"Korean", 'f'},
               {"Other", '?'},  {"?x", '?'},     {"Gone", '?'}, {nullptr, '?'}};
  for (const Case& c : cases) EXPECT_EQ(FontKindOfName(c.face), c.kind) << (c.face ? c.face : "null");
}

TEST(FontResolution, FacesInNameOrder) {
  InjectedFaces faces({Face("Zb"), Face("Za"), Face("Zc")});
  const int first = FacePosition("Za");
  ASSERT_GE(first, 0);
  EXPECT_EQ(FacePosition("Zc"), first + 2);
  EXPECT_EQ(FaceAt(first + 1)->name, "Zb");
  EXPECT_EQ(FaceAt(first + 3), nullptr);
  EXPECT_EQ(FacePosition("Zz"), -1);
  StyleRecord style;
  GetFontName(first + 2, &style);
  EXPECT_STREQ(style.face, "Zc");
  GetFontName(99, &style);
  EXPECT_STREQ(style.face, "???");
}

TEST(FontMetricsFormula, SyntheticMetricsTable) {
  struct Case {
    int points, scale;
    FontMetrics m;
  } cases[] = {{12, 16, {13, 10, 3, 14, 6, 3}},
               {12, 21, {18, 13, 5, 20, 9, 5}},
               {10, 16, {11, 8, 3, 12, 5, 3}},
               {4, 16, {4, 3, 1, 4, 2, 1}},
               {24, 22, {37, 28, 9, 41, 18, 9}}};
  for (const Case& c : cases) {
    FontMetrics m = SyntheticFontMetrics(c.points, c.scale);
    EXPECT_EQ(m.height, c.m.height) << c.points << "/" << c.scale;
    EXPECT_EQ(m.ascent, c.m.ascent);
    EXPECT_EQ(m.descent, c.m.descent);
    EXPECT_EQ(m.lineHeight, c.m.lineHeight);
    EXPECT_EQ(m.halfHeight, c.m.halfHeight);
    EXPECT_EQ(m.descent2, c.m.descent2);
  }
}

TEST(FontCache, EntriesByFaceSizeAndStyle) {
  InitFontCache();
  StyleRecord s;
  std::snprintf(s.face, sizeof s.face, "Arial");
  s.size = 2;
  int small = FontForStyle(s);
  EXPECT_EQ(FontKeyOf(small)->size, 4);  // at least 4 points
  s.size = 12;
  int a = FontForStyle(s);
  EXPECT_EQ(FontForStyle(s), a);
  s.bold = 1;
  int bold = FontForStyle(s);
  EXPECT_NE(bold, a);
  StyleRecord back;
  GetFontStyle(bold, &back);
  EXPECT_STREQ(back.face, "Arial");
  EXPECT_EQ(back.bold, 1);
  EXPECT_EQ(back.size, 12);
  EXPECT_EQ(GetFontMetrics(a, 21).height, SyntheticFontMetrics(12, 21).height);
  FontMetrics tm = TextMetricsOf(a, 21);
  EXPECT_GT(tm.height, 0);
  EXPECT_EQ(tm.lineHeight >= tm.height, true);
}

TEST(FontCache, TheLeastRecentlyRealisedFontIsEvictedAtTheLimit) {
  InitFontCache();
  ASSERT_EQ(LiveFontCount(), 1);  // the default font, realised first
  const int oldest = Ports().defaultFont;
  StyleRecord s;
  std::snprintf(s.face, sizeof s.face, "Arial");
  std::vector<int> made;
  for (int i = 0; i < kMaxLiveFonts - 1; ++i) {
    s.size = 5 + i;
    made.push_back(FontForStyle(s));
  }
  ASSERT_EQ(LiveFontCount(), kMaxLiveFonts);
  EXPECT_TRUE(HasLiveFont(oldest));
  s.size = 1000;
  int extra = FontForStyle(s);  // the 254th distinct font
  EXPECT_TRUE(HasLiveFont(extra));
  EXPECT_EQ(LiveFontCount(), kMaxLiveFonts);
  EXPECT_FALSE(HasLiveFont(oldest));
  EXPECT_TRUE(HasLiveFont(made.front()));
  EXPECT_NE(EnsureFontAt(oldest, 0, 0), nullptr);  // realised again on its next use
  EXPECT_TRUE(HasLiveFont(oldest));
  EXPECT_FALSE(HasLiveFont(made.front()));  // now the least recently realised went
  InitFontCache();
}

TEST(FontText, FitTextCharsNeverEndsInsideADoubleByteCharacter) {
  InitFontCache();
  StyleRecord s;
  std::snprintf(s.face, sizeof s.face, "\xB1\xBC\xB8\xB2");  // 굴림
  int font = FontForStyle(s);
  const std::string text = "a\xC7\xD1\xB1\xDB" "b\xB0\xA1";  // a 한 글 b 가
  std::vector<std::size_t> boundaries = {0, 1, 3, 5, 6, 8};
  int last = -1;
  for (int width = 0; width < 200; ++width) {
    int n = FitTextChars(text, font, width);
    EXPECT_NE(std::find(boundaries.begin(), boundaries.end(), static_cast<std::size_t>(n)),
              boundaries.end())
        << "width " << width << " gives " << n;
    EXPECT_GE(n, last);
    last = n;
  }
  EXPECT_EQ(last, 8);
  EXPECT_EQ(TextWidthUpTo(text, font, 2), TextWidthUpTo(text, font, 3));  // the pair taken whole
  EXPECT_LT(TextWidthUpTo(text, font, 1), TextWidthUpTo(text, font, 3));
}

TEST(FontText, ClassesAndItalicWeights) {
  EXPECT_EQ(CharClassOf('a'), 0);
  EXPECT_EQ(CharClassOf('Z'), 0);
  EXPECT_EQ(CharClassOf('5'), 1);
  EXPECT_EQ(CharClassOf('@'), 1);
  EXPECT_EQ(CharClassOf('`'), 1);
  EXPECT_EQ(CharClassOf(' '), 3);
  EXPECT_EQ(CharClassOf('\t'), 3);
  EXPECT_EQ(CharClassOf('+'), 2);
  EXPECT_EQ(CharClassOf(0xB0), 0);
  for (unsigned char c : {'A', 'L', '_', 'b', 'h', 'k'}) EXPECT_EQ(ItalicWeight(c), 0) << c;
  EXPECT_EQ(ItalicWeight(127), 0);
  for (unsigned char c : {'F', 'P', 'T', 'V', 'W', 'Y', 'f', 'v', 'w'}) EXPECT_EQ(ItalicWeight(c), 2) << c;
  EXPECT_EQ(ItalicWeight('x'), 1);
  EXPECT_EQ(ItalicWeight(0), 1);
  EXPECT_TRUE(IsLeadByte(0x81));
  EXPECT_FALSE(IsLeadByte(0x80));
}

TEST(ScaleFromDpi, PointSizesInSixteenthsOfAPixel) {
  EXPECT_EQ(ScaleFromDpi(72), 16);
  EXPECT_EQ(ScaleFromDpi(96), 21);
  EXPECT_EQ(ScaleFromDpi(100), 22);
  EXPECT_EQ(ScaleFromDpi(50), 16);
  EXPECT_EQ(ScaleFromDpi(600), 133);
}

}  // namespace
}  // namespace calvora
