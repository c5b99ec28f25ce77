#include "dialogs/framework/dialog_widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_state.h"
#include "platform/surfaces/bitmap.h"
#include "support/temp_path.h"

namespace calvora {
namespace {

using platform::DialogHandle;
constexpr int kView = 200;
constexpr Rgba kGreen{0, 200, 0, 255};

// A dialog with one expression view: the callback paints a green block at the view's (0, 0)
// and remembers the ids it was called with; a click on the view is a command of the dialog.
class ViewProc : public DialogProc {
 public:
  ViewProc() : DialogProc(4120) {}
  oDlgWidget* view = nullptr;
  std::vector<int> drawn;
  std::vector<std::pair<int, bool>> commands;  // id, double-click flag
  Zone frameAtFill;

 protected:
  void fillControls() override {
    view = AttachDlgWidget(kView, [this](std::int32_t id) {
      drawn.push_back(id);
      view->paintZone(Zone{0, 0, 6, 6}, kGreen);
    });
    frameAtFill = view->frame;
  }
  bool ownCommand(int id, int, std::intptr_t) override {
    if (id != kView) return false;
    commands.push_back({id, DoubleClickFlag()});
    return true;
  }
  void deleteViews() override {
    delete view;
    view = nullptr;
  }
};

struct DialogWidgetTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    templates[4120] =
        "DIALOG 4120 \"View\" 150 100\n"
        "  CONTROL 2 button \"Cancel\" 100 80 40 14\n"
        "  CONTROL 200 otherport \"\" 30 20 60 30\n"
        "END\n";
  }
};

TEST_F(DialogWidgetTest, AViewsCoordinatesStartAtItsOwnCorner) {
  ViewProc proc;
  Zone itemRect;
  std::unique_ptr<platform::Bitmap> picture;
  Answer([&](DialogHandle d) {
    itemRect = platform::ItemRect(d, kView);
    std::string path = test::UniqueTempPath("dialog_view", ".png");
    ASSERT_TRUE(platform::GrabDialogToPng(d, path));
    picture = platform::Bitmap::loadPng(path);
    platform::SimulateButton(d, 2);
  });
  RunDialog(4120, proc);
  EXPECT_EQ(proc.frameAtFill.left, 0);
  EXPECT_EQ(proc.frameAtFill.top, 0);
  EXPECT_EQ(proc.frameAtFill.right, 120);
  EXPECT_EQ(proc.frameAtFill.bottom, 60);
  EXPECT_EQ(itemRect.left, 60);
  ASSERT_FALSE(proc.drawn.empty());
  EXPECT_EQ(proc.drawn.front(), kView);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixel(itemRect.left + 2, itemRect.top + 2), kGreen);
  EXPECT_NE(picture->pixel(itemRect.left + 8, itemRect.top + 8), kGreen);
  EXPECT_EQ(proc.view, nullptr);
}

TEST_F(DialogWidgetTest, ClicksAndDoubleClicksOnAViewAreCommandsOfIt) {
  ViewProc proc;
  Answer([&](DialogHandle d) {
    platform::SimulateViewClick(d, kView, false);
    platform::SimulateViewClick(d, kView, true);
    platform::SimulateButton(d, 2);
  });
  RunDialog(4120, proc);
  std::vector<std::pair<int, bool>> want = {{kView, false}, {kView, false}, {kView, true}};
  EXPECT_EQ(proc.commands, want);
}

TEST_F(DialogWidgetTest, DeletingAViewHidesItsItem) {
  ViewProc proc;
  bool shownBefore = false, shownAfter = true;
  Answer([&](DialogHandle d) {
    shownBefore = platform::ItemShown(d, kView);
    delete proc.view;
    proc.view = nullptr;
    shownAfter = platform::ItemShown(d, kView);
    platform::SimulateButton(d, 2);
  });
  RunDialog(4120, proc);
  EXPECT_TRUE(shownBefore);
  EXPECT_FALSE(shownAfter);
}

// A handle that is only compared, never followed.
const ObjHandle kShown{reinterpret_cast<ObjCell*>(std::uintptr_t{16}), 7};

struct ExprSeen {
  static inline ObjHandle expr = kNoObj;
  static inline Zone zone;
  static inline int calls = 0;
};

TEST_F(DialogWidgetTest, TheDialogExpressionIsDrawnByTheInstalledDrawer) {
  ViewProc proc;
  ExprSeen::calls = 0;
  Answer([&](DialogHandle d) {
    DrawDialogExpr(*proc.view);  // no drawer: only erased
    SetDialogExprDrawer([](oGraphPort&, ObjHandle e, const Zone& z) {
      ExprSeen::expr = e;
      ExprSeen::zone = z;
      ++ExprSeen::calls;
    });
    DrawDialogExpr(*proc.view);  // no expression: nothing to draw
    DialogExpr() = kShown;
    DrawDialogExpr(*proc.view);
    platform::SimulateButton(d, 2);
  });
  RunDialog(4120, proc);
  SetDialogExprDrawer(nullptr);
  DialogExpr() = kNoObj;
  EXPECT_EQ(ExprSeen::calls, 1);
  EXPECT_EQ(ExprSeen::expr, kShown);
  EXPECT_EQ(ExprSeen::zone.right, 120);
}

}  // namespace
}  // namespace calvora
