// Typing into a notebook through KeySelection: each row sends keys to a statement (or to an
// empty notebook) and checks the items and the selection afterwards.
#include <gtest/gtest.h>

#include "core/nodes/obj.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_selection.h"
#include "editing/keys/key_state.h"
#include "editing/keys/key_harness.h"
#include "editing/selection.h"
#include "editing/undo_buffer.h"

namespace calvora::editing_test {
namespace {

struct TypingCase {
  const char* name;
  const char* given;  // a statement to start from, or "" for an empty notebook
  std::vector<int> path;  // the selected node's operand path from the statement
  std::int32_t range;
  const char* keys;
  bool linear;
  const char* items;
  const char* selection;
};

class KeyTypingTest : public KeyHarnessTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(KeyTypingTest, BuildsTheTreeAndSelectsTheCaret) {
  const TypingCase& c = GetParam();
  if (*c.given) {
    ObjHandle item = AddGiven(c.given);
    ObjHandle n = item;
    for (int i : c.path) n = GetChild(n, i);
    Select(n, c.range);
  }
  Keys().fortranTyping = c.linear;
  Type(c.keys);
  EXPECT_EQ(ItemsText(), c.items);
  EXPECT_EQ(SelectionText(), c.selection);
  EXPECT_EQ(LinkFault(), "");
}

constexpr std::int32_t W = kSelWhole;
constexpr std::int32_t Caret(int at) { return at << 16 | at; }
constexpr std::int32_t Run(int s, int e) { return s << 16 | e; }
constexpr std::int32_t Block(int r0, int c0, int r1, int c1) {
  return r0 << 24 | c0 << 16 | r1 << 8 | c1;
}

const TypingCase kCases[] = {
    // Typing with nothing selected starts a statement.
    {"LetterStartsAStatement", "", {}, W, "x", false, "A:x", "x@1:1"},
    {"QuadraticLinear", "", {}, W, "x^2+3x-4=0", true,
     "A:=(+(^(x, n\"2\"), *(n\"3\", x), -(n\"4\")), n\"0\")", "n\"0\"@1:1"},
    // Precedence.
    {"ProductInsideSum", "", {}, W, "a+b*c", false, "A:+(a, *(b, c))", "c@1:1"},
    {"SumAfterProduct", "", {}, W, "a*b+c", false, "A:+(*(a, b), c)", "c@1:1"},
    {"ThirdOperand", "", {}, W, "a+b+c", false, "A:+(a, b, c)", "c@1:1"},
    {"RelationAfterSum", "", {}, W, "a+b=c", false, "A:=(+(a, b), c)", "c@1:1"},
    {"SumInsideRelationSide", "=(x, ?)", {0, 0}, Caret(1), "+", false, "A:=(+(x, ?), ?)",
     "?@whole"},
    {"ExponentHoldsTyping", "", {}, W, "x^2+1", false, "A:^(x, +(n\"2\", n\"1\"))",
     "n\"1\"@1:1"},
    {"LinearTypingClimbsOut", "", {}, W, "x^2+1", true, "A:+(^(x, n\"2\"), n\"1\")",
     "n\"1\"@1:1"},
    {"FractionKeyOpensDenominator", "", {}, W, "x/", false, "A:/(x, ?)", "?@whole"},
    {"ImplicitProduct", "", {}, W, "2x", false, "A:*(n\"2\", x)", "x@1:1"},
    // Minus.
    {"MinusOnPlaceholderNegates", "", {}, W, "-x", false, "A:-(x)", "x@1:1"},
    {"MinusAfterNameSubtracts", "", {}, W, "x-y", false, "A:+(x, -(y))", "y@1:1"},
    {"MinusOnWholeNegates", "x", {0}, W, "-", false, "A:-(x)", "x@whole"},
    {"MinusBeforeNegates", "+(a, x)", {0, 1}, Caret(0), "-", false, "A:+(a, -(x))",
     "-(x)@after"},
    {"MinusOnNegationRemovesIt", "-(x)", {0}, W, "-", false, "A:x", "x@whole"},
    // Relations combined from two keys.
    {"LessThenEqual", "", {}, W, "x<=", false, "A:[(x, ?)", "?@whole"},
    {"LessThenGreater", "", {}, W, "x<>", false, "A:\\(x, ?)", "?@whole"},
    {"TwoStarsPower", "", {}, W, "x**", false, "A:^(x, ?)", "?@whole"},
    // Names and numbers.
    {"NameGrows", "", {}, W, "ab", false, "A:ab", "ab@2:2"},
    {"SpaceEndsTheWord", "", {}, W, "ab c", false, "A:*(ab, c)", "c@1:1"},
    {"SpaceSplitsAName", "abc", {0}, Caret(1), " ", false, "A:*(a, bc)", "bc@before"},
    {"NumberWithExponent", "", {}, W, "1.5e3", false, "A:n\"1.5\x90" "3\"", "n\"1.5\x90" "3\"@5:5"},
    {"PointOnPlaceholder", "", {}, W, ".5", false, "A:n\"0.5\"", "n\"0.5\"@3:3"},
    {"EscapeAfterApostrophe", "", {}, W, "a'b", false, "A:a\xBA", "a\xBA@2:2"},
    {"DigitIntoInteger", "12", {0}, Caret(2), "3", false, "A:n\"123\"", "n\"123\"@3:3"},
    {"DigitAfterReal", "2.5", {0}, Caret(1), "1", false, "A:n\"2.51\"", "n\"2.51\"@4:4"},
    {"ReferenceBackToName", "@x", {0}, Caret(1), "y", false, "A:xy", "xy@2:2"},
    {"WildcardAfterQuestionMark", "", {}, W, "?a", false, "A:`a", "`a@after"},
    // Selection commands.
    {"SelectOutside", "+(a, b)", {0, 1}, W, "{x6301}", false, "A:+(a, b)", "+(a, b)@parens"},
    {"SelectInside", "+(a, b)", {0}, W, "{x6300}", false, "A:+(a, b)", "a@whole & b@whole"},
    {"SelectFirstInside", "+(a, b)", {0}, W, "{x6303}", false, "A:+(a, b)", "a@whole"},
    {"SelectRelation", "=(+(a, b), c)", {0, 0, 1}, W, "{x6306}", false, "A:=(+(a, b), c)",
     "=(+(a, b), c)@whole"},
    // Deleting.
    {"DeleteLastCharacter", "ab", {0}, Caret(2), "{BS}", false, "A:a", "a@1:1"},
    {"DeleteOnlyCharacter", "x", {0}, Caret(1), "{BS}", false, "A:?", "?@whole"},
    {"DeleteAtStartSelectsWhole", "ab", {0}, Caret(0), "{BS}", false, "A:ab", "ab@whole"},
    {"ClearCharacterAfter", "ab", {0}, Caret(0), "{CLR}", false, "A:b", "b@0:0"},
    {"DeleteMiddleOperand", "+(a, b, c)", {0}, Run(1, 2), "{BS}", false, "A:+(a, c)",
     "+(a, c)@1:1"},
    {"DeleteOneOfTwo", "+(a, b)", {0}, Run(1, 2), "{BS}", false, "A:a", "a@after"},
    {"DeleteOperatorNode", "^(x, 2)", {0}, W, "{BS}", false, "A:?", "?@whole"},
    {"DeletePlaceholderOfSum", "+(a, ?)", {0, 1}, W, "{BS}", false, "A:a", "a@whole"},
    {"DeleteStatement", "x", {}, W, "{BS}", false, "", ""},
    {"DeleteMatrixRow", "m(a, b; c, d)", {0}, Block(1, 0, 2, 2), "{BS}", false, "A:m(a, b)",
     "m(a, b)@block"},
    {"DeleteColumnOfRowMatrix", "m(a, b)", {0}, Block(0, 1, 1, 2), "{BS}", false, "A:a",
     "a@whole"},
    {"DeleteCellsInsideMatrix", "m(a, b; c, d)", {0}, Block(0, 0, 1, 1), "{BS}", false,
     "A:m(?, b; c, d)", "m(?, b; c, d)@block"},
    {"DeleteMantissaKeepsOne", "", {}, W, "1.5e3{L}{L}{BS}{BS}{BS}", false,
     "A:n\"1\x90" "3\"", "n\"1\x90" "3\"@1:1"},
    // New statements.
    {"ReturnMakesStatement", "x", {0}, Caret(1), "{RET}y", false, "A:x | A:y", "y@1:1"},
    {"TypingOnStatementAddsOne", "x", {}, W, "y", false, "A:x | A:y", "y@1:1"},
    // Templates.
    {"PowerTemplate", "x", {0}, W, "{x4202}", false, "A:^(x, ?)", "?@whole"},
    {"FractionTemplateTakesName", "ab", {0}, Caret(1), "{x4301}", false, "A:/(ab, ?)",
     "?@whole"},
    {"RootTemplateOnPlaceholder", "?", {0}, W, "{x4304}", false, "A:%(?)", "?@whole"},
    {"SumTemplate", "k", {0}, W, "{x480A}", false, "A:s(k, ?, ?)", "?@whole"},
    {"LimitWord", "", {}, W, "Limit(", false, "A:l(((?), ?, ?)", "?@whole"},
    {"LimitFromTheRightWord", "", {}, W, "LimitP(", false, "A:l[+](((?), ?, ?)", "?@whole"},
    {"SqrtWord", "", {}, W, "sqrt(x)", false, "A:%(((x))", "((x)@after"},
    {"MinusAfterTypedPlaceholderSubtracts", "", {}, W, "?-?-x", true, "A:+(?, -(?), -(x))",
     "x@1:1"},
    // After a closing parenthesis typing climbs past the parentheses.
    {"ClosingParenLeavesAnApplication", "", {}, W, "f(x)=1", true, "A:=(*(f, ((x)), n\"1\")",
     "n\"1\"@1:1"},
    {"ClosingParenLeavesAProduct", "", {}, W, "2(x+1)=1", true,
     "A:=(*(n\"2\", ((+(x, n\"1\"))), n\"1\")", "n\"1\"@1:1"},
    {"ClosingParenLeavesAFunctionWord", "", {}, W, "sqrt(x)+1", true, "A:+(%(((x)), n\"1\")",
     "n\"1\"@1:1"},
    {"ClosingParenLeavesAnExponent", "", {}, W, "x^(2)+1", true, "A:+(^(x, ((n\"2\")), n\"1\")",
     "n\"1\"@1:1"},
    // Matrices.
    {"NewMatrix", "?", {0}, W, "{x5223}", false, "A:m(?, ?, ?; ?, ?, ?)", "?@whole"},
    {"NewRowAfterLastCell", "m(a, b)", {0, 1}, Caret(1), ";", false, "A:m(a, b; ?, ?)",
     "?@whole"},
    {"NewColumnAfterLastCell", "m(a, b)", {0, 1}, Caret(1), ",", false, "A:m(a, b, ?)",
     "?@whole"},
    {"MatrixRowCommand", "m(a, b)", {0, 0}, W, "{ROW}", false, "A:m(a, b; ?, ?)", "?@whole"},
    // Slots.
    {"TabWrapsToFirstPlaceholder", "+(?, ?)", {0, 1}, W, "{TAB}", false, "A:+(?, ?)",
     "?@whole"},
    {"ColonAddsOperand", "+(a, ?)", {0, 1}, W, ":", false, "A:+(a, ?, ?)", "?@whole"},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyTypingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calvora::editing_test
