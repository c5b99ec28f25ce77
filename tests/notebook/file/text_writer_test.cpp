// The linear text of expressions: what the writer puts out for each kind of node, where it
// puts parentheses and where it breaks lines.
#include "notebook/file/text_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/unique_tree.h"
#include "core/io/string_stream.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

std::string TextOf(const char* prefix) {
  UniqueTree tree(test::BuildTree(prefix));
  return ExpressionText(tree.get());
}

struct Case {
  const char* tree;
  const char* text;
};

class TextWriterCases : public ::testing::TestWithParam<Case> {};

TEST_P(TextWriterCases, WritesTheKeysThatBuildTheTree) {
  EXPECT_EQ(TextOf(GetParam().tree), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    NotebookTextWriter, TextWriterCases,
    ::testing::Values(
        Case{"+(a, -(b))", "a-b"}, Case{"+(a, b, c)", "a+b+c"},
        Case{"*(+(a, b), c)", "(a+b)*c"}, Case{"+(*(a, b), c)", "a*b+c"},
        Case{"/(/(a, b), c)", "(a/b)/c"}, Case{"/(a, /(b, c))", "a/(b/c)"},
        Case{"^(x, 2)", "x^2"}, Case{"=(y, /(1, x))", "y=1/x"},
        Case{"m(1, 2; 3, 4)", "(1,2;3,4)"}, Case{"*(m(1, 2; 3, 4), x)", "(1,2;3,4)*x"},
        Case{"n\".5\"", "0.5"}, Case{":(n\"1.\", 2)", "1...2"}, Case{"1e20", "1e20"}, Case{"1e-5", "1e-5"}, Case{"2.5", "2.5"},
        Case{"%(x)", "sqrt(x)"}, Case{"$(x, 3)", "root(x):(3)"}, Case{"|(x)", "abs(x)"},
        Case{"!(n)", "n!"}, Case{"-(x)", "-x"}, Case{"a(x)", "x^*"},
        Case{"c(u, v)", "u*#v"}, Case{"d(u, v)", "u*@v"}, Case{"_(x, 1)", "x_1"},
        Case{"[(a, b)", "a<=b"}, Case{"\\(a, b)", "a<>b"}, Case{"](a, b)", "a>=b"},
        Case{":(1, n)", "(1)...n"}, Case{":(1.5, n)", "1.5...n"}, Case{";(f, x)", "f(x)"}, Case{"/(;(f, x), 2)", "(f(x))/2"},
        Case{"`a", "?a"}, Case{"?", "?"}, Case{"*(((+(a, b)), c)", "(a+b)*c"},
        Case{"l[+](x, 0, f)", "LimitP(x):(0):(f)"}, Case{"l[-](x, 0, f)", "LimitN(x):(0):(f)"},
        Case{"l(x, 0, f)", "Limit(x):(0):(f)"}, Case{"p[d](x)", "Derivative(x)"},
        Case{"p[u](x)", "DOverDx(x)"}, Case{"p[v](x)", "POverPx(x)"}, Case{"p[p](x)", "Diff(x)"},
        Case{"j(x)", "Integral(x)"}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

TEST(NotebookTextWriter, EmptySumsAndProductsHaveTheirOwnText) {
  UniqueTree sum(MakeNary(kObjSum, 0));
  UniqueTree product(MakeNary(kObjProduct, 0));
  EXPECT_EQ(ExpressionText(sum.get()), "0");
  EXPECT_EQ(ExpressionText(product.get()), "?");
  EXPECT_EQ(ExpressionText(kNoObj), "?");
}

TEST(NotebookTextWriter, ReferencesWriteTheirDeclarationsName) {
  UniqueTree tree(test::BuildTree("+(@alpha, 1)"));
  EXPECT_EQ(ExpressionText(tree.get()), "alpha+1");
}

TEST(NotebookTextWriter, LineBreaksFallBetweenNodesNeverInsideANameOrNumber) {
  std::string prefix = "+(";
  std::string plain;
  for (int i = 0; i < 30; ++i) {
    const std::string name = "longname" + std::string(1, static_cast<char>('a' + i % 26));
    prefix += (i ? ", " : "") + name;
    plain += (i ? "+" : "") + name;
  }
  prefix += ", 123456789)";
  plain += "+123456789";
  UniqueTree tree(test::BuildTree(prefix));
  oOStringStream out;
  TextWriterState& w = TextWriter();
  const TextWriterState saved = w;
  w = TextWriterState{};
  w.out = &out;
  WriteObjText(tree.get(), false);
  w = saved;
  const std::string text = out.text();
  ASSERT_NE(text.find("~\n "), std::string::npos);
  std::string joined;
  std::size_t lineStart = 0;
  for (std::size_t at = text.find("~\n "); at != std::string::npos;
       at = text.find("~\n ", lineStart)) {
    EXPECT_LE(at - lineStart, 45u + 30u) << "a line far past the limit";
    joined += text.substr(lineStart, at - lineStart);
    lineStart = at + 3;
    // What follows a break starts a node: an operator or a whole name.
    const char next = text[lineStart];
    EXPECT_TRUE(next == '+' || next == 'l' || next == '1') << next;
  }
  joined += text.substr(lineStart);
  EXPECT_EQ(joined, plain);
}

}  // namespace
}  // namespace calvora
