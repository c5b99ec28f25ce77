#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/services.h"
#include "core/user_services.h"
#include "display/objects/paragraph.h"
#include "display/objects/text_click.h"
#include "display/templates/template.h"
#include "objects_fixture.h"
#include "platform/surfaces/bitmap.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/pixmap.h"

namespace calvora::objects_test {
namespace {

class RulerMouse : public UserServices {
 public:
  void TrackMouse(const MoveFn& move, const EndFn& end) override {
    for (Point p : path) move(p);
    if (!path.empty()) end(path.back(), true);
  }
  void Beep() override { ++beeps; }
  std::vector<Point> path;
  int beeps = 0;
};

// A text item's paragraph "ab cd" with its ruler (display flag C) at the top of the port:
// the ruler is 32 units high (scale 16), its buttons below y 23 every 24 units, stops at
// 72, 144, ... 432 points with their markers 6 units left of them, the margin at 320.
class ParagraphRulerTest : public ObjectsTest {
 protected:
  ParagraphRulerTest() {
    auto row = Row({"ab", " ", "cd"});
    auto p = NewDxString(row->count(), nullptr);
    for (int i = 0; i < row->count(); ++i) p->setChild(i, row->takeChild(i));
    para = p.get();
    root = NewHeader(std::move(p), 0);
    st.setFlags(false, false, true, false);
    Measure(*root);
  }
  void Press(Point at, std::vector<Point> path = {}) {
    mouse.path = std::move(path);
    TextClick c;
    c.point = at;
    ClickTextTree(ed, st, *root, c);
  }
  std::string Stops() const {
    std::string s;
    for (std::uint16_t t : para->tabs)
      if (TabPosition(t) < kEmptyTabPosition) s += std::to_string(TabPosition(t)) + ":" + std::to_string(TabKindOf(t)) + " ";
    return s;
  }
  int Drawn(int picture) const {
    const std::string prefix = "drawImage " + std::to_string(picture) + " ";
    return static_cast<int>(std::count_if(drawPort.calls.begin(), drawPort.calls.end(),
                                          [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }
  std::unique_ptr<eHeader> root;
  eDxString* para;
  RulerMouse mouse;
  ScopedServices<UserServices> scoped{mouse};
};

TEST_F(ParagraphRulerTest, DraggingOnTheRulerMovesRemovesAndAddsStops) {
  struct Case {
    const char* name;
    Point press;
    std::vector<Point> path;
    const char* stops;
  } cases[] = {
      {"a stop dragged 28 units right", {70, 10}, {{84, 10}, {98, 10}}, "100:0 144:0 216:0 288:0 360:0 432:0 "},
      {"a stop dragged off the ruler", {70, 10}, {{70, 200}}, "144:0 216:0 288:0 360:0 432:0 "},
      {"a right stop dragged from its button", {77, 28}, {{200, 10}}, "72:0 144:0 200:2 216:0 288:0 432:0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    para->tabs.fill(kEmptyTabStop);
    for (int i = 0; i < 6; ++i) para->tabs[static_cast<std::size_t>(i)] = MakeTabStop(72 * (i + 1), kTabLeft);
    ed.selections.clear();
    Press(c.press, c.path);
    EXPECT_EQ(Stops(), c.stops);
    // Nothing is selected by the ruler but the caret at the start of the text.
    ASSERT_EQ(ed.selections.size(), 1u);
    EXPECT_EQ(ed.selections[0], (TextSelRec{para->child(0), 0, 0}));
  }
}

TEST_F(ParagraphRulerTest, TheMarginAndTheAlignmentButtonsSetWidthAndAlignment) {
  Press({316, 10}, {{356, 10}});
  EXPECT_EQ(para->width, 340);
  Press({316 + 40, 10}, {{-500, 10}});  // dragged far left: the width stays at least 1
  EXPECT_EQ(para->width, 1);
  para->width = 300;
  Measure(*root);
  Press({11 * 24 + 5, 28});
  EXPECT_EQ(para->lineAlign, 1);
  EXPECT_FALSE(para->layoutValid());
}

TEST_F(ParagraphRulerTest, ANewStopWithEveryStopInUseBeeps) {
  for (int i = 0; i < kTabStops; ++i) para->tabs[static_cast<std::size_t>(i)] = MakeTabStop(10 * (i + 1), kTabLeft);
  const auto before = para->tabs;
  Press({2 * 24 + 5, 28}, {{200, 10}});
  EXPECT_EQ(mouse.beeps, 1);
  EXPECT_EQ(para->tabs, before);
}

TEST_F(ParagraphRulerTest, TheRulerShowsTheStopsAndButtonsOfItsOwnParagraphOnly) {
  drawPort.calls.clear();
  DrawExprTree(*root, st, 0, 0);
  EXPECT_EQ(Drawn(16832), 6 + 1);  // six left stops and the left-stop button
  EXPECT_EQ(Drawn(17024), 1);      // the centring button
  // A paragraph in a template inside it takes its ruler and draws none.
  auto inner = NewDxString(1, nullptr);
  inner->setChild(0, Row({"x"})->takeChild(0));
  inner->inheritRuler = true;
  eString* grown = para->replaceRange(3, 3, 1);
  grown->setChild(3, std::make_unique<TwoFields>(std::move(inner), Row({"y"})));
  para = static_cast<eDxString*>(grown);
  Measure(*root);
  drawPort.calls.clear();
  DrawExprTree(*root, st, 0, 0);
  EXPECT_EQ(Drawn(16832), 7);
}

}  // namespace
}  // namespace calvora::objects_test

namespace calvora::objects_test {
namespace {

// A paragraph drawn on a screen-compatible image with picture caching on.
class ParagraphPictureTest : public ObjectsTest {
 protected:
  ParagraphPictureTest()
      : screen(NewPixMap(Zone{0, 0, 200, 60, 0, 0}, Display().screenScale, 0)), at(*screen, screen.get()) {
    auto row = Row({"ab", " ", "cd"});
    auto p = NewDxString(row->count(), nullptr);
    for (int i = 0; i < row->count(); ++i) p->setChild(i, row->takeChild(i));
    p->width = 100;
    para = p.get();
    root = NewSimpString(1);
    root->setChild(0, std::move(p));
    MeasureExprTree(*root, at);
  }
  std::vector<platform::Rgba> Drawn(bool cache) {
    screen->eraseZone(screen->frame);
    at.cachePictures = cache;
    DrawExprTree(*root, at, 10, 10);
    std::vector<platform::Rgba> out;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 200; ++x) out.push_back(screen->bitmap()->pixel(x, y));
    return out;
  }
  std::unique_ptr<oPixMap> screen;
  ExprDisplayState at;
  std::unique_ptr<eSimpString> root;
  eDxString* para;
};

TEST_F(ParagraphPictureTest, ARepaintCopiesThePictureUntilAnEditDropsIt) {
  const auto direct = Drawn(false);
  EXPECT_FALSE(para->hasPicture());
  EXPECT_EQ(Drawn(true), direct);
  ASSERT_TRUE(para->hasPicture());
  const long before = at.nodesDrawn;
  EXPECT_EQ(Drawn(true), direct);
  EXPECT_EQ(at.nodesDrawn - before, 2);  // the row and the paragraph: no item drawn again
  static_cast<eWord*>(para->child(2))->replaceText(0, 2, "xy")->invalidatePath();
  EXPECT_FALSE(para->hasPicture());
  MeasureExprTree(*root, at);
  const auto edited = Drawn(false);
  EXPECT_NE(edited, direct);
  EXPECT_EQ(Drawn(true), edited);
}

}  // namespace
}  // namespace calvora::objects_test
