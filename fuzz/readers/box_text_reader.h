// Box text as another program puts it on the clipboard for a copied cell: the import always
// gives a paragraph matrix (never an error), which is copied and compared the way a text
// item would use it. The seeds cover every head, string rule and named character.
#pragma once
#include <memory>
#include <vector>

#include "core/errors.h"
#include "display/templates/matrix.h"
#include "fuzz/readers/reader_bytes.h"
#include "notebook/import/box_text_import.h"

namespace calvora::fuzz {

// The nodes of a display tree, every one visited (a copy must have as many).
inline long CountNodes(eExpr& tree) {
  long n = 0;
  tree.traverse(false, true, [&](eExpr&) { ++n; }, {});
  return n;
}

inline void ReadBoxTextBytes(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<eDxMatrix> m;
  RunGuarded([&] { m = ImportMathematicaText(std::string_view(reinterpret_cast<const char*>(data), size)); });
  ClearErrorFlag();
  if (!m) return;
  std::unique_ptr<eExpr> copy = m->copy();
  if (CountNodes(*copy) != CountNodes(*m)) ReportInternalCheck("ReadBoxTextBytes copy", "fuzz", 0);
}

inline std::vector<Bytes> BoxTextSeeds() {
  return {
      BytesOf(R"~(Cell[BoxData[RowBox[{"x", "+", "1"}]], "Input"])~"),
      BytesOf(R"~(BoxData[RowBox[{SuperscriptBox["x", "2"], "+", SubscriptBox["a", "n"], "=", FractionBox["1", "2"]}]])~"),
      BytesOf(R"~(RowBox[{SubsuperscriptBox["\[Integral]", "0", "1"], "x", RowBox[{"\[DifferentialD]", "x"}]}])~"),
      BytesOf(R"~(RowBox[{StyleBox["y", FontSlant->"Italic", FontSize->14, FontColor->RGBColor[1, 0.5, 0]], "(", "Sin", ")"}])~"),
      BytesOf(R"~(RowBox[{SqrtBox["x"], RadicalBox["y", "3"], UnderoverscriptBox["\[Sum]", "i", "n"], UnderscriptBox["lim", "x"], "f"}])~"),
      BytesOf(R"~(TextData[{"Mathematica \[Pi]\[Infinity]\[Prime]", "a\nb\tc\\n\\t\[LeftDoubleBracketingBar]", GridBox[{{"1", "2"}}], TagBox[FormBox["z", TraditionalForm], Format]}])~"),
      BytesOf(R"~(RowBox[{SubscriptBox["\[ContourIntegral]", "C"], "\[CounterClockwiseContourIntegral]", "'", "I", "-", "{", "}", Foo["q"]}])~"),
  };
}

}  // namespace calvora::fuzz
