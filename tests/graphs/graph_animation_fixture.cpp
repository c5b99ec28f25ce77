#include "graphs/graph_animation_fixture.h"

#include <memory>

#include "calc/evaluator/calculator.h"
#include "calc/evaluator/range.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "display/items/text_items.h"
#include "display/objects/expr.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/animation/graph_animation_frame.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/model/graph_node.h"
#include "notebook/notebook.h"
#include "support/tree_builder.h"

namespace calvora::graphs_test {

std::uint32_t AnimationTest::now_ = 0;

namespace {

ObjHandle gT;
oGraphPort* gPort = nullptr;
std::vector<double> gRendered;
int gFailAt = -1;

// Reads t as the running graph's items would: inside the graph's theory.
void RecordFrame() {
  if (static_cast<int>(gRendered.size()) == gFailAt) RaiseError(kMsgUserCancelled);
  ObjHandle graph = Animation().running;
  ObjHandle saved = CurrentTheory();
  SetTheory(graph);
  double v = CalcReal(gT);
  SetTheory(saved);
  gRendered.push_back(v);
}

AnimationServices* gServices = nullptr;

// A display object that, each time the display draws it, tells the fixture's services.
class FrameProbe : public eExpr {
 public:
  std::unique_ptr<eExpr> cloneNode() const override { return std::make_unique<FrameProbe>(); }
  // One unit square, so that the display draws it.
  void measure(ExprDisplayState&) override {
    box = ExprBox{0, 0, 1, 1, 0, 0};
    setValid();
  }
  void draw(ExprDisplayState&) override {
    if (gServices && gServices->tagTextDrawn) gServices->tagTextDrawn();
  }
};

}  // namespace

AnimationServices::AnimationServices()
    : tagTextDrawn(RecordFrame),
      viewPort([](FileView*) { return gPort; }),
      ticks([] { return AnimationTest::Now(); }) {}

oGraphPort* FakeView::drawPort() {
  return services && services->viewPort ? services->viewPort(this) : nullptr;
}

void AnimationTest::FailAtRender(int n) { gFailAt = n; }

void AnimationTest::SetUp() {
  GraphTest::SetUp();
  now_ = 1000;
  gFailAt = -1;
  Rendered().clear();
  tDecl_ = DeclareVar("t", 2, notebook_->root);
  gT = MakeVarRef(tDecl_);
  gPort = &port_;
  gServices = &services_;
  view_.services = &services_;
  notebook_->addView(&view_);
}

void AnimationTest::TearDown() {
  AnimationState& a = Animation();
  ReleaseTransientFrame();
  FreeRange(&a.range);
  a = AnimationState{};
  notebook_->views[0] = nullptr;
  notebook_->viewCount = 0;
  DisposeObj(gT);
  gPort = nullptr;
  gServices = nullptr;
  GraphTest::TearDown();
}

std::vector<double>& AnimationTest::Rendered() { return gRendered; }

ObjHandle AnimationTest::VarT() const { return gT; }

ObjHandle AnimationTest::AnimatedGraph(double a, double b, ObjHandle step, int count) {
  ObjHandle g = Graph2D(-1, 1, -1, 1);
  SetChild(g, kGraph2DAnimationSlot + kAnimSentence,
           MakeEquation(MakeVarRef(tDecl_), MakeRange(MakeReal(a), MakeReal(b))));
  SetChild(g, kGraph2DAnimationSlot + kAnimStep, step);
  SetChild(g, kGraph2DAnimationSlot + kAnimFrames, MakeInteger(count));
  SetGraphFlags(g, kGraphShowSentence | kGraphQuickToRender, 0);
  if (!recordingTag_) return g;
  ObjHandle tag = NewGraphTag(test::BuildTree("m(0, 0)"), test::BuildTree("?"), SamplingExponent(g));
  InsertChild(g, ChildCount(g), tag);
  InsertSubProp(NewTextItem(std::make_unique<FrameProbe>(), 'c'), tag);
  return g;
}

void AnimationTest::TickAfter(std::uint32_t ms) {
  now_ += ms;
  AnimationGraphStep(*notebook_);
}

}  // namespace calvora::graphs_test
