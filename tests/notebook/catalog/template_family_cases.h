// Display trees of every template family with the linear text a user types for each: the
// linear-text catalogue must write each tree so that it types back as that expression.
#pragma once
#include <vector>

#include "display/templates/matrix.h"
#include "catalog_trees.h"

namespace calvora::test {

struct TemplateFamilyCase {
  Node tree;
  const char* typed;  // what a user types for it
};

inline Node Matrix2x2() {
  auto m = NewSimpMatrix(2, 2);
  const char* cells[] = {"a", "b", "c", "d"};
  for (int i = 0; i < 4; ++i) m->setCell(i / 2, i % 2, R(cells[i]));
  return m;
}

inline std::vector<TemplateFamilyCase> TemplateFamilyCases() {
  std::vector<TemplateFamilyCase> cases;
  auto add = [&](Node tree, const char* typed) { cases.push_back({std::move(tree), typed}); };
  add(R(Tpl(0x0012, R("a"), R("b"))), "a/b");
  add(R(Tpl(0x0022, R("a"), R("b"))), "a/b");
  add(R(Tpl(0x0052, R("a"), R("b"))), "a/b");
  add(R(Tpl(0x0062, R("a"), R("b"))), "a/b");
  add(R(Tpl(0x0072, R("a"), R("b"))), "a/b");
  add(R(Tpl(0x0012, R("a+b"), R("c")), Word("+1")), "(a+b)/c+1");
  add(R(Tpl(0x0084, R("7"), R("2"), R(), R())), "7/2");
  add(R(Tpl(0x0032, R("x"), R())), "sqrt(x)");
  add(R(Tpl(0x0032, R("x"), R("3"))), "root(x):(3)");
  add(R(Tpl(0x0032, R(Tpl(0x0012, R("a"), R("b"))), R())), "sqrt(a/b)");
  add(R(Tpl(0x1111, R("a+b")), Word("*c")), "(a+b)*c");
  add(R(Tpl(0x1771, R("a+b")), Word("*c")), "(a+b)*c");
  add(R(Tpl(0x1441, R("x-1"))), "abs(x-1)");
  add(R(Tpl(0x5003, R("x"), R(), R("2"))), "x^2");
  add(R(Tpl(0x5003, R("x"), R("i"), R())), "x_i");
  add(R(Tpl(0x5003, R("x"), R("i"), R("2")), Word("+1")), "(x_i)^2+1");
  add(R(Tpl(0x5003, R("x+1"), R(), R("n+1"))), "(x+1)^(n+1)");
  add(R(Tpl(0x6043, R("x"), R("i"), R("j"))), "(x_i)^j");
  add(R(Tpl(0x50E4, R("k"), R(Sym("S")), R("k=1"), R("n"))), "Summation(k):(k=1):(n)");
  add(R(Tpl(0x50E4, R("k^2"), R(Sym("S")), R("k=1"), R("n")), Word("+1")), "Summation(k^2):(k=1):(n)+1");
  add(R(Tpl(0x2003, R(Word("x"), Space(), Word("dx")), R("a"), R("b"))), "Integral(x dx):(a):(b)");
  add(R(Tpl(0x2203, R(Word("f"), Space(), Word("dx")), R("0"), R("1"))), "Integral(f dx):(0):(1)");
  add(R(Matrix2x2()), "(a,b;c,d)");
  add(R(Tpl(0x4011, R("x")), Word("+1")), "x+1");
  add(R(Tpl(0x4231, R("y"))), "y");
  add(R(Tpl(0x7001, R("a+b"))), "a+b");
  add(R(Word("a"), Space(), Sym("\xA3"), Space(), Word("b")), "a<=b");
  return cases;
}

}  // namespace calvora::test
