#include "graphs/graphs_fixture.h"

#include <functional>

#include "calc/evaluator/calc_bindings.h"
#include "calc/values/calc_stack.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "editing/selection.h"
#include "graphs/drawing/graph_image.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "support/tree_builder.h"

namespace calvora::graphs_test {
int RaisedByFn(const std::function<void()>& f) {
  ErrorFrame frame;
  try {
    f();
    return 0;
  } catch (const CalvoraError& e) {
    ClearErrorFlag();
    return e.message();
  }
}

void NotebookTest::SetUp() {
  notebook_ = new Notebook;
  SetCurrentNotebook(notebook_);
}

void NotebookTest::TearDown() {
  EXPECT_EQ(CalcStackCount(), 0);
  EXPECT_EQ(VarBindingCount(), 0);
  ClearTheory();
  ClearCurrentNotebook(true);
  delete notebook_;
  ClearGraphImages();  // the images cached for the notebook's graphs go with them
  for (ObjHandle t : trees_) DisposeObj(t);
}

ObjHandle NotebookTest::Tree(const std::string& text) {
  trees_.push_back(test::BuildTree(text));
  return trees_.back();
}

ObjHandle NotebookTest::AddItem(ObjHandle item) {
  AppendProp(item, notebook_->root);
  return item;
}

ObjHandle NotebookTest::AddStatement(const std::string& expression) {
  return AddItem(NewProp(test::BuildTree(expression)));
}

void NotebookTest::SelectItems(const std::vector<ObjHandle>& items) {
  ClearSelection();
  for (ObjHandle item : items) Select(item, kSelWhole);
}

ObjHandle NotebookTest::ItemAt(int i) { return GetChild(notebook_->root, FirstProp(notebook_->root) + i); }

int NotebookTest::ItemCount() { return ChildCount(notebook_->root) - FirstProp(notebook_->root); }

}  // namespace calvora::graphs_test
