// What the start-up now answers, reached as a user reaches it in a real notebook window: Help >
// About, switching between two notebooks, Refresh, Ctrl+Z after a table's Load button, and
// Convert Table List.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/core_services.h"
#include "core/knowledge/knowledge.h"
#include "core/nodes/placement.h"
#include "display/layout/obj_layout.h"
#include "editing/commands/key_map.h"
#include "notebook/notebook_menu_state.h"
#include "editing/selection.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/table_layout.h"
#include "notebook/notebook_layout.h"
#include "platform/dialog_host/file_dialog.h"
#include "platform/windows/menu_bar.h"
#include "real_window_fixture.h"
#include "help/about_box.h"
#include "startup_test_support.h"

namespace calvora {
namespace {

constexpr int kRefreshCommand = 2561;  // "새로 고침"

class AnsweredMembers : public test::RealWindowTest {
 protected:
  // The About item the start-up adds at the end of the Help menu.
  static int AboutItem() {
    const platform::MenuEntry& help = platform::MainMenuEntries().children.back();
    return help.children.back().id;
  }
  // A point of the notebook as the window's content area has it.
  Point OnScreen(Point p, NotebookWindow* w = nullptr) const {
    NotebookWindow* v = w ? w : view_;
    return Point{p.x + v->originX, p.y + v->originY};
  }
  // An open real table appended to the notebook, laid out and drawn.
  ObjHandle OpenTable(std::vector<double> values) {
    ObjHandle t = NewRealTable(0, 1, static_cast<std::int32_t>(values.size()), values.data());
    TableDataOf(t)->flags |= kTableOpen;
    AppendProp(t, Nb().root);
    GetCoreServices().InvalChange(t);
    GetCoreServices().RelayoutNotebook(&Nb());
    UpdateViews(kNoObj, -1);
    ScrollViewToShow(view_, &Nb(), t, -1, nullptr);
    PaintNow();
    return t;
  }
  // A click on the table's button b as the mouse gives it: pressed, then released over it.
  void ClickTableButton(ObjHandle table, int b) {
    Zone box;
    ASSERT_TRUE(GetObjAbsBox(table, &box)) << (ObjPtr(table)->flags & kFlagSizeCached) << " "
                                           << (ObjPtr(Nb().root)->flags & kFlagSizeCached);
    const Zone button = TableButtonBox(table, KeptMeasures(table), box.right - box.left, b);
    const Point at = OnScreen(Point{box.left + (button.left + button.right) / 2,
                                    box.top + (button.top + button.bottom) / 2});
    platform::Window* w = &Native();
    platform::PostTask([w, at] { platform::SimulateMouse(*w, platform::SimulatedMouse::kLeftUp, at.x, at.y); });
    platform::SimulateMouse(*w, platform::SimulatedMouse::kLeftDown, at.x, at.y);
    platform::ProcessPendingEvents();
  }
};

TEST_F(AnsweredMembers, HelpAboutShowsTheAboutBoxAndItsAcknowledgementsOnRequest) {
  dialogAnswer_ = 1;  // "OK"
  ASSERT_TRUE(platform::ChooseMenuItemInWindow(Native(), AboutItem()));
  EXPECT_EQ(dialogs_, std::vector<int>{kDlgAboutBox});
  dialogs_.clear();
  dialogAnswer_ = 2;  // "감사의 말": the acknowledgements follow
  ASSERT_TRUE(platform::ChooseMenuItemInWindow(Native(), AboutItem()));
  EXPECT_EQ(dialogs_, (std::vector<int>{kDlgAboutBox, 4121}));
}

TEST_F(AnsweredMembers, TwoNotebooksKeepTheirOwnReturnRolesWhenTheWindowsSwitch) {
  NotebookWindow* first = view_;
  NotebookWindow* second = OpenTemplate();
  ASSERT_TRUE(second);
  Nb(first).settings.returnKeyCode = 0x6603;
  Nb(second).settings.returnKeyCode = 0x6641;
  for (NotebookWindow* w : {first, second, first, second}) {
    Native(w).activate();
    platform::ProcessPendingEvents();
    EXPECT_EQ(MapKeystroke(kReturnKeystroke), Nb(w).settings.returnKeyCode)
        << (w == first ? "first" : "second");
  }
}

TEST_F(AnsweredMembers, RefreshFromTheMenuRebuildsTheKnowledge) {
  // The template's declarations are known; the table goes out of date as after an edit the
  // knowledge did not follow.
  ObjHandle root = Nb().root;
  ASSERT_TRUE(TheoryKnowledge(root));
  const std::size_t known = TheoryKnowledge(root)->entries.size();
  ASSERT_GT(known, 0u);
  ResetKnowledge(root);
  ASSERT_TRUE(platform::ChooseMenuItemInWindow(Native(), kRefreshCommand));
  ASSERT_TRUE(TheoryKnowledge(root));
  EXPECT_EQ(TheoryKnowledge(root)->entries.size(), known);
}

TEST_F(AnsweredMembers, CtrlZAfterLoadingTableValuesRestoresThem) {
  testing::TempFolder dir;
  const std::string path = dir.path() + "/values.txt";
  std::ofstream(path) << "5\n6\n7\n8\n";
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest&) { return std::optional<std::string>(path); });
  ObjHandle table = OpenTable({1, 4, 9});
  ClickTableButton(table, 1);  // Load
  platform::SetFileDialogAnswerer(nullptr);
  table = GetChild(Nb().root, ChildCount(Nb().root) - 1);
  ASSERT_TRUE(IsTable(table));
  ASSERT_EQ(TableCount(table), 4);
  EXPECT_EQ(TableValue(table, 0), 5);
  Press('Z', platform::kModCtrl);
  platform::ProcessPendingEvents();
  table = GetChild(Nb().root, ChildCount(Nb().root) - 1);
  ASSERT_TRUE(IsTable(table));
  ASSERT_EQ(TableCount(table), 3);
  EXPECT_EQ(TableValue(table, 2), 9);
  EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

TEST_F(AnsweredMembers, ConvertTableListFromTheMenuGoesBothWays) {
  constexpr int kConvertTableList = 11016;
  ObjHandle table = OpenTable({1, 4, 9});
  ClearSelection();
  Select(table, kSelWhole);
  ASSERT_TRUE(platform::ChooseMenuItemInWindow(Native(), kConvertTableList));
  ASSERT_TRUE(boxes_.empty()) << boxes_.front();
  ObjHandle list = GetChild(Nb().root, IndexInParent(table) + 1);
  ASSERT_TRUE(IsStatement(list));
  ClearSelection();
  Select(list, kSelWhole);
  ASSERT_TRUE(platform::ChooseMenuItemInWindow(Native(), kConvertTableList));
  ASSERT_TRUE(boxes_.empty()) << boxes_.front();
  ObjHandle back = GetChild(Nb().root, IndexInParent(list) + 1);
  ASSERT_TRUE(IsTable(back));
  ASSERT_EQ(TableCount(back), 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(TableValue(back, k), (k + 1) * (k + 1)) << k;
}

}  // namespace
}  // namespace calvora
