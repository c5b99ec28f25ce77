#include "dialogs/dialogs/requested_dialogs.h"
#include "dialogs/dialogs/ode_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calc/numeric/ode_solver.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj_lifetime.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/fake_menu_services.h"
#include "dialogs/framework/dialog_state.h"
#include "dialogs/framework/dialog_widget.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct OdeDialogTest : testing::DialogFixture {
  testing::FakeMenuServices menu;
  ScopedServices<DialogsServices> useMenu{menu};
  OdeSolverArgs args;
  OdeSolverState saved;
  void SetUp() override {
    DialogFixture::SetUp();
    menu.menus[kMenuOdeMethod] = {"4차 Runge-Kutta", "오일러의 방법"};
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
    saved = TheOdeSolverState();
    std::snprintf(args.start, sizeof args.start, "0");
    std::snprintf(args.end, sizeof args.end, "10");
    std::snprintf(args.count, sizeof args.count, "11");
    std::snprintf(args.step, sizeof args.step, "1");
  }
  void TearDown() override {
    TheOdeSolverState() = saved;
    DialogFixture::TearDown();
  }
  int Inside(std::function<void(DialogHandle)> script) {
    Answer([script](DialogHandle d) {
      script(d);
      platform::SimulateButton(d, 2);
    });
    return RunRequestedDialog(kDialogOdeSolver, args);
  }
};

TEST_F(OdeDialogTest, FillsTheMethodAndTheRangeFromTheRecord) {
  Inside([](DialogHandle d) {
    EXPECT_EQ(platform::ComboSelection(d, kItemOdeMethod), 0);
    EXPECT_EQ(platform::ItemText(d, kOdeItemStart), "0");
    EXPECT_EQ(platform::ItemText(d, kOdeItemEnd), "10");
    EXPECT_EQ(platform::ItemText(d, kOdeItemCount), "11");
    EXPECT_EQ(platform::ItemText(d, kOdeItemStep), "1");
  });
  EXPECT_EQ(args.view, nullptr);  // the view went with the dialog
}

TEST_F(OdeDialogTest, TheCountFollowsTheStepAndTheStepTheCount) {
  Inside([](DialogHandle d) {
    platform::SimulateTyping(d, kOdeItemStep, "0.5");
    EXPECT_EQ(platform::ItemText(d, kOdeItemCount), "21");
    platform::SimulateTyping(d, kOdeItemCount, "11");
    EXPECT_EQ(platform::ItemText(d, kOdeItemStep), "1");
    platform::SimulateTyping(d, kOdeItemCount, "7.5");
    EXPECT_EQ(platform::ItemText(d, kOdeItemCount), "8");
    EXPECT_EQ(platform::ItemText(d, kOdeItemEnd), "10");  // the end is never rewritten
  });
}

TEST_F(OdeDialogTest, AStepOfZeroOrTooFewPointsLeavesTheCount) {
  Inside([](DialogHandle d) {
    platform::SimulateTyping(d, kOdeItemStep, "0");
    EXPECT_EQ(platform::ItemText(d, kOdeItemCount), "11");
    platform::SimulateTyping(d, kOdeItemStep, "4");
    EXPECT_EQ(platform::ItemText(d, kOdeItemCount), "4");
    platform::SimulateTyping(d, kOdeItemEnd, "0");  // one point
    EXPECT_EQ(platform::ItemText(d, kOdeItemCount), "4");
  });
}

TEST_F(OdeDialogTest, OkReadsTheMethodAndTextsBack) {
  Answer([](DialogHandle d) {
    platform::SimulateComboChoice(d, kItemOdeMethod, 1);
    platform::SimulateTyping(d, kOdeItemStart, "2");
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(RunRequestedDialog(kDialogOdeSolver, args), 1);
  EXPECT_EQ(args.method, kOdeMethodEuler);
  EXPECT_STREQ(args.start, "2");
  EXPECT_STREQ(args.count, "9");  // floor((10 - 2) / 1 + 0.5) + 1
}

TEST_F(OdeDialogTest, CancelKeepsTheRecordButTheStateHoldsWhatWasTyped) {
  EXPECT_EQ(Inside([](DialogHandle d) { platform::SimulateTyping(d, kOdeItemStep, "0.5"); }), 0);
  EXPECT_STREQ(args.step, "1");
  EXPECT_EQ(TheOdeSolverState().step, 0.5);
  EXPECT_EQ(TheOdeSolverState().count, 21);
}

TEST_F(OdeDialogTest, TheInitialValueDialogShowsAndReadsItsText) {
  InitialValueArgs value;
  std::snprintf(value.text, sizeof value.text, "2");
  ObjHandle shown = kNoObj;
  Answer([&](DialogHandle d) {
    shown = DialogExpr();
    EXPECT_EQ(platform::ItemText(d, kItemInitialValue), "2");
    platform::SimulateTyping(d, kItemInitialValue, "3.5");
    platform::SimulateButton(d, 1);
  });
  ObjHandle marker = MakeInteger(7);
  value.shown = marker;
  EXPECT_EQ(RunRequestedDialog(kDialogInitialValue, value), 1);
  EXPECT_EQ(shown, marker);
  EXPECT_EQ(DialogExpr(), kNoObj);
  EXPECT_STREQ(value.text, "3.5");
  DisposeObj(marker);
  Answer([](DialogHandle d) {
    platform::SimulateTyping(d, kItemInitialValue, "9");
    platform::SimulateButton(d, 2);
  });
  value.shown = kNoObj;
  EXPECT_EQ(RunRequestedDialog(kDialogInitialValue, value), 0);
  EXPECT_STREQ(value.text, "3.5");
}

}  // namespace
}  // namespace calvora
