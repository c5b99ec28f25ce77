// Box text copied from another program becomes typeset text: heads, strings, named
// characters and style options, with message 664 when a part could not be translated.
#include "notebook/import/box_text_import.h"

#include <gtest/gtest.h>

#include <string>

#include "import_fixture.h"
#include "message_numbers.h"

namespace calvora::import_test {
namespace {

using BoxTextImport = ImportTest;

std::string Rows(const eDxMatrix& m) {
  std::string out;
  for (int r = 0; r < m.rows(); ++r) out += (r ? " / " : "") + Describe(m.cell(r, 0));
  return out;
}

TEST_F(BoxTextImport, BoxesBecomeTheTypesetTextTheyDescribe) {
  struct Case {
    const char* text;
    const char* rows;
  } cases[] = {
      // A leading space from BoxData; a row box adds no spaces between its words.
      {R"(BoxData[RowBox[{"x", "+", "1"}]])", R"([<s> "x" "+" "1"])"},
      {R"(SuperscriptBox["x", "2"])", R"([script0(["x"],[],["2"])])"},
      {R"(SubscriptBox["a", "n"])", R"([script0(["a"],["n"])])"},
      {R"(RowBox[{SubsuperscriptBox["\[Integral]", "0", "1"], "x", RowBox[{"\[DifferentialD]", "x"}]}])",
       R"([integral0(["x" <t> "d" <t> "x"],["0"],["1"])])"},
      {R"(SubscriptBox["\[ContourIntegral]", "C"])", R"([integral144([<s>],["C"],[])])"},
      {R"(StyleBox["y", FontSlant->"Italic"])", R"(["y" <s>])"},
      {R"("Sin")", R"(["sin"])"},
      {R"("ArcTanh")", R"(["arctanh"])"},
      {R"("Mathematica")", R"([<s> "Calvora"])"},
      {R"(FractionBox["1", "2"])", R"([frac1(["1"],["2"])])"},
      {R"(SqrtBox["x"])", R"([root0(["x"],[])])"},
      {R"(RadicalBox["x", "3"])", R"([root0(["x"],["3"])])"},
      {R"(UnderoverscriptBox["\[Sum]", "i", "n"])",
       R"([script14([],[<t> <t> $"\xE5" <t>],["i"],["n"])])"},
      {R"(RowBox[{UnderscriptBox["lim", "x"], "f"}])", R"([script14(["f"],["lim"],["x"],[])])"},
      {R"~(RowBox[{"(", "a", "+", "b", ")"}])~", R"([fence17(["a" "+" "b"])])"},
      {R"(RowBox[{"x", "=", "y"}])", R"(["x" <s> "=" <s> "y"])"},
      {R"("\[Pi] \[Infinity]\[Alpha]")", R"([$"p" <s> $"\xA5"])"},
      {R"(TagBox[FormBox["z", TraditionalForm], Format])", R"(["z"])"},
      // Outside a row box, words of separate strings are kept apart by a space.
      {R"({"ab", "cd"})", R"(["ab" <s> "cd"])"},
      // A line end in a string starts a new row; escaped n does too.
      {"\"a\nb\\nc\"", R"(["a"] / ["b"] / ["c"])"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<eDxMatrix> m = ImportMathematicaText(c.text);
    ASSERT_TRUE(m);
    EXPECT_EQ(Rows(*m), c.rows) << c.text;
  }
}

TEST_F(BoxTextImport, ScriptsAreOneSizeSmallerAndStyleOptionsApply) {
  std::unique_ptr<eDxMatrix> m = ImportMathematicaText(R"(SuperscriptBox["x", "2"])");
  const eExpr* script = m->cell(0, 0)->child(0);
  EXPECT_EQ(LeafStyle(script->child(2)->child(0)).size, dobj::kSizeUnchanged - 1) << "one step down the ladder";
  EXPECT_EQ(LeafStyle(script->child(0)->child(0)).size, dobj::kSizeUnchanged) << "the base keeps the text size";

  m = ImportMathematicaText(R"(StyleBox["y", FontSlant->"Italic", FontSize->20, FontColor->RGBColor[1, 0, 0]])");
  const eExpr* y = m->cell(0, 0)->child(0);
  EXPECT_EQ(LeafStyle(y).italicKind, 1);
  EXPECT_EQ(y->colour, 0xE0) << "pure red in 3-3-2";
  EXPECT_TRUE(shown.errors.empty());
}

TEST_F(BoxTextImport, OnlyWholeHeadNamesAreRead) {
  // An empty or shortened name used to match the first head (Cell) and make its content.
  struct Case {
    const char* text;
    const char* rows;
  } cases[] = {
      {R"(["x"])", "[]"},
      {R"(Ce["x"])", "[]"},
      {R"(CellX["x"])", "[]"},
      {R"(RowBox[{Foo["a", "b"], "c"}])", R"(["c"])"},
  };
  for (const Case& c : cases) {
    shown.errors.clear();
    std::unique_ptr<eDxMatrix> m = ImportMathematicaText(c.text);
    EXPECT_EQ(Rows(*m), c.rows) << c.text;
    EXPECT_EQ(shown.errors, std::vector<int>{kMsgPartlyTranslated}) << c.text;
  }
  shown.errors.clear();
  EXPECT_EQ(Rows(*ImportMathematicaText(R"(Cell["x"])")), R"(["x"])");
  EXPECT_TRUE(shown.errors.empty());
}

TEST_F(BoxTextImport, DeepNestingStopsAtTheTreeLimitAndSaysSo) {
  std::string deep;
  for (int i = 0; i < 20000; ++i) deep += "SqrtBox[";
  deep += "\"x\"";
  std::unique_ptr<eDxMatrix> m = ImportMathematicaText(deep);
  ASSERT_TRUE(m);
  EXPECT_EQ(shown.errors, std::vector<int>{kMsgPartlyTranslated});

  shown.errors.clear();
  std::string shallow;
  for (int i = 0; i < 40; ++i) shallow += "SqrtBox[";
  shallow += "\"x\"" + std::string(40, ']');
  m = ImportMathematicaText(shallow);
  EXPECT_TRUE(shown.errors.empty());
  const eExpr* node = m->cell(0, 0);
  int roots = 0;
  while (node && node->count() && dynamic_cast<const eRoot*>(node->child(0))) node = node->child(0)->child(0), ++roots;
  EXPECT_EQ(roots, 40);
}

TEST_F(BoxTextImport, TextThatEndsAnywhereGivesWhatWasReadWithoutReadingPastIt) {
  const std::string full = R"(Cell[BoxData[RowBox[{SuperscriptBox["x", "2"], "+", StyleBox["y", FontColor->RGBColor[0, 1, 0]], "\[Pi]"}]]])";
  for (std::size_t n = 0; n <= full.size(); ++n) {
    // A copy of exactly n bytes, so that the sanitizers see any read past its end.
    std::unique_ptr<char[]> cut(new char[n ? n : 1]);
    full.copy(cut.get(), n);
    std::unique_ptr<eDxMatrix> m = ImportMathematicaText(std::string_view(cut.get(), n));
    ASSERT_TRUE(m) << n;
    EXPECT_GE(m->rows(), 1) << n;
  }
}

}  // namespace
}  // namespace calvora::import_test
