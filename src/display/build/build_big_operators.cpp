// Builders of the evaluation bracket, integrals, derivative operators, sums, products and
// limits over their ranges, and conditionals.
#include <string>

#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "core/text/resstrings.h"
#include "display/build/build_steps.h"
#include "display/objects/builder.h"
#include "display/objects/row.h"
#include "display/objects/style_table.h"
#include "display/objects/word.h"
#include "display/templates/rules.h"
#include "display/templates/scripts.h"
#include "message_numbers.h"

namespace calvora::build {
namespace {

constexpr std::uint32_t kLeftBracketFence = 0x70;  // a square bracket on the left only
constexpr std::uint32_t kLeftBraceFence = 0x20;    // a curly brace on the left only
constexpr std::uint32_t kLeftScripts = 9;          // no right scripts, scripts on the left
constexpr std::uint32_t kOperatorLimits = 14;      // an operand first, limits below and above
constexpr unsigned char kPartialSign = 0xB6;
constexpr unsigned char kSumSign = 0xE5;
constexpr unsigned char kArrow = 0xAE;

std::unique_ptr<eExpr> Child(ObjHandle node, int i, int whenAtLeast) {
  return ChildCount(node) >= whenAtLeast ? ChildRow(node, i) : NewEmptySimpString();
}

std::unique_ptr<eExpr> SymbolRow(unsigned char code) {
  return WordRow(std::string(1, static_cast<char>(code)), Builder().symbolStyle);
}

// A row of child i, with a space, the separator and a space, then the items of child j
// after it when the node has more than j children.
std::unique_ptr<eExpr> LowerRow(ObjHandle node, int i, int j, bool arrow) {
  BuilderRow row;
  if (i < ChildCount(node)) BuildInto(GetChild(node, i));
  if (j < ChildCount(node)) {
    AppendBuilderSpace();
    if (arrow)
      AppendBuilderSymbol(std::string(1, static_cast<char>(kArrow)));
    else
      AppendBuilderWord("=");
    AppendBuilderSpace();
    BuildInto(GetChild(node, j));
  }
  return row.take();
}

void AppendOperatorWithLimits(std::unique_ptr<eExpr> operand, std::unique_ptr<eExpr> sign,
                              std::unique_ptr<eExpr> lower, std::unique_ptr<eExpr> upper) {
  auto t = NewSSScript(std::move(operand), std::move(sign), std::move(lower), 4);
  t->subtype = kOperatorLimits;
  t->setChild(3, std::move(upper));
  AppendBuilderItem(std::move(t));
}

}  // namespace

void BuildEvalAt(ObjHandle node) {
  std::unique_ptr<eExpr> bracket = WrapInSimpString(NewFence(ChildRow(node, 0), kLeftBracketFence));
  auto t = NewSSScript(std::move(bracket), Child(node, 1, 2), Child(node, 2, 3), 3);
  t->subtype = kLeftScripts;
  AppendBuilderItem(std::move(t));
}

void BuildIntegral(ObjHandle node) {
  AppendBuilderItem(NewIntegral(3, ChildRow(node, 0), Child(node, 1, 2), Child(node, 2, 3)));
}

// d/dx (total) or the partial sign over it.
void BuildDerivative(ObjHandle node) {
  const std::int32_t kind = TailWord(node);
  const bool total = kind == 'd' || kind == 'u';
  const std::string glyph = total ? std::string("d") : std::string(1, static_cast<char>(kPartialSign));
  const dobj::StyleRecord& style = total ? Builder().textStyle : Builder().symbolStyle;
  std::unique_ptr<eExpr> numerator = WordRow(glyph, style);
  BuilderRow denominator;
  AppendBuilderItem(NewWord(glyph, 0, style, Builder().colour));
  BuildOperand(node, 0);
  AppendBuilderItem(NewFraction(std::move(numerator), denominator.take()));
}

void BuildSummation(ObjHandle node) {
  AppendOperatorWithLimits(NewEmptySimpString(), SymbolRow(kSumSign), LowerRow(node, 0, 1, false),
                           Child(node, 2, 3));
}

void BuildRangeProduct(ObjHandle node) {
  AppendOperatorWithLimits(ChildRow(node, 0), SymbolRow('P'), LowerRow(node, 1, 2, false), Child(node, 3, 4));
}

void BuildLimit(ObjHandle node) {
  AppendOperatorWithLimits(ChildRow(node, 2), WordRow(GetResString(kMsgLimitWord), dobj::StyleEntry(0)),
                           LowerRow(node, 0, 1, true), NewEmptySimpString());
}

// The cases of a conditional (a matrix, which brings its own fence) behind a brace.
void BuildConditional(ObjHandle node) {
  std::unique_ptr<eExpr> row = ChildRow(node, 0);
  if (row->count() == 1 && row->child(0) && row->child(0)->isTemplate() && row->child(0)->count() == 1) {
    std::unique_ptr<eExpr> fence = row->takeChild(0);
    row = fence->takeChild(0);
  }
  AppendBuilderItem(NewFence(std::move(row), kLeftBraceFence));
}

}  // namespace calvora::build
