// A table pasted from another program's numbers is brought into view, as a typed statement
// is: with the notebook scrolled to its top and the last statement selected far below, the
// new table sits in the window after Ctrl+V.
#include <gtest/gtest.h>

#include <string>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "editing/selection.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/key_event.h"
#include "real_window_fixture.h"

namespace calvora {
namespace {

using PasteInRealWindow = test::RealWindowTest;

TEST_F(PasteInRealWindow, APastedTableIsScrolledIntoView) {
  std::string keys;
  for (int i = 0; i < 40; ++i) keys += "x\n";
  Type(keys);
  PaintNow();
  ObjHandle last = StatementExpr(-1);
  ASSERT_TRUE(last);
  ClearSelection();
  Select(ParentOf(last), kSelWhole);
  // The user scrolled back to the top of the notebook before pasting.
  Point top{0, 0};
  view_->setPanorama(view_->panoramaWidth, view_->panoramaHeight, &top, false);
  PaintNow();
  platform::Clipboard().publish({{"text/plain", std::string("1 2 3\n4 5 6")}}, nullptr);
  Ctrl('V');
  PaintNow();

  ObjHandle table = kNoObj;
  for (int i = FirstProp(Nb().root); i < ChildCount(Nb().root); ++i)
    if (TypeOf(GetChild(Nb().root, i)) == kObjTableFunction) table = GetChild(Nb().root, i);
  ASSERT_TRUE(table) << "the numbers were pasted as a table";
  Zone box;
  ASSERT_TRUE(GetObjAbsBox(table, &box));
  const Zone visible = view_->visibleZone();
  EXPECT_LT(box.top, visible.bottom) << "the table is below the window";
  EXPECT_GT(box.bottom, visible.top) << "the table is above the window";
}

}  // namespace
}  // namespace calvora
