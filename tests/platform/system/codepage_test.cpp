#include "platform/system/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace calvora::platform {
namespace {

struct AnsiCase {
  const char* name;
  std::string ansi;
  std::string utf8;
};

TEST(Codepage, AnsiToUtf8KeepsPairsAndShowsOtherBytesAsWindows1252) {
  const AnsiCase cases[] = {
      {"ascii", "x = 1.5", "x = 1.5"},
      {"hangul pair", "\xB0\xA1", "\xEA\xB0\x80"},                       // 가
      {"message text", "\xBB\xE7\xBF\xEB\xC0\xDA", "\xEC\x82\xAC\xEC\x9A\xA9\xEC\x9E\x90"},  // 사용자
      {"lead byte at the end", "a\xB0", "a\xC2\xB0"},                    // °
      {"lead byte before a blank", "\xB0 x", "\xC2\xB0 x"},
      {"euro sign", "\x80", "\xE2\x82\xAC"},
      {"last byte", "\xFF", "\xC3\xBF"},                                 // ÿ
      {"undefined in Windows-1252", "\x81", "\xC2\x81"},
      {"pair with no character", "\xC9\xA1", "\xC3\x89\xC2\xA1"},       // É¡
  };
  for (const auto& c : cases) EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8) << c.name;
}

TEST(Codepage, Utf8ToAnsiReportsWhetherNothingWasLost) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string ansi;
    bool exact;
  };
  const Case cases[] = {
      {"ascii", "abc", "abc", true},
      {"hangul", "\xEA\xB0\x80", "\xB0\xA1", true},
      {"euro has a pair of its own", "\xE2\x82\xAC", "\xA2\xE6", true},
      {"e acute through Windows-1252", "\xC3\xA9", "\xE9", true},
      {"emoji has no form", "a\xF0\x9F\x98\x80" "b", "a?b", false},
      {"invalid utf-8 byte", "a\xFF" "b", "a?b", false},
      {"truncated sequence", "a\xEA\xB0", "a??", false},
  };
  for (const auto& c : cases) {
    bool exact = !c.exact;
    EXPECT_EQ(Utf8ToAnsi(c.utf8, &exact), c.ansi) << c.name;
    EXPECT_EQ(exact, c.exact) << c.name;
  }
}

TEST(Codepage, EveryValidPairSurvivesTheRoundTrip) {
  int pairs = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x41; trail <= 0xFE; ++trail) {
      std::string ansi{static_cast<char>(lead), static_cast<char>(trail)};
      std::string utf8 = AnsiToUtf8(ansi);
      // Only pairs that are one character (not two bytes shown one by one).
      if (utf8.size() != 3 || static_cast<unsigned char>(utf8[0]) < 0xE0) continue;
      bool exact = false;
      ASSERT_EQ(Utf8ToAnsi(utf8, &exact), ansi) << std::hex << lead << " " << trail;
      ASSERT_TRUE(exact);
      ++pairs;
    }
  }
  EXPECT_GT(pairs, 16000);  // the Hangul syllables alone are 11,172
}

}  // namespace
}  // namespace calvora::platform
