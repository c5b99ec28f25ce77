// The bookkeeping of key edits: conclusions keep their derived expression, long names stop
// at 31 characters, stale entries are skipped, and nested replayed text is limited.
#include <gtest/gtest.h>

#include <string>

#include "algebra/record/conclusion.h"
#include "core/nodes/equality.h"
#include "core/nodes/items.h"
#include "core/nodes/placement.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/errors.h"
#include "core/services.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/declare.h"
#include "core/nodes/obj_traits.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_harness.h"
#include "editing/keys/key_selection.h"
#include "editing/keys/key_state.h"
#include "editing/selection_matrix.h"
#include "editing/undo_buffer.h"
#include "support/tree_builder.h"

namespace calvora::editing_test {
namespace {

class KeyEditsTest : public KeyHarnessTest {};

TEST_F(KeyEditsTest, EditingAConclusionAddsAGivenAndLeavesTheConclusion) {
  ObjHandle conclusion = NewConclusion(test::BuildTree("+(x, 1)"));
  AppendProp(conclusion, root_);
  ObjHandle before = DupObj(GetChild(conclusion, 0));
  Select(At(conclusion, {0, 0}), RunRange(1, 1));
  Type("y");
  EXPECT_TRUE(IsEqual(GetChild(conclusion, 0), before));
  EXPECT_EQ(ItemsText(), "C:+(x, 1) | A:+(xy, 1)");
  DisposeObj(before);
  // Undo takes the given away again: no duplicate is left.
  DoUndo();
  EXPECT_EQ(ItemsText(), "C:+(x, 1)");
}

TEST_F(KeyEditsTest, A32ndCharacterRaises826AndKeepsTheName) {
  std::string name(31, 'a');
  ObjHandle item = AddGiven(name);
  Select(At(item, {0}), RunRange(31, 31));
  int error = RunGuarded([&] { Type("b"); });
  EXPECT_EQ(error, kMsgTooLong);
  ClearErrorFlag();
  EXPECT_EQ(ItemsText(), "A:" + name);
  EXPECT_EQ(SelectionText(), name + "@whole");
}

TEST_F(KeyEditsTest, AnEntryWhoseNodeWasFreedByAnEarlierEntryIsSkipped) {
  ObjHandle first = AddGiven("x");
  AddGiven("y");
  // The item and, after it, a part of its own expression: deleting the item frees the part.
  list_.slots[0] = SelRec{first, kSelWhole};
  list_.slots[1] = SelRec{At(first, {0}), RunRange(1, 1)};
  list_.slots[2] = SelRec{};
  Type("{BS}");
  EXPECT_EQ(ItemsText(), "A:y");
  EXPECT_EQ(LinkFault(), "");
}

TEST_F(KeyEditsTest, ReplayedTextHasANestingLimit) {
  ScopedKeyRecording replay(false, true);
  // Fractions inside fractions (the typed parentheses themselves do not count: the reader
  // bounds them by the open parentheses of its text).
  std::string keys;
  for (int i = 0; i < 300; ++i) keys += "a/(";
  int error = RunGuarded([&] { Type(keys); });
  EXPECT_EQ(error, kMsgNotebookDataError);
  ClearErrorFlag();
  EXPECT_EQ(LinkFault(), "");
}

// Templates typed into their own slots nest too: a replay stops them at the same limit, so
// that what it builds is written back within what a reader takes.
TEST_F(KeyEditsTest, ReplayedTemplatesHaveANestingLimit) {
  ScopedKeyRecording replay(false, true);
  std::string keys;
  for (int i = 0; i < 300; ++i) keys += "{x480A}";
  int error = RunGuarded([&] { Type(keys); });
  EXPECT_EQ(error, kMsgNotebookDataError);
  ClearErrorFlag();
  EXPECT_EQ(LinkFault(), "");
}

TEST_F(KeyEditsTest, ArrowsMoveTheCaretThroughTextsAndOperands) {
  ObjHandle item = AddGiven("+(ab, c)");
  Select(At(item, {0, 1}), RunRange(1, 1));
  Type("{L}");
  EXPECT_EQ(SelectionText(), "c@0:0");
  Type("{L}");
  EXPECT_EQ(SelectionText(), "ab@2:2");
  Type("{L}{L}{L}");
  EXPECT_EQ(SelectionText(), "+(ab, c)@before");
  Type("{R}");
  EXPECT_EQ(SelectionText(), "ab@0:0");
}

TEST_F(KeyEditsTest, ArrowsMoveAMatrixBlockAndWrapAround) {
  ObjHandle item = AddGiven("m(a, b; c, d)");
  SelRec block;
  ASSERT_TRUE(SetSelRecMatrix(block, At(item, {0}), 0, 1, 1, 2));
  Select(block.obj, block.range);
  Type("{R}");
  MatrixRange moved = SelMatrixRange(At(item, {0}), list_.slots[0].range);
  EXPECT_EQ(moved, (MatrixRange{0, 0, 1, 1}));
  Type("{U}");
  moved = SelMatrixRange(At(item, {0}), list_.slots[0].range);
  EXPECT_EQ(moved, (MatrixRange{0, 1, 1, 2}));
}

// Laid out by hand: the box and the laid-out mark.
void PlaceBox(ObjHandle node, Zone box) {
  ObjPtr(node)->box = box;
  SetFlags(node, kFlagSizeCached, 0);
}

TEST_F(KeyEditsTest, UpAndDownFollowTheBoxes) {
  ObjHandle item = AddGiven("/(a, +(b, c))");
  for (ObjHandle n : {root_, item, At(item, {0})}) PlaceBox(n, Zone{0, 0, 100, 100, 0, 0});
  PlaceBox(At(item, {0, 0}), Zone{40, 0, 50, 10, 8, 0});
  PlaceBox(At(item, {0, 1}), Zone{20, 50, 80, 60, 8, 0});
  PlaceBox(At(item, {0, 1, 0}), Zone{0, 0, 10, 10, 8, 0});
  PlaceBox(At(item, {0, 1, 1}), Zone{50, 0, 60, 10, 8, 0});
  Select(At(item, {0, 0}), RunRange(1, 1));
  Type("{D}");
  EXPECT_EQ(SelectionText(), "b@0:0");
  Type("{U}");  // a name above: the caret at the start of its text
  EXPECT_EQ(SelectionText(), "a@0:0");
  Type("{U}");  // nothing above: the caret stays
  EXPECT_EQ(SelectionText(), "a@0:0");
}

TEST_F(KeyEditsTest, ReturnWhileAVersion200FileIsReplayedOnlyKeepsTheSelection) {
  ObjHandle item = AddGiven("x");
  Select(At(item, {0}), RunRange(1, 1));
  {
    ScopedKeyRecording replay(false, true);
    calvora::Keys().replayVersion = 200;
    Type("{RET}");
    calvora::Keys().replayVersion = 0;
  }
  EXPECT_EQ(ItemsText(), "A:x");
  EXPECT_EQ(SelectionText(), "x@1:1");
}

TEST_F(KeyEditsTest, AConditionalsCellsMoveAsTheConditional) {
  ObjHandle item = AddGiven("{(m(a, b; c, d))");
  SelRec line;
  ASSERT_TRUE(SetSelRecMatrix(line, At(item, {0, 0}), 0, 1, 2, 1));
  Select(At(item, {0}), line.range);
  Type("{L}");
  EXPECT_EQ(list_.slots[0].obj, At(item, {0}));
  EXPECT_EQ(SelMatrixRange(At(item, {0, 0}), list_.slots[0].range), (MatrixRange{0, 0, 0, 2}));
  Type("{L}");
  EXPECT_EQ(SelectionText(), "{(m(a, b; c, d))@before");
}

TEST_F(KeyEditsTest, HyphenAsMinusSubtractsFromAWholeSelection) {
  MutableCurrentState().curSettings = &core_.settings;
  core_.settings.hyphenIsMinus = 1;
  ObjHandle item = AddGiven("x");
  Select(At(item, {0}), kSelWhole);
  Type("-");
  EXPECT_EQ(ItemsText(), "A:+(x, -(?))");
}

TEST_F(KeyEditsTest, IntegralTemplateFindsTheVariable) {
  SetBuiltinCode(Declare("d", 2), kBuiltinDifferentialD);
  ObjHandle item = AddGiven("+(^(x, 2), 1)");
  Select(At(item, {0}), kSelWhole);
  Type("{x4800}");
  ASSERT_EQ(SelectionText(), "x@whole");
  EXPECT_EQ(list_.slots[0].obj, At(item, {0, 0, 2}));
  EXPECT_EQ(TypeOf(At(item, {0, 0, 1})), kObjVarRef);
  EXPECT_EQ(test::TreeText(At(item, {0, 0, 0})), "+(^(x, 2), 1)");
}

TEST_F(KeyEditsTest, RoundingCodeCalculatesACopyInANewStatement) {
  SetBuiltinCode(Declare("round", kClassFunction), 38);
  ObjHandle item = AddGiven("2.7");
  Select(At(item, {0}), kSelWhole);
  Type("{x8001}");
  std::vector<std::string> items = ItemTexts();
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[1], "A:2.7");
  EXPECT_EQ(items[2].substr(0, 4), "A:;(");
  ASSERT_EQ(items.size(), 4u);  // the calculation's conclusion
  EXPECT_EQ(items[3], "C:3");
}

TEST_F(KeyEditsTest, ShiftKeepsTheTemplateVariableOpen) {
  ObjHandle item = AddGiven("+(^(x, 2), 1)");
  Select(At(item, {0}), kSelWhole);
  editing_.shift = true;
  Type("{x480E}");
  EXPECT_EQ(ItemsText(), "A:l(?, ?, +(^(x, 2), 1))");
  EXPECT_EQ(SelectionText(), "?@whole");
  EXPECT_EQ(SelectionText(), test::TreeText(At(EditingTest::Items()[0], {0, 0})) + "@whole");
}

}  // namespace
}  // namespace calvora::editing_test
