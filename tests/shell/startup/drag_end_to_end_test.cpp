// Dragging the selection in a real notebook window, as the user does with Ctrl held: the
// outline follows the pointer and the drop acts on the part under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "algebra/record/switches.h"
#include "editing/selection.h"
#include "editing/drag_feedback.h"
#include "notebook/notebook_display.h"
#include "real_window_fixture.h"

namespace calvora {
namespace {

using DragInRealWindow = test::RealWindowTest;

Point Centre(const Zone& z) { return Point{(z.left + z.right) / 2, (z.top + z.bottom) / 2}; }

TEST_F(DragInRealWindow, AnEquationDroppedOnAPartIsSubstitutedIntoIt) {
  Type("x=2\nx+1\n");
  PaintNow();
  // The typed statements (the template's rules are statements too).
  std::vector<ObjHandle> statements;
  for (int i = FirstProp(Nb().root); i < ChildCount(Nb().root); ++i)
    if (IsStatement(GetChild(Nb().root, i)) && TypeOf(GetChild(Nb().root, i)) != 'H')
      statements.push_back(GetChild(Nb().root, i));
  ASSERT_GE(statements.size(), 2u);
  ObjHandle equation = GetChild(statements[0], 0);
  ObjHandle target = GetChild(GetChild(statements[1], 0), 0);  // the x of x + 1
  ClearSelection();
  Select(equation, kSelWhole);
  Switches().manipulationDrag = 1;
  const Point from = Centre(NodeAbsBox(equation)), to = Centre(NodeAbsBox(target));
  auto screen = [this](Point p) { return Point{p.x + view_->originX, p.y + view_->originY}; };
  const Point a = screen(from), b = screen(to);
  platform::Window* w = &Native();
  bool outlined = false;
  platform::PostTask([w, b, &outlined] {
    platform::SimulateMouse(*w, platform::SimulatedMouse::kMove, b.x, b.y);
    outlined = !DragFeedbackZones().empty();
  });
  platform::PostTask([w, b] { platform::SimulateMouse(*w, platform::SimulatedMouse::kLeftUp, b.x, b.y); });
  platform::SetModifiersForTest(platform::kModCtrl);
  platform::SimulateMouse(*w, platform::SimulatedMouse::kLeftDown, a.x, a.y);
  platform::ProcessPendingEvents();
  platform::SetModifiersForTest(std::nullopt);
  Switches().manipulationDrag = 0;
  EXPECT_TRUE(outlined) << "the dragged selection's outline was shown";
  EXPECT_TRUE(DragFeedbackZones().empty()) << "and is gone after the drop";
  std::vector<std::string> s = Statements();
  EXPECT_NE(std::find(s.begin(), s.end(), "+(2, 1)"), s.end()) << ::testing::PrintToString(s);
}

// A drag the window system breaks off (here another window becomes active while the button is
// held) ends at once: the outline goes and nothing is dropped, as when the drag is cancelled.
TEST_F(DragInRealWindow, ADragBrokenOffByTheWindowSystemDropsNothingAndLeavesNoOutline) {
  NotebookWindow* other = OpenTemplate();
  ASSERT_TRUE(other);
  Native().activate();
  platform::ProcessPendingEvents();
  view_->activate();
  Type("x=2\nx+1\n");
  PaintNow();
  ObjHandle equation = StatementExpr(0);
  ObjHandle target = GetChild(StatementExpr(1), 0);
  const std::vector<std::string> before = Statements();
  ClearSelection();
  Select(equation, kSelWhole);
  Switches().manipulationDrag = 1;
  auto screen = [this](Point p) { return Point{p.x + view_->originX, p.y + view_->originY}; };
  const Point a = screen(Centre(NodeAbsBox(equation))), b = screen(Centre(NodeAbsBox(target)));
  platform::Window* w = &Native();
  platform::Window* elsewhere = other->windowPane()->native();
  bool outlined = false, stillDragging = false;
  platform::PostTask([w, b, &outlined] {
    platform::SimulateMouse(*w, platform::SimulatedMouse::kMove, b.x, b.y);
    outlined = !DragFeedbackZones().empty();
  });
  // Had the break gone unseen, the release that follows (after the window system has told of
  // the activation) would end the drag with a drop.
  auto release = [w, b, &stillDragging] {
    stillDragging = platform::MouseDragRunning();
    platform::SimulateMouse(*w, platform::SimulatedMouse::kLeftUp, b.x, b.y);
  };
  platform::PostTask([elsewhere, release] {
    elsewhere->activate();
    platform::PostTask([release] { platform::PostTask(release); });
  });
  platform::SetModifiersForTest(platform::kModCtrl);
  platform::SimulateMouse(*w, platform::SimulatedMouse::kLeftDown, a.x, a.y);
  platform::ProcessPendingEvents();
  platform::SetModifiersForTest(std::nullopt);
  Switches().manipulationDrag = 0;
  EXPECT_TRUE(outlined) << "the outline was shown while dragging";
  EXPECT_FALSE(stillDragging) << "the drag ended when its window lost the activation";
  EXPECT_TRUE(DragFeedbackZones().empty()) << "no outline is left";
  EXPECT_EQ(Statements(), before) << "nothing was dropped";
}

}  // namespace
}  // namespace calvora
