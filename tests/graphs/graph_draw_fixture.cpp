#include "graphs/graph_draw_fixture.h"

#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/menu_button.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"
#include "graphs/plots/curve_item.h"
#include "notebook/notebook.h"
#include "support/tree_builder.h"

namespace calvora::graphs_test {

void GraphDrawTest::SetUp() {
  GraphTest::SetUp();
  for (const char* name : {"t", "k"}) AddItem(MakeVarDecl(MakeName(name), 2));
}

void GraphDrawTest::TearDown() {
  notebook_->viewCount = 0;
  for (FileView*& v : notebook_->views) v = nullptr;
  while (!notebook_->graphQueue.isEmpty()) notebook_->graphQueue.pop();
  ClearGraphImages();
  GraphTest::TearDown();
}

ObjHandle GraphDrawTest::SquareGraph() {
  ObjHandle g = Graph2D(0, 1, 0, 1);
  SetGraphFrame(g, Zone{0, 0, 200, 200, 0, 0});
  SetGraphButtonByCommand(g, kGraphCroppingSlot, MenuCommand(kMenuCropping, 1));
  return g;
}

ObjHandle GraphDrawTest::AddDiagonal(ObjHandle container) {
  ObjHandle item = NewCurvePlot(test::BuildTree("m(t, t)"), test::BuildTree("=(t, :(0, 1))"), 5);
  InsertChild(container, ChildCount(container), item);
  BuildKnowledgeQuiet(notebook_->root);
  return item;
}

void GraphDrawTest::ShowViews(int count) {
  for (int i = 0; i < count; ++i) {
    views_[i].invalidatedLog = &env_.invalidated;
    notebook_->views[i] = &views_[i];
  }
  notebook_->viewCount = count;
}

std::vector<std::string> GraphDrawTest::Calls(int view, const std::string& name) const {
  std::vector<std::string> out;
  for (const std::string& c : views_[view].port.calls)
    if (c.rfind(name, 0) == 0) out.push_back(c);
  return out;
}

bool GraphDrawTest::Drew(int view, const std::string& text) const {
  for (const std::string& c : Calls(view, "drawDeluxeString"))
    if (c.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace calvora::graphs_test
