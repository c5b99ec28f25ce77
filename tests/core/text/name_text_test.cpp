#include <gtest/gtest.h>

#include <string>

#include "core/text/name_text.h"

namespace calvora {
namespace {

TEST(NameText, EscapesBothWays) {
  EXPECT_EQ(CharOfTextEscape('p'), '\xB9');
  EXPECT_EQ(CharOfTextEscape('N'), '\xB0');
  EXPECT_EQ(CharOfTextEscape('\''), '\'');
  EXPECT_EQ(CharOfTextEscape('1'), 0);
  EXPECT_EQ(TextEscapeOfChar('\xB9'), 'p');
  EXPECT_EQ(TextEscapeOfChar('x'), 0);
  EXPECT_EQ(NameToTypedText("\xB9r"), "'pr");
  EXPECT_EQ(NameToTypedText("a'b"), "a''b");
}

// What the writer types for a name reads back as the name, for every 8-bit letter.
TEST(NameText, EveryEightBitLetterReadsBackFromItsTypedText) {
  for (int c = 0x80; c <= 0xFF; ++c) {
    if (!IsLetterKey(c)) continue;
    const std::string name = std::string("a") + static_cast<char>(c);
    std::string typed = NameToTypedText(name.c_str());
    EXPECT_EQ(typed.size(), 3u) << std::hex << c;
    ASSERT_TRUE(IsValidNameText(typed)) << std::hex << c;
    EXPECT_EQ(typed, name) << std::hex << c;
  }
}

TEST(NameText, ValidNamesAreLettersAfterConversion) {
  struct Case {
    const char* typed;
    bool valid;
    const char* converted;  // when valid
  };
  const Case cases[] = {
      {"x", true, "x"},        {"'pr", true, "\xB9r"}, {"a''", true, "a'"},
      {"", false, ""},         {"x1", false, ""},      {"a b", false, ""},
      {"'1", false, ""},       {"'", true, "'"},       {"\xB9", true, "\xB9"},
  };
  for (const Case& c : cases) {
    std::string text = c.typed;
    EXPECT_EQ(IsValidNameText(text), c.valid) << c.typed;
    if (c.valid) {
      EXPECT_EQ(text, c.converted) << c.typed;
    }
  }
  for (const char* name : {"\xB9", "x\xB0y", "abc"}) {  // typed forms read back
    std::string typed = NameToTypedText(name);
    ASSERT_TRUE(IsValidNameText(typed)) << name;
    EXPECT_EQ(typed, name);
  }
}

TEST(NameText, LetterClass) {
  EXPECT_TRUE(IsLetterKey('a'));
  EXPECT_TRUE(IsLetterKey('\''));
  EXPECT_TRUE(IsLetterKey(0xB0));
  EXPECT_FALSE(IsLetterKey('5'));
  EXPECT_FALSE(IsLetterKey('+'));
  EXPECT_FALSE(IsLetterKey(0xA2));
  EXPECT_TRUE(IsLetterKey(0x0141));  // codes above 0xFF: their high byte is the class
  EXPECT_FALSE(IsLetterKey(0x0241));
}

}  // namespace
}  // namespace calvora
