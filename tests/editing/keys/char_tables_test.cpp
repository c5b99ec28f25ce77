// The symbol letters and the name escapes: every letter character from 0x80 up has an
// escape that reads back as itself, so that a name survives its linear text; the symbol
// table has one key per character.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/nodes/obj.h"
#include "editing/keys/char_tables.h"
#include "editing/keys/key_harness.h"
#include "editing/keys/key_selection.h"

namespace calvora::editing_test {
namespace {

std::vector<unsigned char> HighLetters() {
  std::vector<unsigned char> out;
  for (int c = 0x80; c <= 0xFF; ++c)
    if (KeyCharClass(c) == kKeyClassLetter) out.push_back(static_cast<unsigned char>(c));
  return out;
}

TEST(CharTables, EveryHighLetterHasAnEscapeThatReadsBack) {
  std::set<unsigned char> escapes;
  for (unsigned char c : HighLetters()) {
    unsigned char e = TextEscapeOfChar(c);
    ASSERT_NE(e, 0) << std::hex << int(c);
    EXPECT_EQ(CharOfTextEscape(e), c) << std::hex << int(c);
    EXPECT_TRUE(escapes.insert(e).second) << "escape shared by " << std::hex << int(c);
  }
}

TEST(CharTables, SymbolKeysReadBackAsTheirCharacters) {
  for (int c = 0x80; c <= 0xFF; ++c) {
    unsigned char key = TextSymbolOfChar(static_cast<unsigned char>(c));
    if (key) {
      EXPECT_EQ(SymbolLetterChar(key), c) << std::hex << c;
    }
  }
  // The two characters whose keys were lost: 0x85 and 0xD8.
  EXPECT_EQ(SymbolLetterChar('C'), 0x85);
  EXPECT_EQ(SymbolLetterChar('O'), 0xD8);
  EXPECT_EQ(SymbolLetterChar('a'), 0x8C);
  EXPECT_EQ(SymbolLetterChar('i'), 0);
}

TEST(CharTables, ClassesAndOperatorKeys) {
  EXPECT_EQ(KeyCharClass('x'), kKeyClassLetter);
  EXPECT_EQ(KeyCharClass('\''), kKeyClassLetter);
  EXPECT_EQ(KeyCharClass('7'), kKeyClassDigit);
  EXPECT_EQ(KeyCharClass('+'), kKeyClassOperator);
  EXPECT_EQ(KeyCharClass(')'), kKeyClassClosing);
  EXPECT_EQ(KeyCharClass(0x6602), 0x66);
  EXPECT_EQ(OperatorTypeOfKey('-'), '+');
  EXPECT_EQ(OperatorTypeOfKey(';'), 'm');
  EXPECT_EQ(OperatorTypeOfKey('^'), '^');
  EXPECT_TRUE(OperatorKeyFlag(';'));
  EXPECT_FALSE(OperatorKeyFlag(','));
}

// The linear text of a name: a character from 0x80 up as an apostrophe and its escape.
std::string LinearText(const std::string& name) {
  std::string out;
  for (unsigned char c : name) {
    if (c >= 0x80) {
      out += '\'';
      out += static_cast<char>(TextEscapeOfChar(c));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

class NameRoundTripTest : public KeyHarnessTest {};

TEST_F(NameRoundTripTest, EverySymbolNameSurvivesItsLinearText) {
  std::vector<std::string> names;
  for (unsigned char c : HighLetters()) {
    names.push_back(std::string(1, static_cast<char>(c)));
    names.push_back("x" + std::string(1, static_cast<char>(c)) + "y");
  }
  std::string all;
  for (unsigned char c : HighLetters())
    if (all.size() < 31) all += static_cast<char>(c);
  names.push_back(all);
  for (const std::string& name : names) {
    ClearSelList(list_);
    for (unsigned char key : LinearText(name)) KeySelection(key);
    ObjHandle expr = GetChild(EditingTest::Items().back(), 0);
    ASSERT_EQ(TypeOf(expr), kObjName) << LinearText(name);
    EXPECT_EQ(std::string(LeafText(expr)), name) << LinearText(name);
  }
}

}  // namespace
}  // namespace calvora::editing_test
