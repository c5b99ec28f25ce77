#include "shell/menus/window_page_break.h"

#include <gtest/gtest.h>

#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "core/services.h"
#include "notebook/notebook.h"
#include "support/test_selection.h"

namespace calvora {
namespace {

// One selected node, the changes marked and the undo records kept.
struct OneSelection : CoreServices {
  ScopedCurrentState current_{CurrentState{}};  // the state the double stands in for
  Notebook*& notebook = MutableCurrentState().curNotebook;
  test::TestSelection selection;
  int changes = 0;
  int resets = 0;
  ObjHandle inserted;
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
  Notebook nb;
  doc.notebook = &nb;
  doc.selection = {GetChild(first, 0)};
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
  doc.selection = {first};
  InsertPageBreak();
  Notebook nb;
  doc.notebook = &nb;
  doc.selection.clear();
  InsertPageBreak();
  EXPECT_EQ(ChildCount(root), before);
  EXPECT_EQ(doc.resets, 0);
}

}  // namespace
}  // namespace calvora
