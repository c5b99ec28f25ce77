#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/tree_height.h"
#include "core/nodes/unique_tree.h"
#include "core/text/number_text.h"
#include "display/build/th2expr.h"
#include "display/objects/builder.h"
#include "display/objects/style_table.h"
#include "display/objects/word.h"
#include "support/core_doubles.h"
#include "support/tree_builder.h"
#include "tree_text.h"

namespace calvora::build_test {
namespace {

class Th2ExprTest : public ::testing::Test {
 protected:
  Th2ExprTest() { dobj::ResetStyleTable(); }
  ~Th2ExprTest() override { dobj::ResetStyleTable(); }

  ObjHandle Tree(std::string_view text) {
    trees_.emplace_back(test::BuildTree(text));
    return trees_.back().get();
  }
  ObjHandle Own(ObjHandle tree) {
    trees_.emplace_back(tree);
    return tree;
  }
  std::unique_ptr<eExpr> Build(ObjHandle expr) {
    std::unique_ptr<eExpr> row;
    const int raised = RunGuarded([&] { row = Th2Expr(expr, options); });
    EXPECT_EQ(raised, 0);
    return row;
  }
  std::string ShapeOf(std::string_view text) {
    std::unique_ptr<eExpr> row = Build(Tree(text));
    return row ? Shape(*row) : "null";
  }

  Th2ExprOptions options;
  test::CheckRecorder checks;

 private:
  std::vector<UniqueTree> trees_;
};

struct Case {
  const char* tree;
  const char* shape;
  const char* text;  // the plain text, where it reads as the expression's linear text
};

// One case per node type, and the cases the layout rules turn on.
const Case kCases[] = {
    {"+(a, -(b))", "[a _ - _ b]", "a - b"},
    {"+(a, b, c)", "[a _ + _ b _ + _ c]", "a + b + c"},
    {"*(2, x)", "[2 _ x]", "2 x"},
    {"*(@D:4, x)", "[D x]", "Dx"},
    {"-(a)", "[- _ a]", "- a"},
    {"!(n)", "[n !]", "n!"},
    {"=(y, 2)", "[y _ = _ 2]", "y = 2"},
    {"<(a, b)", "[a _ < _ b]", "a < b"},
    {">(a, b)", "[a _ > _ b]", "a > b"},
    {"[(a, b)", "[a _ @\\xA3 _ b]", nullptr},
    {"\\(a, b)", "[a _ @\\xB9 _ b]", nullptr},
    {"](a, b)", "[a _ @\\xB3 _ b]", nullptr},
    {"c(a, b)", "[a _ @\\xB4 _ b]", nullptr},
    {"d(a, b)", "[a _ @\\xB7 _ b]", nullptr},
    {":(1, n)", "[1 _ ... _ n]", "1 ... n"},
    {";(f, x)", "[f fence11([x])]", "f(x)"},
    {";(f, +(x, 1))", "[f fence11([x _ + _ 1])]", "f(x + 1)"},
    {"((+(a, b))", "[a _ + _ b]", "a + b"},
    {"*(((+(a, b)), c)", "[fence11([a _ + _ b]) _ c]", "(a + b) c"},
    {"?", "[?]", "?"},
    {"|(x)", "[fence44([x])]", "|x|"},
    {"/(1, x)", "[frac([1],[x])]", nullptr},
    {"%(x)", "[root([x],[])]", nullptr},
    {"$(x, 3)", "[root([x],[3])]", nullptr},
    {"^(x, 2)", "[scr0([x],[],[2])]", nullptr},
    {"^(+(x, 1), 2)", "[scr0([x _ + _ 1],[],[2])]", nullptr},
    {"_(x, 1)", "[scr0([x],[1],[])]", nullptr},
    {"a(M)", "[scr0([M],[],[+])]", nullptr},
    {"j(x)", "[int0([x],[],[])]", nullptr},
    {"j(x, a, b)", "[int0([x],[a],[b])]", nullptr},
    {"s(k, 1, n)", "[scr14([],[@\\xE5],[k _ = _ 1],[n])]", nullptr},
    {"x(f, k, 1, n)", "[scr14([f],[@P],[k _ = _ 1],[n])]", nullptr},
    {"l(x, 0, f)", "[scr14([f],[lim],[x _ @\\xAE _ 0],[])]", nullptr},
    {"p[d](x)", "[frac([d],[d x])]", nullptr},
    {"p[v](x)", "[frac([@\\xB6],[@\\xB6 x])]", nullptr},
    {")(f, a, b)", "[scr9([fence70([f])],[a],[b])]", nullptr},
    {")(f, a)", "[scr9([fence70([f])],[a],[])]", nullptr},
    {"m(a, b, c)", "[fence11([_ a _ , _ b _ , _ c _])]", "( a , b , c )"},
    {"m(a, b; c, d)", "[fence11([mat2x2([a],[b],[c],[d])])]", "(abcd)"},
    {"((m(a, b; c, d))", "[fence11([mat2x2([a],[b],[c],[d])])]", nullptr},
    {"{(m(a, b; c, d))", "[fence20([mat2x2([a],[b],[c],[d])])]", nullptr},
    {"3", "[3]", "3"},
    {"2.5", "[2.5]", "2.5"},
    {"n\"1.50\"", "[1.50]", "1.50"},
    {"`a", "[a]", "a"},
    {"@x", "[x]", "x"},
    {"Ab", "[Ab]", "Ab"},
};

TEST_F(Th2ExprTest, EveryNodeTypeBuildsItsDisplayTree) {
  for (const Case& c : kCases) {
    std::unique_ptr<eExpr> row = Build(Tree(c.tree));
    ASSERT_TRUE(row) << c.tree;
    EXPECT_EQ(Shape(*row), c.shape) << c.tree;
    if (c.text) {
      EXPECT_EQ(PlainText(*row), c.text) << c.tree;
    }
  }
  EXPECT_TRUE(checks.messages.empty()) << checks.messages.front();
}

// Generated fences take round, square and curly brackets from the outside in, then round
// again; a matrix in parentheses brings its own fence.
TEST_F(Th2ExprTest, GeneratedFencesCycleWithTheirDepth) {
  // The parentheses around the whole expression are dropped: the product keeps them.
  EXPECT_EQ(ShapeOf("((+(a, m(1, 2; 3, 4)))"), "[a _ + _ fence11([mat2x2([1],[2],[3],[4])])]");
  EXPECT_EQ(ShapeOf("*(x, ((+(a, m(1, 2; 3, 4))))"),
            "[x _ fence11([a _ + _ fence77([mat2x2([1],[2],[3],[4])])])]");
  EXPECT_EQ(ShapeOf("*(x, ((+(a, ((+(b, m(1, 2; 3, 4))))))"),
            "[x _ fence11([a _ + _ fence77([b _ + _ fence22([mat2x2([1],[2],[3],[4])])])])]");
  EXPECT_EQ(ShapeOf("*(x, ((+(a, ((+(b, ((+(c, ((d))))))))"),
            "[x _ fence11([a _ + _ fence77([b _ + _ fence22([c _ + _ fence11([d])])])])]");
  EXPECT_EQ(Builder().fenceDepth, 0);
  EXPECT_EQ(Builder().row, nullptr);
}

// Implicit parentheses become fences only when the conversion parenthesizes.
TEST_F(Th2ExprTest, ParenthesizeFencesTheOperandsTheLayoutParenthesizes) {
  struct {
    const char* tree;
    const char* plain;
    const char* parenthesized;
  } cases[] = {
      {"*(+(a, b), c)", "a + b c", "(a + b) c"},
      {"+(a, -(+(b, c)))", "a - b + c", "a - (b + c)"},
      {"^(+(x, 1), 2)", "x + 12", "(x + 1)2"},
      {"*(a, m(1, 2))", "a ( 1 , 2 )", "a ( 1 , 2 )"},
      {"=(y, +(a, b))", "y = a + b", "y = a + b"},
  };
  for (const auto& c : cases) {
    options.parenthesize = false;
    std::unique_ptr<eExpr> plain = Build(Tree(c.tree));
    options.parenthesize = true;
    std::unique_ptr<eExpr> fenced = Build(Tree(c.tree));
    EXPECT_EQ(PlainText(*plain), c.plain) << c.tree;
    EXPECT_EQ(PlainText(*fenced), c.parenthesized) << c.tree;
  }
}

TEST_F(Th2ExprTest, NamesShowTheirGreekLettersInTheSymbolFont) {
  // "x", alpha, "y", an h-bar, "z" beta.
  ObjHandle name = Own(MakeName("x\x8Cy\xEEz\xBA"));
  std::unique_ptr<eExpr> row = Build(name);
  EXPECT_EQ(Shape(*row), "[x @a y <h> z @b]");
  EXPECT_EQ(Shape(*Build(Own(MakeName("\xB9")))), "[@p]");
  EXPECT_TRUE(checks.messages.empty());
  // A character without a symbol letter is reported and left out.
  EXPECT_EQ(Shape(*Build(Own(MakeName("a\xC9")))), "[a]");
  EXPECT_TRUE(checks.Saw("exSym"));
}

TEST_F(Th2ExprTest, ItalicVariablesSetOnlyTheLastRunOfLetters) {
  ObjHandle name = Own(MakeName("ab\x8C" "cd"));
  options.italicVars = true;
  std::unique_ptr<eExpr> row = Build(name);
  ASSERT_EQ(row->count(), 3);
  auto style = [&](int i) { return static_cast<const eWord*>(row->child(i))->ownStyle(); };
  EXPECT_EQ(style(0).italicKind, dobj::kStyleUnchanged);
  EXPECT_EQ(style(2).italicKind, dobj::kStyleOn);
  options.italicVars = false;
  row = Build(name);
  EXPECT_EQ(style(2).italicKind, dobj::kStyleUnchanged);
}

TEST_F(Th2ExprTest, WordsAndSymbolsTakeTheirStyles) {
  std::unique_ptr<eExpr> row = Build(Tree("+(`a, [(b, c))"));
  // `a in bold italic (entry 13); the less-or-equal sign in entry 2 with its squeeze on.
  const auto* wild = static_cast<const eWord*>(row->child(0));
  EXPECT_TRUE(dobj::EqualStyle(wild->ownStyle(), dobj::StyleEntry(13)));
  ASSERT_EQ(Shape(*row), "[a _ + _ b _ @\\xA3 _ c]");
  const auto* sign = static_cast<const eWord*>(row->child(6));
  EXPECT_EQ(sign->ownStyle().face(), "Symbol");
  EXPECT_EQ(sign->ownStyle().squeeze, dobj::kStyleOn);
}

TEST_F(Th2ExprTest, RealsAreRoundedToTheDisplayDigitsWhenCopiesAreRounded) {
  ObjHandle pi = Own(MakeRealLeaf(3.14159265358979));
  const int digits = DisplayDigits();
  options.displayDigits = 3;
  options.copyRounded = true;
  EXPECT_EQ(Shape(*Build(pi)), "[3.14]");
  EXPECT_EQ(DisplayDigits(), digits);
  options.copyRounded = false;
  EXPECT_EQ(Shape(*Build(pi)), "[" + RealToText(3.14159265358979, false, RealTextMode::kFull) + "]");
}

TEST_F(Th2ExprTest, ANullExpressionGivesNoTreeAndLeavesTheStyleTable) {
  const std::uint8_t squeeze = dobj::StyleEntry(2).squeeze;
  EXPECT_EQ(Th2Expr(kNoObj, options), nullptr);
  EXPECT_EQ(dobj::StyleEntry(2).squeeze, squeeze);
}

// The squeeze of the symbol style is on only while the conversion runs, and is back as it
// was after a notebook item raised 656 in the middle of one.
TEST_F(Th2ExprTest, NotebookItemsRaise656AndLeaveEntryTwoAndTheBuilderUnchanged) {
  const std::uint8_t squeeze = dobj::StyleEntry(2).squeeze;
  ASSERT_NE(squeeze, dobj::kStyleOn);
  BuilderState& b = Builder();
  b.fenceDepth = 1;
  for (const char* tree : {"A(=(x, 1))", "H(x, y)", "+(a, ((*(b, A(=(x, 1)))))", "m(1, A(x); 2, 3)"}) {
    std::unique_ptr<eExpr> row;
    EXPECT_EQ(RunGuarded([&] { row = Th2Expr(Tree(tree), options); }), kMsgCannotConvert) << tree;
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(dobj::StyleEntry(2).squeeze, squeeze) << tree;
    EXPECT_EQ(b.row, nullptr) << tree;
    EXPECT_EQ(b.fenceDepth, 1) << tree;
  }
  b.fenceDepth = 0;
}

// The deepest tree the notebook admits: sums in parentheses, each inside the next.
TEST_F(Th2ExprTest, TheDeepestAdmittedTreeBuilds) {
  ObjHandle e = MakeName("x");
  const int levels = kMaxTreeHeight / 2 - 1;
  for (int i = 0; i < levels; ++i) e = MakeUnary(kObjParens, MakeSum(e, MakeName("y")));
  ASSERT_LE(TreeHeight(Own(e)), kMaxTreeHeight);
  std::unique_ptr<eExpr> row = Build(e);
  ASSERT_TRUE(row);
  const std::string text = PlainText(*row);
  // The outermost parentheses are dropped; every other level is a generated fence.
  EXPECT_EQ(text.substr(0, 3), "([{");
  EXPECT_EQ(std::count_if(text.begin(), text.end(), [](char c) { return c == '(' || c == '[' || c == '{'; }),
            levels - 1);
  EXPECT_EQ(Builder().fenceDepth, 0);
}

TEST_F(Th2ExprTest, TypesWithoutABuilderAreReportedAndLeftOut) {
  EXPECT_EQ(ShapeOf("+(a, ,(b, c))"), "[a _ + _]");
  EXPECT_TRUE(checks.Saw("UnExpr"));
}

}  // namespace
}  // namespace calvora::build_test
