#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/objects/leaf.h"
#include "objects_fixture.h"

namespace calvora::objects_test {
namespace {

// A leaf that counts the live instances of its class.
class Counted : public eExpr {
 public:
  Counted() { ++live; }
  ~Counted() override { --live; }
  static inline int live = 0;

 protected:
  Counted(const Counted& o) : eExpr(o) { ++live; }
  std::unique_ptr<eExpr> cloneNode() const override { return std::unique_ptr<eExpr>(new Counted(*this)); }
};

// Measures like the fixed-metric port and counts every measuring call.
class CountingPort : public testing::RecordingPort {
 public:
  using RecordingPort::RecordingPort;
  int stringWidth(std::string_view t, int f) override { return ++measures, RecordingPort::stringWidth(t, f); }
  void stringSize(std::string_view t, int f, Zone* out) override { ++measures, RecordingPort::stringSize(t, f, out); }
  int stringMetrics(std::string_view t, int f, int* l, int* r, int* i) override {
    return ++measures, RecordingPort::stringMetrics(t, f, l, r, i);
  }
  int measures = 0;
};

class ExprTest : public ObjectsTest {};

TEST_F(ExprTest, RowOfWordsMeasuresOnOneAxis) {
  auto row = Row({"abc", " ", "de"});
  Measure(*row);
  EXPECT_EQ(BoxText(*row), "0,0,48,12/6/9");
  EXPECT_EQ(BoxText(*row->child(0)), "0,0,24,12/6/9");
  EXPECT_EQ(BoxText(*row->child(1)), "24,0,32,12/6/9");
  EXPECT_EQ(BoxText(*row->child(2)), "32,0,48,12/6/9");
  EXPECT_EQ(row->size, 12);
}

TEST_F(ExprTest, AValidLayoutIsOnlyMovedBackToTheOrigin) {
  auto row = Row({"abc", "de"});
  Measure(*row);
  const long first = st.nodesMeasured;
  EXPECT_EQ(first, 3);
  row->invalidate();
  Measure(*row);
  EXPECT_EQ(st.nodesMeasured - first, 1);  // only the row: its words kept their boxes
  EXPECT_EQ(BoxText(*row->child(1)), "24,0,40,12/6/9");
  // The base measure of a node without children keeps its size and moves it to 0, 0.
  Counted lone;
  lone.box = ExprBox{5, 7, 30, 20, 4, 6};
  MeasureNode(lone, st);
  EXPECT_EQ(BoxText(lone), "0,0,25,13/4/6");
}

TEST_F(ExprTest, ChildSizeStepsAreAppliedWhileTheChildMeasures) {
  TwoFields node(Row({"ab"}), Row({"cd"}), -1);
  Measure(node);
  EXPECT_EQ(node.child(0)->child(0)->size, 12);
  EXPECT_EQ(node.child(1)->child(0)->size, 10);  // one ladder step below 12 points
  EXPECT_EQ(st.inherited.size, 12);              // restored after the child
  EXPECT_EQ(InheritedStyleOf(*node.child(1)->child(0)).size, 10);
  TwoFields big(Row({"ab"}), Row({"cd"}), 2);
  Measure(big);
  EXPECT_EQ(big.child(1)->child(0)->size, 18);
}

TEST_F(ExprTest, DrawingUsesTheStoredBoxesAndMeasuresNothing) {
  auto row = Row({"abc", " ", "de"});
  Measure(*row);
  CountingPort counting(Zone{0, 0, 400, 200, 0, 0});
  ExprDisplayState draw(counting, &counting);
  DrawExprTree(*row, draw, 10, 20);
  EXPECT_EQ(counting.measures, 0);
  EXPECT_EQ(DrawnTexts(counting.calls), (std::vector<std::string>{"abc@10,29", "de@42,29"}));
}

TEST_F(ExprTest, NodesOutsideTheClipOrWithEmptyBoxesAreNotDrawn) {
  auto row = Row({"abc", "", "de"});
  row->child(2)->colour = 0xE0;  // red in the 3-3-2 colours
  Measure(*row);
  DrawExprTree(*row, st, 500, 0);
  EXPECT_TRUE(drawPort.calls.empty());
  EXPECT_EQ(st.currentColour, 0);
  DrawExprTree(*row, st, 0, 0);
  EXPECT_EQ(DrawnTexts(drawPort.calls), (std::vector<std::string>{"abc@0,9", "de@24,9"}));
  // The colour is switched for the red word and back after it.
  int switches = 0;
  for (const std::string& c : drawPort.calls) switches += c.rfind("setColors", 0) == 0;
  EXPECT_EQ(switches, 2);
  EXPECT_EQ(st.currentColour, 0);
  EXPECT_EQ(st.nodesDrawn, 3 + 0);  // row and two words: the empty word is skipped
}

TEST_F(ExprTest, RescaleKeepsTheAxisFixed) {
  auto row = Row({"abc", "de"});
  Measure(*row);
  RescaleExprTree(*row, st, 72, 72);
  EXPECT_EQ(BoxText(*row), "0,0,40,12/6/9");
  EXPECT_EQ(BoxText(*row->child(1)), "24,0,40,12/6/9");
  RescaleExprTree(*row, st, 2, 1);
  EXPECT_EQ(BoxText(*row), "0,0,80,24/12/18");
  EXPECT_EQ(BoxText(*row->child(1)), "48,0,80,24/12/18");
  EXPECT_EQ(row->child(1)->size, 24);
}

TEST_F(ExprTest, ChildSlotsOwnTheirNodes) {
  auto row = NewSimpString(2);
  row->setChild(0, std::make_unique<Counted>());
  row->setChild(1, std::make_unique<Counted>());
  EXPECT_EQ(Counted::live, 2);
  row->setChild(0, std::make_unique<Counted>());  // the node that was there is deleted
  EXPECT_EQ(Counted::live, 2);
  std::unique_ptr<eExpr> taken = row->takeChild(1);
  EXPECT_EQ(row->child(1), nullptr);
  EXPECT_EQ(taken->parent(), nullptr);
  EXPECT_EQ(row->child(7), nullptr);  // out of range: no node
  EXPECT_EQ(row->takeChild(-1), nullptr);
  row->setChild(9, std::make_unique<Counted>());  // no such slot: reported, the node deleted
  EXPECT_TRUE(checks.Saw("ExS"));
  row.reset();
  EXPECT_EQ(Counted::live, 1);
  taken.reset();
  EXPECT_EQ(Counted::live, 0);
}

TEST_F(ExprTest, ADeepCopyIsEqualAndSharesNothing) {
  auto holder = NewSimpString(1);
  holder->setChild(0, std::make_unique<TwoFields>(Row({"x", " ", "y"}), Row({"zz"})));
  Measure(*holder);
  std::unique_ptr<eExpr> copy = holder->child(0)->copy();
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_FALSE(copy->layoutValid());
  ASSERT_EQ(copy->count(), 2);
  EXPECT_EQ(Items(*copy->child(0)), "x|[s]|y");
  EXPECT_EQ(Items(*copy->child(1)), "zz");
  const eExpr* original = holder->child(0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(copy->child(i), original->child(i));
    EXPECT_EQ(copy->child(i)->parent(), copy.get());
    for (int j = 0; j < copy->child(i)->count(); ++j) {
      EXPECT_NE(copy->child(i)->child(j), original->child(i)->child(j));
      EXPECT_EQ(copy->child(i)->child(j)->parent(), copy->child(i));
    }
  }
  static_cast<eWord*>(copy->child(1)->child(0))->replaceText(0, 2, "q");
  EXPECT_EQ(Items(*original->child(1)), "zz");
  // A copied row is a ring of one.
  auto* copiedRow = static_cast<eString*>(copy->child(0));
  EXPECT_EQ(copiedRow->ringNext(), copiedRow);
}

TEST_F(ExprTest, DeletingANodeDropsTheSelectionsThatPointToIt) {
  auto fields = std::make_unique<TwoFields>(Row({"a"}), Row({}));
  eExpr* node = fields.get();
  auto owned = NewSimpString(2);
  owned->setChild(0, NewWord("abc", 0, dobj::UnsetStyle(), 0));
  owned->setChild(1, std::move(fields));
  ed.selections = {{owned->child(0), 0, 2}, {node, 0, 1}, {owned.get(), 0, 1}};
  ed.current = {node, 1, 1};
  owned->setChild(1, nullptr);  // the template goes
  ASSERT_EQ(ed.selections.size(), 2u);
  EXPECT_EQ(ed.current.owner, nullptr);
  owned.reset();
  EXPECT_TRUE(ed.selections.empty());
}

}  // namespace
}  // namespace calvora::objects_test
