#include "ports/ports/wide_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace calvora {
namespace {

TEST(WideText, WideAndAnsiConversionsReportCuts) {
  char ansi[8];
  EXPECT_FALSE(WideToAnsi(ansi, u"abc", sizeof ansi));
  EXPECT_STREQ(ansi, "abc");
  EXPECT_TRUE(WideToAnsi(ansi, u"abcdefghij", sizeof ansi));
  EXPECT_STREQ(ansi, "abcdefg");
  char two[4];
  EXPECT_TRUE(WideToAnsi(two, u"가나", sizeof two)) << "a double-byte character is never split";
  EXPECT_EQ(std::strlen(two), 2u);
  char16_t wide[4];
  EXPECT_FALSE(AnsiToWide(wide, "ab", 4));
  EXPECT_EQ(std::u16string(wide), u"ab");
  EXPECT_TRUE(AnsiToWide(wide, "abcdef", 4));
  EXPECT_EQ(std::u16string(wide), u"abc");
}

}  // namespace
}  // namespace calvora
