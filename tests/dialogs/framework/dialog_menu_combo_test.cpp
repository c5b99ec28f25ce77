#include "dialogs/framework/dialog_menu_combo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_state.h"
#include "dialogs/fake_menu_services.h"
#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/fonts.h"
#include "platform/surfaces/painter_pool.h"
#include "platform/surfaces/screen.h"
#include "support/temp_path.h"

namespace calvora {
namespace {

using platform::DialogHandle;
constexpr std::int32_t kSep = kMenuSeparatorValue;


// The values of the menus above.
const std::int32_t kStyleValues[] = {1, 0, kSep, 2};    // menu 65: ON, OFF, -, same
const std::int32_t kPlainValues[] = {0, 1, 2};           // menu 67
const std::int32_t kTwinValues[] = {1, kSep, 1};         // menu 90: a value twice

struct DialogMenuComboTest : testing::DialogFixture {
  testing::FakeMenuServices menus;
  ScopedServices<DialogsServices> useMenus{menus};
  void SetUp() override {
    DialogFixture::SetUp();
    menus.menus[65] = {"ON", "OFF", "-", "same"};
    menus.menus[67] = {"innermost", "second", "third"};
    menus.menus[90] = {"one", "-", "again"};
    menus.menus[91] = {std::string(300, 'W')};
    templates[4110] =
        "DIALOG 4110 \"Lists\" 200 120\n"
        "  CONTROL 2 button \"Cancel\" 150 100 40 14\n"
        "  CONTROL 300 combo \"\" 10 10 30 60\n"
        "  CONTROL 301 combo \"\" 10 40 30 60\n"
        "END\n";
  }
  void Inside(std::function<void(DialogHandle)> check) {
    Answer([check](DialogHandle d) {
      check(d);
      platform::SimulateButton(d, 2);
    });
    DialogProc proc(4110);
    RunDialog(4110, proc);
  }
  static std::vector<std::intptr_t> ItemData(DialogHandle d, int id) {
    std::vector<std::intptr_t> out;
    for (int i = 0; i < platform::ComboCount(d, id); ++i) out.push_back(platform::ComboItemData(d, id, i));
    return out;
  }
};

TEST_F(DialogMenuComboTest, EntriesSkipSeparatorsAndKeepTheirMenuPositions) {
  Inside([&](DialogHandle d) {
    std::intptr_t menu = 0;
    int position = 0;
    ASSERT_TRUE(FillMenuComboBox(65, &menu, &position, 300, kStyleValues, 2, 4));
    EXPECT_EQ(menu, 1065);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(ItemData(d, 300), (std::vector<std::intptr_t>{0, 1, 3}));
    EXPECT_EQ(platform::ComboSelection(d, 300), 2);
    EXPECT_EQ(ComboIndexToMenuPosition(300, menu), 3);
    platform::SimulateComboChoice(d, 300, 1);
    EXPECT_EQ(ComboIndexToMenuPosition(300, menu), 1);
  });
}

TEST_F(DialogMenuComboTest, WithoutSeparatorsIndexAndPositionAgree) {
  Inside([&](DialogHandle d) {
    std::intptr_t menu = 0;
    int position = 0;
    FillMenuComboBox(67, &menu, &position, 300, kPlainValues, 1, 3);
    EXPECT_EQ(ItemData(d, 300), (std::vector<std::intptr_t>{0, 1, 2}));
    for (int i = 0; i < 3; ++i) {
      platform::ComboSetSelection(d, 300, i);
      EXPECT_EQ(ComboIndexToMenuPosition(300, menu), i);
    }
  });
}

TEST_F(DialogMenuComboTest, AnUnknownKeySelectsNothing) {
  Inside([&](DialogHandle d) {
    std::intptr_t menu = 0;
    int position = 0;
    FillMenuComboBox(65, &menu, &position, 300, kStyleValues, 9, 4);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(platform::ComboSelection(d, 300), -1);
    EXPECT_EQ(ComboIndexToMenuPosition(300, menu), -1);
  });
}

TEST_F(DialogMenuComboTest, ALaterEqualValueIsSelectedAtItsOwnEntry) {
  Inside([&](DialogHandle d) {
    std::intptr_t menu = 0;
    int position = 0;
    FillMenuComboBox(90, &menu, &position, 300, kTwinValues, 1, 3);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(platform::ComboSelection(d, 300), 1);
    EXPECT_EQ(ComboIndexToMenuPosition(300, menu), 2);
  });
}

TEST_F(DialogMenuComboTest, TheMenuNamesTheListFilledFromItLast) {
  Inside([&](DialogHandle d) {
    std::intptr_t menu = 0;
    int position = 0;
    FillMenuComboBox(65, &menu, &position, 300, kStyleValues, 1, 4);
    FillMenuComboBox(65, &menu, &position, 301, kStyleValues, 0, 4);
    EXPECT_EQ(GetMenuComboIndex(65), 1);   // the second list
    EXPECT_EQ(GetMenuComboIndex(300), 0);  // a combo box by its own id
    EnableMenuComboBox(65, false);
    EXPECT_TRUE(platform::ItemEnabled(d, 300));
    EXPECT_FALSE(platform::ItemEnabled(d, 301));
    EXPECT_EQ(GetMenuComboIndex(77), -1);  // neither a menu nor a box
  });
}

TEST_F(DialogMenuComboTest, ListsAreWidenedToTheirTextsWithinTheDialog) {
  Inside([&](DialogHandle d) {
    std::intptr_t menu = 0;
    int position = 0;
    platform::RealFont font(platform::DialogFontRequest());
    Zone before = platform::ItemRect(d, 300);
    FillMenuComboBox(67, &menu, &position, 300, kPlainValues, 0, 3);
    Zone after = platform::ItemRect(d, 300);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    EXPECT_EQ(after.right - after.left, font.textWidth("innermost") + 25);
    const std::int32_t one[] = {5};
    FillMenuComboBox(91, &menu, &position, 301, one, 5, 1);
    EXPECT_EQ(platform::ItemRect(d, 301).right, platform::DialogClientWidth(d) - 10);
  });
}

struct ComboLooks : DialogMenuComboTest {
  platform::RealFont font{platform::DialogFontRequest()};
  int line() const { return font.metrics().height; }
  std::unique_ptr<platform::Bitmap> Grab(DialogHandle d, int index, bool selected) {
    std::string path = test::UniqueTempPath("menu_combo_entry", ".png");
    EXPECT_TRUE(platform::GrabComboItemToPng(d, 300, index, selected, path));
    return platform::Bitmap::loadPng(path);
  }
  static platform::Rgba Sys(int index) {
    platform::Rgba c = platform::SystemColour(index);
    c.a = 255;
    return c;
  }
};

TEST_F(ComboLooks, EntriesNextToSeparatorsHaveBandsAndTheFirstAlwaysOne) {
  Inside([&](DialogHandle d) {
    std::intptr_t menu = 0;
    int position = 0;
    FillMenuComboBox(65, &menu, &position, 300, kStyleValues, 1, 4);
    const struct {
      int index;
      int height;
    } sizes[] = {{0, line() + 4}, {1, line() + 4}, {2, line() + 4}};
    for (const auto& s : sizes) {
      int w = 0, h = 0;
      platform::ComboItemRequest r{300, s.index, platform::ComboItemData(d, 300, s.index), false};
      MeasureMenuComboItem(d, r, &w, &h);
      EXPECT_EQ(h, s.height) << s.index;
    }
    int w = 0, h = 0;
    MeasureMenuComboItem(d, platform::ComboItemRequest{300, -1, 0, true}, &w, &h);
    EXPECT_EQ(h, line() + 2);
    EXPECT_EQ(w, font.textWidth("MMM") + 10);
    // "OFF" has its shadowed band below, light band none above (position 0 is no separator).
    auto off = Grab(d, 1, false);
    ASSERT_TRUE(off);
    int bottom = off->height() - 1;
    EXPECT_EQ(off->pixel(0, bottom), Sys(16));
    EXPECT_EQ(off->pixel(off->width() - 1, bottom), (platform::Rgba{255, 255, 255, 255}));
    EXPECT_EQ(off->pixel(0, 0), Sys(5));
    // "ON", the first entry: the light band above.
    auto on = Grab(d, 0, false);
    EXPECT_EQ(on->pixel(0, 0), Sys(15));
    EXPECT_EQ(on->pixel(0, 2), Sys(5));
  });
}

TEST_F(ComboLooks, TheSelectionColoursShowOnlyWhenTheSelectionMovesOnto) {
  Inside([&](DialogHandle d) {
    std::intptr_t menu = 0;
    int position = 0;
    FillMenuComboBox(65, &menu, &position, 300, kStyleValues, 1, 4);
    EXPECT_EQ(Grab(d, 1, true)->pixel(1, 3), Sys(13));
    // Drawn straight: a selected entry redrawn whole, and the closed field of the first entry.
    auto draw = [&](bool entire, bool field) {
      platform::Bitmap image(40, 20, platform::BitmapFormat::kRgb32);
      platform::Surface* surface = platform::AcquireBitmapSurface(image);
      platform::ComboItemPaint p;
      p.item = platform::ComboItemRequest{300, 0, 0, field};
      p.surface = surface;
      p.rect = Zone{0, 0, 40, 20};
      p.selected = true;
      p.drawEntire = entire;
      DrawMenuComboItem(d, p);
      platform::ReleaseSurface(surface);
      return std::make_pair(image.pixel(0, 0), image.pixel(1, 5));
    };
    EXPECT_EQ(draw(false, false).second, Sys(13));
    EXPECT_EQ(draw(true, false).second, Sys(5));
    EXPECT_EQ(draw(true, false).first, Sys(15));  // the first entry's band
    EXPECT_EQ(draw(true, true).first, Sys(5));    // the field shows no band
  });
}

TEST_F(ComboLooks, AMissingMenuEntryShowsError) {
  Inside([&](DialogHandle d) {
    std::intptr_t menu = 0;
    int position = 0;
    const std::int32_t longer[] = {0, 1, 2, 3};  // one more value than menu 67 has entries
    FillMenuComboBox(67, &menu, &position, 300, longer, 3, 4);
    int w = 0, h = 0;
    MeasureMenuComboItem(d, platform::ComboItemRequest{300, 3, 3, false}, &w, &h);
    EXPECT_EQ(w, font.textWidth("error") + 10);
  });
}

}  // namespace
}  // namespace calvora
