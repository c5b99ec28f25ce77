// Templates from the menus into a text item being edited in a real notebook window: the
// limits, typeset from a limit expression, go in at the caret with their placeholders.
#include <gtest/gtest.h>

#include <string>

#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "display/items/text_items.h"
#include "display/objects/word.h"
#include "display/templates/template.h"
#include "editing/textitems/text_focus.h"
#include "platform/windows/menu_bar.h"
#include "real_window_fixture.h"

namespace calvora {
namespace {

using namespace platform::virtual_keys;

class TextTemplatesInAWindow : public test::RealWindowTest {
 protected:
  void TearDown() override {
    ClearTextFocus();
    RealWindowTest::TearDown();
  }
  // The first template of that code in the tree, or null.
  static const eTemplate* FindTemplate(const eExpr* n, TemplateCode code) {
    if (!n) return nullptr;
    if (n->isTemplate() && static_cast<const eTemplate*>(n)->templateCode() == code)
      return static_cast<const eTemplate*>(n);
    for (int i = 0; i < n->count(); ++i)
      if (const eTemplate* t = FindTemplate(n->child(i), code)) return t;
    return nullptr;
  }
  static std::string Words(const eExpr* n) {
    if (!n) return "";
    if (n->isWord()) return std::string(static_cast<const eWord*>(n)->text());
    std::string out;
    for (int i = 0; i < n->count(); ++i) out += Words(n->child(i));
    return out;
  }
};

struct LimitItem {
  int menuItem;
  const char* side;  // the sign the point is raised to
};

class LimitMenuItems : public TextTemplatesInAWindow, public ::testing::WithParamInterface<LimitItem> {};

// The Limit menu items (0x480E, 0x4811, 0x4812): each puts a "lim" big-operator template
// at the caret of the focused text item, the typed text before it kept.
TEST_P(LimitMenuItems, PutALimitAtTheCaret) {
  Press(kVkReturn, 0, /*keypad=*/true);
  ObjHandle item = FocusedTextItem();
  ASSERT_TRUE(item);
  Type("f");
  ASSERT_TRUE(platform::ChooseMenuItemInWindow(Native(), GetParam().menuItem));
  platform::ProcessPendingEvents();
  ASSERT_EQ(FocusedTextItem(), item);
  const eTemplate* limit = FindTemplate(TextItemTree(item), 0x50E4);
  ASSERT_TRUE(limit) << "a big-operator template";
  EXPECT_EQ(Words(limit->child(1)), "lim");
  EXPECT_EQ(Words(limit->child(2)), std::string("?\xAE?") + GetParam().side);
  EXPECT_EQ(Words(TextItemTree(item)).rfind("f", 0), 0u) << Words(TextItemTree(item));
  EXPECT_TRUE(boxes_.empty());
}

INSTANTIATE_TEST_SUITE_P(TextTemplates, LimitMenuItems,
                         ::testing::Values(LimitItem{6913, ""}, LimitItem{6915, "+"}, LimitItem{6916, "-"}),
                         [](const ::testing::TestParamInfo<LimitItem>& info) {
                           return "MenuItem" + std::to_string(info.param.menuItem);
                         });

}  // namespace
}  // namespace calvora
