#include "dialogs/dialogs/graph_option_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "dialogs/fake_menu_services.h"
#include "dialogs/framework/dialog_menu_combo.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "platform/dialog_host/color_picker.h"
#include "platform/dialog_host/dialog_host.h"

namespace calvora {
namespace {

using platform::DialogHandle;


struct GraphOptionDialogsTest : testing::DialogFixture {
  testing::FakeMenuServices menus;
  ScopedServices<DialogsServices> useMenus{menus};
  void SetUp() override {
    DialogFixture::SetUp();
    menus.menus[kMenuGraphColour] = {"white", "light", "dark", "black", "-", "red", "orange",
                                     "yellow", "green", "dkgreen", "cyan", "blue", "purple",
                                     "magenta", "-", "tan", "brown", "lilac", "-", "other"};
    menus.menus[kMenuGraphCache] = {"never", "files", "always"};
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
  }
};

// List index of each colour: the separators are not entries.
constexpr int kRedIndex = 4;
constexpr int kBrownIndex = 14;
constexpr int kOtherIndex = 16;

TEST_F(GraphOptionDialogsTest, CreationSelectsTheColourAndReadsBackTheChoice) {
  GraphCreationOptions o{0xFF0000, 0};
  Answer([](DialogHandle d) {
    EXPECT_EQ(platform::ComboSelection(d, kItemGraphColourList), kRedIndex);
    EXPECT_EQ(platform::CheckState(d, kItemGraphCentredAxes), platform::kUnchecked);
    platform::SimulateComboChoice(d, kItemGraphColourList, kBrownIndex);
    platform::SimulateButton(d, kItemGraphCentredAxes);
    platform::SimulateButton(d, kItemGraphCentredAxes);
    platform::SimulateButton(d, kItemGraphCentredAxes);
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(GraphCreationOptionsDialog(&o), 1);
  EXPECT_EQ(o.colour, 0x804000);
  EXPECT_EQ(o.centred, 1);
}

TEST_F(GraphOptionDialogsTest, ColourOutsideTheMenuShowsOtherAndOkKeepsIt) {
  GraphCreationOptions o{GraphMenuColourOf(0x123456), 1};
  EXPECT_EQ(o.colour, kOtherColour);
  Answer([](DialogHandle d) {
    EXPECT_EQ(platform::ComboSelection(d, kItemGraphColourList), kOtherIndex);
    EXPECT_EQ(platform::CheckState(d, kItemGraphCentredAxes), platform::kChecked);
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(GraphCreationOptionsDialog(&o), 1);
  EXPECT_EQ(o.colour, kOtherColour);
}

TEST_F(GraphOptionDialogsTest, ChoosingOtherEndsAtOnceWithNineAndTheStateAsLeft) {
  GraphCreationOptions o{0x000000, 0};
  Answer([](DialogHandle d) {
    platform::SimulateButton(d, kItemGraphCentredAxes);
    platform::SimulateComboChoice(d, kItemGraphColourList, kOtherIndex);
  });
  EXPECT_EQ(GraphCreationOptionsDialog(&o), kResultPickColour);
  EXPECT_EQ(o.colour, kOtherColour);
  EXPECT_EQ(o.centred, 1);
  // Reopened as the last run left it: "다른..." selected, and it does not end by itself.
  Answer([](DialogHandle d) {
    EXPECT_EQ(platform::ComboSelection(d, kItemGraphColourList), kOtherIndex);
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(GraphCreationOptionsDialog(&o), 0);
}

TEST_F(GraphOptionDialogsTest, CancelLeavesTheCreationRecord) {
  GraphCreationOptions o{0xFFFFFF, 0};
  Answer([](DialogHandle d) {
    platform::SimulateComboChoice(d, kItemGraphColourList, kRedIndex);
    platform::SimulateButton(d, kItemGraphCentredAxes);
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(GraphCreationOptionsDialog(&o), 0);
  EXPECT_EQ(o.colour, 0xFFFFFF);
  EXPECT_EQ(o.centred, 0);
}

TEST_F(GraphOptionDialogsTest, SaveMapsEntriesToModesZeroOneThree) {
  const struct { int index; std::int32_t mode; } cases[] = {{0, 0}, {1, 1}, {2, 3}};
  for (const auto& c : cases) {
    std::int32_t mode = 1;
    Answer([&](DialogHandle d) {
      EXPECT_EQ(platform::ComboSelection(d, kItemGraphCacheList), 1);
      platform::SimulateComboChoice(d, kItemGraphCacheList, c.index);
      platform::SimulateButton(d, 1);
    });
    EXPECT_EQ(GraphSaveOptionsDialog(&mode), 1);
    EXPECT_EQ(mode, c.mode);
  }
}

TEST_F(GraphOptionDialogsTest, SaveWithAnUnknownModeShowsNothingAndOkKeepsIt) {
  std::int32_t mode = 2;
  Answer([](DialogHandle d) {
    EXPECT_EQ(platform::ComboSelection(d, kItemGraphCacheList), -1);
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(GraphSaveOptionsDialog(&mode), 1);
  EXPECT_EQ(mode, 2);
  mode = 3;
  Answer([](DialogHandle d) {
    platform::SimulateComboChoice(d, kItemGraphCacheList, 0);
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(GraphSaveOptionsDialog(&mode), 0);
  EXPECT_EQ(mode, 3);
}

TEST_F(GraphOptionDialogsTest, DrawOptionsFillToggleAndReadBack) {
  GraphDrawOptions o{1, 0, 1, 0};
  Answer([](DialogHandle d) {
    EXPECT_EQ(platform::CheckState(d, kItemAnimBounds), platform::kChecked);
    EXPECT_EQ(platform::CheckState(d, kItemAnimFrameNumber), platform::kUnchecked);
    EXPECT_EQ(platform::CheckState(d, kItemAnimParameter), platform::kChecked);
    EXPECT_EQ(platform::CheckState(d, kItemPixmapStyle), platform::kUnchecked);
    for (int id : {kItemAnimBounds, kItemAnimFrameNumber, kItemPixmapStyle}) platform::SimulateButton(d, id);
    platform::SimulateButton(d, kItemAnimParameter);
    platform::SimulateButton(d, kItemAnimParameter);
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(GraphDrawOptionsDialog(&o), 1);
  EXPECT_EQ(o.bounds, 0);
  EXPECT_EQ(o.frameNumber, 1);
  EXPECT_EQ(o.parameterValue, 1);
  EXPECT_EQ(o.pixmap, 1);
}

TEST_F(GraphOptionDialogsTest, DrawOptionsCancelKeepsTheFlags) {
  GraphDrawOptions o{0, 1, 0, 1};
  Answer([](DialogHandle d) {
    platform::SimulateButton(d, kItemAnimBounds);
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(GraphDrawOptionsDialog(&o), 0);
  EXPECT_EQ(o.bounds, 0);
  EXPECT_EQ(o.frameNumber, 1);
}

// A view of the notebook that counts how often it is to be drawn again.
struct CountingView : FileView {
  int invalidations = 0;
  void invalidate() override { ++invalidations; }
};

// Applying the settings marks the notebook changed (its edit count tells how often they were
// applied) and draws its views again; dropping the graph images draws them once more.
struct GraphOptionCommandsTest : GraphOptionDialogsTest {
  Notebook nb;
  CountingView view;
  int chooserRuns = 0;
  std::optional<platform::Rgb> chooserAnswer;
  void SetUp() override {
    GraphOptionDialogsTest::SetUp();
    platform::SetColorAnswererForTest([this](platform::Rgb) { ++chooserRuns; return chooserAnswer; });
    SetCurrentNotebook(&nb);
    nb.views[0] = &view;
    nb.viewCount = 1;
    const std::uint8_t red[4] = {255, 0, 0, 255};
    std::copy(red, red + 4, nb.settings.newGraphColour);
  }
  void TearDown() override {
    ClearCurrentNotebook();
    nb.viewCount = 0;
    nb.views[0] = nullptr;
    platform::SetColorAnswererForTest(nullptr);
    GraphOptionDialogsTest::TearDown();
  }
  std::vector<int> Colour() const {
    return {nb.settings.newGraphColour[0], nb.settings.newGraphColour[1], nb.settings.newGraphColour[2]};
  }
};

TEST_F(GraphOptionCommandsTest, PickedColourIsStoredAfterTheReopenedDialogsOk) {
  chooserAnswer = platform::Rgb{1, 2, 3};
  int runs = 0;
  Answer([&](DialogHandle d) {
    if (runs++ == 0) {
      platform::SimulateButton(d, kItemGraphCentredAxes);
      platform::SimulateComboChoice(d, kItemGraphColourList, kOtherIndex);
      return;
    }
    EXPECT_EQ(platform::ComboSelection(d, kItemGraphColourList), kOtherIndex);
    EXPECT_EQ(platform::CheckState(d, kItemGraphCentredAxes), platform::kChecked);
    platform::SimulateButton(d, 1);
  });
  AskGraphCreationOptions();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(chooserRuns, 1);
  EXPECT_EQ(Colour(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(nb.settings.centredAxes, 1);
  EXPECT_EQ(nb.editCount, 1);
}

TEST_F(GraphOptionCommandsTest, CancellingTheChooserOrTheReopenedDialogChangesNothing) {
  for (bool chooserCancels : {true, false}) {
    chooserAnswer = chooserCancels ? std::nullopt : std::optional<platform::Rgb>(platform::Rgb{1, 2, 3});
    int runs = 0;
    Answer([&](DialogHandle d) {
      if (runs++ == 0) {
        platform::SimulateButton(d, kItemGraphCentredAxes);
        platform::SimulateComboChoice(d, kItemGraphColourList, kOtherIndex);
      } else {
        platform::SimulateButton(d, 2);
      }
    });
    AskGraphCreationOptions();
    EXPECT_EQ(runs, chooserCancels ? 1 : 2);
    EXPECT_EQ(Colour(), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(nb.settings.centredAxes, 0);
    EXPECT_EQ(nb.editCount, 0);
  }
}

TEST_F(GraphOptionCommandsTest, ColourOutsideTheMenuSurvivesOk) {
  const std::uint8_t odd[4] = {12, 34, 56, 255};
  std::copy(odd, odd + 4, nb.settings.newGraphColour);
  Answer([](DialogHandle d) { platform::SimulateButton(d, 1); });
  AskGraphCreationOptions();
  EXPECT_EQ(Colour(), (std::vector<int>{12, 34, 56}));
  EXPECT_EQ(nb.editCount, 1);
}

TEST_F(GraphOptionCommandsTest, SaveAndDrawOptionsReachTheSettings) {
  Answer([](DialogHandle d) {
    platform::SimulateComboChoice(d, kItemGraphCacheList, 2);
    platform::SimulateButton(d, 1);
  });
  AskGraphSaveOptions();
  EXPECT_EQ(nb.settings.graphCacheMode, 3);
  const int drawnAfterSave = view.invalidations;
  nb.settings.animShowBounds = nb.settings.animShowFrames = nb.settings.animShowValue = 1;
  Answer([](DialogHandle d) {
    EXPECT_EQ(platform::CheckState(d, kItemPixmapStyle), platform::kUnchecked);
    platform::SimulateButton(d, kItemAnimFrameNumber);
    platform::SimulateButton(d, kItemPixmapStyle);
    platform::SimulateButton(d, 1);
  });
  AskGraphDrawOptions();
  EXPECT_EQ(nb.settings.animShowBounds, 1);
  EXPECT_EQ(nb.settings.animShowFrames, 0);
  EXPECT_EQ(nb.settings.animShowValue, 1);
  EXPECT_EQ(nb.editCount, 2);
  EXPECT_EQ(view.invalidations - drawnAfterSave, drawnAfterSave + 1) << "applied, then the graph images dropped";
}

TEST_F(GraphOptionCommandsTest, WithoutANotebookNoDialogOpens) {
  ClearCurrentNotebook();
  int asked = 0;
  Answer([&](DialogHandle d) { ++asked, platform::SimulateButton(d, 1); });
  AskGraphCreationOptions();
  AskGraphSaveOptions();
  AskGraphDrawOptions();
  EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace calvora
