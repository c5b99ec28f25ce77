// Graphs in a real notebook window on the program's own start-up wiring: Ctrl+G on a
// selected y = x^2 shows the placeholder, the next timer job renders the graph into the
// view; a drag in a 3-D surface turns it through the view's own mouse loop.
#include <gtest/gtest.h>

#include <cstdio>

#include <memory>
#include <cmath>
#include <string>
#include <vector>

#include "core/knowledge/build_knowledge.h"
#include "core/knowledge/builtin_table.h"
#include "core/knowledge/declare.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "editing/commands/do_key.h"
#include "editing/drag_selection.h"
#include "editing/highlight.h"
#include "editing/selection.h"
#include "editing/editing_services.h"
#include "graphs/animation/graph_anim_sentence.h"
#include "graphs/axes/graph_tag.h"
#include "display/items/text_items.h"
#include "display/objects/word.h"
#include "notebook/file/notebook_file.h"
#include "support/temp_path.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_draw_strip.h"
#include "graphs/graph_metrics.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/motion/animation_state.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/interaction/graph_job.h"
#include "graphs/model/graph_node.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_layout.h"
#include "notebook/views/document_view.h"
#include "notebook/views/notebook_files.h"
#include "platform/windows/application.h"
#include "platform/surfaces/bitmap.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/windows/menu_bar.h"
#include "platform/dialog_host/message_box.h"
#include "platform/windows/window.h"
#include "ports/ports/graphics_init.h"
#include "shell/menus/key_maps.h"
#include "shell/services/editing_services_impl.h"
#include "shell/startup/hand_off.h"
#include "shell/startup/install_hooks.h"
#include "shell/startup/real_window_fixture.h"
#include "shell/windows/notebook_window.h"
#include "shell/windows/palette_window.h"
#include "support/golden_image.h"
#include "support/tree_builder.h"
#include "ui/cursors.h"
#include "ui/window.h"

namespace calvora {
namespace {

constexpr int kNewCurveGraph = 0x7400;
constexpr int kNewSurfaceGraph = 0x7401;

// The real notebook window of the start-up wiring, taller for the graphs; no test here
// expects a message box or a dialog.
class GraphsInRealView : public test::RealWindowTest {
 protected:
  GraphsInRealView() { windowHeight_ = 560; }
  void SetUp() override {
    RealWindowTest::SetUp();
    if (HasFatalFailure()) return;
    nb_ = view_->notebook;
    ASSERT_TRUE(nb_);
  }
  void TearDown() override {
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
    EXPECT_TRUE(dialogs_.empty()) << "dialog " << dialogs_.front() << " was shown";
    // An animation a test started stops with it, or its frame would take the next test's
    // clicks.
    PauseAnimation();
    ClearGraphImages();
    RealWindowTest::TearDown();
  }

  // A point of the notebook as the window's content area has it.
  Point OnScreen(Point p) const { return Point{p.x + view_->originX, p.y + view_->originY}; }

  // The statement at the end of the root, selected, then the command code as its key gives.
  ObjHandle GraphOf(const char* statement, int code) {
    ObjHandle s = NewProp(test::BuildTree(statement));
    AppendProp(s, nb_->root);
    BuildKnowledge(nb_->root);
    ClearSelection();
    Select(s, kSelWhole);
    DoKey(code);
    ObjHandle graph = GetChild(nb_->root, IndexInParent(s) + 1);
    return IsGraph(graph) ? graph : kNoObj;
  }

  // The notebook laid out again and its view painted now, as the next paint event does.
  void Paint(ObjHandle show = kNoObj) {
    UpdateViews(kNoObj, -1);
    if (show) ScrollViewToShow(view_, nb_, show, -1, nullptr);
    view_->drawWhole();
    Native().updateNow();
  }

  Notebook* nb_ = nullptr;
};

// The words of a text item's tree.
std::string WordsOf(ObjHandle item) {
  std::string text;
  if (eExpr* tree = TextItemTree(item))
    tree->traverse(false, true, {}, [&](eExpr& leaf) {
      if (leaf.isWord()) text += static_cast<eWord&>(leaf).text();
    });
  return text;
}

TEST_F(GraphsInRealView, CtrlGShowsThePlaceholderThenTheGraph) {
  // y = x^2 typed into the view: its names are bound when the command reads them.
  for (char c : std::string("y=x^2")) view_->keystroke(c);
  // The last given (the template's rules come after it).
  ObjHandle typed = kNoObj;
  for (int i = FirstProp(nb_->root); i < ChildCount(nb_->root); ++i)
    if (TypeOf(GetChild(nb_->root, i)) == 'A') typed = GetChild(nb_->root, i);
  ASSERT_TRUE(typed && IsStatement(typed));
  ASSERT_EQ(TypeOf(GetChild(typed, 0)), kObjEqual);
  ClearSelection();
  Select(typed, kSelWhole);
  DoKey(kNewCurveGraph);
  ObjHandle graph = GetChild(nb_->root, IndexInParent(typed) + 1);
  ASSERT_TRUE(IsGraph(graph));
  Paint();
  EXPECT_EQ(FindCachedPixmap(graph), nullptr) << "the first paint shows the placeholder";
  EXPECT_TRUE(GraphJob(*nb_)) << "the timer job renders the queued graph";
  EXPECT_NE(FindCachedPixmap(graph), nullptr);
  // The picture without the blinking highlight of the selection.
  ShowHilite(false);
  ClearSelection();
  Paint(graph);
  const std::string shot = std::string(::testing::TempDir()) + "/graph_view.png";
  ASSERT_TRUE(Native().grabToPng(shot));
  std::unique_ptr<platform::Bitmap> image = platform::Bitmap::loadPng(shot);
  ASSERT_TRUE(image);
  EXPECT_TRUE(testing::MatchesGoldenImage(*image, "shell/graph_in_view.png", 400, 24));
}

TEST_F(GraphsInRealView, DraggingInASurfaceTurnsIt) {
  ObjHandle graph = GraphOf("=(z, *(x, y))", kNewSurfaceGraph);
  ASSERT_TRUE(graph);
  Paint();
  GraphJob(*nb_);
  float before[9], after[9];
  GraphRotation(graph, before);
  const Zone frame = GraphFrameZoneOf(graph);
  const Point press{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
  platform::Window* w = &Native();
  const Point at = OnScreen(press);
  for (int dx : {10, 30, 60})
    platform::PostTask([w, at, dx] {
      platform::SimulateMouse(*w, platform::SimulatedMouse::kMove, at.x + dx, at.y);
    });
  platform::PostTask([w, at] {
    platform::SimulateMouse(*w, platform::SimulatedMouse::kLeftUp, at.x + 60, at.y);
  });
  // The press reaches the graph as the view's press does: through the notebook's click rules.
  nb_->click(press);
  GraphRotation(graph, after);
  bool turned = false;
  for (int i = 0; i < 9; ++i) turned = turned || std::abs(after[i] - before[i]) > 1e-3f;
  EXPECT_TRUE(turned) << "the drag turned the view";
}

// The view's press loop: a button of the strip acts only when released over it.
TEST_F(GraphsInRealView, TheDetailsButtonActsWhenReleasedOverIt) {
  ObjHandle graph = GraphOf("=(y, ^(x, 2))", kNewCurveGraph);
  ASSERT_TRUE(graph);
  Paint(graph);
  GraphJob(*nb_);
  const Zone frame = GraphFrameZoneOf(graph);
  const Zone button = StripButtonZone(frame, MetricsForScale(GraphMeasureScale()).sizeStep, 3);
  const Point inside{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
  const Point outside = OnScreen(Point{frame.left + 20, frame.bottom - 20});
  const Point over = OnScreen(inside);
  platform::Window* w = &Native();
  // Released outside: nothing happens.
  platform::PostTask([w, outside] {
    platform::SimulateMouse(*w, platform::SimulatedMouse::kLeftUp, outside.x, outside.y);
  });
  EXPECT_TRUE(ClickGraph(graph, inside));
  EXPECT_FALSE(GraphFlags(graph) & kGraphShowDetails);
  // Released over the button: the details open.
  platform::PostTask([w, over] {
    platform::SimulateMouse(*w, platform::SimulatedMouse::kLeftUp, over.x, over.y);
  });
  EXPECT_TRUE(ClickGraph(graph, inside));
  EXPECT_TRUE(GraphFlags(graph) & kGraphShowDetails);
}

// The editing layer's drag of the selection, in the view's own mouse loop, ends in the
// graph drop: the comment becomes a tag, drawn with the graph by the next timer job.
TEST_F(GraphsInRealView, ACommentDraggedOntoTheGraphBecomesATagThatIsDrawn) {
  ObjHandle graph = GraphOf("=(y, ^(x, 2))", kNewCurveGraph);
  ASSERT_TRUE(graph);
  Paint(graph);
  GraphJob(*nb_);
  ObjHandle comment = NewTextItemFromString("label", 0, 'c');
  AppendProp(comment, nb_->root);
  UpdateViews(kNoObj, -1);
  ClearSelection();
  Select(comment, kSelWhole);
  const Zone frame = GraphFrameZoneOf(graph);
  const Point centre = OnScreen(Point{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2});
  platform::Window* w = &Native();
  platform::PostTask([w, centre] {
    platform::SimulateMouse(*w, platform::SimulatedMouse::kMove, centre.x, centre.y);
  });
  platform::PostTask([w, centre] {
    platform::SimulateMouse(*w, platform::SimulatedMouse::kLeftUp, centre.x, centre.y);
  });
  DragSelection(Point{0, 0});
  ASSERT_EQ(GraphItemsOfKind(graph, kObjTag).size(), 1u);
  Paint(graph);
  EXPECT_TRUE(GraphJob(*nb_)) << "the graph is rendered again with its tag";
  EXPECT_NE(FindCachedPixmap(graph), nullptr);
  ObjHandle text = GetTextComment1(GraphItemsOfKind(graph, kObjTag)[0]);
  EXPECT_EQ(WordsOf(text), "label") << "the tag holds the comment's text";
  EXPECT_NE(text, comment);

  // The tag keeps its text through a save and a reload.
  const std::string file = test::UniqueTempPath("tagged", ".wqk");
  SaveNotebookFile(*nb_, file);
  NotebookWindow* reopened = Show(OpenNotebookPath(file, false));
  ASSERT_TRUE(reopened);
  ObjHandle again = kNoObj;
  ObjHandle root = reopened->notebook->root;
  for (int i = FirstProp(root); i < ChildCount(root); ++i)
    if (IsGraph(GetChild(root, i))) again = GetChild(root, i);
  ASSERT_TRUE(again);
  ASSERT_EQ(GraphItemsOfKind(again, kObjTag).size(), 1u);
  EXPECT_EQ(WordsOf(GetTextComment1(GraphItemsOfKind(again, kObjTag)[0])), "label");
  std::remove(file.c_str());
}

// The command codes of Start Animation, Stop Animation and Redraw Graphs reach their commands.
TEST_F(GraphsInRealView, TheAnimationAndRedrawCodesRunTheirCommands) {
  ObjHandle graph = GraphOf("=(y, ^(x, 2))", kNewCurveGraph);
  ASSERT_TRUE(graph);
  Paint(graph);
  GraphJob(*nb_);
  ForgetCachedPixmap(graph);
  SetGraphFlags(graph, 0, kGraphRenderRequested);
  DoKey(0x7481);
  EXPECT_TRUE(GraphFlags(graph) & kGraphRenderRequested) << "a graph without its image is drawn again";
  // Animated over the x of x^2, selected.
  ObjHandle statement = GetChild(nb_->root, IndexInParent(graph) - 1);
  ClearSelection();
  Select(GetChild(GetChild(GetChild(statement, 0), 1), 0), kSelWhole);
  DoKey(0x7461);
  EXPECT_TRUE(GraphFlags(graph) & kGraphShowSentence);
  EXPECT_TRUE(AnimationRunsIn(*nb_));
  DoKey(0x7462);
  EXPECT_FALSE(AnimationRunsIn(*nb_));
}

// The sentence of a running animation: its repeat button's menu, answered by the pop-up
// seam, sets the repeat.
TEST_F(GraphsInRealView, TheRepeatButtonOfTheSentenceTakesTheItemChosen) {
  ObjHandle graph = GraphOf("=(y, ^(x, 2))", kNewCurveGraph);
  ASSERT_TRUE(graph);
  ObjHandle statement = GetChild(nb_->root, IndexInParent(graph) - 1);
  ClearSelection();
  Select(GetChild(GetChild(GetChild(statement, 0), 1), 0), kSelWhole);
  DoKey(0x7461);
  ASSERT_TRUE(GraphFlags(graph) & kGraphShowSentence);
  Paint(graph);
  const MenuButton repeat = GraphButton(graph, kGraphRepeatSlot);
  const int other = (repeat.command & 0xFF) == 1 ? 2 : 1;
  int asked = 0;
  platform::SetPopupAnswerer([&](const platform::MenuEntry&, int, int) {
    ++asked;
    return MenuCommand(repeat.menu, other);
  });
  const Zone box = GraphItemAbsoluteBox(graph);
  const Zone hit = SentenceButtonHitZone(repeat, Point{box.left, box.top});
  // A click in the view, as the user gives it: the notebook's click rules hand it to the
  // graph's buttons.
  const Point at = OnScreen(Point{(hit.left + hit.right) / 2, (hit.top + hit.bottom) / 2});
  platform::Window* w = &Native();
  platform::PostTask([w, at] { platform::SimulateMouse(*w, platform::SimulatedMouse::kLeftUp, at.x, at.y); });
  platform::SimulateMouse(*w, platform::SimulatedMouse::kLeftDown, at.x, at.y);
  platform::ProcessPendingEvents();
  platform::SetPopupAnswerer(nullptr);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(GraphButton(graph, kGraphRepeatSlot).command, MenuCommand(repeat.menu, other));
}

}  // namespace
}  // namespace calvora
