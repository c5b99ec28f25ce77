#include "graphs/animation/graph_anim_sentence.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/values/calc_value_tree.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/forwarding_core_services.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/graph_animation_fixture.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_node.h"
#include "editing/keys/key_state.h"
#include "graphs/model/graph_settings.h"
#include "notebook/current_notebook.h"

namespace calvora::graphs_test {
namespace {

// Answers the menu with a set command and records what the sentence editing asked for.
class FakeSentenceUi : public AnimationServices {
 public:
  std::int32_t PopUpValueMenu(const MenuButton& button, Point at) override {
    popups.push_back(button.menu);
    popupAt = at;
    return answer;
  }

  bool& manyParts = Keys().severalSelected;  // the key state's, put back when the double goes
  ~FakeSentenceUi() override { manyParts = false; }
  std::int32_t answer = 0;
  std::vector<int> popups;
  Point popupAt;
};

// The notebook's own answers to the core, with the nodes laid out again and the notebooks
// marked changed recorded.
class RecordingChanges : public ForwardingCoreServices {
 public:
  RecordingChanges() : ForwardingCoreServices(NotebookCoreServices()) {}
  void InvalChange(ObjHandle node) override { relaid.push_back(node); }
  void MarkNotebookChanged(Notebook* notebook) override {
    changed.push_back(notebook);
    ForwardingCoreServices::MarkNotebookChanged(notebook);
  }
  // Forgets what was recorded so far (the making of the graph changes the notebook too).
  void Clear() {
    relaid.clear();
    changed.clear();
  }
  std::vector<ObjHandle> relaid;
  std::vector<Notebook*> changed;
};

class AnimSentence : public AnimationTest {
 protected:
  AnimSentence() { recordingTag_ = false; }
  double ValueOf(ObjHandle g, ObjHandle e) {
    ObjHandle saved = CurrentTheory();
    SetTheory(g);
    double v = CalcReal(e);
    SetTheory(saved);
    return v;
  }

  // Lays the button of the slot out at the zone (relative to the item).
  void PlaceButton(ObjHandle g, int slot, const Zone& zone) {
    MenuButton b = GraphButton(g, slot);
    b.zone = zone;
    SetGraphButton(g, slot, b);
  }

  FakeSentenceUi ui_;
  ScopedServices<GraphsServices> scopedUi_{ui_};
  RecordingChanges changes_;
  ScopedServices<CoreServices> scopedChanges_{changes_};
};

TEST_F(AnimSentence, FindsWhichAnimationExpressionHoldsANode) {
  ObjHandle g2 = AnimatedGraph(0, 1, MakeQuotient(MakeBuiltinRef(kBuiltinPi), MakeInteger(2)));
  ObjHandle g3 = Graph3D(-1, 1, -1, 1, -1, 1);
  ObjHandle sentence = GraphAnimation(g2, kAnimSentence);
  struct Case {
    ObjHandle node;
    ObjHandle graph;
    int part;
  } cases[] = {
      {GetChild(GetChild(sentence, 1), 1), g2, kAnimSentence},
      {GetChild(GraphAnimation(g2, kAnimStep), 0), g2, kAnimStep},
      {GraphAnimation(g2, kAnimFrames), g2, kAnimFrames},
      {GraphAnimation(g3, kAnimStep), g3, kAnimStep},
      {GetChild(GraphRange(g2, 0), 0), kNoObj, -1},
      {GraphRange(g3, 2), kNoObj, -1},
      {g2, kNoObj, -1},
  };
  for (const Case& c : cases) {
    int part = -1;
    EXPECT_EQ(AnimationGraphOfNode(c.node, &part), c.graph);
    EXPECT_EQ(part, c.part);
  }
}

TEST_F(AnimSentence, AnEditDeepInsideTheStepRecomputesThePeriodicCount) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.1), 10);
  SetChild(GetChild(GraphAnimation(g, kAnimSentence), 1), 1,
           MakeProduct(MakeInteger(2), MakeBuiltinRef(kBuiltinPi)));
  SetChild(g, kGraph2DAnimationSlot + kAnimStep,
           MakeQuotient(MakeBuiltinRef(kBuiltinPi), MakeInteger(2)));
  ObjHandle pi = GetChild(GraphAnimation(g, kAnimStep), 0);
  ASSERT_TRUE(SyncAnimationAfterEdit(pi));
  EXPECT_NEAR(ValueOf(g, GraphAnimation(g, kAnimFrames)), 4, 1e-12);
}

TEST_F(AnimSentence, AKeyOnManyPartsOrANodeElsewhereLeavesTheAnimationAlone) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.5), 10);
  ObjHandle count = GraphAnimation(g, kAnimFrames);
  EXPECT_FALSE(SyncAnimationAfterEdit(GraphRange(g, 0)));
  ui_.manyParts = true;
  EXPECT_FALSE(SyncAnimationAfterEdit(GraphAnimation(g, kAnimStep)));
  EXPECT_EQ(GraphAnimation(g, kAnimFrames), count);
  EXPECT_EQ(TypeOf(count), kObjInteger);
}

TEST_F(AnimSentence, ChoosingOneWayOnTheRepeatButtonRecomputesTheStep) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.1), 10);
  PlaceButton(g, kGraphRepeatSlot, Zone{100, 20, 140, 34, 10, 11});
  ui_.answer = kCommandRepeatOneWay;
  changes_.Clear();
  // Two pixels above the button, at an item placed at (10, 200).
  ASSERT_TRUE(ClickAnimationSentence(g, Point{120, 218}, Point{10, 200}));
  ASSERT_EQ(ui_.popups, std::vector<int>{kMenuRepeat});
  EXPECT_EQ(ui_.popupAt.x, 110);
  EXPECT_EQ(ui_.popupAt.y, 217);
  EXPECT_TRUE(IsOneWayAnimation(g));
  EXPECT_NEAR(ValueOf(g, GraphAnimation(g, kAnimStep)), 1.0 / 9, 1e-12);
  EXPECT_EQ(UndoSavedNodes(), std::vector<ObjHandle>{g});
  EXPECT_EQ(changes_.relaid, std::vector<ObjHandle>{g});
  EXPECT_EQ(changes_.changed, std::vector<Notebook*>{notebook_});
}

TEST_F(AnimSentence, ChoosingTheCurrentItemAgainChangesNothing) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.5), 10);
  PlaceButton(g, kGraphRepeatSlot, Zone{100, 20, 140, 34, 10, 11});
  ui_.answer = GraphButton(g, kGraphRepeatSlot).command;
  ObjHandle step = GraphAnimation(g, kAnimStep);
  changes_.Clear();
  ASSERT_TRUE(ClickAnimationSentence(g, Point{101, 21}, Point{0, 0}));
  EXPECT_EQ(GraphAnimation(g, kAnimStep), step);
  EXPECT_TRUE(UndoSavedNodes().empty());
  EXPECT_TRUE(changes_.changed.empty());
}

TEST_F(AnimSentence, TheSpeedButtonSetsTheSpeedAndKeepsTheRange) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.5), 10);
  PlaceButton(g, kGraphRepeatSlot, Zone{100, 20, 140, 34, 10, 11});
  PlaceButton(g, kGraphSpeedSlot, Zone{150, 20, 200, 34, 10, 11});
  ObjHandle step = GraphAnimation(g, kAnimStep);
  ui_.answer = MenuCommand(kMenuSpeed, 1);
  ASSERT_TRUE(ClickAnimationSentence(g, Point{160, 25}, Point{0, 0}));
  EXPECT_EQ(ui_.popups, std::vector<int>{kMenuSpeed});
  EXPECT_EQ(AnimationSpeed(g), 2);
  EXPECT_EQ(GraphAnimation(g, kAnimStep), step);
}

TEST_F(AnimSentence, AClickBesideTheButtonsOrOnAHiddenSentenceIsNotUsed) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.5), 10);
  PlaceButton(g, kGraphRepeatSlot, Zone{100, 20, 140, 34, 10, 11});
  ui_.answer = kCommandRepeatOneWay;
  EXPECT_FALSE(ClickAnimationSentence(g, Point{120, 16}, Point{0, 0}));
  EXPECT_FALSE(ClickAnimationSentence(g, Point{140, 25}, Point{0, 0}));
  SetGraphFlags(g, 0, kGraphShowSentence);
  EXPECT_FALSE(ClickAnimationSentence(g, Point{120, 25}, Point{0, 0}));
  EXPECT_TRUE(ui_.popups.empty());
  EXPECT_FALSE(IsOneWayAnimation(g));
}

TEST_F(AnimSentence, OnlyTheSentenceMenusApply) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.5), 10);
  changes_.Clear();
  EXPECT_FALSE(ApplyAnimationMenuCommand(g, kCommandEqualScales));
  EXPECT_FALSE(ApplyAnimationMenuCommand(g, MenuCommand(kMenuSpeed, 9)));
  EXPECT_TRUE(UndoSavedNodes().empty());
  EXPECT_TRUE(changes_.changed.empty());
  EXPECT_TRUE(ApplyAnimationMenuCommand(g, MenuCommand(kMenuSpeed, 8)));
  EXPECT_EQ(AnimationSpeed(g), 120);
}

}  // namespace
}  // namespace calvora::graphs_test
