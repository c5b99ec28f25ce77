#include "dialogs/dialogs/insert_index_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "dialogs/fake_menu_services.h"
#include "dialogs/framework/dialog_menu_combo.h"
#include "dialogs/dialogs/print_and_small_dialogs.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct InsertIndexDialogTest : testing::DialogFixture {
  testing::FakeMenuServices menu;
  ScopedServices<DialogsServices> useMenu{menu};
  void SetUp() override {
    DialogFixture::SetUp();
    menu.menus[kMenuMatrixDepth] = {"innermost matrix", "2nd", "3rd"};
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
    InstallPrintAndSmallDialogs();
  }
  void TearDown() override {
    ResetCellNumbering();
    DialogFixture::TearDown();
  }
  // Chooses the formula, the depth and the start text, then OK.
  void Choose(int formula, int depth, const char* start) {
    Answer([=](DialogHandle d) {
      platform::SimulateButton(d, kItemIndexFormulaFirst + formula);
      platform::SimulateComboChoice(d, kItemIndexDepth, depth);
      platform::SimulateTyping(d, kItemIndexStart, start);
      platform::SimulateButton(d, 1);
    });
  }
  static int CheckedFormula(DialogHandle d) {
    for (int id = kItemIndexFormulaFirst; id <= kItemIndexFormulaLast; ++id)
      if (platform::CheckState(d, id) == platform::kChecked) return id - kItemIndexFormulaFirst;
    return -1;
  }
};

TEST_F(InsertIndexDialogTest, FirstOpenShowsRowIndexInnermostAndOne) {
  int formula = -1, depth = -1;
  std::string start;
  Answer([&](DialogHandle d) {
    formula = CheckedFormula(d);
    depth = platform::ComboSelection(d, kItemIndexDepth);
    start = platform::ItemText(d, kItemIndexStart);
    platform::SimulateButton(d, 2);
  });
  CellNumbering out;
  out.start = 77;
  EXPECT_EQ(AskCellNumbering(&out), 0);
  EXPECT_EQ(formula, 0);
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(start, "1");
  EXPECT_EQ(out.start, 77);  // Cancel gives nothing back
}

TEST_F(InsertIndexDialogTest, EachFormulaGivesItsCoefficients) {
  struct Case {
    int formula, rowStep, columnStep;
  };
  const Case cases[] = {{0, 1, 0}, {1, 0, 1}, {2, 1, 1}, {3, 1, -1}, {4, -1, 1}};
  for (const Case& c : cases) {
    Choose(c.formula, 1, "5");
    CellNumbering out;
    ASSERT_EQ(AskCellNumbering(&out), 1);
    EXPECT_EQ(out.formula, c.formula);
    EXPECT_EQ(out.rowStep, c.rowStep) << c.formula;
    EXPECT_EQ(out.columnStep, c.columnStep) << c.formula;
    EXPECT_EQ(out.depth, 1);
    EXPECT_EQ(out.start, 5);
  }
}

TEST_F(InsertIndexDialogTest, TheNextOpenShowsTheLastChoicesAndCancelKeepsThem) {
  Choose(3, 2, "-4");
  CellNumbering out;
  ASSERT_EQ(AskCellNumbering(&out), 1);
  int formula = -1, depth = -1;
  std::string start;
  Answer([&](DialogHandle d) {
    formula = CheckedFormula(d);
    depth = platform::ComboSelection(d, kItemIndexDepth);
    start = platform::ItemText(d, kItemIndexStart);
    platform::SimulateButton(d, 0 + kItemIndexFormulaFirst);
    platform::SimulateTyping(d, kItemIndexStart, "9");
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(AskCellNumbering(&out), 0);
  EXPECT_EQ(formula, 3);
  EXPECT_EQ(depth, 2);
  EXPECT_EQ(start, "-4");
  EXPECT_EQ(LastCellNumbering().formula, 3);
  EXPECT_EQ(LastCellNumbering().start, -4);
}

TEST_F(InsertIndexDialogTest, TheStartTakesTheLeadingInteger) {
  struct Case {
    const char* typed;
    int start;
  };
  const Case cases[] = {{"12abc", 12}, {"abc", 0}, {"  -3", -3}, {"", 0}, {"99999999999", 2147483647}};
  for (const Case& c : cases) {
    Choose(0, 0, c.typed);
    CellNumbering out;
    ASSERT_EQ(AskCellNumbering(&out), 1);
    EXPECT_EQ(out.start, c.start) << c.typed;
  }
}

TEST_F(InsertIndexDialogTest, TheRecordComesBackOnOkAndStaysOnCancel) {
  InsertIndexArgs args;
  args.formula = 2;
  args.depth = 1;
  std::snprintf(args.start, sizeof args.start, "7");
  Answer([](DialogHandle d) {
    platform::SimulateButton(d, kItemIndexFormulaLast);
    platform::SimulateComboChoice(d, kItemIndexDepth, 0);
    platform::SimulateTyping(d, kItemIndexStart, "x");
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(InsertIndexDialog(&args), 0);
  EXPECT_EQ(args.formula, 2);
  EXPECT_EQ(args.depth, 1);
  EXPECT_STREQ(args.start, "7");
  Answer([](DialogHandle d) {
    platform::SimulateButton(d, kItemIndexFormulaLast);
    platform::SimulateTyping(d, kItemIndexStart, "x");
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(InsertIndexDialog(&args), 1);
  EXPECT_EQ(args.formula, 4);
  EXPECT_EQ(args.depth, 1);  // the list kept its choice
  EXPECT_STREQ(args.start, "x");
}

}  // namespace
}  // namespace calvora
