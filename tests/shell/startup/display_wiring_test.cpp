// The typeset display reached through the program's own start-up wiring: a change in a
// notebook invalidates the rectangle it covers in the view, the highlight draws on the
// active view's port, the dialogs' expression views and the error box show typeset
// expressions, the item pictures go with their notebook, and the bitmap resources load.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/knowledge/build_knowledge.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "dialogs/framework/dialog_widget.h"
#include "display/build/th2expr.h"
#include "display/display_services.h"
#include "display/items/item_sentences.h"
#include "display/layout/obj_layout.h"
#include "display/objects/word.h"
#include "display/pictures/item_state.h"
#include "editing/highlight.h"
#include "editing/keys/char_tables.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/graph_node.h"
#include "graphs/plots/curve_item.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_layout.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/message_box.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/pixmap.h"
#include "shell/errors/message_boxes.h"
#include "shell/startup/install_hooks.h"
#include "support/test_ports.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;

bool Contains(const Zone& outer, const Zone& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// A view of 400 x 300 that draws on a recording port and keeps the zones invalidated.
class WiredView : public FileView {
 public:
  WiredView() : port(Zone{0, 0, 400, 300, 0, 0}) {}
  void invalidate() override { ++whole; }
  void invalidateZone(const Zone& zone) override { zones.push_back(zone); }
  Zone visibleZone() const override { return Zone{0, 0, 400, 300, 0, 0}; }
  oGraphPort* drawPort() override { return image ? static_cast<oGraphPort*>(image) : &port; }
  calvora::testing::RecordingPort port;
  oPixMap* image = nullptr;  // when set, the view draws on this backing image instead
  std::vector<Zone> zones;
  int whole = 0;
};

class DisplayWiring : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGraphics();
    InstallSubsystemHooks();
    nb_ = std::make_unique<Notebook>();
    nb_->addView(&view_);
    SetCurrentNotebook(nb_.get(), &view_);
  }
  void TearDown() override {
    ClearCurrentNotebook(true);
    nb_.reset();
    ShutdownGraphics();
  }
  ObjHandle AddGiven(const char* text) {
    ObjHandle given = NewProp(BuildTree(text));
    AppendProp(given, nb_->root);
    return given;
  }
  static Zone AbsBox(ObjHandle node) {
    Zone z;
    EXPECT_TRUE(GetObjAbsBox(node, &z));
    return z;
  }

  WiredView view_;
  std::unique_ptr<Notebook> nb_;
};

TEST_F(DisplayWiring, AnEditInvalidatesOnlyTheRectangleOfTheChange) {
  ObjHandle first = AddGiven("=(x, 1)");
  ObjHandle second = AddGiven("=(y, 2)");
  LayoutNotebookForView(&view_, nb_.get());
  const Zone before = AbsBox(first);
  const Zone below = AbsBox(second);
  ASSERT_LE(before.bottom, below.top);
  // The number 1 becomes a longer one and the change is reported to the core.
  ObjHandle equation = GetChild(first, 0);
  UniqueTree old(TakeChild(equation, 1));
  ObjHandle wider = BuildTree("12345");
  SetChild(equation, 1, wider);
  view_.zones.clear();
  GetCoreServices().InvalChange(wider);
  ASSERT_FALSE(view_.zones.empty());
  EXPECT_EQ(view_.whole, 0);  // not the whole view
  const Zone after = AbsBox(first);
  EXPECT_GT(after.right, before.right);  // laid out again, wider
  Zone covered = view_.zones[0];
  for (const Zone& z : view_.zones) {
    covered.left = std::min(covered.left, z.left);
    covered.top = std::min(covered.top, z.top);
    covered.right = std::max(covered.right, z.right);
    covered.bottom = std::max(covered.bottom, z.bottom);
    EXPECT_LE(z.bottom, below.top) << "the statement below did not change";
  }
  EXPECT_TRUE(Contains(covered, AbsBox(wider)));
  EXPECT_EQ(AbsBox(second).top, below.top);
}

TEST_F(DisplayWiring, TheHighlightIsExclusiveOredOnTheActiveViewsImage) {
  std::unique_ptr<oPixMap> image(NewPixMap(Zone{0, 0, 400, 300, 0, 0}, 16, 0));
  ASSERT_TRUE(image && image->bitmap());
  view_.image = image.get();
  ObjHandle given = AddGiven("=(x, 1)");
  LayoutNotebookForView(&view_, nb_.get());
  ShowHilite(false);
  Select(GetChild(given, 0), kSelWhole);
  const platform::Bitmap before(*image->bitmap());
  auto same = [&] {
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x)
        if (!(before.pixel(x, y) == image->bitmap()->pixel(x, y))) return false;
    return true;
  };
  ShowHilite(true);
  EXPECT_FALSE(same());  // the selected equation shows inverted
  ShowHilite(false);
  EXPECT_TRUE(same());  // and comes off again, pixel for pixel
  ClearSelection();
  view_.image = nullptr;
}

TEST_F(DisplayWiring, ADialogExpressionViewDrawsTheTypesetExpressionAndKeepsItsClip) {
  UniqueTree expression(BuildTree("+(x, 1)"));
  calvora::testing::RecordingPort port(Zone{0, 0, 200, 60, 0, 0});
  const Zone clip{10, 10, 150, 50, 0, 0};
  port.clipToZone(&clip);
  const Zone kept = port.clip;
  ObjHandle saved = DialogExpr();
  DialogExpr() = expression.get();
  DrawDialogExpr(port);
  DialogExpr() = saved;  // the publisher clears it before the tree goes
  const auto& calls = port.calls;
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& c) {
    return c.rfind("drawDeluxeString \"x\"", 0) == 0;
  })) << ::testing::PrintToString(calls);
  EXPECT_EQ(port.clip.left, kept.left);
  EXPECT_EQ(port.clip.right, kept.right);
  // A published expression freed before it was cleared is not drawn (nor read).
  DialogExpr() = expression.get();
  expression.reset();
  port.calls.clear();
  DrawDialogExpr(port);
  DialogExpr() = saved;
  EXPECT_TRUE(std::none_of(port.calls.begin(), port.calls.end(), [](const std::string& c) {
    return c.rfind("drawDeluxeString", 0) == 0;
  }));
}

TEST_F(DisplayWiring, TheErrorBoxShowsAPictureOfTheOffendingExpression) {
  UniqueTree expression(BuildTree("/(x, +(y, 1))"));
  int width = 0, height = 0, inked = 0;
  platform::SetBoxAnswerer([&](const platform::BoxRequest& request) {
    if (request.picture) {
      width = request.picture->width;
      height = request.picture->height;
      for (std::uint32_t p : request.picture->pixels) inked += (p & 0xFFFFFF) != 0xFFFFFF;
    }
    return 1;
  });
  ShowErrorWithObj(626, expression.get());
  platform::SetBoxAnswerer(nullptr);
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  EXPECT_GT(inked, 0);  // the expression was drawn, not only its white ground
}

TEST_F(DisplayWiring, ItemPicturesGoWithTheirNotebookAndAtShutdown) {
  AddGiven("=(2, 1)");  // no names: building the knowledge asks nothing
  BuildKnowledgeQuiet(nb_->root);
  const int before = ProcessItemState().pictures.Size();
  LayoutNotebookForView(&view_, nb_.get());
  nb_->draw(Zone{0, 0, 400, 300, 0, 0}, &view_);
  EXPECT_GT(ProcessItemState().pictures.Size(), before);  // the statement keeps a picture
  ClearCurrentNotebook(true);
  nb_.reset();
  EXPECT_EQ(ProcessItemState().pictures.Size(), before);
  // A second notebook's pictures go when the graphics shut down.
  nb_ = std::make_unique<Notebook>();
  nb_->addView(&view_);
  SetCurrentNotebook(nb_.get(), &view_);
  AddGiven("=(3, 2)");
  BuildKnowledgeQuiet(nb_->root);
  nb_->draw(Zone{0, 0, 400, 300, 0, 0}, &view_);
  EXPECT_GT(ProcessItemState().pictures.Size(), 0);
  ShutdownGraphics();
  EXPECT_EQ(ProcessItemState().pictures.Size(), 0);
  InitGraphics();
}

TEST_F(DisplayWiring, APlotItemsSentenceMeasuresItsMenuButtons) {
  UniqueTree curve(NewCurvePlot(BuildTree("x"), BuildTree("=(t, :(0, 1))"), 3));
  DisplayContext ctx(view_.port, DisplaySettingsOf(nb_->settings));
  const LayoutSize size = SizeSentenceItem(ctx, curve.get());
  EXPECT_GT(size.width, 0);
  // Both buttons of the curve (line style, colour) were laid out in its sentence.
  const CurveItemStyle* style = CurveStyle(curve.get());
  ASSERT_NE(style, nullptr);
  EXPECT_GT(style->lineStyle.zone.right, style->lineStyle.zone.left);
  EXPECT_GT(style->colour.zone.right, style->colour.zone.left);
  EXPECT_EQ(ItemButton(curve.get(), 3), nullptr);  // it has two
}

TEST_F(DisplayWiring, AGraphItemTypesetsItsAnimationSentenceAndDetails) {
  // The new graph's default animation asks for a built-in name: the proposal is taken.
  platform::SetDialogAnswerer([](platform::DialogHandle d, int) { platform::SimulateButton(d, 1); });
  ObjHandle g;
  ASSERT_EQ(RunGuarded([&] {
              g = NewGraph2D(MakeRange(MakeReal(0), MakeReal(1)), MakeRange(MakeReal(0), MakeReal(1)));
            }),
            0);
  platform::SetDialogAnswerer(nullptr);
  AppendProp(g, nb_->root);
  SetGraphFrame(g, Zone{0, 0, 200, 200, 0, 0});
  SetGraphFlags(g, 0, kGraphShowSentence | kGraphShowDetails);
  GraphSize plain, full;
  ASSERT_EQ(RunGuarded([&] { plain = SizeGraph(g); }), 0);
  SetGraphFlags(g, kGraphShowSentence | kGraphShowDetails, 0);
  ASSERT_EQ(RunGuarded([&] { full = SizeGraph(g); }), 0);
  EXPECT_GT(full.height, plain.height + 20);  // a sentence and two detail lines below the plot
  // The horizontal range of the first detail line was laid out and is shown.
  ObjHandle range = GraphRange(g, 0);
  EXPECT_GT(ObjPtr(range)->box.right, ObjPtr(range)->box.left);
  EXPECT_GT(ObjPtr(range)->box.top, 200);
  EXPECT_FALSE(FlagsOf(range) & kFlagHidden);
  calvora::testing::RecordingPort port(Zone{0, 0, 600, 600, 0, 0});
  EXPECT_EQ(RunGuarded([&] { DrawGraphFrame(MakeGraphDrawContext(port), g); }), 0);
  int texts = 0;
  for (const std::string& c : port.calls) texts += c.rfind("drawDeluxeString", 0) == 0;
  EXPECT_GT(texts, 4);  // the words of the sentence and of the detail lines
}

TEST_F(DisplayWiring, TheItemIconsAndRulersLoad) {
  const struct {
    int id, width, height;
  } cases[] = {{8192, 16, 16}, {16832, 13, 7}, {17472, 0, 0}};
  for (const auto& c : cases) {
    int w = -1, h = -1;
    GetImageSize(c.id, &w, &h);
    if (c.width == 0) {
      EXPECT_GT(w, 0) << c.id;
      EXPECT_GT(h, 0) << c.id;
    } else {
      EXPECT_EQ(w, c.width) << c.id;
      EXPECT_EQ(h, c.height) << c.id;
    }
  }
  int w = -1, h = -1;
  GetImageSize(1, &w, &h);  // no such resource
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
}

// A name's Greek letters become, in a display tree built from the name, the Symbol-font
// letters of the keys that type them.
TEST_F(DisplayWiring, ANamesGreekLettersBuildAsTheSymbolLettersThatTypeThem) {
  for (char key : std::string("abgdezhqklmnxprstufcywjGDQLXPSFYW")) {
    const char letter[2] = {static_cast<char>(SymbolLetterChar(static_cast<unsigned char>(key))), 0};
    UniqueTree name(MakeName(letter));
    std::unique_ptr<eExpr> row;
    ASSERT_EQ(RunGuarded([&] { row = Th2Expr(name.get(), Th2ExprOptions{}); }), 0) << key;
    ASSERT_TRUE(row && row->count() == 1 && row->child(0)->isWord()) << key;
    const auto* word = static_cast<const eWord*>(row->child(0));
    EXPECT_EQ(word->text(), std::string(1, key));
    EXPECT_EQ(word->ownStyle().face(), "Symbol") << key;
  }
}

}  // namespace
}  // namespace calvora
