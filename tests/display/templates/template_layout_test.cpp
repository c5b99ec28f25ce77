#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/templates/rules.h"
#include "display/templates/scripts.h"
#include "display/templates/template_code.h"
#include "../objects/objects_fixture.h"

namespace calvora::objects_test {
namespace {

class TemplateLayoutTest : public ObjectsTest {
 protected:
  // The template measured as the only item of a row.
  eExpr& Lay(std::unique_ptr<eExpr> t) {
    root_ = NewHeader(std::move(t), 0);
    Measure(*root_);
    return *root_->child(0);
  }
  std::string Kids(const eExpr& t) {
    std::string out;
    for (int i = 0; i < t.count(); ++i) {
      if (i) out += " ";
      const eExpr* c = t.child(i);
      out += c ? std::to_string(c->box.left) + "," + std::to_string(c->box.top) : "-";
    }
    return out;
  }
  std::unique_ptr<eHeader> root_;
};

struct LayoutCase {
  const char* name;
  std::function<std::unique_ptr<eExpr>()> make;
  const char* box;       // left,top,right,bottom/axis/baseline
  const char* children;  // the placed top-left corner of each child
};

// Rows on the fixed-metric port: "ab" 16 x 12 with its axis at 6 and baseline at 9; an
// empty row is of size 6.
TEST_F(TemplateLayoutTest, ALeftSubscriptWithoutItsSuperscriptTakesNoRoom) {
  auto scripts = [](int subtype, int n) {
    auto t = NewSSScript(Row({"x"}), nullptr, nullptr, n);
    t->subtype = static_cast<std::uint32_t>(subtype);
    for (int i = 0; i < n; ++i) t->setChild(i, Row({i == 1 ? "S" : "s"}));
    return t;
  };
  eExpr& six = Lay(scripts(6, 6));
  const std::string sixBox = BoxText(six), sixKids = Kids(six);
  eExpr& seven = Lay(scripts(7, 7));
  EXPECT_EQ(BoxText(seven), sixBox);
  EXPECT_EQ(Kids(seven), sixKids + " 0,0");
  const int sevenWidth = seven.box.right;
  eExpr& eight = Lay(scripts(7, 8));  // the tree of seven is gone now
  EXPECT_GT(eight.box.right, sevenWidth);
  EXPECT_EQ(eight.child(6)->box.right, eight.child(7)->box.right);  // right-aligned before the base
  EXPECT_EQ(eight.child(6)->box.right, eight.child(1)->box.left);
}

TEST_F(TemplateLayoutTest, RuleTemplatesLayOutTheirChildren) {
  auto fence = [](std::uint32_t s) { return [s] { return std::unique_ptr<eExpr>(NewFence(Row({"ab"}), s)); }; };
  auto box = [](std::uint32_t s) {
    return [s] {
      auto b = NewBox(Row({"ab"}));
      b->subtype = s;
      return std::unique_ptr<eExpr>(std::move(b));
    };
  };
  auto fraction = [](std::uint32_t form) {
    return [form] {
      auto f = NewFraction(Row({"ab"}), Row({"abc"}));
      f->subtype = form;
      return std::unique_ptr<eExpr>(std::move(f));
    };
  };
  const LayoutCase cases[] = {
      {"parens", fence(0x11), "0,0,26,12/6/9", "5,0"},
      {"no fences keep their margins", fence(0x00), "0,0,20,12/6/9", "2,0"},
      {"braces", fence(0x22), "0,0,32,12/6/9", "8,0"},
      {"vertical parens", fence(0x111), "0,0,16,24/12/15", "0,6"},
      {"built-up fraction", fraction(1), "0,0,27,29/14/26", "5,0 1,17"},
      {"slashed on one line", fraction(5), "0,0,46,12/6/9", "0,0 22,0"},
      {"flat slashed", fraction(6), "0,0,29,32/16/29", "0,0 5,20"},
      {"root without index", [] { return std::unique_ptr<eExpr>(NewRoot(Row({"ab"}), nullptr)); },
       "0,0,32,16/10/13", "14,4 -"},
      {"long division",
       [] { return std::unique_ptr<eExpr>(NewLongDivision(Row({"ab"}), Row({"abc"}), Row({"a"}), NewEmptySimpString())); },
       "0,0,44,32/23/32", "28,17 0,17 28,0 28,32"},
      {"overstrike", [] { return std::unique_ptr<eExpr>(NewOverstrike(Row({"ab"}), Row({"abc"}))); },
       "0,0,24,12/6/9", "4,0 0,0"},
      {"plain box", box(0x00), "0,0,23,19/9/12", "3,3"},
      {"box with its shadow left", box(0x30), "0,0,25,21/9/12", "5,3"},
      {"box with its shadow right", box(0x10), "0,0,25,21/9/12", "3,3"},
      {"box on the grid", box(0xC0), "0,0,34,18/9/12", "9,3"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    eExpr& t = Lay(c.make());
    EXPECT_EQ(BoxText(t), c.box);
    EXPECT_EQ(Kids(t), c.children);
  }
}


// A tree node labelled "ab" with one row per text.
std::unique_ptr<eTreeNode> tree(std::uint32_t subtype, std::initializer_list<std::string_view> kids) {
  auto t = NewTreeNode(Row({"ab"}), static_cast<int>(kids.size()) + 1);
  t->subtype = subtype;
  int i = 1;
  for (std::string_view k : kids) t->setChild(i++, Row({k}));
  return t;
}

TEST_F(TemplateLayoutTest, ScriptTemplatesLayOutTheirChildren) {
  auto integral = [](std::uint32_t s) {
    return [s] {
      auto t = NewIntegral(3, Row({"f"}), Row({"a"}), Row({"b"}));
      t->subtype = s;
      return std::unique_ptr<eExpr>(std::move(t));
    };
  };
  auto mark = [](std::uint32_t s) { return [s] { return std::unique_ptr<eExpr>(NewMark(Row({"ab"}), static_cast<int>(s))); }; };
  auto tensor = [](std::uint32_t s) {
    return [s] {
      auto t = NewTensor(Row({"T"}), 3);
      t->subtype = s;
      t->setChild(1, Row({"i"}));
      t->setChild(2, Row({"j"}));
      return std::unique_ptr<eExpr>(std::move(t));
    };
  };
  const LayoutCase cases[] = {
      {"right scripts", [] { return std::unique_ptr<eExpr>(NewSSScript(Row({"x"}), Row({"i"}), Row({"2"}), 3)); },
       "0,0,16,15/8/11", "0,2 8,8 8,0"},
      {"base alone", [] { return std::unique_ptr<eExpr>(NewSSScript(Row({"x"}), nullptr, nullptr, 1)); }, "0,0,8,12/6/9", "0,0"},
      {"tensor upper then lower", tensor(0x2), "0,0,24,15/8/11", "0,2 8,0 16,8"},
      {"tensor both lower", tensor(0x0), "0,0,24,13/6/9", "0,0 8,6 16,6"},
      {"one integral", integral(0), "0,0,29,33/17/20", "21,11 7,22 10,2"},
      {"three integrals", integral(2), "0,0,45,33/17/20", "37,11 23,22 26,2"},
      {"evaluation bar", integral(8), "0,0,26,33/17/20", "0,11 14,22 14,2"},
      {"limits stacked", integral(0x20), "0,0,20,44/22/25", "12,16 1,35 2,0"},
      {"bar mark sinks into the top space", mark(6), "0,0,16,12/6/9", "0,0"},
      {"bar mark with its full gap", mark(0x16), "0,0,16,14/8/11", "0,2"},
      {"bar mark below", mark(0x36), "0,0,16,14/6/9", "0,0"},
      {"tree with one branch", [] { return std::unique_ptr<eExpr>(tree(0, {"abc"})); }, "0,0,30,40/6/40", "7,0 3,28"},
      {"tree with a near and a far row", [] { return std::unique_ptr<eExpr>(tree(0x2, {"a", "abc"})); },
       "0,0,30,48/6/48", "7,0 9,18 3,36"},
      {"turned tree", [] { return std::unique_ptr<eExpr>(tree(0x1, {"abc"})); }, "0,0,56,24/12/30", "0,6 32,6"},
      {"arrows over nothing keep their width",
       [] { return std::unique_ptr<eExpr>(NewMark(NewEmptySimpString(), 0x15)); }, "0,0,4,6/6/6", "2,6"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    eExpr& t = Lay(c.make());
    EXPECT_EQ(BoxText(t), c.box);
    EXPECT_EQ(Kids(t), c.children);
  }
}

}  // namespace
}  // namespace calvora::objects_test
