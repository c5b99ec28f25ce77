#include "dialogs/framework/dialog_controls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_state.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct DialogControlsTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    templates[4105] =
        "DIALOG 4105 \"Controls\" 200 120\n"
        "  CONTROL 2 button \"Cancel\" 60 100 40 14\n"
        "  CONTROL 100 edit \"\" 10 10 60 12\n"
        "  CONTROL 101 check \"c\" 10 30 40 10 3state\n"
        "  CONTROL 110 radio \"a\" 80 10 40 10\n"
        "  CONTROL 111 radio \"b\" 80 20 40 10\n"
        "  CONTROL 112 radio \"c\" 80 30 40 10\n"
        "END\n";
  }
  // Runs the controls dialog with the check inside it, then cancels it.
  void Inside(std::function<void(DialogHandle)> check) {
    Answer([check](DialogHandle d) {
      check(d);
      platform::SimulateButton(d, 2);
    });
    DialogProc proc(4105);
    RunDialog(4105, proc);
  }
};

TEST_F(DialogControlsTest, TextsAreReadIntoTheSharedBufferUpTo1023Bytes) {
  Inside([](DialogHandle) {
    SetDlgText(100, std::string(2000, 'x').c_str());
    const char* got = GetDlgText(100);
    EXPECT_EQ(got, SharedTextBuffer());
    EXPECT_EQ(std::strlen(got), 1023u);
    // A double-byte character across the limit is left out whole.
    SetDlgText(100, (std::string(1022, 'x') + "\xB0\xA1").c_str());
    EXPECT_EQ(std::strlen(GetDlgText(100)), 1022u);
    EXPECT_STREQ(GetDlgText(999), "");
  });
}

TEST_F(DialogControlsTest, NumbersWrittenAndReadThroughTheItems) {
  Inside([](DialogHandle) {
    SetDlgInt(100, -42);
    EXPECT_STREQ(GetDlgText(100), "-42");
    EXPECT_EQ(GetDlgInt(100), -42);
    const struct {
      double value;
      const char* text;
    } reals[] = {{0.5, "0.5"},         {1.0 / 3, "0.333333"}, {1e6, "1e+06"},
                 {999999, "999999"},   {1e-5, "1e-05"},       {0.0001, "0.0001"},
                 {-2.50, "-2.5"},      {123456789, "1.23457e+08"}};
    for (const auto& r : reals) {
      SetDlgReal(100, r.value);
      EXPECT_STREQ(GetDlgText(100), r.text) << r.value;
    }
    SetDlgText(100, "  2.5e3kg");
    EXPECT_DOUBLE_EQ(GetDlgReal(100), 2500);
  });
}

TEST(DialogNumberTexts, LeadingRealsAndWholeIntegers) {
  const struct {
    const char* text;
    double value;
  } reals[] = {{"3.25", 3.25},  {"  -7", -7},   {"12abc", 12},  {"abc", 0},    {"", 0},
               {".5", 0.5},     {"5.", 5},      {".", 0},       {"1e", 1},     {"1e+", 1},
               {"2E-2x", 0.02}, {"+4", 4},      {"inf", 0},     {"0x10", 0},   {"- 3", 0}};
  for (const auto& r : reals) EXPECT_DOUBLE_EQ(ParseLeadingReal(r.text), r.value) << r.text;

  const struct {
    const char* text;
    bool ok;
    std::int32_t value;
  } ints[] = {{"17", true, 17},           {"  -8", true, -8},        {"12x", false, 0},
              {"", false, 0},             {"-", false, 0},           {"3.5", false, 0},
              {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
              {"2147483648", false, 0},   {"+5", false, 0}};
  for (const auto& c : ints) {
    std::int32_t v = 0;
    EXPECT_EQ(ParseDlgInt(c.text, &v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST_F(DialogControlsTest, RadioGroupsByIdRange) {
  Inside([](DialogHandle) {
    EXPECT_EQ(GetDlgRadioIndex(110, 112), -1);
    SetDlgRadioIndex(110, 112, 1);
    EXPECT_EQ(GetDlgRadioIndex(110, 112), 1);
    CheckDlgRadio(110, 112, 115);  // outside the group: nothing changes
    EXPECT_EQ(GetDlgRadioIndex(110, 112), 1);
    CheckDlgRadio(110, 112, 112);
    EXPECT_EQ(GetDlgRadioIndex(110, 112), 2);
    SetDlgRadioIndex(110, 112, 3);  // outside: the whole group is unchecked
    EXPECT_EQ(GetDlgRadioIndex(110, 112), -1);
    // Several checked: the lowest id wins.
    SetDlgCheck(111, true);
    SetDlgCheck(112, true);
    EXPECT_EQ(GetDlgRadioIndex(110, 112), 1);
  });
}

TEST_F(DialogControlsTest, CheckBoxesCountTheThirdStateAsChecked) {
  Inside([](DialogHandle d) {
    platform::SetCheckState(d, 101, platform::kIndeterminate);
    EXPECT_TRUE(GetDlgCheck(101));
    ToggleDlgCheck(101);  // anything but unchecked becomes unchecked
    EXPECT_FALSE(GetDlgCheck(101));
    ToggleDlgCheck(101);
    EXPECT_EQ(platform::CheckState(d, 101), platform::kChecked);
  });
}

TEST_F(DialogControlsTest, EnablingAndSelections) {
  Inside([](DialogHandle d) {
    EnableDlgItem(100, false);
    EXPECT_FALSE(platform::ItemEnabled(d, 100));
    SetDlgItemEnabled(100, true);
    EXPECT_TRUE(platform::ItemEnabled(d, 100));
    SetDlgText(100, "twelve chars");
    int s = -1, e = -1;
    SetDlgSelection(100, 0, 300);
    platform::EditSelection(d, 100, &s, &e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 12);
    SetDlgSelection(100, -1, 4);
    platform::EditSelection(d, 100, &s, &e);
    EXPECT_EQ(e, 12);
    SetDlgSelection(100, 2, 5);
    platform::EditSelection(d, 100, &s, &e);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(e, 5);
  });
}

TEST(DialogGeometry, DialogUnitsAndHalvedRectangles) {
  int px = 0, py = 0;
  DialogUnitsToPixels(7, 9, &px, &py);
  EXPECT_EQ(px, 14);
  EXPECT_EQ(py, 18);
  Zone halved;
  int w = 0, h = 0;
  HalveRect(Zone{-3, 5, 21, 40}, &halved, &w, &h);
  EXPECT_EQ(halved.left, -1);
  EXPECT_EQ(halved.top, 2);
  EXPECT_EQ(halved.right, 10);
  EXPECT_EQ(halved.bottom, 20);
  EXPECT_EQ(w, 11);
  EXPECT_EQ(h, 18);
}

}  // namespace
}  // namespace calvora
