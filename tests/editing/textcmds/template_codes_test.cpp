#include <string>

#include <gtest/gtest.h>

#include "core/errors.h"
#include "display/objects/text_selection.h"
#include "editing/textcmds/text_command_fixture.h"

namespace calvora::textcmds_test {
namespace {

struct TemplateCase {
  std::uint16_t code;
  const char* tree;  // what takes the caret's place in the row
};

// The template of every template code and the node of the other insertion codes, at a
// caret in an empty row.
const TemplateCase kTemplates[] = {
    {0x4201, "[{5003:[?];[?];[?]}]"},
    {0x4202, "[{5012:[?];[?]}]"},
    {0x4203, "[{5002:[?];[?]}]"},
    {0x4204, "[{6023:[?];[?];[?]}]"},
    {0x4205, "[{5078:[];[?];[?];[?];[?];[?];[?];[?]}]"},
    {0x4206, "[{5078:[];[?];[];[];[];[];[?];[]}]"},
    {0x4207, "[{5078:[];[?];[];[];[?];[];[];[]}]"},
    {0x4208, "[{5078:[];[?];[];[];[];[?];[];[]}]"},
    {0x4209, "[{5078:[];[?];[];[];[];[];[];[]}]"},
    {0x4301, "[{0012:[?];[?]}]"},
    {0x4302, "[{0022:[?];[?]}]"},
    {0x4303, "[{0032:[?];[?]}]"},
    {0x4304, "[{0032:[?];[]}]"},
    {0x4305, "[{0084:[?];[?];[?];[?]}]"},
    {0x4401, "[{0042:[?];[?]}]"},
    {0x4402, "[{7001:[?]}]"},
    {0x4403, "[{7101:[?]}]"},
    {0x4502, "[{3002:[?];[?]}]"},
    {0x4503, "[{3003:[?];[?];[?]}]"},
    {0x4504, "[{3004:[?];[?];[?];[?]}]"},
    {0x4512, "[{3012:[?];[?]}]"},
    {0x4513, "[{3013:[?];[?];[?]}]"},
    {0x4600, "[{2003:[?];[?];[?]}]"},
    {0x4601, "[{2013:[?];[?];[?]}]"},
    {0x4602, "[{2023:[?];[?];[?]}]"},
    {0x4608, "[{2083:[?];[?];[?]}]"},
    {0x4610, "[{2103:[?];[?];[?]}]"},
    {0x4680, "[{2803:[?];[?];[?]}]"},
    {0x4721, "[?!]"},
    {0x472A, "[?|_|\\xD7|_|?]"},
    {0x472B, "[?|_|+|_|?]"},
    {0x472D, "[?|_|-|_|?]"},
    {0x480D, "[?|_|-|_|?]"},
    {0x472F, "[{0012:[?];[?]}]"},
    {0x473C, "[?|_|<|_|?]"},
    {0x473D, "[?|_|=|_|?]"},
    {0x473E, "[?|_|>|_|?]"},
    {0x4800, "[{2003:[?|_|d|?];[];[]}]"},
    {0x4801, "[{1201:[M2x2{[?];[?|_|<|_|0];[?];[?|_|\\xB3|_|0]}]}]"},
    {0x4802, "[?|_|\\xB3|_|?]"},
    {0x4803, "[?|_|\\xB9|_|?]"},
    {0x4804, "[?|_|\\xA3|_|?]"},
    {0x4805, "[?|_|\\xB4|_|?]"},
    {0x4806, "[?|_|\\xB7|_|?]"},
    {0x4807, "[-?]"},
    {0x480C, "[-?]"},
    {0x4808, "[{5012:[?];[+]}]"},
    {0x4809, "[{0012:[\\xB6];[\\xB6|?]}]"},
    {0x4814, "[{0012:[\\xB6];[\\xB6|?]}]"},
    {0x480A, "[{50E4:[?];[\\xE5];[n|_|=|_|1];[\\xA5]}]"},
    {0x480B, "[{50E4:[?];[\\xD5];[n|_|=|_|1];[\\xA5]}]"},
    // The limits are typeset from a limit expression of placeholders: the operand, "lim" as
    // the base, "? \xAE ?" below (the point raised to + or - for a one-sided limit).
    {0x480E, "[{50E4:[?];[lim];[?|_|\\xAE|_|?];[]}]"},
    {0x4811, "[{50E4:[?];[lim];[?|_|\\xAE|_|{5003:[?];[];[+]}];[]}]"},
    {0x4812, "[{50E4:[?];[lim];[?|_|\\xAE|_|{5003:[?];[];[-]}];[]}]"},
    {0x4810, "[?...?]"},
    {0x4815, "[{2003:[?];[?];[?]}]"},
    {0x4816, "[{2003:[?];[?];[?]}]"},
    {0x4011, "[{9201:[?]}]"},
    {0x4012, "[{9021:[?]}]"},
    {0x4013, "[{1331:[?]}]"},
    {0x4105, "[{4051:[?]}]"},
    {0x5001, "[?]"},
    {0x5223, "[M2x3{[?];[?];[?];[?];[?];[?]}]"},
    {0x5302, "[~t]"},
    {0x5311, "[~|]"},
    {0x5330, "[e]"},
    {0x5399, "[~-]"},
    {0x5541, "[A]"},
};

TEST_F(TextCommandTest, EveryInsertionCodeMakesItsNode) {
  for (const TemplateCase& c : kTemplates) {
    ed.selections.clear();
    eString& row = Hold({});
    AddSelection(ed, &row, 0, 0);
    Do(c.code);
    EXPECT_EQ(Dump(&Row()), c.tree) << std::hex << c.code;
    EXPECT_EQ(answers.beeps, 0) << std::hex << c.code;
  }
}

TEST_F(TextCommandTest, ATemplateTakesTheSelectionIntoItsFirstPlaceholder) {
  eString& row = Hold({"ab", " ", "cd"});
  AddSelection(ed, &row, 0, 1);
  Do(0x4301);
  EXPECT_EQ(Dump(&Row()), "[{0012:[ab];[?]}|_|cd]");
  ASSERT_EQ(ed.selections.size(), 1u);
  EXPECT_EQ(Dump(ed.selections[0].owner), "?");  // the next placeholder is selected
}

TEST_F(TextCommandTest, ALimitTakesTheSelectionIntoItsOperand) {
  for (std::uint16_t code : {0x480E, 0x4811, 0x4812}) {
    ed.selections.clear();
    eString& row = Hold({"ab", " ", "cd"});
    AddSelection(ed, &row, 0, 1);
    Do(code);
    const std::string tree = Dump(&Row());
    EXPECT_EQ(tree.rfind("[{50E4:[ab];[lim];", 0), 0u) << std::hex << code << " " << tree;
    ASSERT_EQ(ed.selections.size(), 1u) << std::hex << code;
    EXPECT_EQ(Dump(ed.selections[0].owner), "?") << std::hex << code << ": the next placeholder is selected";
  }
}

TEST_F(TextCommandTest, AMatrixCodeOfNoRowsIsRefused) {
  eString& row = Hold({"ab"});
  AddSelection(ed, &row, 1, 1);
  EXPECT_NE(RunGuarded([&] { Do(0x5203); }), 0);
  EXPECT_EQ(Dump(&Row()), "[ab]");
}

}  // namespace
}  // namespace calvora::textcmds_test
