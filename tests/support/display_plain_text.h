// The plain text of a display tree as the text-item tests read it: words as their text,
// spaces as ' ', every other node as its children's texts in order ("-" for none).
#pragma once
#include <string>

#include "display/objects/expr.h"
#include "display/objects/word.h"

namespace calvora::test {

inline std::string PlainText(const eExpr* n) {
  if (!n) return "-";
  if (n->isWord()) return std::string(static_cast<const eWord*>(n)->text());
  if (n->isSpace()) return " ";
  std::string out;
  for (int i = 0; i < n->count(); ++i) out += PlainText(n->child(i));
  return out;
}

}  // namespace calvora::test
