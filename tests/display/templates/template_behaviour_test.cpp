#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "display/templates/rules.h"
#include "display/templates/scripts.h"
#include "template_fixture.h"

namespace calvora::objects_test {
namespace {

class TemplateBehaviourTest : public TemplateTest {
 protected:
  // The node as the only item of a row under a header, measured.
  template <class T>
  T& Hold(std::unique_ptr<T> node) {
    return HoldUnder(std::move(node), 7, true);
  }
  eExpr& Row0() { return *root_->child(0); }
};

TEST_F(TemplateBehaviourTest, TheHeaderTakesItsChildsBox) {
  Hold(NewFraction(Row({"ab"}), Row({"abc"})));
  EXPECT_EQ(BoxText(*root_), BoxText(Row0()));
  EXPECT_EQ(BoxText(*root_), "0,0,27,29/14/26");
  EXPECT_EQ(root_->item, 7u);
  EXPECT_EQ(root_->templateCode(), 0);
}

// The fraction is 27 wide: its quarter lines are at 6 and 20; y 14 lies between its fields.
TEST_F(TemplateBehaviourTest, AClickOutsideTheFieldsSelectsTheTemplateOrACaretBesideIt) {
  eFraction& f = Hold(NewFraction(Row({"ab"}), Row({"abc"})));
  struct Case {
    int x1, x2;
    TextSelRec want;
  };
  eExpr* row = &Row0();
  const Case cases[] = {
      {2, 3, {row, 0, 0}},    // left quarter: a caret before
      {13, 14, {row, 0, 1}},  // middle half: the whole template
      {24, 25, {row, 1, 1}},  // right quarter: a caret after
      {2, 25, {row, 0, 1}},   // a drag across it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x1);
    GetExprAbsZone(f, st);
    TextSelRec out;
    EXPECT_TRUE(f.click(st, {c.x1, 14}, {c.x2, 14}, false, out));
    EXPECT_EQ(out, c.want);
    GetExprAbsZone(f, st);
    EXPECT_TRUE(f.drag(st, {c.x1, 14}, {c.x2, 14}, out));
    EXPECT_EQ(out, c.want);
  }
  GetExprAbsZone(f, st);
  TextSelRec out;
  f.click(st, {8, 3}, {8, 3}, false, out);  // inside the numerator: the field takes it
  const eExpr* owner = out.owner;
  while (owner && owner != f.child(0)) owner = owner->parent();
  EXPECT_EQ(owner, f.child(0));
}

TEST_F(TemplateBehaviourTest, OptionsSwitchTheBitsOfTheNearestExpandable) {
  auto tensor = NewTensor(Row({"T"}), 3);
  tensor->setChild(1, Row({"i"}));
  auto inner = NewFraction(Row({"a"}), Row({"b"}));
  eFraction* fraction = inner.get();
  auto cell = NewSimpString(1);
  cell->setChild(0, std::move(inner));
  tensor->setChild(2, std::move(cell));
  eTensor& t = Hold(std::move(tensor));
  t.setOption(ed, true, 1);
  EXPECT_EQ(t.subtype, 2u);  // already set
  fraction->setOption(ed, true, 0);  // passed up as child 2 of the tensor
  EXPECT_EQ(t.subtype, 6u);
  t.setOption(ed, false, 1);
  EXPECT_EQ(t.subtype, 4u);
  EXPECT_FALSE(t.layoutValid());
  EXPECT_EQ(beeps.count, 0);
  t.setOption(ed, true, 0);  // the base has no option: nothing above takes it
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(t.subtype, 4u);
}

}  // namespace
}  // namespace calvora::objects_test
