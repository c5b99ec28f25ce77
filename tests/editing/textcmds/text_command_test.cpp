#include <string>

#include <gtest/gtest.h>

#include "core/command_actions.h"
#include "core/command_table.h"
#include "core/errors.h"
#include "display/objects/leaf.h"
#include "display/objects/style_table.h"
#include "display/objects/text_selection.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "editing/text/text_edits.h"
#include "editing/text/text_typing.h"
#include "editing/textcmds/text_cmd_state.h"
#include "editing/textcmds/text_command_fixture.h"
#include "message_numbers.h"

namespace calvora::textcmds_test {
namespace {

TEST_F(TextCommandTest, TypingThenUndoRestoresTheTextAndCaretOnce) {
  eString& row = Hold({"xy"});
  AddSelection(ed, row.child(0), 2, 2);
  for (char c : std::string("abc")) ASSERT_TRUE(Do(static_cast<std::uint16_t>(c)));
  ASSERT_EQ(Dump(&Row()), "[xyabc]");
  EXPECT_TRUE(Do(0x6111));
  EXPECT_EQ(Dump(&Row()), "[xy]");
  EXPECT_EQ(Sel(), "xy:2-2");
  EXPECT_EQ(ed.selections[0].owner, Row().child(0));  // the caret lies in the tree put back
  EXPECT_EQ(item.rootsSet, 1);  // the copy became the item's root
  EXPECT_TRUE(Do(0x6111));      // a second undo finds no snapshot
  EXPECT_EQ(Dump(&Row()), "[xy]");
  EXPECT_EQ(item.rootsSet, 1);
}

TEST_F(TextCommandTest, UndoNeverRestoresAnotherItemsSnapshot) {
  eString& row = Hold({"xy"});
  AddSelection(ed, row.child(0), 2, 2);
  ASSERT_TRUE(Do('a'));
  Item other;
  other.root_ = NewHeader(NewSimpString(0), 0);
  ed.selections.clear();
  AddSelection(ed, other.root()->child(0), 0, 0);
  EXPECT_TRUE(DoTextCommand(ed, other, 0x6111, 1));
  EXPECT_EQ(other.rootsSet, 0);
  EXPECT_EQ(Dump(other.root()->child(0)), "[]");
}

TEST_F(TextCommandTest, FortyNudgesStopAt32) {
  eString& row = Hold({"ab", " ", "cd"});
  row.size = 24;  // a 24-point row at scale 16: one pixel is 3 units
  AddSelection(ed, &row, 0, 1);
  Do(0x6502);
  EXPECT_EQ(Row().child(0)->nudgeX, 3);
  EXPECT_EQ(Row().child(2)->nudgeX, 0);
  for (int i = 1; i < 40; ++i) Do(0x6502);
  EXPECT_EQ(Row().child(0)->nudgeX, 32);
  for (int i = 0; i < 40; ++i) Do(0x6503);
  EXPECT_EQ(Row().child(0)->nudgeY, -32);
  Do(0x6511);
  EXPECT_EQ(Row().child(0)->nudgeX, 0);
  EXPECT_EQ(Row().child(0)->nudgeY, 0);
}

TEST_F(TextCommandTest, NudgeStepNeverDividesByZero) {
  struct Case {
    int scale, size, step;
  } cases[] = {{16, 12, 5}, {16, 64, 1}, {16, 200, 1}, {32, 12, 11}, {16, 0, 5}, {16, -3, 5}, {1, 0, 4}};
  for (const Case& c : cases) EXPECT_EQ(NudgeStep(c.scale, c.size), c.step) << c.scale << " " << c.size;
  eString& row = Hold({"ab", " ", "cd"});
  row.size = 0;  // never measured: taken as 12 points
  AddSelection(ed, &row, 0, 1);
  Do(0x6501);
  EXPECT_EQ(Row().child(0)->nudgeX, -5);
}

// A 2 x 3 matrix of empty cells with the caret in cell (1, 2).
void MatrixWithCaret(TextCommandTest& t) {
  auto m = NewSimpMatrix(2, 3);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) m->setCell(r, c, NewSimpString(0));
  eString& row = t.HoldNode(std::move(m));
  auto* matrix = static_cast<eMatrix*>(row.child(0));
  AddSelection(t.ed, matrix->cell(1, 2), 0, 0);
}

struct NumberCase {
  CellNumbers answer;
  const char* number;
};

class CellNumberTest : public TextCommandTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(CellNumberTest, TheCellTakesItsNumber) {
  MatrixWithCaret(*this);
  const CellNumbers answer = GetParam().answer;
  answers.numbering = &answer;
  Do(0x5401);
  auto* matrix = static_cast<eMatrix*>(Row().child(0));
  EXPECT_EQ(Dump(matrix->cell(1, 2)), std::string("[") + GetParam().number + "]");
}

// start, row factor, column factor, depth: row - column + 1 at (1, 2) is 0.
INSTANTIATE_TEST_SUITE_P(Formulas, CellNumberTest,
                         ::testing::Values(NumberCase{{1, 1, -1, 0}, "0"}, NumberCase{{1, 1, 0, 0}, "2"},
                                           NumberCase{{1, 0, 1, 0}, "3"}, NumberCase{{5, 1, 1, 0}, "8"},
                                           NumberCase{{1, -1, 1, 0}, "2"}));

TEST_F(TextCommandTest, CellNumberingCancelledChangesNothing) {
  MatrixWithCaret(*this);
  const std::string before = Dump(&Row());
  EXPECT_TRUE(Do(0x5401));  // no answer: the dialog was cancelled
  EXPECT_EQ(Dump(&Row()), before);
}

TEST_F(TextCommandTest, CellNumberOutsideAMatrixRaises671) {
  eString& row = Hold({"ab"});
  AddSelection(ed, &row, 1, 1);
  const CellNumbers answer{1, 1, 0, 0};
  answers.numbering = &answer;
  EXPECT_EQ(RunGuarded([&] { Do(0x5401); }), kMsgNotInMatrix);
  EXPECT_EQ(Dump(&Row()), "[ab]");
  EXPECT_FALSE(ed.snapshotTaken);
  EXPECT_EQ(ed.openEdits, 0);
}

TEST_F(TextCommandTest, AnEditCodeOutsideTheTableBeeps) {
  eString& row = Hold({"ab"});
  AddSelection(ed, &row, 1, 1);
  EXPECT_TRUE(Do(0x6320));
  EXPECT_EQ(answers.beeps, 1);
  EXPECT_EQ(Dump(&Row()), "[ab]");
}

TEST_F(TextCommandTest, StyleCodesRestyleTheSelection) {
  eString& row = Hold({"ab", " ", "cd"});
  AddSelection(ed, &row, 0, 1);
  Do(0x6001);  // entry 1 of the style table
  const dobj::StyleRecord one = dobj::StyleEntry(1);
  auto* ab = static_cast<eChar*>(Row().child(0));
  dobj::StyleRecord own = ab->ownStyle();
  EXPECT_TRUE(dobj::StyleMatches(own, one));
  auto* cd = static_cast<eChar*>(Row().child(2));
  EXPECT_TRUE(dobj::EqualStyle(cd->ownStyle(), dobj::UnsetStyle()));  // outside the selection
  Do(0x6000);  // plain text again
  EXPECT_TRUE(dobj::EqualStyle(static_cast<eChar*>(Row().child(0))->ownStyle(), dobj::UnchangedStyle()) ||
              dobj::EqualStyle(static_cast<eChar*>(Row().child(0))->ownStyle(), dobj::UnsetStyle()));
}

TEST_F(TextCommandTest, ColourCodesPaintTheSelection) {
  eString& row = Hold({"ab", " ", "cd"});
  AddSelection(ed, &row, 2, 3);
  Do(0x6705);
  EXPECT_EQ(Row().child(2)->colour, 5);
  EXPECT_EQ(Row().child(0)->colour, 0);
}

TEST_F(TextCommandTest, TheFontSizeStyleDialogRestylesOnlyWhenConfirmed) {
  eString& row = Hold({"ab"});
  AddSelection(ed, &row, 0, 1);
  Do(0x6400);  // cancelled
  EXPECT_TRUE(dobj::EqualStyle(static_cast<eChar*>(Row().child(0))->ownStyle(), dobj::UnsetStyle()));
  dobj::StyleRecord bold = dobj::UnchangedStyle();
  bold.bold = dobj::kStyleOn;
  answers.styleAnswer = &bold;
  Do(0x6400);
  EXPECT_EQ(static_cast<eChar*>(Row().child(0))->ownStyle().bold, dobj::kStyleOn);
}

TEST_F(TextCommandTest, MovesAndDeletions) {
  eString& row = Hold({"abc"});
  AddSelection(ed, row.child(0), 3, 3);
  Do(0x6310);
  EXPECT_EQ(Sel(), "abc:2-2");
  Do(0x6602);
  EXPECT_EQ(Dump(&Row()), "[ac]");
  Do(0x6311);
  Do(0x6602);
  EXPECT_EQ(Dump(&Row()), "[a]");
}

TEST_F(TextCommandTest, ACutDeletesOnlyWhatWasCopied) {
  eString& row = Hold({"ab", " ", "cd"});
  AddSelection(ed, &row, 1, 3);
  Do(0x6113);  // the item could not copy: nothing is lost
  EXPECT_EQ(Dump(&Row()), "[ab|_|cd]");
  item.itemTakes = true;
  Do(0x6113);
  EXPECT_EQ(Dump(&Row()), "[ab]");
  EXPECT_EQ(item.itemCommands, (std::vector<std::uint16_t>{0x6113, 0x6113}));
}

TEST_F(TextCommandTest, BitFifteenActsOnTheNumberOrLetterBeforeTheCaret) {
  struct Case {
    const char* word;
    int caret;
    const char* tree;
  } cases[] = {
      {"x12.5", 5, "[x|{0012:[12.5];[?]}]"},
      {"12.5", 4, "[{0012:[12.5];[?]}]"},
      {"abc", 3, "[ab|{0012:[c];[?]}]"},
  };
  for (const Case& c : cases) {
    ed.selections.clear();
    eString& row = Hold({c.word});
    AddSelection(ed, row.child(0), c.caret, c.caret);
    Do(0x8000 | 0x4301);
    EXPECT_EQ(Dump(&Row()), c.tree) << c.word;
  }
}

TEST_F(TextCommandTest, TabGoesInOnceAtTheFirstRecord) {
  eString& row = Hold({"ab", " ", "cd"});
  AddSelection(ed, row.child(0), 2, 2);
  AddSelection(ed, row.child(2), 1, 1);
  ASSERT_EQ(ed.selections.size(), 2u);
  Do(0x6304);
  EXPECT_EQ(Dump(&Row()), "[ab|T|_|cd]");
}

TEST_F(TextCommandTest, AnEmptySelectionTypesAtTheEnd) {
  Hold({"ab"});
  Do(0x4301);
  EXPECT_EQ(Dump(&Row()), "[ab|{0012:[?];[?]}]");
  EXPECT_EQ(Sel(), "?:0-1");
}

TEST_F(TextCommandTest, NewLineBreaksTheTextIntoAGrid) {
  eString& row = Hold({"abcd"});
  AddSelection(ed, row.child(0), 2, 2);
  Do(0x6603);
  EXPECT_EQ(Dump(item.root()), "{0000:[M2x1{[ab];[cd]}]}");
}

TEST_F(TextCommandTest, FileCommandsGoToTheInterpreter) {
  Hold({"ab"});
  // Each file command's named action records that it ran.
  std::vector<std::int32_t> codes;
  for (std::int32_t code : {0x7560, 0x7561, 0x7563, 0x7564})
    RegisterCommandAction(NamedActionOfCode(code), [&codes, code](const CommandArgs&) { codes.push_back(code); });
  for (std::uint16_t c : {0x6101, 0x6102, 0x6103, 0x6104}) Do(c);
  ClearCommandActions();
  EXPECT_EQ(codes, (std::vector<std::int32_t>{0x7560, 0x7561, 0x7563, 0x7564}));
}

}  // namespace
}  // namespace calvora::textcmds_test

namespace calvora::textcmds_test {
namespace {

TEST_F(TextCommandTest, AControlDragNudgesByWholeGridSteps) {
  eString& row = Hold({"ab", " ", "cd"});
  row.size = 16;
  AddSelection(ed, &row, 0, 1);
  answers.drag = {{10, 10}, {30, 10}, {44, 27}};  // from (10, 10): 2 steps right, 1 down
  GridDragText(ed, item, Point{10, 10}, true, false);
  EXPECT_EQ(Row().child(0)->nudgeX, 2 * 16 * 4 / 16);
  EXPECT_EQ(Row().child(0)->nudgeY, 1 * 16 * 4 / 16);
  EXPECT_EQ(Row().child(2)->nudgeX, 0);
  // Alt and Shift put the nudges back.
  answers.drag = {{12, 12}};
  GridDragText(ed, item, Point{10, 10}, false, true);
  EXPECT_EQ(Row().child(0)->nudgeX, 0);
  EXPECT_EQ(Row().child(0)->nudgeY, 0);
}

TEST_F(TextCommandTest, AGridDragOnAnUnmeasuredRowNeverDividesByZero) {
  eString& row = Hold({"ab", " ", "cd"});
  row.size = 0;
  AddSelection(ed, &row, 0, 1);
  answers.drag = {{42, 10}};
  GridDragText(ed, item, Point{10, 10}, true, false);
  EXPECT_EQ(Row().child(0)->nudgeX, 2 * 16 * 4 / 12);  // taken as 12 points
}

TEST_F(TextCommandTest, TheTypingStyleLabelShowsFaceSizeAndMarks) {
  struct Case {
    const char* face;
    int size;
    std::uint8_t bold;
    const char* label;
  } cases[] = {
      {"Times", 12, dobj::kStyleOn, "Times 12 b"},
      {"*", -998, dobj::kStyleOff, " +2 "},
      {"?", dobj::kSizeMixed, dobj::kStyleOff, "  "},
      {"Liberation Serif Bold", 9, dobj::kStyleOff, "Libera.. Bold 9 "},
  };
  for (const Case& c : cases) {
    dobj::StyleRecord s = dobj::UnsetStyle();
    s.setFamily(c.face);
    s.size = c.size;
    s.bold = c.bold;
    EXPECT_EQ(TypingStyleLabel(s), c.label) << c.face;
  }
}

TEST_F(TextCommandTest, TheTypingStyleFollowsTheSelection) {
  eString& row = Hold({"ab"});
  AddSelection(ed, &row, 0, 1);
  Do(0x6004);  // bold
  EXPECT_EQ(TypingStyle().typingStyle.bold, dobj::kStyleOn);
  EXPECT_TRUE(dobj::EqualStyle(TypingStyle().lastTypingStyle, TypingStyle().typingStyle));
}

}  // namespace
}  // namespace calvora::textcmds_test

namespace calvora::textcmds_test {
namespace {

// A paste that types what it pastes runs commands inside the command.
class TypingPaste : public Item {
 public:
  explicit TypingPaste(TextEditState& e) : ed(e) {}
  bool itemCommand(std::uint16_t code) override {
    if (code != 0x6115) return false;
    DoTextCommand(ed, *this, 'z', 1);
    DoTextCommand(ed, *this, 0x6111, 1);  // and takes it back again
    DoTextCommand(ed, *this, 'y', 1);
    return true;
  }
  TextEditState& ed;
};

TEST_F(TextCommandTest, CommandsRunInsideACommandKeepTheTreeTheItemOwns) {
  TypingPaste paste(ed);
  paste.root_ = NewHeader(NewSimpString(0), 0);
  AddSelection(ed, paste.root()->child(0), 0, 0);
  EXPECT_TRUE(DoTextCommand(ed, paste, 0x6115, 1));
  EXPECT_EQ(Dump(paste.root()->child(0)), "[y]");
  EXPECT_EQ(paste.rootsSet, 1);
  EXPECT_TRUE(DoTextCommand(ed, paste, 'x', 1));
  EXPECT_EQ(Dump(paste.root()->child(0)), "[yx]");
  ed.selections.clear();
  DiscardTextSnapshot();
}

}  // namespace
}  // namespace calvora::textcmds_test
