#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/services.h"
#include "core/user_services.h"
#include "display/objects/highlight.h"
#include "display/objects/text_click.h"
#include "display/templates/template.h"
#include "objects_fixture.h"
#include "platform/surfaces/bitmap.h"
#include "ports/ports/pixmap.h"

namespace calvora::objects_test {
namespace {

// A drag loop that plays the points given, then releases at the last one.
class ScriptedMouse : public UserServices {
 public:
  void TrackMouse(const MoveFn& move, const EndFn& end) override {
    ++tracked;
    for (Point p : path) move(p);
    if (!path.empty()) end(path.back(), true);
  }
  std::vector<Point> path;
  int tracked = 0;
};

// The tree "hello world" (words of 8 units a byte: hello 0-40, the space 40-48, world
// 48-88) under a header, drawn at (10, 5) on a white screen.
class TextClickTest : public ObjectsTest {
 protected:
  TextClickTest() : screen(NewPixMap(Zone{0, 0, 120, 40, 0, 0}, 16, 0)) {
    root = NewHeader(Row({"hello", " ", "world"}), 0);
    row = root->child(0);
    hello = row->child(0), world = row->child(2);
    st.drawPort = screen.get();
    screen->paintZone(Zone{0, 0, 120, 40, 0, 0}, kOpaqueWhite);
    Measure(*root);
    st.editOrigin = {10, 5};
    blank = Pixels();
  }
  std::vector<platform::Rgba> Pixels() const {
    std::vector<platform::Rgba> out;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 120; ++x) out.push_back(screen->bitmap()->pixel(x, y));
    return out;
  }
  bool ScreenBlank() const {
    const auto now = Pixels();
    for (std::size_t i = 0; i < now.size(); ++i)
      if (now[i].r != blank[i].r || now[i].g != blank[i].g || now[i].b != blank[i].b) return false;
    return true;
  }
  void Click(Point p, bool shift = false, bool twice = false, std::vector<Point> path = {}) {
    mouse.path = std::move(path);
    TextClick c;
    c.point = p, c.shift = shift, c.doubleClick = twice;
    ClickTextTree(ed, st, *root, c);
  }
  std::unique_ptr<oPixMap> screen;
  std::vector<platform::Rgba> blank;
  std::unique_ptr<eHeader> root;
  eExpr *row, *hello, *world;
  ScriptedMouse mouse;
  ScopedServices<UserServices> scoped{mouse};
};

TEST_F(TextClickTest, AClickPlacesACaretAndADoubleClickSelectsTheWord) {
  struct Case {
    Point p;
    bool twice;
    TextSelRec want;
  } cases[] = {
      {{17, 4}, false, {nullptr, 2, 2}},  // in "hello", nearest the boundary after "he"
      {{60, 4}, true, {nullptr, 0, 5}},   // a double click on "world"
  };
  cases[0].want.owner = hello, cases[1].want.owner = world;
  for (const Case& c : cases) {
    Click(c.p, false, c.twice);
    ASSERT_EQ(ed.selections.size(), 1u);
    EXPECT_EQ(ed.selections[0], c.want);
    EXPECT_EQ(ed.current, c.want);
  }
}

TEST_F(TextClickTest, ADragFollowsThePointerAndLeavingTheTreeDownwardsSelectsToItsEnd) {
  Click({17, 4}, false, false, {{20, 4}, {60, 4}, {70, 200}});  // the last point is far below the tree
  ASSERT_EQ(ed.selections.size(), 1u);
  EXPECT_EQ(ed.selections[0], (TextSelRec{row, 0, 3}));
  EXPECT_EQ(mouse.tracked, 1);
  // The screen shows exactly the selection: taking it off leaves the blank screen.
  EXPECT_FALSE(ScreenBlank());
  HideTextSelection(ed, st);
  EXPECT_TRUE(ScreenBlank());
  // Upwards: from the start of the tree.
  Click({60, 4}, false, false, {{20, -50}});
  EXPECT_EQ(ed.selections[0], (TextSelRec{row, 0, 3}));
}

TEST_F(TextClickTest, ShiftClickAddsAPartAndShiftClickOnASelectedPartUnselectsIt) {
  Click({60, 4}, false, true);  // "world" selected
  Click({17, 4}, true);         // a caret in "hello" beside it
  EXPECT_EQ(ed.selections.size(), 2u);
  Click({60, 4}, true);  // on the selected word: it is taken out
  ASSERT_EQ(ed.selections.size(), 1u);
  EXPECT_EQ(ed.selections[0].owner, hello);
  EXPECT_FALSE(ScreenBlank());
  HideTextSelection(ed, st);
  EXPECT_TRUE(ScreenBlank());
}

TEST_F(TextClickTest, AClickWithoutShiftEmptiesTheSetAndCtrlLeavesItToTheGridDrag) {
  Click({60, 4}, false, true);
  Click({17, 4});
  ASSERT_EQ(ed.selections.size(), 1u);
  EXPECT_EQ(ed.selections[0].owner, hello);
  TextClick ctrl;
  ctrl.point = {60, 4}, ctrl.control = true;
  ClickTextTree(ed, st, *root, ctrl);
  EXPECT_EQ(ed.selections[0].owner, hello);
  Click({500, 500});  // outside the tree: nothing is hit, the set stays empty
  EXPECT_TRUE(ed.selections.empty());
}

}  // namespace
}  // namespace calvora::objects_test
