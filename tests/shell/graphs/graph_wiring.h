// For the tests that make graphs the way a user does: the program's own start-up wiring,
// a current notebook with a fake view, and the new-graph command on a typed statement. A
// message box would wait for the user: its text is kept instead, and any shown fails the
// test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/knowledge/build_knowledge.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "editing/selection.h"
#include "graphs/commands/graph_command.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/model/graph_node.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook_fakes.h"
#include "platform/dialog_host/message_box.h"
#include "ports/ports/graphics_init.h"
#include "shell/startup/install_hooks.h"
#include "shell/windows/palette_window.h"
#include "support/tree_builder.h"
#include "ui/cursors.h"

namespace calvora::test {

class GraphWiring {
 public:
  void Start() {
    InitGraphics();
    InstallSubsystemHooks();
    SetCurrentNotebook(&nb, &view);
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes.push_back(r.text);
      return 1;
    });
  }
  void Stop() {
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    platform::SetBoxAnswerer(nullptr);
    ClearTheory();
    ClearCurrentNotebook();
    if (PaletteWindowOpen()) UpdatePaletteLayout(0);
    ClearGraphImages();
    EndBusyCursor();
    ShutdownGraphics();
  }
  // The statement typed and selected (its names bound as the notebook's knowledge is
  // built), then the new-graph command of the kind; the new graph, or none.
  ObjHandle NewGraphOf(ObjHandle statement, int kind) {
    AppendProp(statement, nb.root);
    BuildKnowledge(nb.root);
    ClearSelection();
    Select(statement, kSelWhole);
    DoGraphCommand(2, kind);
    ObjHandle graph = GetChild(nb.root, IndexInParent(statement) + 1);
    return IsGraph(graph) ? graph : kNoObj;
  }

  std::vector<std::string> boxes;
  NotebookFakes fakes;
  Notebook nb;
  FakeView view{&nb};
};

}  // namespace calvora::test
