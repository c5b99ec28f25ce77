// The rows of the graph-variables dialogs: what each row's list offers, the label texts, and
// keeping the number of "dependent" marks at the count the kind needs.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/text/resstrings.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/graphs_services.h"
#include "graphs/scales/auto_scale_var_rows.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::GraphTest;

class GraphVarsRowsTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    state_ = GraphVarsDialogState{};
  }
  void TearDown() override {
    state_ = GraphVarsDialogState{};
    GraphTest::TearDown();
  }

  GraphVarsDialogState& state_ = CurrentGraphVarsDialog();
};

TEST_F(GraphVarsRowsTest, RowsOfferTheirAxisOrParameterVariable) {
  ObjHandle x = Tree("@x"), y = Tree("@y"), t = Tree("@t"), two = Tree("2");
  state_.kind = 177;
  state_.axisRows = 2;
  state_.axes = {x, two};  // a number in the axis list counts as no variable
  state_.parameters = {t};
  state_.pool = {x, y, t};
  struct Case {
    int row;
    ObjHandle selected;
  } cases[] = {{0, x}, {1, ObjHandle{}}, {2, t}, {3, ObjHandle{}}};
  for (const Case& c : cases) {
    const GraphVarsRowList list = GraphVarsRowChoice(state_, c.row);
    EXPECT_EQ(list.names, &state_.pool) << c.row;
    EXPECT_EQ(list.selected, c.selected) << c.row;
  }
  // The complex kind: rows 0 and 1 offer the real- and imaginary-part candidates, with
  // nothing selected; the other rows the common pool as before.
  state_.kind = kGraphKindComplex;
  state_.axes = {x, y, t};
  state_.realPool = {x};
  state_.imagPool = {y};
  EXPECT_EQ(GraphVarsRowChoice(state_, 0).names, &state_.realPool);
  EXPECT_EQ(GraphVarsRowChoice(state_, 1).names, &state_.imagPool);
  EXPECT_EQ(GraphVarsRowChoice(state_, 0).selected, ObjHandle{});
  EXPECT_EQ(GraphVarsRowChoice(state_, 2).names, &state_.pool);
  EXPECT_EQ(GraphVarsRowChoice(state_, 2).selected, t);
}

TEST_F(GraphVarsRowsTest, LabelsSplitTheirTextAtTheLetter) {
  state_.axisRows = 2;
  state_.letters = "xyAt";
  const std::string axis = GetResString(kMsgAxisRowLabel);
  const std::string parameter = GetResString(kMsgParameterRowLabel);
  struct Case {
    int row;
    std::string text;
    bool hasMark;
  } cases[] = {{0, axis, true}, {1, axis, true}, {2, GetResString(kMsgContourRowLabel), false},
               {3, parameter, true}};
  for (const Case& c : cases) {
    const GraphVarsRowLabel label = GraphVarsRowLabelOf(state_, c.row);
    EXPECT_EQ(label.letter, static_cast<unsigned char>(state_.letters[c.row])) << c.row;
    EXPECT_EQ(label.before + (c.hasMark ? "%c" : "") + label.after, c.text) << c.row;
    if (c.hasMark) {
      EXPECT_TRUE(label.before.empty()) << c.row;  // "%c ..." starts with the letter
    }
  }
  // The Symbol-font angle letters of polar graphs pass through as bytes.
  state_.letters = "r\xCF";
  EXPECT_EQ(GraphVarsRowLabelOf(state_, 1).letter, 0xCF);
}

TEST_F(GraphVarsRowsTest, MarksMoveOnToKeepTheRequiredCount) {
  struct Case {
    int required, rows;
    std::set<int> checked;  // rows, after the user's change
    int changed;
    std::set<int> expected;
  } cases[] = {
      {1, 3, {0, 2}, 2, {2}},           // checking a second row unchecks the next checked one
      {1, 3, {0, 1}, 1, {1}},
      {1, 3, {}, 0, {1}},               // unchecking the only one marks the next row
      {2, 4, {0}, 1, {0, 2}},
      {3, 3, {0, 2}, 1, {0, 1, 2}},     // every row needed: the mark comes back
      {5, 3, {1}, 1, {0, 1, 2}},        // more than the rows: all of them, and it ends
      {0, 3, {0, 1}, 0, {}},
  };
  for (const Case& c : cases) {
    state_.requiredDependents = c.required;
    std::vector<bool> marks(static_cast<std::size_t>(c.rows));
    for (int r : c.checked) marks[static_cast<std::size_t>(r)] = true;
    BalanceGraphVarsChecks(c.changed, marks);
    std::set<int> got;
    for (int r = 0; r < c.rows; ++r)
      if (marks[static_cast<std::size_t>(r)]) got.insert(r);
    EXPECT_EQ(got, c.expected) << "required " << c.required << ", changed " << c.changed;
  }
}

}  // namespace
}  // namespace calvora
