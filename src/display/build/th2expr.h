// Display trees made from expressions: the typeset text of an expression node, as a text
// item, the clipboard or a graph tag shows it.
#pragma once
#include <memory>

#include "core/handle.h"

namespace calvora {

class eExpr;

struct Th2ExprOptions {
  int displayDigits = 6;   // digits shown for a real number
  bool copyRounded = true; // real numbers as shown, not at full precision
  bool italicVars = true;  // names in italics
};

// The display tree of the expression (a row of words and templates); a notebook item
// (a statement, a text item, a graph) raises 656.
std::unique_ptr<eExpr> Th2Expr(ObjHandle expr, const Th2ExprOptions& options);

}  // namespace calvora
