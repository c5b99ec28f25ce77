#include "dialogs/dialogs/num_integ_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogs/dialogs_services_fake.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/fake_menu_services.h"
#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/framework/dialog_state.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"

namespace calvora {
namespace {

using platform::DialogHandle;


struct NumIntegDialogTest : testing::DialogFixture {
  testing::FakeMenuServices menus;
  ScopedServices<DialogsServices> useMenus{menus};
  NumIntegArgs args;
  void SetUp() override {
    DialogFixture::SetUp();
    menus.menus[kMenuCoarseRes] = {"1e-1", "4e-2", "2e-2", "5e-3", "1e-3", "3e-4", "8e-5", "1e-5", "1e-6"};
    menus.menus[kMenuFineRes] = {"1e-4", "1e-5",  "1e-6",  "1e-7",  "1e-8", "1e-9",
                                 "1e-10", "1e-11", "1e-12", "1e-13", "1e-14"};
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
    std::snprintf(args.relativeError, sizeof args.relativeError, "1e-08");
    std::snprintf(args.doubleError, sizeof args.doubleError, "0.0001");
    std::snprintf(args.multipleError, sizeof args.multipleError, "0.01");
  }
  // Runs the dialog with the script, then Cancel.
  int Inside(std::function<void(DialogHandle)> script) {
    Answer([script](DialogHandle d) {
      script(d);
      platform::SimulateButton(d, 2);
    });
    return NumIntegDialog(&args);
  }
};

TEST_F(NumIntegDialogTest, FillsTheFieldsAndListsFromTheRecord) {
  Inside([](DialogHandle d) {
    EXPECT_EQ(platform::ItemText(d, kItemRelativeError), "1e-08");
    EXPECT_EQ(platform::ItemText(d, kItemDoubleError), "0.0001");
    EXPECT_EQ(platform::ItemText(d, kItemMultipleError), "0.01");
    EXPECT_EQ(platform::ComboSelection(d, kItemCoarseRes), 1);  // code 1
    EXPECT_EQ(platform::ComboSelection(d, kItemFineRes), 10);   // code 43
    EXPECT_TRUE(platform::ItemEnabled(d, 1));
  });
}

TEST_F(NumIntegDialogTest, DeeperErrorsFollowTheTypedOne) {
  Inside([](DialogHandle d) {
    platform::SimulateTyping(d, kItemRelativeError, "1e-6");
    EXPECT_EQ(platform::ItemText(d, kItemDoubleError), "0.001");
    EXPECT_EQ(platform::ItemText(d, kItemMultipleError), "0.03");
    platform::SimulateTyping(d, kItemDoubleError, "0.01");
    EXPECT_EQ(platform::ItemText(d, kItemMultipleError), "0.1");
    EXPECT_EQ(platform::ItemText(d, kItemRelativeError), "1e-6");
  });
}

TEST_F(NumIntegDialogTest, OkFollowsTheRangeOfTheEditedError) {
  struct Case {
    int item;
    const char* text;
    bool enabled;
  };
  const Case cases[] = {
      {kItemRelativeError, "0.6", false}, {kItemRelativeError, "0", false},
      {kItemRelativeError, "1e-14", false}, {kItemRelativeError, "abc", false},
      {kItemRelativeError, "0.5", true},   {kItemDoubleError, "1e-13", true},
      {kItemMultipleError, "-0.1", false}, {kItemMultipleError, "0.2", true},
  };
  Inside([&](DialogHandle d) {
    for (const Case& c : cases) {
      platform::SimulateTyping(d, c.item, c.text);
      EXPECT_EQ(platform::ItemEnabled(d, 1), c.enabled) << c.text;
    }
  });
}

TEST_F(NumIntegDialogTest, OkReadsTheTextsAndTheCodesBack) {
  Answer([](DialogHandle d) {
    platform::SimulateTyping(d, kItemMultipleError, "0.02");
    platform::SimulateComboChoice(d, kItemCoarseRes, 3);
    platform::SimulateComboChoice(d, kItemFineRes, 0);
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(NumIntegDialog(&args), 1);
  EXPECT_STREQ(args.multipleError, "0.02");
  EXPECT_STREQ(args.relativeError, "1e-08");
  EXPECT_EQ(args.coarseRes, 4);
  EXPECT_EQ(args.fineRes, 10);
}

TEST_F(NumIntegDialogTest, CancelLeavesTheRecordAlone) {
  EXPECT_EQ(Inside([](DialogHandle d) { platform::SimulateTyping(d, kItemRelativeError, "1e-4"); }), 0);
  EXPECT_STREQ(args.relativeError, "1e-08");
  EXPECT_STREQ(args.doubleError, "0.0001");
}

TEST(RoundToOneDigit, RoundsHalfUpToOneSignificantDigit) {
  struct Case {
    double x, rounded;
  };
  const Case cases[] = {{0.034, 0.03}, {0.26, 0.3}, {0.001, 0.001}, {0.0316228, 0.03}, {0.15, 0.2}, {7.6, 8}};
  for (const Case& c : cases) EXPECT_NEAR(RoundToOneDigit(c.x), c.rounded, c.rounded * 1e-9) << c.x;
}

// Dialog 4119 as the shell's user services run it.
struct IntegralTableQuestionTest : testing::DialogFixture {
  testing::ShellDialogs question;
  int asked = 0;
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
    UnloadIntegralTable();
  }
  void TearDown() override {
    UnloadIntegralTable();
    DialogFixture::TearDown();
  }
  void Press(int id) {
    platform::SetDialogAnswerer([this, id](DialogHandle d, int) {
      ++asked;
      platform::SimulateButton(d, id);
    });
  }
};

TEST_F(IntegralTableQuestionTest, YesAndNoButtons) {
  Press(kItemLoadTableYes);
  EXPECT_EQ(LoadIntegralTableDialog(nullptr), 1);
  Press(2);
  EXPECT_EQ(LoadIntegralTableDialog(nullptr), 0);
  Press(kItemReloadTableYes);
  EXPECT_EQ(ReloadIntegralTableDialog(nullptr), 1);
  Answer([](DialogHandle d) { platform::SimulateEscape(d); });
  EXPECT_EQ(ReloadIntegralTableDialog(nullptr), 0);
}

TEST_F(IntegralTableQuestionTest, AfterNoTheNextRequestPassesAndTheOneAfterAsks) {
  Press(2);
  EXPECT_FALSE(IntegralTableReady());
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(IntegralTableReady());
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(IntegralTableReady());
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(IntegralTableLoaded());
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

// Applying the settings marks the notebook changed: its edit count tells how often they were
// applied.
struct NumIntegSettingsTest : NumIntegDialogTest {
  void TearDown() override {
    ClearCurrentNotebook();
    NumIntegDialogTest::TearDown();
  }
};

TEST_F(NumIntegSettingsTest, OkStoresTheCurrentNotebooksSettingsAndAppliesThem) {
  Notebook nb;
  SetCurrentNotebook(&nb);
  Answer([](DialogHandle d) {
    EXPECT_EQ(platform::ItemText(d, kItemRelativeError), "1e-08");
    platform::SimulateTyping(d, kItemRelativeError, "1e-6");
    platform::SimulateTyping(d, kItemMultipleError, "x");  // not a number: the setting stays
    EXPECT_FALSE(platform::ItemEnabled(d, 1));
    platform::SimulateTyping(d, kItemMultipleError, "0.04");
    platform::SimulateComboChoice(d, kItemFineRes, 4);
    platform::SimulateButton(d, 1);
  });
  AskNumIntegSettings();
  EXPECT_EQ(nb.settings.relativeError, 1e-6);
  EXPECT_EQ(nb.settings.doubleIntegralError, 0.001);
  EXPECT_EQ(nb.settings.multipleIntegralError, 0.04);
  EXPECT_EQ(nb.settings.integrationFineRes, 23);
  EXPECT_EQ(nb.settings.integrationCoarseRes, 1);
  EXPECT_EQ(nb.editCount, 1) << "the settings are applied";
}

TEST_F(NumIntegSettingsTest, CancelOrNoNotebookChangesNothing) {
  int asked = 0;
  platform::SetDialogAnswerer([&](DialogHandle d, int) {
    ++asked;
    platform::SimulateTyping(d, kItemRelativeError, "1e-6");
    platform::SimulateButton(d, 2);
  });
  AskNumIntegSettings();
  EXPECT_EQ(asked, 0);
  Notebook nb;
  SetCurrentNotebook(&nb);
  AskNumIntegSettings();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(nb.settings.relativeError, 1e-8);
  EXPECT_EQ(nb.editCount, 0);
}

}  // namespace
}  // namespace calvora
