// Keys and palette buttons whose work the program does not have yet are greyed as the menu rows
// are: the button is drawn greyed and sends nothing, and both say in the status bar that the
// command is not available yet, with a beep. On the real start-up wiring, through the window
// system's key and mouse events.
#include <gtest/gtest.h>

#include <string>

#include "core/command_table.h"
#include "core/text/resstrings.h"
#include "editing/palettes/palette_state.h"
#include "platform/windows/application.h"
#include "platform/surfaces/bitmap.h"
#include "platform/windows/status_bar.h"
#include "shell/errors/error_env.h"
#include "core/command_actions.h"
#include "shell/menus/status_bar.h"
#include "shell/startup/notebook_commands_install.h"
#include "ui/event_routing.h"
#include "real_window_fixture.h"

namespace calvora {
namespace {

// Full palette cells are 24 x 8 pixels; a button three cells high.
constexpr int kCellWidth = 24, kCellHeight = 8;
// The text-colour button (row 4, column 11): its sub-palette holds only text colours, which
// act on text items.
constexpr Point kTextColours{11 * kCellWidth + 12, 5 * kCellHeight + 2};
// The Simplify button (row 8, column 1).
constexpr Point kSimplify{1 * kCellWidth + 12, 9 * kCellHeight + 2};

class GreyedCommands : public test::RealWindowTest {
 protected:
  void SetUp() override {
    RealWindowTest::SetUp();
    InitPaletteBitmaps();
    Palettes().windowZone = Zone{40, 40, 0, 0, 0, 0};
  }
  oWindow* Palette() { return ThePalettePane() ? ThePalettePane()->windowPane() : nullptr; }
  std::string Status() { return platform::StatusBarText(Native().statusBarSlot()); }
  void ClickPalette(Point p) {
    platform::Window* native = Palette()->native();
    platform::PostTask([=] { platform::SimulateMouse(*native, platform::SimulatedMouse::kLeftUp, p.x, p.y); });
    platform::SimulateMouse(*native, platform::SimulatedMouse::kLeftDown, p.x, p.y);
    platform::ProcessPendingEvents();
  }
  // Whether the button's face has ink (a pixel not the white background) on rows of both
  // parities: a greyed face has every other row washed out.
  bool InkOnEveryOtherRow(Point inside) {
    DispatchPaint(Palette(), platform::Region(Zone{0, 0, 504, 112, 0, 0}));
    const auto* image = platform::WindowImage(Palette()->id());
    const int left = (inside.x / kCellWidth) * kCellWidth + 3, right = left + kCellWidth - 6;
    const int top = (inside.y / kCellHeight - 1) * kCellHeight + 3;
    bool ink[2] = {false, false};
    for (int y = top; y < top + 3 * kCellHeight - 6; ++y)
      for (int x = left; x < right; ++x) ink[y % 2] = ink[y % 2] || image->pixel(x, y).r != 255 || image->pixel(x, y).b != 255;
    return ink[0] && ink[1];
  }
};

const std::string kNotAvailable = "이 명령은 아직 사용할 수 없습니다.";

TEST_F(GreyedCommands, TheTextColourButtonOnStatementsSaysItWorksOnlyOnComments) {
  // The menu row switches the palette: from none to the full one.
  UpdatePaletteLayout(0);
  Nb().settings.paletteLayout = 0;
  ASSERT_TRUE(ChooseMenu("Full Palette"));
  ASSERT_NE(Palette(), nullptr);
  EXPECT_TRUE(InkOnEveryOtherRow(kTextColours)) << "the text-colour button acts on text items";
  EXPECT_TRUE(InkOnEveryOtherRow(kSimplify)) << "Simplify is drawn as it is";

  Type("x+x");
  Ctrl('A');
  const std::vector<std::string> before = Statements();
  ClickPalette(kTextColours);
  ASSERT_EQ(boxes_.size(), 1u) << "a colour on statements is refused with a message";
  EXPECT_EQ(boxes_[0], ComposeErrorText(kMsgTextCommandNeedsComments));
  EXPECT_EQ(Statements(), before);

  const int beeps = platform::BeepCount();
  ClickPalette(kSimplify);
  EXPECT_EQ(platform::BeepCount(), beeps);
  EXPECT_NE(Statements(), before) << "Simplify made its step";
}

TEST_F(GreyedCommands, AKeyMappedToACommandStillToComeSaysSoWithABeep) {
  // A user's key map may give any key any command: Ctrl+J to Save As Web Page here, whose
  // action is taken away for the test.
  std::uint32_t* table = KeystrokeTable();
  constexpr int kCtrlJ = 0x46A;
  const std::uint32_t kept = table[kCtrlJ];
  table[kCtrlJ] = kCodeSaveAsWebPage;
  RegisterCommandAction("SaveAsWebPage", {});
  Type("y");
  const std::vector<std::string> before = Statements();
  const int beeps = platform::BeepCount();
  Ctrl('J');
  EXPECT_EQ(platform::BeepCount(), beeps + 1);
  EXPECT_EQ(platform::AnsiToUtf8(Status()), kNotAvailable);
  EXPECT_EQ(Statements(), before);
  table[kCtrlJ] = kept;
  InstallNotebookCommands();
  // A key with its work says nothing of the sort.
  ShowDefaultStatusText();
  Ctrl('A');
  Ctrl('2');
  EXPECT_EQ(platform::BeepCount(), beeps + 1);
  EXPECT_EQ(Status(), DefaultStatusText());
}

}  // namespace
}  // namespace calvora
