// Builders of names (plain letters as words, 8-bit letters as Symbol-font letters, the last
// run of plain letters in italics when the notebook sets italic variables) and of matrices
// (one row in parentheses with commas, else a grid in a fence of the nesting depth).
#include <string>

#include "core/errors.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/scoped_value.h"
#include "display/build/build_steps.h"
#include "core/text/symbol_letters.h"
#include "display/display_services.h"
#include "display/objects/builder.h"
#include "display/objects/leaf.h"
#include "display/objects/row.h"
#include "display/templates/matrix.h"
#include "display/templates/rules.h"

namespace calvora::build {
namespace {

constexpr unsigned char kHBarChar = 0xEE;
constexpr std::uint32_t kParenthesesFence = 0x11;

void AppendItalicWord(const std::string& text) {
  dobj::StyleRecord italic = Builder().textStyle;
  italic.italic = 1;
  italic.italicKind = 1;
  ScopedValue<dobj::StyleRecord> in(Builder().textStyle, italic);
  AppendBuilderWord(text);
}

void AppendOneRowMatrix(ObjHandle node, int columns) {
  BuilderRow row;
  AppendBuilderSpace();
  for (int c = 0; c < columns; ++c) {
    BuildOperand(node, c);
    AppendBuilderSpace();
    if (c + 1 == columns) break;
    AppendBuilderWord(",");
    AppendBuilderSpace();
  }
  AppendBuilderItem(NewFence(row.take(), kParenthesesFence));
}

}  // namespace

void BuildName(ObjHandle node) {
  const char* text = LeafText(node);
  std::string collected;
  for (const char* p = text; *p; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte < 0x80) {
      collected += *p;
      continue;
    }
    if (!collected.empty()) AppendBuilderWord(collected);
    collected.clear();
    if (byte == kHBarChar) {
      AppendBuilderItem(NewPseudo('h', &Builder().textStyle, Builder().colour));
      continue;
    }
    const unsigned char symbol = TextSymbolOfChar(byte);
    if (symbol)
      AppendBuilderSymbol(std::string(1, static_cast<char>(symbol)));
    else
      CALVORA_INTERNAL_CHECK("exSym");
  }
  if (collected.empty()) return;
  if (Options().italicVars)
    AppendItalicWord(collected);
  else
    AppendBuilderWord(collected);
}

void BuildMatrix(ObjHandle node) {
  int rows = 0, columns = 0;
  GetMatrixDims(node, &rows, &columns);
  CheckMatrixSize(rows, columns);
  if (rows * columns != ChildCount(node)) CALVORA_INTERNAL_CHECK("BuildMatrix");
  if (rows == 1) return AppendOneRowMatrix(node, columns);
  EnterBuilderFence();
  std::unique_ptr<eSimpMatrix> grid = NewSimpMatrix(rows, columns);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) grid->setCell(r, c, ChildRow(node, r * columns + c));
  AppendBuilderFence(WrapInSimpString(std::move(grid)));
}

}  // namespace calvora::build
