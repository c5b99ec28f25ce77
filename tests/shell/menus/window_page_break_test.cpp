#include "shell/menus/window_page_break.h"

#include <gtest/gtest.h>

#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "core/services.h"

namespace calvora {
namespace {

// One selected node, the changes marked and the undo records kept.
struct OneSelection : CoreServices {
  Notebook* notebook = nullptr;
  ObjHandle selected;
  int changes = 0;
  int resets = 0;
  ObjHandle inserted;
  Notebook* CurrentNotebook() override { return notebook; }
  int SelectionCount() override { return selected ? 1 : 0; }
  ObjHandle SelectedNode(int i) override { return i == 0 ? selected : kNoObj; }
  void MarkNotebookChanged(Notebook*) override { ++changes; }
  void UndoReset() override { ++resets; }
  void UndoSavePropIns(ObjHandle item) override { inserted = item; }
};

class PageBreak : public ::testing::Test {
 protected:
  void SetUp() override {
    root = NewMainTheory(nullptr);
    first = NewProp(MakeInteger(1));
    second = NewProp(MakeInteger(2));
    AppendProp(first, root);
    AppendProp(second, root);
    doc.changes = 0;  // the notebook's making is no edit
  }
  void TearDown() override { DisposeObj(root); }
  OneSelection doc;
  ScopedServices<CoreServices> scoped{doc};
  ObjHandle root, first, second;
};

TEST_F(PageBreak, GoesAfterTheStatementOfTheFirstSelectedPartAndCanBeUndone) {
  int dummy = 0;
  doc.notebook = reinterpret_cast<Notebook*>(&dummy);
  doc.selected = GetChild(first, 0);
  const int before = ChildCount(root);
  InsertPageBreak();
  ASSERT_EQ(ChildCount(root), before + 1);
  int at = 0;
  while (at < ChildCount(root) && GetChild(root, at) != first) ++at;
  ASSERT_LT(at + 2, ChildCount(root));
  EXPECT_EQ(TypeOf(GetChild(root, at + 1)), 'B');
  EXPECT_EQ(GetChild(root, at + 2), second);
  EXPECT_EQ(doc.resets, 1);
  EXPECT_EQ(doc.inserted, GetChild(root, at + 1));
  EXPECT_EQ(doc.changes, 1) << "one edit";
}

TEST_F(PageBreak, NothingWithoutANotebookOrASelection) {
  const int before = ChildCount(root);
  doc.selected = first;
  InsertPageBreak();
  int dummy = 0;
  doc.notebook = reinterpret_cast<Notebook*>(&dummy);
  doc.selected = kNoObj;
  InsertPageBreak();
  EXPECT_EQ(ChildCount(root), before);
  EXPECT_EQ(doc.resets, 0);
}

}  // namespace
}  // namespace calvora
