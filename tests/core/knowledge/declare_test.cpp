#include <gtest/gtest.h>

#include <cstring>

#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/knowledge/matcher.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "../check_log.h"
#include "../core_services_fixture.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

struct Declarations : ::testing::Test {
  test::FakeDoc doc;
  test::ScriptedQuestions questions;

  ObjHandle Given(const char* text, ObjHandle container) {
    ObjHandle g = NewProp(BuildTree(text));
    AppendProp(g, container);
    return g;
  }
  int DeclCount() {
    int n = 0;
    for (int i = FirstProp(doc.root); i < ChildCount(doc.root); ++i)
      n += TypeOf(GetChild(doc.root, i)) == kObjDeclaration;
    return n;
  }
};

TEST_F(Declarations, GetBuiltinFindsARenamedDeclarationFromACaseTheory) {
  ObjHandle eu = DeclareVar("eu", 2, doc.root);
  SetBuiltinCode(eu, kBuiltinE);
  ObjHandle theory = NewCaseTheory();
  AppendProp(theory, doc.root);
  ObjHandle sibling = NewCaseTheory();
  AppendProp(sibling, doc.root);
  DeclareBuiltin(sibling, kBuiltinPi);  // out of reach of `theory`
  SetTheory(theory);
  ObjHandle ref = GetBuiltin(kBuiltinE);
  EXPECT_EQ(TypeOf(ref), kObjVarRef);
  EXPECT_EQ(RefDecl(ref), eu);
  EXPECT_EQ(ChildCount(ref), 0);
  EXPECT_EQ(DeclClassOf(eu), 1);  // the class follows the built-in
  EXPECT_TRUE(questions.proposals.empty());
  EXPECT_EQ(RunGuarded([] { DisposeObj(GetBuiltin(kBuiltinPi)); }), kMsgUserCancelled);
  DisposeObj(ref);
}

TEST_F(Declarations, WithNoDeclarationTheAnswerDeclaresItInTheRoot) {
  questions.names.push_back({1, ""});  // OK with the proposed name
  ObjHandle ref = GetBuiltin(kBuiltinE);
  ObjHandle decl = RefDecl(ref);
  ASSERT_EQ(questions.proposals.size(), 1u);
  EXPECT_EQ(questions.proposals[0], "e");
  EXPECT_EQ(ParentOf(decl), doc.root);
  EXPECT_STREQ(DeclNameText(decl), "e");
  EXPECT_EQ(DeclBuiltinCode(decl), kBuiltinE);
  EXPECT_EQ(CurrentNameProposal().code, kBuiltinE);
  DisposeObj(ref);
  ObjHandle again = GetBuiltin(kBuiltinE);  // found now, not asked again
  EXPECT_EQ(RefDecl(again), decl);
  EXPECT_EQ(questions.proposals.size(), 1u);
  DisposeObj(again);
}

TEST_F(Declarations, CancelRaises613AndDeclaresNothing) {
  int before = DeclCount();
  EXPECT_EQ(RunGuarded([] { GetBuiltin(kBuiltinE); }), kMsgUserCancelled);
  EXPECT_EQ(DeclCount(), before);
}

TEST_F(Declarations, NamesInUseAndInvalidNamesAreAskedAgain) {
  DeclareVar("e", 2, doc.root);  // the built-in's own name is taken by a user variable
  questions.names = {{1, "e"}, {1, "e1"}, {1, "'p"}};
  ObjHandle ref = GetBuiltin(kBuiltinE);
  EXPECT_EQ(questions.proposals[0], "");
  EXPECT_EQ(questions.errors, (std::vector<int>{kMsgNameInUse, kMsgInvalidName}));
  EXPECT_STREQ(DeclNameText(RefDecl(ref)), "\xB9");  // 'p stands for the letter 0xB9
  DisposeObj(ref);
}

TEST_F(Declarations, AnotherNameCanBeChosenAndItsCancelRaises613) {
  questions.names = {{2, ""}, {2, ""}};
  questions.chosen = {{1, "eee"}, {0, ""}};
  ObjHandle ref = GetBuiltin(kBuiltinE);
  EXPECT_STREQ(DeclNameText(RefDecl(ref)), "eee");
  DisposeObj(ref);
  EXPECT_EQ(RunGuarded([] { GetBuiltin(kBuiltinPi); }), kMsgUserCancelled);
  EXPECT_EQ(FindBuiltinDecl(doc.root, kBuiltinPi), kNoObj);
}

TEST_F(Declarations, TheTypedProposalEscapesSymbolLetters) {
  questions.names.push_back({1, ""});
  DisposeObj(GetBuiltin(kBuiltinPi));
  EXPECT_EQ(questions.typedProposals[0], "'p");
  EXPECT_STREQ(DeclNameText(FindBuiltinDecl(doc.root, kBuiltinPi)), "\xB9");
}

TEST_F(Declarations, AnUndeclaredBuiltinNameIsDeclaredFromTheAnswer) {
  ObjHandle g = Given(";(sin, x)", doc.root);
  questions.declare = {{kDeclFirstBuiltin, 0}, {kDeclUserDefined, 0}};
  BuildKnowledge(doc.root);
  EXPECT_EQ(questions.declareDialogs, (std::vector<int>{4107, 4106}));
  EXPECT_EQ(TreeText(GetChild(g, 0)), ";(#256, @x)");
  ObjHandle sin = RefDecl(GetChild(GetChild(g, 0), 0));
  EXPECT_EQ(DeclClassOf(sin), 5);
  EXPECT_EQ(ParentOf(sin), doc.root);
  EXPECT_EQ(doc.undoIns.size(), 2u);
  EXPECT_EQ(doc.paletteRebuilds, 2);
  EXPECT_TRUE(doc.Stale());
}

TEST_F(Declarations, CancelStopsTheQuestionsForTheRestOfTheRebuild) {
  ObjHandle g = Given("+(a, b)", doc.root);
  BuildKnowledge(doc.root);  // the first question is cancelled
  EXPECT_EQ(questions.declareDialogs.size(), 1u);
  EXPECT_FALSE(AskUndeclared());
  EXPECT_EQ(TreeText(GetChild(g, 0)), "+(a, b)");
  questions.declare = {{kDeclUserDefined, 1}, {kDeclUserDefined, 0}};
  BuildKnowledge(doc.root);  // asks again
  EXPECT_EQ(TreeText(GetChild(g, 0)), "+(@a:1, @b)");
}

TEST_F(Declarations, TheProposedClassFollowsTheNamesPlace) {
  Given("*(f, ((x))", doc.root);
  Given("=(M, m(1, 2; 3, 4))", doc.root);
  questions.declare = {{2, 0}, {2, 0}, {2, 0}};
  BuildKnowledge(doc.root);
  EXPECT_EQ(questions.proposedClasses, (std::vector<int>{5, 2, 3}));
  ObjHandle f = VarLookupStr(doc.root, "f");
  EXPECT_EQ(DeclClassOf(f), 5);
  EXPECT_EQ(DeclClassOf(VarLookupStr(doc.root, "M")), 3);
}

TEST_F(Declarations, WithoutPermissionToAskOnlyTheStaleMarkIsSet) {
  ObjHandle name = MakeName("q");
  EXPECT_EQ(DeclareNewName(name, false, false), kObjName);
  EXPECT_TRUE(doc.Stale());
  EXPECT_TRUE(questions.declareDialogs.empty());
  DisposeObj(name);
}

TEST_F(Declarations, GeneratedNamesAreSubscriptedAndSkipUsedOnes) {
  questions.declare = {{kDeclUserDefined, 1}};  // declares the base "c" a constant
  Given("_(c, 100)", doc.root);
  BuildKnowledge(doc.root);
  ObjHandle n = GenSubscriptedName('r');
  EXPECT_EQ(TreeText(n), "_(@c:1, 101)");
  EXPECT_EQ(doc.settings.nameCounter, 102);
  ObjHandle m = GenSubscriptedName('r');
  EXPECT_EQ(TreeText(m), "_(@c:1, 102)");
  doc.settings.nameCounter = 999999999;
  ObjHandle w = GenSubscriptedName('r');
  EXPECT_EQ(doc.settings.nameCounter, 0);
  for (ObjHandle h : {n, m, w}) DisposeObj(h);
}

TEST_F(Declarations, AccentsReplaceEachOtherAndCanBeRemoved) {
  ObjHandle x = DeclareVar("x", 2, doc.root);
  ObjHandle g = Given("x", doc.root);
  BuildKnowledge(doc.root);
  doc.selection = {GetChild(g, 0)};
  AddAccentToName(1);
  EXPECT_STREQ(DeclNameText(x), "xDOT");
  AddAccentToName(0x4100 | 2);
  EXPECT_STREQ(DeclNameText(x), "xDDT");
  AddAccentToName(kAccentRemove);
  EXPECT_STREQ(DeclNameText(x), "x");
  EXPECT_EQ(RefDecl(GetChild(g, 0)), x);
  char base[32];
  EXPECT_EQ(SplitAccentSuffix("vBAR", base, sizeof base), 6);
  EXPECT_STREQ(base, "v");
  EXPECT_EQ(SplitAccentSuffix("DOT", base, sizeof base), -1);  // nothing before the word
  // A base cut to a small buffer ends before a double-byte character it cannot hold whole.
  char small[5];
  EXPECT_EQ(SplitAccentSuffix("a\xB0\xA1\xB0\xA2" "DOT", small, sizeof small), 1);
  EXPECT_STREQ(small, "a\xB0\xA1");
}

TEST_F(Declarations, BuiltinCodeSetsBehaviourAndClass) {
  ObjHandle d = DeclareVar("s", 2, doc.root);
  SetBuiltinCode(d, kBuiltinSin);
  EXPECT_EQ(DeclData(d)->builtinButton.command, 102 << 8 | 30);
  EXPECT_EQ(DeclClassOf(d), 5);
  SetBuiltinCode(d, -1);  // changes nothing
  EXPECT_EQ(DeclBuiltinCode(d), kBuiltinSin);
  SetBuiltinCode(d, 0);
  EXPECT_EQ(DeclBuiltinCode(d), 0);
  EXPECT_EQ(DeclData(d)->builtinButton.command, 26113);
  ObjHandle bound = DeclareBuiltin(doc.root, kBuiltinGraphRadius);
  EXPECT_STREQ(DeclNameText(bound), "radius");
  EXPECT_EQ(DeclClassOf(bound), 1);
  test::CheckLog log;
  DeclareVar("a b", 2, doc.root);
  EXPECT_TRUE(log.Saw("var name has space char"));
}

TEST_F(Declarations, MeasuredNameBoxesAreKeptPerLevel) {
  ObjHandle d = DeclareVar("w", 2, doc.root);
  MeasureDeclName(d, [](ObjHandle name, int level, std::int16_t box[3]) {
    EXPECT_STREQ(LeafText(name), "w");
    box[0] = static_cast<std::int16_t>(10 + level), box[1] = 20, box[2] = 8;
  });
  EXPECT_EQ(DeclData(d)->nameBoxes[3][0], 13);
  EXPECT_EQ(DeclData(d)->nameBoxesValid, 1);
}

// ---- Rules of the integral table, built with the constructors the table builders use.

ObjHandle W(char letter) { return MakeWildcard(letter); }
ObjHandle Dx() { return MakeProduct(W('E'), W('x')); }
ObjHandle NMinus1() { return MakeSum(W('n'), MakeNegate(MakeInteger(1))); }
ObjHandle EAx() { return MakePower(W('B'), MakeProduct(W('a'), W('x'))); }
ObjHandle IntegralOf(ObjHandle integrand) { return MakeUnary(kObjIntegral, MakeProduct(integrand, Dx())); }
ObjHandle ConstantTerm() { return MakeUnary(kObjIntegral, MakeZero()); }
ObjHandle BPlusCEAx() { return MakeSum(W('b'), MakeProduct(W('c'), EAx())); }

ObjHandle Rule1() {
  ObjHandle lhs = IntegralOf(MakeQuotient(MakePower(W('B'), MakeSqrt(W('x'))), MakeSqrt(W('x'))));
  ObjHandle rhs = MakeSum(MakeProduct(MakeInteger(2), MakePower(W('B'), MakeSqrt(W('x')))), ConstantTerm());
  return NewSimplifyRule(lhs, rhs);
}

// x + x^2/(2*2!) + ... + x^10/(10*10!) + ... + the constant term, after ln(x).
ObjHandle Rule3() {
  ObjHandle tail = MakeSum(MakeUndefined(), ConstantTerm());
  for (int k = 10; k >= 2; --k) {
    ObjHandle term = MakeQuotient(MakePower(W('x'), MakeInteger(k)),
                                  MakeProduct(MakeInteger(k), MakeUnary(kObjFactorial, MakeInteger(k))));
    tail = MakeSum(term, tail);
  }
  ObjHandle rhs = MakeSum(MakeApply(W('G'), W('x')), MakeSum(W('x'), tail));
  return NewSimplifyRule(IntegralOf(MakeQuotient(MakePower(W('B'), W('x')), W('x'))), rhs);
}

ObjHandle Rule4() {
  ObjHandle lhs = IntegralOf(MakeQuotient(EAx(), MakePower(W('x'), W('n'))));
  ObjHandle closed = MakeQuotient(MakeNegate(EAx()),
                                  MakeProduct(NMinus1(), MakePower(W('x'), NMinus1())));
  ObjHandle rest = MakeProduct(MakeQuotient(W('a'), NMinus1()),
                               IntegralOf(MakeQuotient(EAx(), MakePower(W('x'), NMinus1()))));
  return NewSimplifyRule(lhs, MakeSum(closed, MakeSum(rest, ConstantTerm())));
}

ObjHandle Rule5() {
  ObjHandle lhs = IntegralOf(MakeQuotient(MakeInteger(1), BPlusCEAx()));
  ObjHandle log = MakeNegate(MakeProduct(MakeQuotient(MakeInteger(1), MakeProduct(W('a'), W('b'))),
                                         MakeApply(W('G'), BPlusCEAx())));
  ObjHandle rhs = MakeSum(MakeQuotient(W('x'), W('b')), MakeSum(log, ConstantTerm()));
  return NewSimplifyRule(lhs, rhs);
}

int PlaceholderCode(char letter) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345";
  static const int kCodes[] = {1,   2,   3,   4,   16,  32,  307, 256, 257, 258, 260,
                               261, 262, 272, 273, 274, 276, 277, 278, 288, 289, 290,
                               292, 293, 294, 304, 305, 306, 308, 309, 310};
  const char* at = std::strchr(kLetters, letter);
  return at && letter ? kCodes[at - kLetters] : 0;
}

// What the integrator does with its copy of a rule: placeholders become references to the
// theory's declarations of their built-ins.
void ReplacePlaceholders(ObjHandle tree) {
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i) {
    ObjHandle c = GetChild(tree, i);
    if (TypeOf(c) == kObjWildcard && PlaceholderCode(WildcardLetter(c)))
      SetChild(tree, i, GetBuiltin(PlaceholderCode(WildcardLetter(c))));
    else if (c)
      ReplacePlaceholders(c);
  }
}

struct IntegralRules : Declarations {
  ObjHandle x;
  void SetUp() override {
    for (int code : {2, 16, 307}) DeclareBuiltin(doc.root, code);
    x = DeclareVar("x", 2, doc.root);
    DeclareVar("k", 1, doc.root);
  }
  ObjHandle UserIntegral(ObjHandle integrand) {
    return MakeUnary(kObjIntegral, MakeProduct(integrand, MakeProduct(GetBuiltin(16), MakeVarRef(x))));
  }
};

TEST_F(IntegralRules, RuleFiveHasTheTableShape) {
  ObjHandle rule = Rule5();
  EXPECT_EQ(TreeText(rule),
            "H(j(*(/(1, +(`b, *(`c, ^(`B, *(`a, `x))))), *(`E, `x))), "
            "+(/(`x, `b), +(-(*(/(1, *(`a, `b)), ;(`G, +(`b, *(`c, ^(`B, *(`a, `x))))))), j(0))))");
  EXPECT_EQ(RuleKindButton(rule)->command, 18433);
  EXPECT_EQ(RuleKindButton(rule)->value, 1);
  EXPECT_EQ(test::TreeLinkFault(rule), "");
  DisposeObj(rule);
}

TEST_F(IntegralRules, RulesMatchWithTheTheorysBuiltins) {
  ObjHandle rules[] = {Rule1(), Rule3(), Rule4(), Rule5()};
  for (ObjHandle r : rules) ReplacePlaceholders(r);
  EXPECT_EQ(TreeText(GetChild(rules[0], 1)), "+(*(2, ^(#2, %(`x))), j(0))");
  // 1 / (2 + k e^(5x)): a, b, c bind constants, a declared constant included.
  ObjHandle e5x = MakePower(GetBuiltin(2), MakeProduct(MakeInteger(5), MakeVarRef(x)));
  ObjHandle user = UserIntegral(MakeQuotient(MakeOne(), MakeSum(MakeTwo(), MakeProduct(MakeVarRef(VarLookupStr(doc.root, "k")), e5x))));
  ASSERT_TRUE(MatchPattern(user, GetChild(rules[3], 0)));
  ObjHandle result = InstantiateMatch(GetChild(rules[3], 1));
  EXPECT_EQ(TreeText(result),
            "+(/(@x, 2), +(-(*(/(1, *(5, 2)), ;(#307, +(2, *(@k:1, ^(#2, *(5, @x))))))), j(0)))");
  // e^(sqrt x)/sqrt x matches rule 1 only.
  ObjHandle root = UserIntegral(MakeQuotient(MakePower(GetBuiltin(2), MakeSqrt(MakeVarRef(x))),
                                             MakeSqrt(MakeVarRef(x))));
  EXPECT_TRUE(MatchPattern(root, GetChild(rules[0], 0)));
  EXPECT_FALSE(MatchPattern(root, GetChild(rules[1], 0)));
  // A variable does not bind the constant b.
  ObjHandle y = MakeVarRef(DeclareVar("y", 2, doc.root));
  ObjHandle e5x2 = MakePower(GetBuiltin(2), MakeProduct(MakeInteger(5), MakeVarRef(x)));
  ObjHandle bad = UserIntegral(MakeQuotient(MakeOne(), MakeSum(y, MakeProduct(MakeInteger(3), e5x2))));
  EXPECT_FALSE(MatchPattern(bad, GetChild(rules[3], 0)));
  for (ObjHandle h : {user, result, root, bad}) DisposeObj(h);
  for (ObjHandle r : rules) DisposeObj(r);
}

}  // namespace
}  // namespace calvora
