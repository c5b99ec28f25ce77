#include "platform/surfaces/fonts.h"

#include <gtest/gtest.h>

#include <map>

namespace calvora::platform {
namespace {

std::map<std::string, FaceInfo> Faces() {
  std::map<std::string, FaceInfo> out;
  for (const FaceInfo& f : ListFontFaces()) out[f.name] = f;
  return out;
}

TEST(FontFaces, FamiliarNamesStandForInstalledFamilies) {
  auto faces = Faces();
  struct Case {
    const char* face;
    const char* family;
    int charset;
  } cases[] = {{"Times New Roman", "Liberation Serif", kAnsiCharset},
               {"Arial", "Liberation Sans", kAnsiCharset},
               {"Courier New", "Liberation Mono", kAnsiCharset},
               {"Helvetica", "Nimbus Sans", kAnsiCharset},
               {"Symbol", "Standard Symbols PS", kSymbolCharset},
               {"\xB1\xBC\xB8\xB2", "NanumGothic", kHangulCharset}};  // 굴림 in CP949
  for (const Case& c : cases) {
    ASSERT_TRUE(faces.count(c.face)) << c.face;
    EXPECT_EQ(faces[c.face].family, c.family) << c.face;
    EXPECT_EQ(faces[c.face].charset, c.charset) << c.face;
  }
  EXPECT_EQ(faces["Courier New"].pitchAndFamily, kPitchFixed);
  EXPECT_EQ(faces["Times New Roman"].pitchAndFamily, kPitchSerif);
  EXPECT_EQ(faces["Liberation Sans"].pitchAndFamily, kPitchSans);
  EXPECT_FALSE(faces.count("Cymbol"));
  for (const auto& [name, face] : faces) EXPECT_EQ(name.find('['), std::string::npos) << name;
}

TEST(FontFaces, SymbolBytesReachTheSymbolFontAsLatin1CodePoints) {
  FontRequest r;
  r.face = "Symbol";
  r.pixelSize = 20;
  r.symbol = true;
  RealFont symbol(r);
  EXPECT_EQ(symbol.family(), "Standard Symbols PS");
  EXPECT_TRUE(symbol.hasGlyphs("\x61\xA5\xF2"));  // alpha, infinity, integral
  std::vector<GlyphBox> boxes;
  ASSERT_TRUE(symbol.glyphBoxes("\xF2", &boxes));
  EXPECT_GT(boxes[0].blackHeight, 15);  // the integral is tall
}

TEST(FontFaces, MetricsWidthsAndDoubleByteCharacters) {
  FontRequest r;
  r.face = "\xB1\xBC\xB8\xB2";  // 굴림
  r.pixelSize = 16;
  RealFont font(r);
  RealMetrics m = font.metrics();
  EXPECT_EQ(m.height, m.ascent + m.descent);
  EXPECT_GE(m.height, 16);
  const char* word = "\xC7\xD1\xB1\xDB";  // 한글
  EXPECT_TRUE(font.hasGlyphs(word));
  std::vector<GlyphBox> boxes;
  ASSERT_TRUE(font.glyphBoxes(word, &boxes));
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_EQ(font.textWidth(word), boxes[0].cellIncX + boxes[1].cellIncX);
  EXPECT_EQ(font.textWidth("ab"), font.textWidth("a") + font.textWidth("b"));
}

TEST(FontFaces, NamingTablesAreThere) {
  FontRequest r;
  r.face = "Liberation Sans";
  RealFont font(r);
  std::string table = font.fontTable("name");
  EXPECT_GT(table.size(), 6u);
  EXPECT_TRUE(font.fontTable("zzzz").empty());
}

}  // namespace
}  // namespace calvora::platform
