#include "core/user_services.h"
#include "editing/drag_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/manip_engine_fixture.h"
#include "algebra/record/step.h"
#include "algebra/record/switches.h"
#include "core/nodes/obj.h"
#include "core/services.h"
#include "core/current_state.h"
#include "core/file_view.h"
#include "editing/drag_feedback.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

using engine_test::EngineTest;
using Texts = std::vector<std::string>;

// A scripted drag: the points the mouse moves through, then a release (or a cancel). The
// drag's feedback as it stands after the last move and the highlight switch are recorded.
class ScriptedDrag : public EditingServices, public UserServices {
 public:
  bool DoubleClick() override { return doubleClick; }
  void TrackMouse(const MoveFn& move, const EndFn& end) override {
    hiliteShownWhileTracking = HiliteShown();
    for (Point p : moves) move(p);
    last = DragFeedbackZones();
    end(moves.empty() ? Point{} : moves.back(), released);
  }
  bool DragOnGraph(Point p, bool drop) override {
    if (!PtInZone(graphZone, p)) return false;
    (drop ? graphDrops : graphHighlights)++;
    return true;
  }
  bool DragItems(Point p, bool drop) override {
    if (!PtInZone(dropZone, p)) return false;
    (drop ? itemDrops : itemFeedbacks)++;
    return true;
  }

  bool doubleClick = false;
  bool released = true;
  std::vector<Point> moves;
  Zone graphZone, dropZone;
  int graphDrops = 0, graphHighlights = 0, itemDrops = 0, itemFeedbacks = 0;
  std::vector<Zone> last;
  bool hiliteShownWhileTracking = true;
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

// Lays the node out by hand at an absolute box: its ancestors count as laid out at (0, 0).
void PlaceAt(ObjHandle node, int left, int top, int right, int bottom) {
  for (ObjHandle n = ParentOf(node); n; n = ParentOf(n)) ObjPtr(n)->flags |= kFlagSizeCached;
  Obj* o = ObjPtr(node);
  SetZone(o->box, left, top, right, bottom);
  o->flags |= kFlagSizeCached;
}

// The item laid out over the whole notebook with the part at the absolute box: the part the
// drop lands on when the point lies in the box.
void PlaceTarget(ObjHandle item, ObjHandle part, int left, int top, int right, int bottom) {
  for (ObjHandle n = part; n != item; n = ParentOf(n)) PlaceAt(n, 0, 0, 400, 400);
  PlaceAt(item, 0, 0, 400, 400);
  PlaceAt(part, left, top, right, bottom);
}

Zone MakeZone(int left, int top, int right, int bottom) {
  Zone z;
  SetZone(z, left, top, right, bottom);
  return z;
}

class DragSelectionTest : public EngineTest {
 protected:
  // The drop walks the current notebook's tree; the outline is measured on the active view.
  DragSelectionTest() {
    MutableCurrentState().curNotebook = reinterpret_cast<Notebook*>(&notebookTag_);
    MutableCurrentState().activeView = &view_;
  }
  void TearDown() override {
    Switches().manipulationDrag = 0;
    EngineTest::TearDown();
  }

  class PortView : public FileView {
   public:
    oGraphPort* drawPort() override { return &port; }
    testing::RecordingPort port;
  };

  int notebookTag_ = 0;
  PortView view_;
  ScriptedDrag host_;
  ScopedServices<EditingServices> scoped_{host_};
};

TEST_F(DragSelectionTest, DoubleClickSimplifiesTheSelectedExpression) {
  ObjHandle given = AddGiven("=(+(x, x), y)");
  SelectOnly(GetChild(given, 0));
  host_.doubleClick = true;
  DragSelection(Point{3, 3});
  EXPECT_EQ(ItemTexts(root_), (Texts{"A:=(+(x, x), y)", "C:=(*(2, x), y)"}));
  EXPECT_EQ(GetSteps(Items(root_)[1])[0].kind, kStepSimplify);

  env_.inPlace = true;
  SelectOnly(GetChild(given, 0));
  DragSelection(Point{3, 3});
  EXPECT_EQ(ItemText(given), "A:=(*(2, x), y)") << "Alt makes the simplification in place";
}

// The outline as it stands after the last move of the drag (captured before the drag ends).
TEST_F(DragSelectionTest, OutlineIsEveryEntryMovedByTheDrag) {
  ScriptedDrag& capture = host_;
  ObjHandle given = AddGiven("=(+(a, b), c)");
  PlaceAt(At(given, {0, 0, 0}), 0, 0, 10, 10);
  PlaceAt(At(given, {0, 1}), 10, 0, 20, 10);
  doc_.selection = {{At(given, {0, 0, 0}), -1}, {At(given, {0, 1}), -1}};
  host_.moves = {Point{5, 5}, Point{25, 12}};
  host_.released = false;
  ShowHilite(true);
  DragSelection(Point{5, 5});
  ASSERT_EQ(capture.last.size(), 2u);
  EXPECT_EQ(capture.last[0].left, 20);
  EXPECT_EQ(capture.last[0].top, 7);
  EXPECT_EQ(capture.last[1].left, 30);
  EXPECT_EQ(capture.last[1].bottom, 17);
  EXPECT_TRUE(DragFeedbackZones().empty()) << "the feedback is gone after the drag";
  EXPECT_FALSE(capture.hiliteShownWhileTracking) << "the highlight is off during the drag";
  EXPECT_TRUE(HiliteShown()) << "and on again after it";
  EXPECT_EQ(Items(root_).size(), 1u) << "a cancelled drag changes nothing";
}

TEST_F(DragSelectionTest, DroppedEquationIsSubstitutedOnlyWithTheSwitchOn) {
  ObjHandle eq = AddGiven("=(a, 2)");
  ObjHandle target = AddGiven("=(y, +(a, a, 1))");
  host_.moves = {Point{100, 100}};
  PlaceTarget(target, GetChild(target, 0), 90, 90, 110, 110);

  SelectOnly(GetChild(eq, 0));
  DragSelection(Point{1, 1});
  EXPECT_EQ(Items(root_).size(), 2u) << "the switch is off";

  Switches().manipulationDrag = 1;
  SelectOnly(GetChild(eq, 0));
  DragSelection(Point{1, 1});
  ASSERT_EQ(Items(root_).size(), 3u);
  EXPECT_EQ(ItemText(Items(root_)[2]), "C:=(y, 5)");
}

TEST_F(DragSelectionTest, DropOnTheSelectionItselfDoesNothing) {
  Switches().manipulationDrag = 1;
  ObjHandle eq = AddGiven("=(a, +(a, 1))");
  SelectOnly(GetChild(eq, 0));
  host_.moves = {Point{100, 100}};
  PlaceTarget(eq, At(eq, {0, 1}), 90, 90, 110, 110);
  DragSelection(Point{1, 1});
  EXPECT_EQ(Items(root_).size(), 1u);
  EXPECT_EQ(doc_.selection.size(), 1u);
}

TEST_F(DragSelectionTest, GraphTakesTheDropBeforeAnythingElse) {
  Switches().manipulationDrag = 1;
  ObjHandle eq = AddGiven("=(a, 2)");
  ObjHandle target = AddGiven("=(y, a)");
  SelectOnly(eq);
  host_.moves = {Point{50, 50}, Point{100, 100}};
  host_.graphZone = MakeZone(40, 40, 120, 120);
  host_.dropZone = MakeZone(40, 40, 120, 120);
  PlaceTarget(target, GetChild(target, 0), 40, 40, 120, 120);
  DragSelection(Point{1, 1});
  EXPECT_EQ(host_.graphHighlights, 2);
  EXPECT_EQ(host_.graphDrops, 1);
  EXPECT_EQ(host_.itemDrops, 0);
  EXPECT_EQ(Items(root_).size(), 2u);
}

TEST_F(DragSelectionTest, ItemsMoveByTheirDropZonesAndTheirFeedbackReplacesTheOutline) {
  ObjHandle first = AddGiven("=(a, 2)");
  AddGiven("=(y, a)");
  SelectOnly(first);
  host_.moves = {Point{50, 50}, Point{300, 300}};
  host_.dropZone = MakeZone(40, 40, 60, 60);
  host_.released = true;
  DragSelection(Point{1, 1});
  EXPECT_EQ(host_.itemFeedbacks, 1) << "the outline shows where no drop zone is";
  EXPECT_EQ(host_.itemDrops, 0) << "released over no drop zone";

  host_.moves = {Point{50, 50}};
  host_.itemFeedbacks = 0;
  DragSelection(Point{1, 1});
  EXPECT_EQ(host_.itemDrops, 1);
}

}  // namespace
}  // namespace calvora
