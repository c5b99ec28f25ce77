// Display trees written out for the builder's tests: their shape, and their plain text.
#pragma once
#include <string>

#include "display/objects/expr.h"

namespace calvora::build_test {

// The shape of a tree: a row "[a _ b]" (items by blanks), a word as its text ("@" before a
// word in the Symbol font, bytes outside ASCII as \xHH), "_" a space, "<h>" another pseudo
// character by its code, templates by kind and subtype with their children ("fence11([x])",
// "frac([1],[x])", "root([x],[])", "scr0([x],[],[2])", "int0([x],[],[])"), a matrix as
// "mat2x2([a],[b],[c],[d])".
std::string Shape(const eExpr& node);

// The text a reader sees: words and spaces as they are, fences as their brackets, every
// other template and matrix as its children's texts one after the other.
std::string PlainText(const eExpr& node);

}  // namespace calvora::build_test
