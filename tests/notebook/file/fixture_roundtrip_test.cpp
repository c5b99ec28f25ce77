// The fixture notebooks read through the key entry, as Open does: what each rebuilds, and
// that reading and writing again reaches a fixpoint.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "algebra/commands/steps/conclusions.h"
#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/text/name_text.h"
#include "editing/encode_rewrites.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "display/items/text_items.h"
#include "display/objects/leaf.h"
#include "notebook/file/editing_key_sink.h"
#include "support/tree_builder.h"
#include "file_fixture.h"

namespace calvora {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream f(std::string(CALVORA_TEST_DATA) + "/notebooks/" + name, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

class FixtureTest : public test::FileTest {
 protected:
  // Open builds the knowledge, whose encode pass the program installs at start-up.
  void SetUp() override { InstallEncodeRewrites(); }
  void TearDown() override { UninstallEncodeRewrites(); }
  std::unique_ptr<Notebook> Open(const std::string& text) {
    ReadReport report;
    return ReadNotebookText(text, sink_, ReadOptions{}, report);
  }
  // The items of a container by type, case theories in brackets.
  static std::string Shape(ObjHandle container) {
    std::string s;
    for (int i = FirstProp(container); i < ChildCount(container); ++i) {
      ObjHandle item = GetChild(container, i);
      s += TypeOf(item);
      if (TypeOf(item) == kObjCaseTheory) s += "[" + Shape(item) + "]";
    }
    return s;
  }
  static std::string ExprOf(const Notebook& nb, int i, int operand = 0) {
    return test::TreeText(GetChild(GetChild(nb.root, FirstProp(nb.root) + i), operand));
  }
  EditingKeySink sink_;
};

struct FixtureCase {
  const char* file;
  const char* shape;
};

class FixtureFixpoint : public FixtureTest, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(FixtureFixpoint, ReadWriteReadWriteGivesTheSameTextTwice) {
  auto nb = Open(Fixture(GetParam().file));
  ASSERT_TRUE(nb);
  EXPECT_EQ(Shape(nb->root), GetParam().shape);
  const std::string first = NotebookFileText(*nb);
  auto again = Open(first);
  ASSERT_TRUE(again);
  const std::string second = NotebookFileText(*again);
  EXPECT_EQ(second, first);
}

// Statements read back through the key entry as the trees they were written from, where the
// typed replay has traps: a placeholder before a subtraction, a relation after parentheses.
TEST_F(FixtureTest, StatementsReadBackAsTheirTrees) {
  for (const char* tree : {"+(?, -(?), -(x))", "*(?, -(x))", "=(*(2, +(x, 1)), 1)",
                           "=(*(f, x), +(^(x, 2), -(1)))", "+(=(a, 1), -(?), -(?))",
                           // A summation whose bound's slot was deleted, where it stands.
                           "s(a, b)", "*(x, s(a, b), 6)", "^(s(s(a, b), c), 2)", "/(1, s(k, k))",
                           "+(s(a, b), 1)", "^(s(a, b), 2)", "*(s(a, b), s(c, d))",
                           "s(a, b, =(k, 1))"}) {
    Notebook nb;
    AppendProp(NewProp(test::BuildTree(tree)), nb.root);
    auto back = Open(NotebookFileText(nb));
    ASSERT_TRUE(back) << tree;
    EXPECT_EQ(ExprOf(*back, 0), tree);
  }
}

// A declaration keeps what was typed into it, and typing a name before a bracket there may
// make an application (when the name is a declared function at that moment) that its text,
// read back, types as a product: the read keeps the product, which a save writes unchanged.
TEST_F(FixtureTest, AnApplicationInADeclarationIsReadAsTheProductItsTextTypes) {
  auto nb = Open(Fixture("found_declaration_holding_an_application.wqk"));
  ASSERT_TRUE(nb);
  EXPECT_EQ(ExprOf(*nb, 1), "*(R, ((t))");
  auto back = Open(NotebookFileText(*nb));
  ASSERT_TRUE(back);
  EXPECT_EQ(ExprOf(*back, 1), "*(R, ((t))");
}

// Names of 8-bit letters read back as written: each is written as an apostrophe and its
// escape letter, and the key entry turns that pair back into the one character. The long
// name is as long as a typed name may be, so a pair read as two characters would not fit.
TEST_F(FixtureTest, NamesOfEightBitLettersReadBackAsWritten) {
  std::vector<std::string> names;
  for (int c = 0x80; c <= 0xFF; ++c)
    if (IsLetterKey(c)) names.push_back(std::string("a") + static_cast<char>(c));
  names.push_back(std::string(28, 'P') + "\xCF\xCE\xFD");
  names.push_back("\xD8\xF8\xFC\x83\x84");
  // Apostrophes, which the key entry types as themselves.
  for (const char* name : {"'", "''", "a'", "x'i", "''''''''''''''''''''''''''''"}) names.push_back(name);
  for (const std::string& name : names) {
    Notebook nb;
    AppendProp(NewProp(MakeName(name.c_str())), nb.root);
    auto back = Open(NotebookFileText(nb));
    ASSERT_TRUE(back) << NameToTypedText(name.c_str());
    ObjHandle read = GetChild(GetChild(back->root, FirstProp(back->root)), 0);
    ASSERT_EQ(TypeOf(read), kObjName) << NameToTypedText(name.c_str());
    EXPECT_EQ(std::string(LeafText(read)), name) << NameToTypedText(name.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(NotebookFixtures, FixtureFixpoint,
                         ::testing::Values(FixtureCase{"statements.wqk", "AAAAAVVHHIBA"},
                                           FixtureCase{"case_theory.wqk", "AT[AAA]T[A]A"},
                                           FixtureCase{"conclusion.wqk", "AAC"},
                                           FixtureCase{"text_item.wqk", "AQA"}),
                         [](const ::testing::TestParamInfo<FixtureCase>& info) {
                           std::string n = info.param.file;
                           return n.substr(0, n.find('.'));
                         });

TEST_F(FixtureTest, StatementsRebuildTheirExpressions) {
  auto nb = Open(Fixture("statements.wqk"));
  ASSERT_TRUE(nb);
  EXPECT_EQ(ExprOf(*nb, 0), "=(y, +(*(2, x), 1))");
  EXPECT_EQ(ExprOf(*nb, 3), "=(M, m(1, 2; 3, 4))");
  EXPECT_EQ(ExprOf(*nb, 7, 0), "^(a, 2)");
  EXPECT_EQ(ExprOf(*nb, 7, 1), "*(a, a)");
  EXPECT_EQ(nb->settings.displayDigits, 8);
  EXPECT_EQ(nb->settings.nameCounter, 120);
  EXPECT_STREQ(nb->settings.printHeader, "Statements");
}

TEST_F(FixtureTest, AConclusionKeepsItsStepsSourcesAndTheActiveMark) {
  auto nb = Open(Fixture("conclusion.wqk"));
  ASSERT_TRUE(nb);
  ObjHandle conclusion = GetChild(nb->root, FirstProp(nb->root) + 2);
  const std::vector<ObjHandle> sources = GetContings(conclusion);
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0], GetChild(nb->root, FirstProp(nb->root)));
  EXPECT_EQ(sources[1], GetChild(nb->root, FirstProp(nb->root) + 1));
  EXPECT_NE(StatementDataOf(GetChild(nb->root, FirstProp(nb->root)))->flags & kStatementExecutable, 0u);
  EXPECT_EQ(ObjPtr(conclusion)->level, 1);
}

// The words of a text item's tree, blanks as "_".
std::string TextOf(ObjHandle item) {
  std::string text;
  if (eExpr* tree = TextItemTree(item))
    tree->traverse(false, true, {}, [&](eExpr& leaf) {
      text += leaf.isSpace() ? std::string("_") : std::string(static_cast<eChar&>(leaf).text());
    });
  return text;
}

TEST_F(FixtureTest, ATextItemFromAFileHoldsItsTextAndWritesItBack) {
  auto nb = Open(Fixture("text_item.wqk"));
  ASSERT_TRUE(nb);
  ObjHandle item = GetChild(nb->root, FirstProp(nb->root) + 1);
  ASSERT_EQ(TypeOf(item), kObjTextItem);
  EXPECT_EQ(TextOf(item), "Hello_WORLD");
  const std::string written = NotebookFileText(*nb);
  EXPECT_NE(written.find("~A(a=1)~p0\n0 ~Q\n]|Expr|["), std::string::npos) << written;
  auto again = Open(written);
  ASSERT_TRUE(again);
  EXPECT_EQ(TextOf(GetChild(again->root, FirstProp(again->root) + 1)), "Hello_WORLD");
  EXPECT_EQ(NotebookFileText(*again), written);
}

// Deleting a text item read from a file and undoing it puts back a copy (undo keeps
// copies): the copy writes what the item wrote.
TEST_F(FixtureTest, ACopyOfATextItemReadFromAFileWritesItsRecord) {
  auto nb = Open(Fixture("text_item.wqk"));
  ASSERT_TRUE(nb);
  const std::string before = NotebookFileText(*nb);
  const int at = FirstProp(nb->root) + 1;
  ASSERT_EQ(TypeOf(GetChild(nb->root, at)), kObjTextItem);
  ObjHandle copy = DupObj(GetChild(nb->root, at));
  DeleteChildRange(nb->root, at, at + 1);
  InsertChild(nb->root, at, copy);
  EXPECT_EQ(NotebookFileText(*nb), before);
}

}  // namespace
}  // namespace calvora
