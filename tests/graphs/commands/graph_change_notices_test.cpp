// The change cascade's notices to the graphs: a change of a statement a graph read drops the
// graph's image, and an edit inside an animation sentence keeps the sentence consistent.
#include "graphs/commands/graph_change_notices.h"

#include <gtest/gtest.h>

#include <vector>

#include "algebra/algebra_services_overlay.h"
#include "algebra/commands/steps/conclusions.h"
#include "algebra/commands/steps/recompute.h"
#include "calc/values/calc_value_tree.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/knowledge/theory.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/drawing/graph_image_render.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graph_animation_fixture.h"
#include "graphs/graph_draw_fixture.h"
#include "graphs/model/graph_node.h"

namespace calvora::graphs_test {
namespace {

// The cascade's notices go to the graphs while the test runs, as the shell's algebra
// services send them.
class NoticesInstalled : public test::AlgebraServicesOverlay {
 public:
  void InvalidateGraph(ObjHandle graph, bool rescale) override {
    calvora::InvalidateGraph(graph, rescale);
  }
  void SyncAnimationRange(ObjHandle graph) override { SyncEditedAnimationRange(graph); }
};

TEST_F(GraphDrawTest, ACascadeChangeOfAStatementReadDropsTheImage) {
  NoticesInstalled installed;
  ShowViews(1);
  ObjHandle given = AddStatement("=(@a, 2)");
  ObjHandle g = SquareGraph();
  AddDiagonal(g);
  ImageOneGraph(g);
  ASSERT_NE(FindCachedPixmap(g), nullptr);
  ASSERT_TRUE(AddConting(g, given));
  PropChanged(given);
  EXPECT_EQ(FindCachedPixmap(g), nullptr);
  EXPECT_EQ(env_.invalidated.size(), 1u);
}

class AnimSentenceCascade : public AnimationTest {
 protected:

  // A periodic 0...2 pi over 10 frames whose step was just edited to pi/2; the node edited.
  ObjHandle StepEditedGraph(ObjHandle* edited) {
    ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.1), 10);
    SetChild(GetChild(GraphAnimation(g, kAnimSentence), 1), 1,
             MakeProduct(MakeInteger(2), MakeBuiltinRef(kBuiltinPi)));
    SetChild(g, kGraph2DAnimationSlot + kAnimStep,
             MakeQuotient(MakeBuiltinRef(kBuiltinPi), MakeInteger(2)));
    *edited = GetChild(GraphAnimation(g, kAnimStep), 0);
    return g;
  }

  double CountOf(ObjHandle g) {
    ObjHandle saved = CurrentTheory();
    SetTheory(g);
    double v = CalcReal(GraphAnimation(g, kAnimFrames));
    SetTheory(saved);
    return v;
  }

  NoticesInstalled installed_;
};

TEST_F(AnimSentenceCascade, TheChangeNoticeSynchronisesOverTheEditedNode) {
  ObjHandle edited;
  ObjHandle g = StepEditedGraph(&edited);
  services_.edited = edited;
  PropChanged(edited);
  EXPECT_NEAR(CountOf(g), 4, 1e-12);
}

TEST_F(AnimSentenceCascade, WithoutAKnownEditedNodeTheAnimationStaysAsItIs) {
  ObjHandle edited;
  ObjHandle g = StepEditedGraph(&edited);
  PropChanged(edited);
  EXPECT_EQ(TypeOf(GraphAnimation(g, kAnimFrames)), kObjInteger);
  EXPECT_NEAR(CountOf(g), 10, 1e-12);
}

}  // namespace
}  // namespace calvora::graphs_test
