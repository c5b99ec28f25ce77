// For the tests that work on text items in a real notebook window: the item's plain text,
// the last text item of the notebook, clicks on its text and the text menu of a right click.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/display_plain_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "display/items/text_items.h"
#include "display/objects/word.h"
#include "display/templates/template.h"
#include "editing/textitems/text_focus.h"
#include "editing/palettes/palette_state.h"
#include "real_window_fixture.h"
#include "shell/windows/palette_window.h"

namespace calvora::test {

class TextItemWindowTest : public RealWindowTest {
 protected:
  void TearDown() override {
    ClearTextFocus();
    RealWindowTest::TearDown();
  }
  static std::string PlainText(const eExpr* n) { return test::PlainText(n); }
  // The template codes of the tree's templates, outermost first.
  static std::vector<TemplateCode> TemplateCodes(const eExpr* n) {
    std::vector<TemplateCode> out;
    if (!n) return out;
    if (n->isTemplate()) out.push_back(static_cast<const eTemplate*>(n)->templateCode());
    for (int i = 0; i < n->count(); ++i)
      for (TemplateCode c : TemplateCodes(n->child(i))) out.push_back(c);
    return out;
  }
  ObjHandle LastTextItem() {
    ObjHandle root = Nb().root, found;
    for (int i = FirstProp(root); i < ChildCount(root); ++i)
      if (TypeOf(GetChild(root, i)) == kObjTextItem) found = GetChild(root, i);
    return found;
  }
  // A new text item after the last statement, focused (keypad Enter, as the user makes one).
  ObjHandle NewFocusedItem() {
    platform::SimulateVirtualKey(Native(), platform::virtual_keys::kVkReturn, 0, {}, true);
    ObjHandle item = LastTextItem();
    EXPECT_TRUE(item);
    EXPECT_EQ(FocusedTextItem(), item);
    return item;
  }
  // A press on the palette button of the code (the palette opened first), then the
  // notebook window active again.
  void PressPaletteButton(std::uint16_t code) {
    OpenPalette(1);
    ASSERT_TRUE(ThePalettePane());
    const PaletteGrid& grid = Palettes().main;
    std::optional<Point> button;
    for (int r = 0; r < grid.rows && !button; ++r)
      for (int c = 0; c < grid.columns && !button; ++c)
        if (grid.CodeAt(r, c) == code) button = Point{c * 24 + 3, r * 8 + 3};
    ASSERT_TRUE(button) << "no palette button " << code;
    platform::Window* palette = ThePalettePane()->windowPane()->native();
    const Point b = *button;
    platform::PostTask([=] { platform::SimulateMouse(*palette, platform::SimulatedMouse::kLeftUp, b.x, b.y); });
    platform::SimulateMouse(*palette, platform::SimulatedMouse::kLeftDown, b.x, b.y);
    platform::ProcessPendingEvents();
    Native().activate();
    platform::ProcessPendingEvents();
    ClosePalette();
  }
  // A click on the item's text, right of its icon strip.
  void ClickText(ObjHandle item) {
    const Zone z = WindowBox(item);
    const Point p{z.right - 2, (z.top + z.bottom) / 2};
    Mouse(p, {}, p);
  }
  // A right click on the item with the item `id` chosen from the menu that comes up; the
  // first item of that menu (0 when none came up).
  int RightClickChoosing(ObjHandle item, int id) {
    const Zone z = WindowBox(item);
    int first = 0;
    platform::SetPopupAnswerer([&](const platform::MenuEntry& popup, int, int) {
      first = popup.children.empty() ? -1 : popup.children[0].id;
      return id;
    });
    platform::SimulateMouse(Native(), platform::SimulatedMouse::kRightDown, z.right - 2,
                            (z.top + z.bottom) / 2);
    platform::ProcessPendingEvents();
    platform::SetPopupAnswerer(nullptr);
    return first;
  }
};

}  // namespace calvora::test
