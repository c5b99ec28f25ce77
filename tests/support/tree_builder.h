// Test-only trees from a prefix notation, and trees back to the same text.
//
//   "+(a, -(b))"  "^(x, 2)"  "=(y, /(1, x))"  "j(*(x, *(E, x)))"
//   3            integer 'i'            2.5 / 1e-3 / 2.0    real 'r' (as written)
//   x, Ab        a name ''' (letters)   `a                  a wildcard
//   ?            undefined              ~                   an empty operand slot
//   n"1.5"       a typed number 'n'     #1                  a reference to the built-in 1
//   @x  @c:1     a reference to the builder's declaration of x (class 2 unless ":k")
//   m(a, b; c, d)   a matrix, rows split by ';', with its dimension word
//   H(l, r)      a Simplify rule        A(e)                a given
//   l[+](x, 0, f)  p[d](x)  a limit's side or a derivative operator's notation word
// Any other type character followed by '(' is an operator node of that type with the
// operands listed. Blanks are ignored. A syntax error throws std::invalid_argument.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/handle.h"

namespace calvora::test {

class TreeBuilder {
 public:
  TreeBuilder() = default;
  ~TreeBuilder();
  TreeBuilder(const TreeBuilder&) = delete;
  TreeBuilder& operator=(const TreeBuilder&) = delete;

  // A new tree; the caller disposes of it.
  ObjHandle Build(std::string_view text);
  // The builder's declaration of a name in a class (made on first use), or with kAnyClass the
  // one of that name given out last; and of a built-in code.
  static constexpr int kAnyClass = -1;
  ObjHandle Declaration(const std::string& name, int declClass = kAnyClass);
  ObjHandle BuiltinDeclaration(int code);

 private:
  std::vector<ObjHandle> decls_;
};

// Through one builder shared by the whole test program.
ObjHandle BuildTree(std::string_view text);
TreeBuilder& SharedTreeBuilder();

// The text of a tree in the builder's notation (reals in their shortest exact form).
std::string TreeText(ObjHandle tree);

// Whether every operand of the tree names its parent and its index there correctly
// (an empty string), or the text of the first operand that does not.
std::string TreeLinkFault(ObjHandle tree);

}  // namespace calvora::test
