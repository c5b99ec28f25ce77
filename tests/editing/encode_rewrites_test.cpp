#include "editing/encode_rewrites.h"

#include <gtest/gtest.h>

#include <string>

#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "editing/editing_fixture.h"
#include "editing/undo_buffer.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using editing_test::EditingTest;

// The rewrites in the encode table for the test's life.
class ScopedRewrites {
 public:
  ScopedRewrites() { InstallEncodeRewrites(); }
  ~ScopedRewrites() { UninstallEncodeRewrites(); }
};

// Declared: f and g functions, a, x, y and h variables.
class EncodeTest : public EditingTest {
 public:
  EncodeTest() {
    for (const char* v : {"a", "x", "y", "h"}) Declare(v, kClassVariable);
    for (const char* fn : {"f", "g"}) Declare(fn, kClassFunction);
  }
  // A given of the text, encoded with the rebuild of the knowledge; its expression's text.
  std::string Encoded(const char* text) {
    ObjHandle given = AddGiven(text);
    BuildKnowledge(root_);
    return test::TreeText(GetChild(given, 0));
  }

  ScopedRewrites rewrites_;
};

struct EncodeCase {
  const char* name;
  const char* typed;
  bool full;
  const char* encoded;
};

const EncodeCase kCases[] = {
    {"a function before a variable is applied", "*(f, x)", true, ";(@f:5, @x)"},
    {"a variable before a variable stays a product", "*(h, x)", true, "*(@h, @x)"},
    {"the application takes the function's place", "*(a, f, x)", true, "*(@a, ;(@f:5, @x))"},
    {"applications nest from the right", "*(f, g, x)", true, ";(@f:5, ;(@g:5, @x))"},
    {"a function at the end has no argument", "*(x, f)", true, "*(@x, @f:5)"},
    {"a function before a function is not applied", "*(f, g)", true, "*(@f:5, @g:5)"},
    {"an application of a variable becomes a product", ";(h, x)", true, "*(@h, @x)"},
    {"an application of a function stays", ";(f, x)", true, ";(@f:5, @x)"},
    {"an application inside a product is spliced into it", "*(a, ;(h, x), y)", true,
     "*(@a, @h, @x, @y)"},
    {"a full encode drops grouping parentheses", "*(((+(x, 1)), 2)", true, "*(+(@x, 1), 2)"},
    {"nested parentheses all go", "+(((((y)), 1)", true, "+(@y, 1)"},
    {"parentheses stay outside a full encode", "*(((+(x, 1)), 2)", false, "*(((+(@x, 1)), 2)"},
    {"the spliced application keeps its parentheses outside a full encode",
     "*(a, ;(h, ((x)))", false, "*(@a, @h, ((@x))"},
    {"a typed number becomes an integer or a real", "+(n\"1.5\", n\"20\")", true, "+(1.5, 20)"},
    {"typed numbers stay outside a full encode", "+(n\"1.5\", x)", false, "+(n\"1.5\", @x)"},
    {"a name with no declaration stays a name", "*(u, x)", true, "*(u, @x)"},
    {"a subscript's operands are encoded", "_(*(f, x), n\"2\")", true, "_(;(@f:5, @x), 2)"},
    {"rewrites reach inside other operators", "=(y, /(*(f, x), ((a)))", true,
     "=(@y, /(;(@f:5, @x), @a))"},
};

class EncodeCaseTest : public EncodeTest, public ::testing::WithParamInterface<EncodeCase> {};

TEST_P(EncodeCaseTest, RewritesByTheDeclarations) {
  const EncodeCase& c = GetParam();
  ScopedEncodeMode mode({c.full, true});
  EXPECT_EQ(Encoded(c.typed), c.encoded) << c.name;
  EXPECT_EQ(test::TreeLinkFault(root_), "");
}

INSTANTIATE_TEST_SUITE_P(Table, EncodeCaseTest, ::testing::ValuesIn(kCases));

// Quiet: the rewritten product only drops its boxes; loud: it is laid out again at once.
TEST_F(EncodeTest, ALoudEncodeLaysTheRewrittenNodeOut) {
  ObjHandle given = AddGiven("=(y, *(f, x))");
  ObjHandle product = At(given, {0, 1});
  ObjPtr(product)->flags |= kFlagSizeCached;
  {
    ScopedEncodeMode quiet({true, true});
    BuildKnowledge(root_);
  }
  EXPECT_FALSE(FlagsOf(product) & kFlagSizeCached);
  EXPECT_TRUE(core_.laidOut.empty());
  SetChild(GetChild(given, 0), 1, test::BuildTree("*(g, y)"));
  ScopedEncodeMode loud({true, false});
  BuildKnowledge(root_);
  EXPECT_EQ(core_.laidOut, std::vector<ObjHandle>{At(given, {0, 1})});
}

TEST_F(EncodeTest, ADeclaredNameLosesEveryParenthesis) {
  ObjHandle decl = MakeVarDecl(MakeName("w"), kClassVariable);
  SetChild(decl, 0, MakeUnary(kObjParens, MakeUnary(kObjParens, TakeChild(decl, 0))));
  AppendProp(decl, root_);
  BuildKnowledge(root_);
  EXPECT_EQ(test::TreeText(GetChild(decl, 0)), "w");
}

TEST_F(EncodeTest, ATableDefinedByAProductIsTheFunctionAtItsArgument) {
  ObjHandle table = AddGiven("*(f, n\"3\")");
  ObjPtr(table)->type = kObjTableFunction;
  BuildKnowledge(root_);
  EXPECT_EQ(test::TreeText(GetChild(table, 0)), ";(@f:5, 3)");
  EXPECT_EQ(editing_.tables, std::vector<ObjHandle>{table});
}

// The action changed a factor; the rewrite then regroups the product, so the change is
// widened to the whole product and Undo gives the product back as it was.
TEST_F(EncodeTest, UndoAfterARewriteRestoresTheProduct) {
  ObjHandle given = AddGiven("=(y, *(a, h, x))");
  BuildKnowledge(root_);
  ObjHandle product = At(given, {0, 1});
  UndoReset();
  UndoSave(product, 1);
  SetChild(product, 1, MakeName("f"));  // h becomes f: now f x is an application
  BuildKnowledge(root_);
  ASSERT_EQ(ItemText(given), "A:=(@y, *(@a, ;(@f:5, @x)))");
  DoUndo();
  EXPECT_EQ(ItemText(given), "A:=(@y, *(@a, @h, @x))");
  DoUndo();
  EXPECT_EQ(ItemText(given), "A:=(@y, *(@a, ;(@f:5, @x)))");
  EXPECT_EQ(test::TreeLinkFault(root_), "");
}

// A change saved inside parentheses that the full encode frees is kept: Undo restores the
// content (and the rebuild after it drops the parentheses again).
TEST_F(EncodeTest, UndoAfterTheParenthesesWereFreed) {
  ObjHandle given = AddGiven("=(y, ((+(x, 1)))");
  {
    ScopedEncodeMode typed({false, true});
    BuildKnowledge(root_);
  }
  ObjHandle parens = At(given, {0, 1});
  ASSERT_EQ(TypeOf(parens), kObjParens);
  UndoReset();
  UndoSave(parens, 0);
  SetChild(parens, 0, test::BuildTree("+(x, 2)"));
  BuildKnowledge(root_);
  ASSERT_EQ(ItemText(given), "A:=(@y, +(@x, 2))");
  DoUndo();
  EXPECT_EQ(ItemText(given), "A:=(@y, +(@x, 1))");
}

}  // namespace
}  // namespace calvora
