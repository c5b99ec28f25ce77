// The help, about and legend pages from their real templates: which buttons and keys end
// them with which result, and what their own buttons do.
#include "help/help_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_state.h"
#include "help/about_pages.h"
#include "help/help_addresses.h"
#include "help/palette_legends.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/dialog_template.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct HelpPagesTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
  }
  void TearDown() override {
    HelpSites() = {};
    SetAddressOpener(nullptr);
    DialogFixture::TearDown();
  }
  // Escape first (noting whether the page stayed up), then `button` when it did.
  int run(int (*launcher)(void*), int button, bool* escapeKeptOpen) {
    Answer([&](DialogHandle d) {
      platform::SimulateEscape(d);
      *escapeKeptOpen = Dialogs().result == -1;
      if (*escapeKeptOpen) platform::SimulateButton(d, button);
    });
    char unused = 0;
    return launcher(&unused);
  }
};

TEST_F(HelpPagesTest, EachPageEndsWithItsResultAndEscapeOnlyWhereItHasCancel) {
  struct Row {
    const char* name;
    int (*launcher)(void*);
    bool escapeCancels;
    int button, result;
  };
  const Row rows[] = {
      {"new notebook", NewNotebookHelpDialog, true, 1, 1},
      {"starter library", StarterLibraryHelpDialog, false, 1, 1},
      {"secret keys", SecretKeysHelpDialog, false, 1, 1},
      {"function names", FunctionNamesHelpDialog, false, 1, 1},
      {"context menus", ContextMenusHelpDialog, false, 1, 1},
      {"documentation", CdRomHelpDialog, true, 1, 1},
      {"quick reference", QuickReferenceDialog, true, 1, 1},
      {"sibling editor", AboutSiblingEditorDialog, true, 1, 1},
      {"plug-in", AboutPlugInDialog, true, 1, 1},
      {"web page how-to", WebPageHowToDialog, true, 1, 1},
      {"previous use: brand new", PreviousUseDialog, false, 56940, 1},
      {"previous use: fresh", PreviousUseDialog, false, 56941, 1},
      {"previous use: import", PreviousUseDialog, false, 56942, 2},
  };
  for (const Row& r : rows) {
    bool keptOpen = false;
    int result = run(r.launcher, r.button, &keptOpen);
    EXPECT_EQ(keptOpen, !r.escapeCancels) << r.name;
    EXPECT_EQ(result, r.escapeCancels ? 0 : r.result) << r.name;
    if (r.escapeCancels) {  // and through the button
      Answer([&](DialogHandle d) { platform::SimulateButton(d, r.button); });
      char unused = 0;
      EXPECT_EQ(r.launcher(&unused), r.result) << r.name;
      Answer([&](DialogHandle d) { platform::SimulateButton(d, 2); });
      EXPECT_EQ(r.launcher(&unused), 0) << r.name;
    }
  }
}

TEST_F(HelpPagesTest, EnterDoesNotEndThePreviousUseQuestion) {
  Answer([](DialogHandle d) {
    platform::SimulateEnter(d);
    EXPECT_EQ(Dialogs().result, -1);
    platform::SimulateButton(d, 56941);
  });
  EXPECT_EQ(PreviousUseDialog(nullptr), 1);
}

TEST_F(HelpPagesTest, TheForeignPathOfTheTemplateIsHidden) {
  bool foreign = true, local = false;
  Answer([&](DialogHandle d) {
    foreign = platform::ItemShown(d, 48743);
    local = platform::ItemShown(d, 48742);
    platform::SimulateButton(d, 1);
  });
  NewNotebookHelpDialog(nullptr);
  EXPECT_FALSE(foreign);
  EXPECT_TRUE(local);
}

TEST_F(HelpPagesTest, DownloadButtonIsDisabledWithoutAnAddress) {
  bool enabled = true;
  Answer([&](DialogHandle d) {
    enabled = platform::ItemEnabled(d, kItemDownloadButton);
    platform::SimulateButton(d, 1);
  });
  AboutPlugInDialog(nullptr);
  EXPECT_FALSE(enabled);
}

TEST_F(HelpPagesTest, DownloadButtonAndPlugSymbolOpenThePageAndLeaveItUp) {
  HelpSites().download = "https://example.org/download";
  std::vector<std::string> opened;
  SetAddressOpener([&](const std::string& a) { opened.push_back(a); });
  int openedAfterEdges = -1;
  Answer([&](DialogHandle d) {
    platform::SimulateButton(d, kItemDownloadButton);
    EXPECT_EQ(Dialogs().result, -1);
    // The plug symbol's rectangle has exclusive bounds.
    for (auto [x, y] : {std::pair{364, 30}, {388, 30}, {376, 24}, {376, 36}}) platform::SimulateDialogClick(d, x, y);
    openedAfterEdges = static_cast<int>(opened.size());
    platform::SimulateDialogClick(d, 365, 25);
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(AboutPlugInDialog(nullptr), 1);
  EXPECT_EQ(openedAfterEdges, 1);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/download", "https://example.org/download"}));
}

TEST_F(HelpPagesTest, TheSupportAddressShowsWhereTheDocumentationPageNamesIt) {
  HelpSites().support = "https://example.org/support";
  std::string shown;
  Answer([&](DialogHandle d) {
    shown = platform::ItemText(d, 50278);
    platform::SimulateButton(d, 1);
  });
  CdRomHelpDialog(nullptr);
  EXPECT_EQ(shown, "https://example.org/support");
}

TEST_F(HelpPagesTest, TheSiblingEditorPageNamesItsMakerOnlyWhenAnAddressIsSet) {
  const struct {
    const char* address;
    const char* shown;
  } kCases[] = {
      {"", "Duskwell is a great companion product to Calvora!"},
      {"https://example.org",
       "Duskwell is a great companion product to Calvora!  Check out https://example.org for purchase and trial "
       "version information."},
  };
  for (const auto& c : kCases) {
    HelpSites().siblingMaker = c.address;
    std::string shown;
    Answer([&](DialogHandle d) {
      shown = platform::ItemText(d, 53612);
      platform::SimulateButton(d, 1);
    });
    AboutSiblingEditorDialog(nullptr);
    EXPECT_EQ(shown, c.shown) << c.address;
  }
}

TEST_F(HelpPagesTest, QuickReferencePrintsOnlyAfterContinue) {
  std::vector<std::string> steps;
  auto pause = [&] { steps.push_back("pause"); };
  auto print = [&] { steps.push_back("print"); };
  Answer([](DialogHandle d) { platform::SimulateButton(d, 2); });
  PrintQuickReference(pause, print);
  EXPECT_TRUE(steps.empty());
  Answer([](DialogHandle d) { platform::SimulateButton(d, 1); });
  PrintQuickReference(pause, print);
  EXPECT_EQ(steps, (std::vector<std::string>{"pause", "print"}));
}

TEST_F(HelpPagesTest, LegendGroupsGoOnWithTheDefaultButtonAndStopOnCancel) {
  std::vector<int> shown;
  auto answer = [&](int cancelAt) {
    shown.clear();
    platform::SetDialogAnswerer([&shown, cancelAt](DialogHandle d, int id) {
      shown.push_back(id);
      platform::SimulateButton(d, id == cancelAt ? 2 : 1);
    });
  };
  answer(0);
  ShowBuildPaletteLegend();
  EXPECT_EQ(shown, (std::vector<int>{4294, 4295, 4296, 4297}));
  answer(4299);
  ShowComputePaletteLegend();
  EXPECT_EQ(shown, (std::vector<int>{4298, 4299}));
  answer(0);
  ShowGraphPaletteLegend();
  ShowOtherPaletteLegend();
  EXPECT_EQ(shown, (std::vector<int>{4301, 4302, 4303, 4304}));
}

TEST_F(HelpPagesTest, EscapeIsIgnoredOnlyOnLegendPagesWithoutCancel) {
  for (int page = kDlgFirstLegendPage; page <= kDlgLastLegendPage; ++page) {
    bool keptOpen = false;
    Answer([&](DialogHandle d) {
      platform::SimulateEscape(d);
      keptOpen = Dialogs().result == -1;
      if (keptOpen) platform::SimulateButton(d, 1);
    });
    int result = PaletteLegendDialog(page);
    bool noCancel = page == 4297 || page == 4302;
    EXPECT_EQ(keptOpen, noCancel) << page;
    EXPECT_EQ(result, noCancel ? 1 : 0) << page;
  }
}

}  // namespace
}  // namespace calvora
