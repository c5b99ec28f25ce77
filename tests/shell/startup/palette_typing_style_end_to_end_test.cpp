// The palette's font button shows the typing style (the style new text gets) of the text
// item being edited, and shows it again when a style button changes it.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "editing/palettes/palette_grid.h"
#include "editing/palettes/palette_state.h"
#include "editing/palettes/palette_tables.h"
#include "editing/text/text_typing.h"
#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/painter_pool.h"
#include "shell/windows/palette_window.h"
#include "ui/event_routing.h"
#include "ui/window.h"
#include "text_item_window_fixture.h"

namespace calvora {
namespace {

class PaletteTypingStyleInAWindow : public test::TextItemWindowTest {
 protected:
  void TearDown() override {
    ClosePalette();
    test::TextItemWindowTest::TearDown();
  }
  oWindow* Palette() { return ThePalettePane() ? ThePalettePane()->windowPane() : nullptr; }
  // The zone of the first button with the code on the grid.
  static std::optional<Zone> ButtonOf(std::int32_t code, const PaletteGrid& grid = Palettes().main) {
    for (int r = 0; r < grid.rows; ++r)
      for (int c = 0; c < grid.columns; ++c)
        if (grid.CodeAt(r, c) == code) {
          bool first = false;
          return ButtonZone(grid, r, c, PaletteMetrics{}, &first);
        }
    return std::nullopt;
  }
  // The palette drawn as the window system draws it, and the pixels of the zone.
  std::vector<std::uint32_t> Pixels(const Zone& z) {
    platform::ProcessPendingEvents();
    DispatchPaint(Palette(), platform::Region(Zone{0, 0, 504, 112, 0, 0}));
    const auto* image = platform::WindowImage(Palette()->id());
    std::vector<std::uint32_t> out;
    for (int y = z.top; y < z.bottom; ++y)
      for (int x = z.left; x < z.right; ++x) {
        const platform::Rgba p = image->pixel(x, y);
        out.push_back(std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b);
      }
    return out;
  }
  // A press on the main grid's button, a move onto the button with the code on the
  // sub-palette that opens, and the release there.
  void PressOnSubPalette(const Zone& opener, std::int32_t openerCode, std::int32_t code) {
    const PaletteGrid* sub = SubPaletteOfCode(openerCode, false);
    ASSERT_TRUE(sub);
    bool first = false;
    const Zone anchor = ButtonZone(*sub, sub->anchorRow, sub->anchorColumn, PaletteMetrics{}, &first);
    const std::optional<Zone> target = ButtonOf(code, *sub);
    ASSERT_TRUE(target);
    const int x = opener.left - anchor.left + target->left + 3, y = opener.top - anchor.top + target->top + 3;
    platform::Window* native = Palette()->native();
    platform::PostTask([=] { platform::SimulateMouse(*native, platform::SimulatedMouse::kMove, x, y); });
    platform::PostTask([=] { platform::SimulateMouse(*native, platform::SimulatedMouse::kLeftUp, x, y); });
    platform::SimulateMouse(*native, platform::SimulatedMouse::kLeftDown, opener.left + 3, opener.top + 3);
    platform::ProcessPendingEvents();
    Native().activate();
    platform::ProcessPendingEvents();
  }
};

TEST_F(PaletteTypingStyleInAWindow, AStyleButtonOnACaretRedrawsTheFontButtonsLabel) {
  InitPaletteBitmaps();
  Palettes().windowZone = Zone{40, 40, 0, 0, 0, 0};
  ObjHandle item = NewFocusedItem();
  Type("ab");
  OpenPalette(1);
  ASSERT_TRUE(Palette());
  // No layout's grid opens the sub-palette that holds the font button: it takes the place of
  // the first button of the grid here, where its face shows the font button.
  const std::optional<Zone> first = ButtonOf(0x7400);
  ASSERT_TRUE(first);
  for (int r = first->top / 8; r < first->bottom / 8; ++r) Palettes().main.at(r, first->left / 24).code = 0x6822;
  RefreshPalettes();
  const std::optional<Zone> font = ButtonOf(0x6822);
  ASSERT_TRUE(font) << "the font button's sub-palette";
  const std::vector<std::uint32_t> before = Pixels(*font);
  ASSERT_TRUE(TypingStyle().set);
  const std::string labelBefore = TypingStyleLabel(TypingStyle().typingStyle);
  // A style button on the caret: the next typed text gets that style.
  PressOnSubPalette(*font, 0x6822, 0x6002);
  ASSERT_EQ(FocusedTextItem(), item);
  ASSERT_NE(TypingStyleLabel(TypingStyle().typingStyle), labelBefore) << "the button changed the typing style";
  EXPECT_NE(Pixels(*font), before) << "the label shows the new typing style";
}

}  // namespace
}  // namespace calvora
