// Reading the pixmap text of the bitmap resources.
#include "ports/writers/xpm_image.h"

#include <gtest/gtest.h>

#include <string>

#include "ports/ports/color.h"

namespace calvora {
namespace {

TEST(XpmImage, ReadsColoursAndRowsOfOneAndTwoCharacterKeys) {
  const std::string one =
      "/* XPM */\nstatic char *b[] = {\n\"3 2 2 1\",\n\". c #FFFFFF\",\n\"b c #1F4FBF\",\n"
      "\"b.b\",\n\"..b\"\n};\n";
  auto image = ParseXpm(one);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 3);
  EXPECT_EQ(image->height(), 2);
  EXPECT_EQ(image->pixel(0, 0), (Rgba{0x1F, 0x4F, 0xBF, 255}));
  EXPECT_EQ(image->pixel(1, 0), kOpaqueWhite);
  EXPECT_EQ(image->pixel(2, 1), (Rgba{0x1F, 0x4F, 0xBF, 255}));
  // Two characters a pixel, and "None" read as the white ground.
  auto two = ParseXpm("\"2 1 2 2\",\"aa c None\",\"bb c #000000\",\"bbaa\"");
  ASSERT_TRUE(two);
  EXPECT_EQ(two->pixel(0, 0), kOpaqueBlack);
  EXPECT_EQ(two->pixel(1, 0), kOpaqueWhite);
}

TEST(XpmImage, MalformedTextsGiveNoPicture) {
  const char* cases[] = {
      "",                                              // nothing quoted
      "\"2 1 1\",\". c #FFFFFF\",\"..\"",              // a short header
      "\"0 1 1 1\",\". c #FFFFFF\",\"\"",              // no width
      "\"2 1 1 1\",\". c #FFFFFF\"",                   // a row missing
      "\"2 1 1 1\",\". c #FFFFFF\",\".\"",             // a short row
      "\"2 1 1 1\",\". c #FFFFFF\",\".x\"",            // an unknown key
      "\"2 1 1 1\",\". c #FFFG00\",\"..\"",            // a bad colour
      "\"2 1 1 1\",\". c red\",\"..\"",                // a colour by name
      "\"99999 1 1 1\",\". c #FFFFFF\",\"..\"",        // too wide
  };
  for (const char* text : cases) EXPECT_EQ(ParseXpm(text), nullptr) << text;
}

}  // namespace
}  // namespace calvora
