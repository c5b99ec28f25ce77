// The linear-text catalogue that ships beside the program: what it writes for a display tree
// of every template family, typed back through the notebook's key replay, is the expression
// that the linear text a user would type gives.
#include <gtest/gtest.h>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "display/templates/matrix.h"
#include "editing/encode_rewrites.h"
#include "notebook/catalog/catalog_text.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_reader.h"
#include "notebook/notebook.h"
#include "support/tree_builder.h"
#include "catalog_text_fixture.h"
#include "catalog_trees.h"

namespace calvora {
namespace {

using namespace test;

class LinearCatalog : public CatalogTest {
 protected:
  void SetUp() override {
    CatalogTest::SetUp();
    InstallEncodeRewrites();
    // Found whatever the case of its name, as the program finds it next to itself.
    ASSERT_TRUE(LoadCatalogFile(ActiveCatalog(), std::string(CALVORA_TEST_DATA) + "/../../data", "korvtext.cat"));
  }
  void TearDown() override {
    UninstallEncodeRewrites();
    CatalogTest::TearDown();
  }
  // The expression the text types as the one statement of a notebook.
  static std::string Replayed(const std::string& text) {
    const std::string file = "~v360 200\n~w143 5 289 549 0 0 0 0 ~A" + text + "~p0\n0 ~e\n";
    EditingKeySink sink;
    ReadReport report;
    std::unique_ptr<Notebook> nb;
    const int raised = RunGuarded([&] { nb = ReadNotebookText(file, sink, ReadOptions{}, report); });
    if (raised || !nb || ChildCount(nb->root) <= FirstProp(nb->root)) return "raised " + std::to_string(raised);
    return TreeText(GetChild(GetChild(nb->root, FirstProp(nb->root)), 0));
  }
};

Node Matrix2x2() {
  auto m = NewSimpMatrix(2, 2);
  const char* cells[] = {"a", "b", "c", "d"};
  for (int i = 0; i < 4; ++i) m->setCell(i / 2, i % 2, R(cells[i]));
  return m;
}

TEST_F(LinearCatalog, EveryTemplateFamilyTypesBackAsItsExpression) {
  const struct {
    Node tree;
    const char* typed;  // what a user types for it
  } cases[] = {
      {R(Tpl(0x0012, R("a"), R("b"))), "a/b"},
      {R(Tpl(0x0022, R("a"), R("b"))), "a/b"},
      {R(Tpl(0x0052, R("a"), R("b"))), "a/b"},
      {R(Tpl(0x0062, R("a"), R("b"))), "a/b"},
      {R(Tpl(0x0072, R("a"), R("b"))), "a/b"},
      {R(Tpl(0x0012, R("a+b"), R("c")), Word("+1")), "(a+b)/c+1"},
      {R(Tpl(0x0084, R("7"), R("2"), R(), R())), "7/2"},
      {R(Tpl(0x0032, R("x"), R())), "sqrt(x)"},
      {R(Tpl(0x0032, R("x"), R("3"))), "root(x):(3)"},
      {R(Tpl(0x0032, R(Tpl(0x0012, R("a"), R("b"))), R())), "sqrt(a/b)"},
      {R(Tpl(0x1111, R("a+b")), Word("*c")), "(a+b)*c"},
      {R(Tpl(0x1771, R("a+b")), Word("*c")), "(a+b)*c"},
      {R(Tpl(0x1441, R("x-1"))), "abs(x-1)"},
      {R(Tpl(0x5003, R("x"), R(), R("2"))), "x^2"},
      {R(Tpl(0x5003, R("x"), R("i"), R())), "x_i"},
      {R(Tpl(0x5003, R("x"), R("i"), R("2")), Word("+1")), "(x_i)^2+1"},
      {R(Tpl(0x5003, R("x+1"), R(), R("n+1"))), "(x+1)^(n+1)"},
      {R(Tpl(0x6043, R("x"), R("i"), R("j"))), "(x_i)^j"},
      {R(Tpl(0x50E4, R("k"), R(Sym("S")), R("k=1"), R("n"))), "Summation(k):(k=1):(n)"},
      {R(Tpl(0x50E4, R("k^2"), R(Sym("S")), R("k=1"), R("n")), Word("+1")), "Summation(k^2):(k=1):(n)+1"},
      {R(Tpl(0x2003, R(Word("x"), Space(), Word("dx")), R("a"), R("b"))), "Integral(x dx):(a):(b)"},
      {R(Tpl(0x2203, R(Word("f"), Space(), Word("dx")), R("0"), R("1"))), "Integral(f dx):(0):(1)"},
      {R(Matrix2x2()), "(a,b;c,d)"},
      {R(Tpl(0x4011, R("x")), Word("+1")), "x+1"},
      {R(Tpl(0x4231, R("y"))), "y"},
      {R(Tpl(0x7001, R("a+b"))), "a+b"},
      {R(Word("a"), Space(), Sym("\xA3"), Space(), Word("b")), "a<=b"},
  };
  for (const auto& c : cases) {
    const std::string text = GenerateCatalogText(*c.tree, {}, true);
    const std::string expected = Replayed(c.typed);
    ASSERT_EQ(expected.rfind("raised", 0), std::string::npos) << c.typed;
    EXPECT_EQ(Replayed(text), expected) << c.typed << " written as " << text;
  }
}

}  // namespace
}  // namespace calvora
