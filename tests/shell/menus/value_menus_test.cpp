#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/system/codepage.h"
#include "platform/windows/menu_bar.h"
#include "ports/ports/font_cache.h"
#include "shell/menus/menu_buttons.h"
#include "shell/menus/menus.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

constexpr std::int32_t kSep = kSeparatorValue;

// The value table every value menu must carry, position by position.
const std::vector<std::pair<int, std::vector<std::int32_t>>> kExpectedValues = {
    {65, {1, 0, kSep, 2}},
    {66, {1, 3, 4, 0, kSep, 2}},
    {67, {0, 1, 2}},
    {68, {0, 1}},
    {69, {1, 2, 3, 4, 5}},
    {70, {1, 2, 5, 7, kSep, 4, kSep, 3, 9, 6, kSep, 8}},
    {71, {1, 2}},
    {72, {1, 2, 3}},
    {73, {1, 2, 3, 4, 5, 6, 7}},
    {74, {1, 2, 3, 4, 5, 6, 7}},
    {75, {1, 2}},
    {76, {3, 4, 5, 6}},
    {77, {1, 2}},
    {78, {1, 2, kSep, 3, 4, 5}},
    {79, {1, 2, 3, kSep, 5, 6}},
    {80, {1, 2, 3, 4, 5, 6, 7}},
    {81, {1, 2, 3, 4, 5}},
    {82, {1, 2}},
    {83, {1, 2, kSep, 3, 4, 5, 6, 7, 8}},
    {84, {11, 12, 13, kSep, 21, 22, 23, kSep, 31, 32, 33}},
    {85, {1, 0}},
    {86, {1, 0, kSep, 2}},
    {87, {2, 4, 6, 10, 15, 30, 60, 120}},
    {88, {0, 1}},
    {89, {1, 2, 3, 4, 8, 9}},
    {90, {1, 2, 3, 4, 5, 6}},
    {91, {1, 2}},
    {92, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {93, {30209, 30210, 30211, 30212, 30213, 30214, 30208}},
    {94, {1, 2, 3, 4}},
    {95, {1, 2, 3, 4, 5, 6, kSep, 17, 21}},
    {96, {1, 2, kSep, 5, 6}},
    {97, {0, 1}},
    {98, {1, 2, 3, 4, 5}},
    {99, {5, 4, 3, 2, 1, 0}},
    {100, {30215, 30216, 30217, 30218, 30219}},
    {101, {16777215, 11184810, 5592405, 0, kSep, 16711680, 16744448, 16776960, 65280, 21760, 65535, 255, 10027263, 16711935, kSep, 16755285, 8404992, 8405120, kSep, -1}},
    {102, {0, kSep, 3, 1, 4, 2, 5, 38, 36, 37, 160, kSep, 33, 34, 42, kSep, 161, 162, kSep, 169, 170, 32, 307, 291, kSep, 16, 6, kSep, 35, 256, 257, 258, 260, 261, 262, kSep, 272, 273, 274, 276, 277, 278, 288, 289, 290, 292, 293, 294, kSep, 304, 305, 306, 308, 309, 310, 128, 129, 130, 131, 132, 133, 48, 49, 50, 51, 52, 53, 144, 146, 145, 171, 64, 65, 66, 67, 69, 68, 70, 71, 72}},
    {103, {26177, 26178, 26115}},
    {104, {26177, 26178, 26115}},
    {105, {0, kSep, 1, 2}},
    {106, {0, kSep, 1}},
    {107, {0, 1, 2, 4, 6, 8, 10, 13, 16}},
    {108, {10, 13, 16, 20, 23, 26, 29, 33, 36, 40, 43}},
    {109, {0, 1, 3}},
    {110, {301, 302, kSep, 304, 305, 306, 307, 308, 309, kSep, 310, 311, 312, 313, 314, kSep, 315, 316, 318, 319, kSep, 320, 321, kSep, 322, 323, 324, kSep, 325, 326, kSep, 327, 328, 330, 331, kSep, 332, 333, 334, 336, 337, 338, 339, kSep, 340, 341, kSep, 342, 343, 344}},
    {111, {0, kSep, 1, 2, 3, 4, 5, 6, kSep, 11, 12, 13, kSep, 14, 15, 32, 33, 34}},
    {112, {0, kSep, 1, 2, 3, 4, 5, 6, kSep, 11, 12, 13, kSep, 14, 15, 32, 33, 34, kSep, 35}},
    {113, {100, kSep, 1, 2, 3, 4, 5, 6, 201, 203, kSep, 204, 205, 206, 102, 103, 104, 105, kSep, 106, 107, 108, 109, 110, 111, 112, 113, kSep, 114, 115, kSep, 116, kSep, 606, 607, kSep, 608, 610, 611, 602, 603, 604, 613, 614, kSep, 605}},
};

std::string Cp(const char* utf8) { return platform::Utf8ToAnsi(utf8); }

TEST(ValueMenus, EveryMenuCarriesItsValueTable) {
  for (const auto& [number, values] : kExpectedValues) {
    ASSERT_EQ(MenuValueCount(number), static_cast<int>(values.size())) << number;
    std::vector<std::int32_t> got(MenuValues(number), MenuValues(number) + values.size());
    EXPECT_EQ(got, values) << number;
  }
  EXPECT_EQ(MenuValues(64), nullptr);
  EXPECT_EQ(MenuValueCount(114), 0);
}

TEST(ValueMenus, EveryItemHasTextAndSeparatorsHaveNone) {
  for (const auto& [number, values] : kExpectedValues) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      int id = (number << 8) | static_cast<int>(i + 1);
      EXPECT_EQ(GetMenuItemText(id).empty(), values[i] == kSep) << id;
    }
  }
}

TEST(ValueMenus, LookUpsByValueAndByItem) {
  EXPECT_EQ(FindMenuItemByValue(66, 0), 0x4204);  // separators count as positions
  EXPECT_EQ(FindMenuItemByValue(101, -1), 25876);
  EXPECT_EQ(FindMenuItemByValue(101, 255), 0x650C);
  EXPECT_EQ(FindMenuItemByValue(65, 7), 0);
  EXPECT_EQ(FindMenuItemByValue(64, 1), 0);
  EXPECT_EQ(ValueOfMenuItem(89, 22790), 9);
  EXPECT_EQ(ValueOfMenuItem(84, 21510), 22);
  EXPECT_EQ(ValueOfMenuItem(84, 84 << 8 | 99), 0);
  EXPECT_EQ(ValueOfMenuItem(64, 16385), 0);
  EXPECT_EQ(GetMenuItemText(17665), Cp("상수"));
  EXPECT_EQ(GetMenuItemText(16898), Cp("알파벳 순서"));
  EXPECT_EQ(GetMenuItemText(0x4205), "");  // a separator
}

TEST(ValueMenus, SubMenuItemsAreNumberedOnThroughTheWholeMenu) {
  EXPECT_EQ(GetMenuItemText(28164), Cp("잘라내기"));
  EXPECT_EQ(GetMenuItemText(28194), Cp("Additional Row"));
  EXPECT_EQ(GetMenuItemText(28210), Cp("MoveOver"));
  EXPECT_EQ(ValueOfMenuItem(110, 28210), 344);
  EXPECT_EQ(GetMenuItemText(28960), Cp("다른..."));
  EXPECT_EQ(GetMenuItemText(28974), Cp("Tensor"));
  EXPECT_EQ(ValueOfMenuItem(113, 28974), 605);
}

class MenuButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetPopupAnswerer([this](const platform::MenuEntry& popup, int x, int y) {
      shown.push_back(popup.text);
      at = Point{x, y};
      return answer;
    });
  }
  void TearDown() override { platform::SetPopupAnswerer(nullptr); }
  MenuButton Button(int number, std::int32_t value) {
    MenuButton b;
    SetMenuButtonByValue(b, number, value);
    SetZone(b.zone, 100, 50, 160, 70);
    return b;
  }
  int answer = 0;
  Point at;
  std::vector<std::string> shown;
};

TEST_F(MenuButtonTest, SettingByValueFindsTheItem) {
  MenuButton b;
  SetMenuButtonByValue(b, 66, 0);
  EXPECT_EQ(b.command, 0x4204);
  EXPECT_EQ(b.menu, 66);
  SetMenuButtonByItem(b, 89, 22786);
  EXPECT_EQ(b.value, 2);
}

TEST_F(MenuButtonTest, TrackingTellsWhatWasChosen) {
  MenuButton b = Button(89, 1);  // normal, 22785
  answer = 22785;
  EXPECT_EQ(TrackMenuButton(b, {110, 60}, {}, 0, 0), 1);
  EXPECT_EQ(b.command, 22785);
  answer = 22788;
  EXPECT_EQ(TrackMenuButton(b, {110, 60}, {}, 0, 0), 2);
  EXPECT_EQ(b.command, 22788);
  EXPECT_EQ(b.value, 4);
  answer = 0;
  EXPECT_EQ(TrackMenuButton(b, {110, 60}, {}, 0, 0), 0);
  EXPECT_EQ(b.value, 4);
  EXPECT_EQ(shown.back(), Cp("선 스타일"));
}

TEST_F(MenuButtonTest, ChoosingTheOtherColourAgainCountsAsAChange) {
  MenuButton b = Button(101, -1);
  answer = 25876;
  EXPECT_EQ(TrackMenuButton(b, {110, 60}, {}, 0, 0), 2);
  EXPECT_EQ(b.value, -1);
}

TEST_F(MenuButtonTest, TheHitZoneHasThreePixelsOfSlackAbove) {
  MenuButton b = Button(89, 1);
  answer = 22786;
  EXPECT_EQ(TrackMenuButton(b, {110, 48}, {}, 0, 0), 2);  // 2 pixels above the top
  b = Button(89, 1);
  EXPECT_EQ(TrackMenuButton(b, {110, 46}, {}, 0, 0), 0);  // 4 pixels above
  EXPECT_EQ(TrackMenuButton(b, {110, 70}, {}, 0, 0), 0);  // the bottom edge is outside
  EXPECT_EQ(TrackMenuButton(b, {215, 75}, {}, 100, 10), 2);  // offset by (dx, dy)
  answer = 22787;
  MenuButtonPlace place{7, 9, [](Point p) { return Point{p.x + 1000, p.y + 2000}; }};
  EXPECT_EQ(TrackMenuButton(b, {110, 60}, place, 0, 0), 2);
  EXPECT_EQ(at.x, 100 + 7 + 1000);
  EXPECT_EQ(at.y, 47 + 9 + 2000);
}

TEST_F(MenuButtonTest, GreyedItemsReachThePopUp) {
  MenuButton b = Button(69, 2);
  for (int id = 0x4501; id <= 0x4505; ++id) EnableMenuCommand(id, id == 0x4502);
  std::vector<bool> enabled;
  platform::SetPopupAnswerer([&](const platform::MenuEntry& popup, int, int) {
    for (const auto& item : popup.children) enabled.push_back(item.enabled);
    return 0;
  });
  EXPECT_EQ(TrackMenuButton(b, {110, 60}, {}, 0, 0), 0);
  EXPECT_EQ(enabled, (std::vector<bool>{false, true, false, false, false}));
  for (int id = 0x4501; id <= 0x4505; ++id) EnableMenuCommand(id, true);
}

TEST_F(MenuButtonTest, MeasuringFollowsTheFontAndTheText) {
  testing::FixedMetricsPort port({8, 10, 3}, 32);
  MenuButton b = Button(89, 1);  // "보통": 4 bytes
  SetZone(b.zone, 10, 20, 10, 20);
  MeasureMenuButton(b, port, 0);
  FontMetrics m = GetFontMetrics(0, 32);
  int u = port.roundScale;
  EXPECT_EQ(u, 2);
  EXPECT_EQ(b.zone.right, 10 + 4 * 8 + 10 * u + 2);
  EXPECT_EQ(b.zone.bottom, 20 + m.ascent + m.descent + 6 * u);
  EXPECT_EQ(b.zone.baseline, m.ascent + 4 * u - (m.ascent + m.descent) / 4);
  EXPECT_EQ(b.zone.extra, m.ascent + 3 * u);
}

TEST_F(MenuButtonTest, DrawingPutsTheTextInsideTheFrame) {
  testing::RecordingPort port;
  MenuButton b = Button(89, 1);
  b.zone.extra = 12;
  DrawMenuButton(b, port, 0, 5, 5);
  ASSERT_FALSE(port.calls.empty());
  EXPECT_NE(port.calls[0].find("drawDeluxeString"), std::string::npos) << port.calls[0];
  EXPECT_NE(port.calls[0].find(" 111 67"), std::string::npos) << port.calls[0];  // 105+5+1, 55+12
  int lines = 0;
  for (const std::string& c : port.calls) lines += c.rfind("startDeluxeLine", 0) == 0;
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(b.zone.left, 100);  // the button keeps its own zone
}

}  // namespace
}  // namespace calvora
