// The palette window on the program's own start-up wiring: it opens with the notebook's
// layout, shows its grid, and a click on a button types into the focused notebook.
#include <gtest/gtest.h>

#include <set>
#include <vector>
#include <string>

#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/placement.h"
#include "editing/palettes/palette_draw.h"
#include "editing/palettes/palette_state.h"
#include "editing/palettes/palette_tables.h"
#include "editing/selection.h"
#include "notebook/notebook_settings_commands.h"
#include "platform/windows/application.h"
#include "platform/surfaces/bitmap.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/surfaces/painter_pool.h"
#include "platform/windows/window.h"
#include "shell/windows/palette_window.h"
#include "support/tree_builder.h"
#include "ui/event_routing.h"
#include "ui/window.h"
#include "../startup/wired_notebook_fixture.h"

namespace calvora {
namespace {

class PaletteWindowTest : public test::WiredNotebookTest {
 protected:
  void SetUp() override {
    WiredNotebookTest::SetUp();
    SetCurrentFileView(&view_);
    InitPaletteBitmaps();
    Palettes().windowZone = Zone{40, 40, 0, 0, 0, 0};
  }
  void TearDown() override {
    ClosePalette();
    SetCurrentFileView(nullptr);
    WiredNotebookTest::TearDown();
  }
  oWindow* Window() { return ThePalettePane() ? ThePalettePane()->windowPane() : nullptr; }
  platform::Rgba Pixel(int x, int y) {
    DispatchPaint(Window(), platform::Region(Zone{0, 0, 504, 112, 0, 0}));
    return platform::WindowImage(Window()->id())->pixel(x, y);
  }
  // A press and a release (after the moves) at points of the palette.
  void Click(Point down, std::initializer_list<Point> moves, Point up) {
    platform::Window* native = Window()->native();
    for (Point m : moves)
      platform::PostTask([=] { platform::SimulateMouse(*native, platform::SimulatedMouse::kMove, m.x, m.y); });
    platform::PostTask([=] { platform::SimulateMouse(*native, platform::SimulatedMouse::kLeftUp, up.x, up.y); });
    platform::SimulateMouse(*native, platform::SimulatedMouse::kLeftDown, down.x, down.y);
  }
  ObjHandle SelectedGiven(const char* text) {
    ObjHandle given = NewProp(test::BuildTree(text));
    AppendProp(given, nb_.root);
    Select(GetChild(given, 0), kSelWhole);
    return given;
  }
};

constexpr Point kDigitFourLeft{11 * 24 + 3, 13 * 8 + 3};  // 0x4904, left half

TEST_F(PaletteWindowTest, AFloatingWindowShowsTheFullGrid) {
  OpenPalette(1);
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->isFloatingWindow());
  EXPECT_EQ(Window()->native()->contentWidth(), 504);
  EXPECT_EQ(Window()->native()->contentHeight(), 112);
  struct Sample {
    const char* what;
    int x, y;
    std::uint8_t grey;
  };
  // The Simplify button (rows 8-10, column 1) and the headers' black bands.
  for (Sample s : {Sample{"frame", 24, 64, 204}, Sample{"highlight", 30, 65, 255}, Sample{"shadow", 30, 86, 51},
                   Sample{"Graph header", 2, 4, 0}, Sample{"Edit header", 16 * 24 + 1, 10 * 8 + 1, 0}}) {
    platform::Rgba c = Pixel(s.x, s.y);
    EXPECT_EQ(c.r, s.grey) << s.what;
    EXPECT_EQ(c.b, s.grey) << s.what;
  }
  // The Simplify picture is drawn inside the bevel: some of its pixels are not white.
  int ink = 0;
  for (int y = 67; y < 85; ++y)
    for (int x = 27; x < 45; ++x) ink += Pixel(x, y).r < 128;
  EXPECT_GT(ink, 5);
}

// A display-object cell (0x50nn) shows its typeset tree: ink over the blank face.
TEST_F(PaletteWindowTest, ADisplayObjectCellDrawsItsTypesetFace) {
  OpenPalette(1);
  ASSERT_NE(Window(), nullptr);
  Palettes().main.at(13, 9).code = 0x5001;  // a one-row cell: no bevel, only its face
  const auto dark = [this] {
    ThePalettePane()->discardPicture();
    int ink = 0;
    for (int y = 104; y < 112; ++y)
      for (int x = 9 * 24 + 2; x < 10 * 24 - 2; ++x) ink += Pixel(x, y).r < 128;
    return ink;
  };
  SetDisplayObjFaceDrawer([](oGraphPort&, const Zone&, std::int32_t) {});  // the blank face alone
  const int blank = dark();
  SetDisplayObjFaceDrawer(nullptr);
  EXPECT_GT(dark(), blank) << "the placeholder is drawn over the blank face";
}

TEST_F(PaletteWindowTest, ClickingADigitTypesItIntoTheFocusedNotebook) {
  OpenPalette(1);
  ObjHandle given = SelectedGiven("x");
  Click(kDigitFourLeft, {}, kDigitFourLeft);
  EXPECT_EQ(test::TreeText(GetChild(given, 0)), "n\"4\"");
}

TEST_F(PaletteWindowTest, DraggingOffAButtonSendsNothingAndBackOnSendsIt) {
  OpenPalette(1);
  ObjHandle given = SelectedGiven("x");
  Click(kDigitFourLeft, {Point{200, 20}}, Point{200, 20});
  EXPECT_EQ(test::TreeText(GetChild(given, 0)), "x");
  Click(kDigitFourLeft, {Point{200, 20}, Point{kDigitFourLeft.x + 2, kDigitFourLeft.y}},
        Point{kDigitFourLeft.x + 2, kDigitFourLeft.y});
  EXPECT_EQ(test::TreeText(GetChild(given, 0)), "n\"4\"");
}

TEST_F(PaletteWindowTest, ASubPaletteOpensOverItsButtonAndTypesTheButtonReleasedOn) {
  OpenPalette(1);
  ObjHandle given = SelectedGiven("x");
  // The lower-case Greek letters (0x6800, row 1, column 17) open with alpha over the button.
  const Point greek{17 * 24 + 5, 12};
  Click(greek, {Point{greek.x + 24, greek.y}, greek}, greek);
  EXPECT_EQ(test::TreeText(GetChild(given, 0)), "x") << "back on the face after leaving it: nothing";
  Click(greek, {Point{greek.x + 24, greek.y}}, Point{greek.x + 24, greek.y});
  const std::string beta = test::TreeText(GetChild(given, 0));
  EXPECT_NE(beta, "x") << "beta typed over the selection";
  // A click on a symbol button's face (at once or held) types the symbol it shows: alpha, and
  // the infinity sign of the symbols button (0x6806, column 16).
  Select(GetChild(given, 0), kSelWhole);
  Click(greek, {}, greek);
  const std::string alpha = test::TreeText(GetChild(given, 0));
  EXPECT_NE(alpha, beta);
  EXPECT_NE(alpha, "x");
  const Point symbols{16 * 24 + 5, 12};
  Select(GetChild(given, 0), kSelWhole);
  Click(symbols, {Point{symbols.x + 1, symbols.y}}, Point{symbols.x + 1, symbols.y});
  EXPECT_NE(test::TreeText(GetChild(given, 0)), alpha);
}

TEST_F(PaletteWindowTest, HoveringGivesTheButtonsTipAndNoneForAHeaderOrOutside) {
  OpenPalette(1);
  struct Case {
    const char* what;
    Point p;
    int tip;
    Zone zone;
  };
  const Case cases[] = {
      {"a digit half: inserts the character", kDigitFourLeft, 81, {11 * 24, 13 * 8, 11 * 24 + 12, 14 * 8, 0, 0}},
      {"a plot button: its own tip", {30, 20}, FindButtonRow(0x7402)->tip, {24, 8, 48, 32, 0, 0}},
      {"a header: its cell, no tip", {100, 3}, 0, {96, 0, 120, 8, 0, 0}},
      {"beyond the grid: five pixels around", {520, 50}, 0, {518, 48, 523, 53, 0, 0}},
  };
  for (const Case& c : cases) {
    int cursor = -1, tip = -1;
    Zone zone;
    ThePalettePane()->hover(c.p, &cursor, &tip, &zone);
    EXPECT_EQ(tip, c.tip) << c.what;
    EXPECT_EQ(zone.left, c.zone.left) << c.what;
    EXPECT_EQ(zone.top, c.zone.top) << c.what;
    EXPECT_EQ(zone.right, c.zone.right) << c.what;
    EXPECT_EQ(zone.bottom, c.zone.bottom) << c.what;
  }
}

TEST_F(PaletteWindowTest, TheLayoutCommandsOpenAndCloseTheWindow) {
  nb_.settings.paletteLayout = 0;
  SetPaletteLayout(2);
  ASSERT_TRUE(PaletteWindowOpen());
  EXPECT_EQ(PaletteHeight(), 8 * 8) << "the skinny grid";
  EXPECT_GE(Window()->native()->contentHeight(), 8 * 8);
  SetPaletteLayout(4);
  ASSERT_TRUE(PaletteWindowOpen());
  EXPECT_EQ(Window()->native()->contentWidth(), 21 * 48) << "the large skinny grid";
  SetPaletteLayout(4);
  EXPECT_FALSE(PaletteWindowOpen()) << "choosing the layout shown again closes it";
  EXPECT_EQ(nb_.settings.paletteLayout, 0);
}

TEST_F(PaletteWindowTest, ClosingTheWindowTurnsTheNotebooksPaletteOff) {
  nb_.settings.paletteLayout = 1;
  OpenPalette(1);
  platform::SimulateCloseButton(*Window()->native());
  platform::ProcessPendingEvents();
  EXPECT_FALSE(PaletteWindowOpen());
  EXPECT_EQ(nb_.settings.paletteLayout, 0);
}

TEST_F(PaletteWindowTest, AKeptZoneOffTheScreenIsMovedOntoIt) {
  Zone screen = platform::ScreenAvailableZone();
  Palettes().windowZone = Zone{screen.right + 3000, screen.bottom + 3000, 0, 0, 0, 0};
  OpenPalette(1);
  Zone frame = Window()->native()->frameZone();
  EXPECT_GE(frame.left, screen.left);
  EXPECT_LE(frame.left + 504, screen.right);
  EXPECT_LE(frame.top + 112, screen.bottom);
}

TEST_F(PaletteWindowTest, RebuildsOfTheNamePagesWaitForTheEventLoop) {
  OpenPalette(1);
  AppendProp(MakeVarDecl(MakeName("x"), kClassVariable), nb_.root);
  GetCoreServices().RebuildNamePalettes();
  AppendProp(MakeVarDecl(MakeName("y"), kClassVariable), nb_.root);
  GetCoreServices().RebuildNamePalettes();
  EXPECT_TRUE(Palettes().namesStale);
  platform::ProcessPendingEvents();
  EXPECT_FALSE(Palettes().namesStale);
  const PaletteGrid* vars = SubPaletteOfCode(0x6809, false);
  ASSERT_NE(vars, nullptr);
  EXPECT_EQ(vars->at(0, 0).code, 0x5600);
  EXPECT_EQ(vars->at(2, 0).code, 0x5601);
}

TEST(PaletteZone, ClampingMovesAZoneInsideTheScreenKeepingItsSize) {
  const Zone screen{0, 0, 1000, 800, 0, 0};
  struct Case {
    Zone in;
    int left, top;
  };
  for (Case c : {Case{{10, 20, 514, 132}, 10, 20}, Case{{-300, -50, 204, 62}, 0, 0},
                 Case{{900, 790, 1404, 902}, 496, 688}, Case{{5000, 5000, 5504, 5112}, 496, 688}}) {
    Zone z = ClampZoneToScreen(c.in, screen);
    EXPECT_EQ(z.left, c.left);
    EXPECT_EQ(z.top, c.top);
    EXPECT_EQ(z.right - z.left, 504);
    EXPECT_EQ(z.bottom - z.top, 112);
  }
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

// A button of a declared-name page types that name into the selection: the variables' page
// opens over its button (a release on the press point chooses nothing), and a release on
// one of its other buttons types that declared name.
TEST_F(PaletteWindowTest, ADeclaredNameButtonTypesItsName) {
  OpenPalette(1);
  AppendProp(MakeVarDecl(MakeName("v"), kClassVariable), nb_.root);
  AppendProp(MakeVarDecl(MakeName("w"), kClassVariable), nb_.root);
  GetCoreServices().RebuildNamePalettes();
  platform::ProcessPendingEvents();
  const PaletteState& p = Palettes();
  Zone button{};
  for (int r = 0; r < p.main.rows && !button.right; ++r)
    for (int c = 0; c < p.main.columns && !button.right; ++c)
      if (p.main.at(r, c).code == 0x6809) button = ButtonZone(p.main, r, c, p.metrics);
  ASSERT_GT(button.right, 0);
  const Point vars{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
  std::set<std::string> typed;
  for (int dy = -24; dy <= 24; dy += 8) {
    ObjHandle given = SelectedGiven("?");
    const Point release{vars.x, vars.y + dy};
    Click(vars, {release}, release);
    typed.insert(test::TreeText(GetChild(given, 0)));
  }
  EXPECT_TRUE(typed.count("w")) << "the second declared name's button";
  for (const std::string& t : typed) EXPECT_TRUE(t == "?" || t == "v" || t == "w") << t;
}

}  // namespace
}  // namespace calvora
