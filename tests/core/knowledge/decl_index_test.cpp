#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/decl_index.h"
#include "core/knowledge/decl_questions.h"
#include "core/knowledge/declare.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "../core_services_fixture.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;

const std::vector<std::string> kNames = {"a", "b", "c", "d"};

// Every lookup the build can make, through the index and by the plain scan.
void ExpectIndexAgreesWithScan(const std::vector<ObjHandle>& theories, const std::string& step) {
  ASSERT_TRUE(DeclIndexActive());
  for (ObjHandle t : theories)
    for (const std::string& name : kNames)
      ASSERT_EQ(VarLookupStr(t, name.c_str()), VarLookupStrByScan(t, name.c_str()))
          << "name " << name << " after " << step;
}

std::vector<ObjHandle> OwnDecls(ObjHandle theory) {
  std::vector<ObjHandle> decls;
  for (int i = FirstProp(theory); i < ChildCount(theory); ++i)
    if (TypeOf(GetChild(theory, i)) == kObjDeclaration) decls.push_back(GetChild(theory, i));
  return decls;
}

// A root holding a middle theory that holds an inner one; names are declared, declared
// again, deleted, renamed, unnamed, moved and given back their names in a random order,
// with lookups in every theory between the edits so that the index is always warm.
TEST(DeclIndex, GivesTheDeclarationTheScanFindsThroughEveryKindOfEdit) {
  test::FakeDoc doc;
  ObjHandle middle = NewCaseTheory();
  AppendProp(middle, doc.root);
  ObjHandle inner = NewCaseTheory();
  AppendProp(inner, middle);
  std::vector<ObjHandle> theories = {doc.root, middle, inner};
  std::mt19937 random(20261227);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto anyName = [&] { return kNames[pick(static_cast<int>(kNames.size()))]; };
  auto anyPlace = [&](ObjHandle t) { return FirstProp(t) + pick(ChildCount(t) - FirstProp(t) + 1); };

  DeclIndexScope scope;
  int declared = 0, deleted = 0, renamed = 0, moved = 0;
  for (int step = 0; step < 600; ++step) {
    ObjHandle t = theories[pick(3)];
    std::vector<ObjHandle> decls = OwnDecls(t);
    ObjHandle decl = decls.empty() ? kNoObj : decls[pick(static_cast<int>(decls.size()))];
    std::string what;
    switch (decl ? pick(7) : 0) {
      case 0:  // a name declared (again, often) anywhere among the items
        what = "declaring " + anyName();
        InsertChild(t, anyPlace(t), MakeVarDecl(MakeName(what.c_str() + 10), 2));
        ++declared;
        break;
      case 1:
        what = "deleting";
        DeleteChildRange(t, IndexInParent(decl), IndexInParent(decl) + 1);
        ++deleted;
        break;
      case 2:
        what = "renaming";
        SetChild(decl, 0, MakeName(anyName().c_str()));
        ++renamed;
        break;
      case 3: {  // unbinding a reference in the name slot: retyped, then its text written
        what = "retyping the name slot";
        ObjHandle slot = GetChild(decl, 0);
        RetypeLeaf(slot, kObjName, kMaxNameBytes);
        std::string name = anyName();
        std::memcpy(PayloadOf(ObjPtr(slot)), name.c_str(), name.size());
        ++renamed;
        break;
      }
      case 4:
        what = "unnaming";
        RetypeLeaf(GetChild(decl, 0), kObjUndefined, 0);
        ++renamed;
        break;
      case 5: {  // into another theory, or to another place in the same one
        what = "moving";
        ObjHandle to = theories[pick(3)];
        TakeFromParent(decl);
        InsertChild(to, anyPlace(to), decl);
        ++moved;
        break;
      }
      case 6:
        what = "adding a statement";
        InsertChild(t, anyPlace(t), NewProp(BuildTree("+(a, b)")));
        break;
    }
    ExpectIndexAgreesWithScan(theories, what + " at step " + std::to_string(step));
  }
  // The edits did happen, and names ended up declared more than once.
  EXPECT_GT(declared, 100);
  EXPECT_GT(deleted, 20);
  EXPECT_GT(renamed, 50);
  EXPECT_GT(moved, 20);
}

// The inner theory moved out of the middle one: the lookup from it no longer reaches the
// middle theory's declarations, and reaches them again when it is moved back.
TEST(DeclIndex, FollowsATheoryThatMovesToAnotherParent) {
  test::FakeDoc doc;
  ObjHandle middle = NewCaseTheory();
  AppendProp(middle, doc.root);
  ObjHandle inner = NewCaseTheory();
  AppendProp(inner, middle);
  ObjHandle outerA = DeclareVar("a", 2, doc.root);
  ObjHandle middleA = DeclareVar("a", 2, middle);
  DeclIndexScope scope;
  EXPECT_EQ(VarLookupStr(inner, "a"), middleA);
  TakeFromParent(inner);
  AppendProp(inner, doc.root);
  EXPECT_EQ(VarLookupStr(inner, "a"), outerA);
  TakeFromParent(inner);
  AppendProp(inner, middle);
  EXPECT_EQ(VarLookupStr(inner, "a"), middleA);
}

// Answers every declare question with "declare it", and edits the root's declarations while
// the question is open, as a dialog may; then checks that the index agrees with the scan.
class EditingQuestions : public test::ScriptedQuestions {
 public:
  std::vector<ObjHandle> theories;
  int asked = 0;
  int AskDeclareName(int, DeclNameArgs&) {
    ObjHandle root = theories[0];
    std::vector<ObjHandle> decls = OwnDecls(root);
    if (asked == 0) {
      // The first "a" goes: the second one binds from now on.
      for (ObjHandle d : decls)
        if (std::strcmp(DeclNameText(d), "a") == 0) {
          DeleteChildRange(root, IndexInParent(d), IndexInParent(d) + 1);
          break;
        }
    } else if (asked == 1) {
      // "b" is declared once more in the inner theory, ahead of its statement.
      InsertChild(theories[1], FirstProp(theories[1]), MakeVarDecl(MakeName("b"), 2));
    }
    ++asked;
    ExpectIndexAgreesWithScan(theories, "question " + std::to_string(asked));
    return kDeclUserDefined;
  }
};

void ExpectEveryRefBindsAsTheScan(ObjHandle tree, int& refs) {
  TraverseObj(
      tree, [](ObjHandle) {},
      [&refs](ObjHandle n) {
        if (TypeOf(n) != kObjVarRef) return;
        ++refs;
        ObjHandle decl = getvardef(n);
        ASSERT_TRUE(decl);
        EXPECT_EQ(decl, VarLookupStrByScan(FindTheory(n), DeclNameText(decl)));
      });
}

TEST(DeclIndex, ABuildWhoseQuestionsEditTheDeclarationsBindsEveryNameAsTheScan) {
  test::FakeDoc doc;
  EditingQuestions questions;
  ObjHandle inner = NewCaseTheory();
  AppendProp(inner, doc.root);
  questions.theories = {doc.root, inner};
  ObjHandle rootGiven = NewProp(BuildTree("+(b, c)"));  // c is not declared: a question
  AppendProp(rootGiven, doc.root);
  AppendProp(NewProp(BuildTree("*(a, b, d)")), inner);     // d neither: another question
  ObjHandle secondA = DeclareVar("a", 2, doc.root);
  ObjHandle firstA = DeclareVar("a", 2, doc.root);  // declarations go ahead of the others
  ObjHandle outerB = DeclareVar("b", 2, doc.root);
  ASSERT_EQ(VarLookupStrByScan(doc.root, "a"), firstA);

  BuildKnowledge(doc.root);
  EXPECT_EQ(questions.asked, 2);
  EXPECT_EQ(VarLookupStrByScan(doc.root, "a"), secondA);
  EXPECT_NE(VarLookupStrByScan(inner, "b"), outerB);  // shadowed now
  // A second build re-binds what the edits left behind; then every reference is the
  // scan's declaration.
  BuildKnowledge(doc.root);
  EXPECT_EQ(questions.asked, 2);
  int refs = 0;
  ExpectEveryRefBindsAsTheScan(doc.root, refs);
  EXPECT_EQ(refs, 5);
  ObjHandle innerGiven = GetChild(GetChild(inner, ChildCount(inner) - 1), 0);
  EXPECT_EQ(test::TreeText(innerGiven), "*(@a, @b, @d)");
  EXPECT_EQ(RefDecl(GetChild(innerGiven, 0)), secondA);
  EXPECT_EQ(ParentOf(RefDecl(GetChild(innerGiven, 1))), inner);
  EXPECT_EQ(test::TreeText(GetChild(rootGiven, 0)), "+(@b, @c)");
  EXPECT_FALSE(DeclIndexActive());
}

}  // namespace
}  // namespace calvora
