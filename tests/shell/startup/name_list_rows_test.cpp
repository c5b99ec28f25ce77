// The name lists of dialogs, reached through the program's own start-up wiring, show each
// name as typeset mathematics centred in an entry tall enough for it (a subscripted name
// draws its name and, lower, its subscript), where the ui alone draws the typed text.
#include <gtest/gtest.h>

#include <memory>

#include "core/core_services.h"
#include "core/knowledge/name_list.h"
#include "core/nodes/unique_tree.h"
#include "display/views/expression_view.h"
#include "shell/startup/install_hooks.h"
#include "support/tree_builder.h"
#include "ui/list_box_fixture.h"

namespace calvora {
namespace {

struct NameListRows : testing::GraphicsForLists {
  void SetUp() override {
    GraphicsForLists::SetUp();
    InstallSubsystemHooks();
  }
};

TEST_F(NameListRows, ASubscriptedNameIsTypesetCentredInItsEntry) {
  platform::ListControl control(testing::kListDialog, 4712, 160, 150);
  VarListSetup setup;
  setup.itemId = 4712;
  setup.nameCount = 1;
  setup.selection = 0;
  UniqueTree name(test::BuildTree("_(x, 1)"));
  CoreServices& core = GetCoreServices();
  std::unique_ptr<oListBox> list(static_cast<oListBox*>(core.NewDlgListBox(setup)));
  ASSERT_TRUE(list);
  list->drawItem = [&](oListBox* l, int index) { core.DrawListName(l, index, name.get()); };
  EXPECT_GE(list->itemHeight, ExprLineHeight());

  testing::TextTapSurface surface(160, 150);
  testing::DrawEntry(list.get(), surface, 0, false);
  ASSERT_EQ(surface.texts.size(), 2u);
  EXPECT_EQ(surface.texts[0].text, "x");
  EXPECT_EQ(surface.texts[1].text, "1");
  EXPECT_GT(surface.texts[1].y, surface.texts[0].y);  // the subscript sits lower
  // Centred across the 160-unit entry: the name of a few units' width starts near its middle.
  EXPECT_GT(surface.texts[0].x, 60);
  EXPECT_LT(surface.texts[1].x, 100);
}

}  // namespace
}  // namespace calvora
