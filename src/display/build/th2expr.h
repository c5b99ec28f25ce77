// Display trees made from expressions: the typeset text of an expression node, as a text
// item, the clipboard or a graph tag shows it.
#pragma once
#include <memory>

#include "core/handle.h"
#include "core/notebook_settings.h"

namespace calvora {

class eExpr;

struct Th2ExprOptions {
  int displayDigits = 6;   // digits shown for a real number
  bool copyRounded = true; // real numbers as shown, not at full precision
  bool italicVars = true;  // names in italics
  // Operands get the parentheses the in-place layout would draw around them; when clear,
  // only explicit parentheses nodes give parentheses.
  bool parenthesize = false;
};

// The options of the notebook's settings (digits, rounding, italics); the defaults when
// there are none.
Th2ExprOptions Th2ExprOptionsOf(const NotebookSettings* settings);

// The display tree of the expression (a row of words and templates), null for a null
// expression; a notebook item (a statement, a text item, a graph) raises 656. The style
// table and the builder are left as they were found, also when a raise passes through.
std::unique_ptr<eExpr> Th2Expr(ObjHandle expr, const Th2ExprOptions& options);

}  // namespace calvora
