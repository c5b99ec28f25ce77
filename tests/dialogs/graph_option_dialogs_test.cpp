#include "dialogs/graph_option_dialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "dialogs/dialog_install.h"
#include "dialogs/dialog_menu_combo.h"
#include "platform/dialog_host.h"

namespace calvora {
namespace {

using platform::DialogHandle;

// Menus whose entry "-" is a separator.
struct SeparatorMenus : DialogMenuSource {
  std::map<int, std::vector<std::string>> menus;
  std::intptr_t loadPopupMenu(int id) override { return menus.count(id) ? id + 1000 : 0; }
  bool entry(std::intptr_t menu, int position, DialogMenuEntry& out) override {
    auto it = menus.find(static_cast<int>(menu) - 1000);
    if (it == menus.end() || position < 0 || position >= static_cast<int>(it->second.size())) return false;
    out.separator = it->second[static_cast<std::size_t>(position)] == "-";
    out.text = out.separator ? "" : it->second[static_cast<std::size_t>(position)];
    return true;
  }
};

struct GraphOptionDialogsTest : testing::DialogFixture {
  SeparatorMenus menus;
  void SetUp() override {
    DialogFixture::SetUp();
    menus.menus[kMenuGraphColour] = {"white", "light", "dark", "black", "-", "red", "orange",
                                     "yellow", "green", "dkgreen", "cyan", "blue", "purple",
                                     "magenta", "-", "tan", "brown", "lilac", "-", "other"};
    menus.menus[kMenuGraphCache] = {"never", "files", "always"};
    InstallDialogs(DialogShellLink{}, &menus);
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

}  // namespace
}  // namespace calvora
