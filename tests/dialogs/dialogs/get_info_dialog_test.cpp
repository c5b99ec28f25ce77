#include "dialogs/dialogs/get_info_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/nodes/obj_lifetime.h"
#include "core/text/resstrings.h"
#include "dialogs/framework/dialog_state.h"
#include "dialogs/name_choice_dialogs_fixture.h"
#include "platform/system/codepage.h"
#include "platform/dialog_host/dialog_host.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct GetInfoDialogTest : testing::NameChoiceFixture {
  std::vector<ObjHandle> trees;
  void TearDown() override {
    for (ObjHandle t : trees) DisposeObj(t);
    NameChoiceFixture::TearDown();
  }
  ObjHandle Tree(const char* text) {
    trees.push_back(test::BuildTree(text));
    return trees.back();
  }
  static std::string Cp(const char* utf8) { return platform::Utf8ToAnsi(utf8); }
  // The four lines and the details button of 4123 for the state.
  struct Lines {
    std::string type, subexprs, statements, cls;
    bool details = false;
  };
  Lines Show(const GetInfoState& state) {
    Lines lines;
    Answer([&](DialogHandle d) {
      lines.type = platform::ItemText(d, kItemInfoType);
      lines.subexprs = platform::ItemText(d, kItemInfoSubexprs);
      lines.statements = platform::ItemText(d, kItemInfoStatements);
      lines.cls = platform::ItemText(d, kItemInfoClass);
      lines.details = platform::ItemEnabled(d, kItemInfoDetails);
      platform::SimulateButton(d, 1);
    });
    EXPECT_EQ(GetInfoDialog(&state), 1);
    return lines;
  }
};

TEST_F(GetInfoDialogTest, AnIntegerShowsItsTypeAndClassOnly) {
  GetInfoState state;
  state.object = Tree("i(3)");
  std::strcpy(state.typeName, GetResString(InfoTypeNameId('i')));
  state.hasClass = true;
  std::strcpy(state.classText, Cp("상수").c_str());
  Lines lines = Show(state);
  EXPECT_EQ(lines.type, Cp("이것은 정수 입니다."));
  EXPECT_EQ(lines.subexprs, "");
  EXPECT_EQ(lines.statements, "");
  EXPECT_EQ(lines.cls, Cp("클래스: 상수"));
  EXPECT_FALSE(lines.details);
}

TEST_F(GetInfoDialogTest, CountsDimensionsAndMissingNames) {
  struct Case {
    std::int32_t subexprs, statements, rows, cols;
    bool hasClass;
    std::string subexprLine, statementLine, classLine;
  };
  char matrix[64];
  std::snprintf(matrix, sizeof matrix, GetResString(kMsgMatrixDimensions), 2, 3);
  const Case cases[] = {
      {6, -1, 2, 3, true, Cp("6 개의 하위식을 갖고있습니다."), matrix, Cp("클래스: ")},
      {2, 4, 0, 0, false, Cp("2 개의 하위식을 갖고있습니다."), Cp("4 개의 명제를 갖고있습니다."), ""},
      {0, 0, 0, 0, false, "", Cp("0 개의 명제를 갖고있습니다."), ""},  // a case theory
  };
  for (const Case& c : cases) {
    GetInfoState state;
    state.subexprCount = c.subexprs;
    state.statementCount = c.statements;
    state.matrixRows = c.rows;
    state.matrixCols = c.cols;
    state.hasClass = c.hasClass;
    state.detailsEnabled = true;
    Lines lines = Show(state);
    EXPECT_EQ(lines.subexprs, c.subexprLine);
    EXPECT_EQ(lines.statements, c.statementLine);
    EXPECT_EQ(lines.cls, c.classLine);
    EXPECT_EQ(lines.type, Cp("이것은  입니다."));  // no type name
    EXPECT_TRUE(lines.details);
  }
}

TEST_F(GetInfoDialogTest, DetailsGivesTwoAndEscapeDoesNothing) {
  GetInfoState state;
  state.object = Tree("v(x)");
  state.detailsEnabled = true;
  bool openAfterEscape = false;
  Answer([&](DialogHandle d) {
    Paint(d);
    platform::SimulateEscape(d);
    openAfterEscape = CurrentDialog() == d;
    platform::SimulateButton(d, kItemInfoDetails);
  });
  EXPECT_EQ(GetInfoDialog(&state), 2);
  EXPECT_TRUE(openAfterEscape);
  ASSERT_FALSE(testing::DrawnViews::drawn.empty());
  EXPECT_EQ(testing::DrawnViews::drawn.back().second, test::TreeText(state.object));
  EXPECT_EQ(DialogExpr(), kNoObj);  // restored after the dialog
}

TEST_F(GetInfoDialogTest, TypeNameTable) {
  const std::pair<char, int> cases[] = {{'i', 355}, {'\'', 315}, {'\\', 346}, {'Q', 337}, {'|', 365},
                                        {'e', 0},   {' ', 0},    {'~', 0}};
  for (auto [type, id] : cases) EXPECT_EQ(InfoTypeNameId(type), id) << type;
}

TEST_F(GetInfoDialogTest, VariableDetailsClicksOnlyPresentEntries) {
  VariableDetails details;
  details.entries[0] = Tree("V(v(x))");
  details.entries[1] = Tree("=(v(x), i(2))");
  struct Case {
    int view;
    int result;  // 0: the click did nothing
  };
  const Case cases[] = {{7015, 2}, {7017, 3}, {7019, 0}, {7024, 0}};
  for (const Case& c : cases) {
    bool open = false;
    int drawnViews = 0;
    Answer([&](DialogHandle d) {
      testing::DrawnViews::drawn.clear();
      Paint(d);
      drawnViews = static_cast<int>(testing::DrawnViews::drawn.size());
      platform::SimulateViewClick(d, c.view, false);
      open = CurrentDialog() == d;
      if (open) platform::SimulateButton(d, 1);
    });
    EXPECT_EQ(VariableDetailsDialog(&details), c.result ? c.result : 1) << c.view;
    EXPECT_EQ(open, c.result == 0) << c.view;
    EXPECT_EQ(drawnViews, 2);  // the absent entries show only their frames
  }
}

TEST_F(GetInfoDialogTest, VariableDetailsLabelRectanglesForwardToTheViews) {
  VariableDetails details;
  for (ObjHandle& e : details.entries) e = Tree("v(x)");
  const std::pair<int, int> clicks[] = {{200, 30}, {200, 70}, {200, 120}, {400, 120}, {200, 170}, {300, 210}};
  for (std::size_t i = 0; i < std::size(clicks); ++i) {
    Answer([&](DialogHandle d) { platform::SimulateDialogClick(d, clicks[i].first, clicks[i].second); });
    EXPECT_EQ(VariableDetailsDialog(&details), static_cast<int>(i) + 2);
  }
}

TEST_F(GetInfoDialogTest, BuiltinDetailsClickGivesTwo) {
  Answer([&](DialogHandle d) { platform::SimulateViewClick(d, kItemBuiltinView, false); });
  EXPECT_EQ(BuiltinDetailsDialog(Tree("V(v(x))")), 2);
}

TEST_F(GetInfoDialogTest, DependentDetailsShowsTheFirstSevenSources) {
  struct Case {
    std::int32_t count;
    int view;
    int result;
  };
  // Two sources: views 7527 and 7528 (the top one and the third from the top) react.
  const Case cases[] = {{9, 7533, 8}, {9, 7527, 2}, {2, 7528, 3}, {2, 7529, 0}};
  for (const Case& c : cases) {
    DependentDetails details;
    details.sourceCount = c.count;
    for (int k = 0; k < kShownSources && k < c.count; ++k) details.sources[k] = Tree("v(x)");
    bool open = false;
    Answer([&](DialogHandle d) {
      platform::SimulateViewClick(d, c.view, false);
      open = CurrentDialog() == d;
      if (open) platform::SimulateButton(d, 1);
    });
    EXPECT_EQ(DependentDetailsDialog(&details), c.result ? c.result : 1) << c.view;
    EXPECT_EQ(open, c.result == 0);
  }
}

TEST_F(GetInfoDialogTest, DependentDetailsLabelRowsFollowTheViewOrder) {
  DependentDetails details;
  details.sourceCount = 7;
  for (ObjHandle& s : details.sources) s = Tree("v(x)");
  // From the top: sources 1, 5, 2, 6, 3, 7, 4.
  const int expected[] = {2, 6, 3, 7, 4, 8, 5};
  for (int row = 0; row < 7; ++row) {
    Answer([&](DialogHandle d) { platform::SimulateDialogClick(d, 100, 60 + 36 * row); });
    EXPECT_EQ(DependentDetailsDialog(&details), expected[row]) << row;
  }
}

}  // namespace
}  // namespace calvora
