#include "ui/name_list_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/knowledge/build_knowledge.h"
#include "core/knowledge/declare.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/nodes/items.h"
#include "core/text/name_text.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "core/services.h"
#include "core/knowledge/theory.h"
#include "list_box_fixture.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using testing::DrawEntry;
using testing::kListDialog;
using testing::TextTapSurface;

// A notebook with a root theory of its own: real x, the constant c, a matrix m, a name with
// a symbol letter and the element x_1 (given by a statement about it). Its name lists are
// the ui's list boxes, as the shell's core services make them.
class SmallNotebook : public CoreServices {
 public:
  SmallNotebook() {
    MutableCurrentState().curNotebook = notebook();
    root = NewMainTheory(notebook());
    DeclareVar("m", 3, root);
    DeclareVar("c", 1, root);
    alpha = std::string("k") + CharOfTextEscape('a');
    DeclareVar(alpha.c_str(), 2, root);
    DeclareVar("x", 2, root);
    AppendProp(NewProp(test::BuildTree("=(_(x, 1), 2)")), root);
    BuildKnowledge(root);
    SetTheory(root);
  }
  ~SmallNotebook() override {
    ClearTheory();
    DisposeObj(root);
  }
  Notebook* notebook() { return reinterpret_cast<Notebook*>(&tag_); }
  void* NewDlgListBox(const VarListSetup& setup) override { return NewNameListBox(setup); }
  void DrawListName(void* list, int, ObjHandle name) override { DrawNameListEntry(list, name); }
  void DrawListText(void* list, int, const std::string& text) override { DrawNameListExtra(list, text); }

  ScopedCurrentState current_{CurrentState{}};  // the state the notebook stands in for
  ObjHandle& root = MutableCurrentState().curRoot;
  std::string alpha;

 private:
  char tag_ = 0;
  ScopedServices<CoreServices> scoped_{*this};  // installed while the notebook lives
};

struct NameListBoxTest : testing::GraphicsForLists {
  std::unique_ptr<SmallNotebook> book;
  std::unique_ptr<platform::ListControl> control;
  void SetUp() override {
    GraphicsForLists::SetUp();
    book = std::make_unique<SmallNotebook>();
    control = std::make_unique<platform::ListControl>(kListDialog, 4712, 160, 150);
  }
  void TearDown() override {
    FreeVarListBoxes();
    control.reset();
    book.reset();
    GraphicsForLists::TearDown();
  }
};

TEST_F(NameListBoxTest, TheListShowsTheExtraEntryAndThePreparedNames) {
  PrepVarListBox(true, false, false, true);
  ASSERT_EQ(PreparedNameCount(), 3);  // x, x_1 and the symbol-letter name
  std::unique_ptr<oListBox> list(static_cast<oListBox*>(FillVarListBox(4712, kNoObj, "(new)")));
  ASSERT_TRUE(list);
  list->fillItems();
  EXPECT_EQ(control->count(), 4);
  EXPECT_EQ(list->getSelection(), 0);  // no current name: the extra entry

  TextTapSurface surface(160, 150);
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    surface.texts.clear();
    DrawEntry(list.get(), surface, i, i == 0);
    ASSERT_EQ(surface.texts.size(), 1u) << i;
    shown.push_back(surface.texts[0].text);
    if (i == 0) continue;
    // Names are centred across the entry.
    int w = list->stringWidth(surface.texts[0].text, ListBoxFont());
    EXPECT_EQ(surface.texts[0].x, (list->width - w) / 2) << i;
  }
  std::vector<std::string> want{"(new)", "x", "x_1", "k'a"};
  EXPECT_EQ(shown, want);
  // The extra entry has a line along its bottom in its text colour.
  Rgba text = SysColor(14);
  text.a = 255;
  EXPECT_EQ(surface.bitmap->pixel(list->width / 2, list->itemHeight - 1), text);
}

TEST_F(NameListBoxTest, TheCurrentNameIsSelected) {
  PrepVarListBox(true, false, false, false);
  ObjHandle x1 = DupObj(PreparedName(1));
  std::unique_ptr<oListBox> list(static_cast<oListBox*>(FillVarListBox(4712, x1, nullptr)));
  list->fillItems();
  list->setSelection(list->getSelection());
  EXPECT_EQ(list->getSelection(), 1);
  EXPECT_EQ(control->currentSelection(), 1);
  EXPECT_EQ(list->itemCount, 3);
  DisposeObj(x1);
}

}  // namespace
}  // namespace calvora
