#include "notebook/notebook_menu_state.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editing/commands/key_map.h"
#include "notebook_fakes.h"

namespace calvora {
namespace {

// Records the menu states, the palette calls and the key globals.
class RecordingMenus : public test::FakeNotebookServices {
 public:
  void CheckMenu(int id, bool on) override { checks[id] = on; }
  void EnableMenu(int id, bool on) override {
    enables[id] = on;
    enableOrder.push_back(id);
  }
  void CheckWindowItem(FileView* view, bool on) override {
    windowView = view;
    windowChecked = on;
  }
  void UpdatePaletteLayout(int layout) override {
    rebuilds.push_back(layout);
    MutableCurrentState().paletteOpen = layout > 0;  // as the palette window does
  }

  std::map<int, bool> checks, enables;
  std::vector<int> enableOrder;
  FileView* windowView = nullptr;
  bool windowChecked = false;
  std::vector<int> rebuilds;
};

class NotebookMenuState : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetNotebookMenuState();
    SetCurrentNotebook(&nb_, &view_);
    SetCurrentFileView(&view_);
  }
  void TearDown() override {
    SetCurrentFileView(nullptr);
    MutableCurrentState().paletteOpen = false;
    ResetNotebookMenuState();
  }
  // The identifiers among `ids` that are checked now.
  std::vector<int> CheckedOf(std::initializer_list<int> ids) {
    std::vector<int> on;
    for (int id : ids)
      if (menus_.checks.count(id) && menus_.checks[id]) on.push_back(id);
    return on;
  }

  test::NotebookFakes fakes_;
  RecordingMenus menus_;
  Notebook nb_;
  test::FakeView view_{&nb_};
  ScopedServices<NotebookServices> scopedMenus_{menus_};
};

TEST_F(NotebookMenuState, ExactlyTheItemOfTheSettingsValueIsChecked) {
  const std::initializer_list<int> digitItems = {3329, 3330, 3331, 3332, 3333,
                                                 3334, 3335, 3336, 3337, 3338};
  const std::initializer_list<int> iconItems = {3585, 3586, 3587, 3588};
  struct Case {
    int digits;
    std::vector<int> digitChecked;
    int icons;
    std::vector<int> iconChecked;
  };
  const Case cases[] = {
      {15, {3338}, 3, {3585}}, {1, {3329}, 4, {3586}}, {8, {3336}, 2, {3587}},
      {10, {3337}, 0, {3588}}, {7, {}, 1, {}},  // 7 and icon mode 1 have no item
  };
  for (const Case& c : cases) {
    nb_.settings.displayDigits = c.digits;
    nb_.settings.iconMode = c.icons;
    UpdateNotebookMenus();
    EXPECT_EQ(CheckedOf(digitItems), c.digitChecked) << "digits " << c.digits;
    EXPECT_EQ(CheckedOf(iconItems), c.iconChecked) << "icons " << c.icons;
  }
}

TEST_F(NotebookMenuState, SwitchesCheckTheirItemsAndHeldRedrawUnchecksItsItem) {
  NotebookSettings& s = nb_.settings;
  s.autosave = 1;
  s.fortranKeys = 0;
  s.holdGraphRedraw = 1;
  s.plotIntoEmptySlot = 1;
  s.paletteLayout = 3;
  UpdateNotebookMenus();
  EXPECT_TRUE(menus_.checks[265]);
  EXPECT_FALSE(menus_.checks[2305]);
  EXPECT_FALSE(menus_.checks[13314]);
  EXPECT_TRUE(menus_.checks[12061]);
  EXPECT_TRUE(menus_.checks[12311]);
  EXPECT_FALSE(menus_.enables[12053]);
  EXPECT_FALSE(menus_.enables[12303]);
  EXPECT_EQ(CheckedOf({3073, 3074, 3076, 3077}), std::vector<int>{3076});

  s.holdGraphRedraw = 0;
  s.plotIntoEmptySlot = 0;
  UpdateNotebookMenus();
  EXPECT_TRUE(menus_.checks[13314]);
  EXPECT_TRUE(menus_.enables[12053]);
}

TEST_F(NotebookMenuState, LockItemsFollowTheLockState) {
  struct Case {
    std::int32_t key;
    std::uint8_t locked;
    bool lock, change, unlock;
  };
  const Case cases[] = {
      {0, 0, true, false, false},
      {1234, 0, false, true, false},
      {1234, 1, false, false, true},
  };
  for (const Case& c : cases) {
    nb_.lockKey = c.key;
    nb_.lockedBody = c.locked;
    UpdateNotebookMenus();
    EXPECT_EQ(menus_.enables[3842], c.lock) << c.key << "/" << int(c.locked);
    EXPECT_EQ(menus_.enables[3843], c.change) << c.key << "/" << int(c.locked);
    EXPECT_EQ(menus_.enables[3844], c.unlock) << c.key << "/" << int(c.locked);
  }
}

TEST_F(NotebookMenuState, WithoutAFileViewOnlyEnablesAndKeysAreSet) {
  SetCurrentFileView(nullptr);
  nb_.settings.returnKeyCode = 111;
  nb_.settings.enterKeyCode = 222;
  nb_.settings.shiftReturnKeyCode = 333;
  nb_.settings.shiftEnterKeyCode = 444;
  UpdateNotebookMenus();
  EXPECT_TRUE(menus_.checks.empty());
  EXPECT_FALSE(menus_.enables.empty());
  const std::map<int, std::uint32_t> keys = {{0x10D, 111}, {0x103, 222}, {0x14D, 333}, {0x143, 444}};
  for (const auto& [keystroke, code] : keys) EXPECT_EQ(KeyMap()[keystroke], code) << keystroke;
}

TEST_F(NotebookMenuState, NothingHappensWithoutACurrentNotebook) {
  nb_.settings.returnKeyCode = 111;
  ClearCurrentNotebook();
  UpdateNotebookMenus();
  EXPECT_TRUE(menus_.checks.empty());
  EXPECT_TRUE(menus_.enables.empty());
  EXPECT_NE(KeyMap()[0x10D], 111u);
  EXPECT_TRUE(menus_.rebuilds.empty());
}

TEST_F(NotebookMenuState, ThePaletteWindowIsRebuiltOnlyWhenItsLayoutChanges) {
  nb_.settings.paletteLayout = 1;
  UpdateNotebookMenus();  // closed, a layout wanted
  UpdateNotebookMenus();  // open in that layout: nothing to do
  nb_.settings.paletteLayout = 2;
  UpdateNotebookMenus();  // open, another layout
  EXPECT_EQ(Cur().paletteLayout, 2) << "the layout in effect";
  nb_.settings.paletteLayout = 0;
  UpdateNotebookMenus();  // open, none wanted: closed
  UpdateNotebookMenus();  // closed, none wanted
  EXPECT_EQ(menus_.rebuilds, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(Cur().paletteLayout, 0);
}

TEST_F(NotebookMenuState, AClosedPaletteWindowIsReopenedInTheNotebooksLayout) {
  nb_.settings.paletteLayout = 4;
  UpdateNotebookMenus();
  MutableCurrentState().paletteOpen = false;  // the user closed it
  UpdateNotebookMenus();
  EXPECT_EQ(menus_.rebuilds, (std::vector<int>{4, 4}));
}

TEST_F(NotebookMenuState, DocumentCommandsAreEnabledInOrderAndTheWindowItemChecked) {
  EnableNotebookMenus(true, &view_);
  const std::vector<int> order = {10,  46,  34,  261, 263, 264, 266, 265, 270,
                                  269, 513, 515, 516, 517, 519, 521, 529, 531};
  EXPECT_EQ(menus_.enableOrder, order);
  EXPECT_TRUE(menus_.enables[513]);
  EXPECT_EQ(menus_.windowView, &view_);
  EXPECT_TRUE(menus_.windowChecked);

  EnableNotebookMenus(false, &view_);
  EXPECT_FALSE(menus_.enables[261]);
  EXPECT_FALSE(menus_.windowChecked);
}

}  // namespace
}  // namespace calvora
