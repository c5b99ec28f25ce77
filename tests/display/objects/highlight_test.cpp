#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "display/objects/highlight.h"
#include "objects_fixture.h"
#include "platform/surfaces/bitmap.h"
#include "ports/ports/pixmap.h"

namespace calvora::objects_test {
namespace {

class HighlightTest : public ObjectsTest {
 protected:
  HighlightTest() : screen(NewPixMap(Zone{0, 0, 120, 40, 0, 0}, 16, 0)), at(*screen, screen.get()) {
    screen->paintZone(Zone{0, 0, 120, 40, 0, 0}, kOpaqueWhite);
    row = Row({"ab", "cd"});
    MeasureExprTree(*row, at);
    DrawExprTree(*row, at, 5, 5);
    at.editOrigin = {5, 5};
  }
  std::vector<platform::Rgba> Pixels() const {
    std::vector<platform::Rgba> out;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 120; ++x) out.push_back(screen->bitmap()->pixel(x, y));
    return out;
  }
  static bool Same(const std::vector<platform::Rgba>& a, const std::vector<platform::Rgba>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
    return true;
  }
  // Pixels that differ between the two, as a zone (empty when none).
  static Zone Changed(const std::vector<platform::Rgba>& a, const std::vector<platform::Rgba>& b) {
    Zone z{120, 40, 0, 0, 0, 0};
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 120; ++x) {
        const auto& p = a[static_cast<std::size_t>(y * 120 + x)];
        const auto& q = b[static_cast<std::size_t>(y * 120 + x)];
        if (p.r == q.r && p.g == q.g && p.b == q.b) continue;
        z.left = std::min(z.left, x), z.top = std::min(z.top, y);
        z.right = std::max(z.right, x + 1), z.bottom = std::max(z.bottom, y + 1);
      }
    return z;
  }

  std::unique_ptr<oPixMap> screen;
  ExprDisplayState at;
  std::unique_ptr<eSimpString> row;
};

TEST_F(HighlightTest, HighlightingARangeTwiceRestoresTheScreen) {
  const auto before = Pixels();
  HighlightTextSelection(at, {row.get(), 1, 2}, true, true);
  const auto once = Pixels();
  const Zone changed = Changed(before, once);
  const eExpr& second = *row->child(1);
  EXPECT_EQ(changed.left, 5 + second.box.left);
  EXPECT_EQ(changed.right, 5 + second.box.right);
  EXPECT_EQ(changed.top, 5);
  EXPECT_EQ(changed.bottom, 5 + row->box.bottom);
  HighlightTextSelection(at, {row.get(), 1, 2}, true, true);
  EXPECT_TRUE(Same(before, Pixels()));
  HighlightTextSelection(at, {row.get(), 0, 2}, true, false);  // ranges not wanted
  EXPECT_TRUE(Same(before, Pixels()));
}

TEST_F(HighlightTest, TheCaretBlinksAsAColumnOfOneUnit) {
  ed.selections = {{row.get(), 1, 1}};
  const auto before = Pixels();
  BlinkTextSelection(ed, at);
  EXPECT_TRUE(ed.caretsShown);
  const Zone changed = Changed(before, Pixels());
  EXPECT_EQ(changed.right - changed.left, 1);
  EXPECT_EQ(changed.left, 5 + row->child(1)->box.left);
  BlinkTextSelection(ed, at);
  EXPECT_FALSE(ed.caretsShown);
  EXPECT_TRUE(Same(before, Pixels()));
  // Hiding with the caret shown takes it away; with it hidden, leaves the screen alone.
  BlinkTextSelection(ed, at);
  HideTextSelection(ed, at);
  EXPECT_TRUE(Same(before, Pixels()));
  HideTextSelection(ed, at);
  EXPECT_TRUE(Same(before, Pixels()));
}

}  // namespace
}  // namespace calvora::objects_test
