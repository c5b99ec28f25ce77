#include <gtest/gtest.h>

#include <string>

#include "core/services.h"
#include "core/current_state.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "../core_services_fixture.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;

// Items named by their expression (a name), with their levels: "a0 b1 c255".
struct Outline : ::testing::Test {
  test::FakeDoc doc;

  ObjHandle Add(const char* name, int level, ObjHandle container = kNoObj) {
    ObjHandle g = NewProp(MakeName(name));
    AppendProp(g, container ? container : doc.root);
    ObjPtr(g)->level = static_cast<std::uint8_t>(level);
    return g;
  }
  std::string Items(ObjHandle container = kNoObj) {
    ObjHandle c = container ? container : doc.root;
    std::string out;
    for (int i = FirstProp(c); i < ChildCount(c); ++i) {
      ObjHandle item = GetChild(c, i);
      if (!out.empty()) out += ' ';
      out += TypeOf(item) == kObjGiven ? LeafText(GetChild(item, 0)) : std::string(1, TypeOf(item));
      out += std::to_string(ObjPtr(item)->level);
    }
    return out;
  }
  ObjHandle NewItem(const char* name) { return NewProp(MakeName(name)); }
};

TEST_F(Outline, InsertPropAfterGoesPastTheSubtreeAtTheItemsLevel) {
  ObjHandle a = Add("a", 0);
  Add("b", 1);
  Add("c", 255);
  Add("d", 0);
  InsertPropAfter(NewItem("n"), a);
  EXPECT_EQ(Items(), "a0 b1 c255 n0 d0");
  ObjHandle c = GetChild(doc.root, FirstProp(doc.root) + 2);
  InsertPropAfter(NewItem("m"), GetChild(c, 0));  // a node inside a row that continues b
  EXPECT_EQ(Items(), "a0 b1 c255 m1 n0 d0");
  EXPECT_GE(doc.changes, 2);
}

TEST_F(Outline, WithoutAfterTheSelectionOrTheEndIsUsed) {
  ObjHandle a = Add("a", 0);
  Add("b", 0);
  InsertPropAfter(NewItem("n"), kNoObj);
  EXPECT_EQ(Items(), "a0 b0 n0");
  doc.selection = {GetChild(a, 0)};
  InsertPropAfter(NewItem("s"), kNoObj);
  EXPECT_EQ(Items(), "a0 s0 b0 n0");
}

TEST_F(Outline, AnEmptyContainerTakesTheItemFirst) {
  ObjHandle theory = NewCaseTheory();
  AppendProp(theory, doc.root);
  ObjPtr(theory)->level = 2;
  InsertPropAfter(NewItem("n"), theory);
  EXPECT_EQ(Items(theory), "n0");
  InsertPropAfter(NewItem("m"), theory);  // no longer empty: after it, at its level
  EXPECT_EQ(Items(), "T2 m2");
}

TEST_F(Outline, NoPlaceRaises636) {
  ObjHandle loose = NewItem("loose");
  ObjHandle item = NewItem("n");
  EXPECT_EQ(RunGuarded([&] { InsertPropAfter(item, GetChild(loose, 0)); }), kMsgNotebookDataError);
  {
    ScopedCurrentState noNotebook{CurrentState{}};
    EXPECT_EQ(RunGuarded([&] { InsertPropAfter(item, kNoObj); }), kMsgNotebookDataError);
  }
  DisposeObj(item);
  DisposeObj(loose);
}

TEST_F(Outline, DeclarationsGoAfterALeadingCommentsSubtree) {
  ObjHandle q = NewTextItemNode(nullptr);
  AppendProp(q, doc.root);
  Add("under", 1);
  Add("a", 0);
  InsertDecl(MakeVarDecl(MakeName("x"), 2), doc.root);
  EXPECT_EQ(Items(), "Q0 under1 V0 a0");
  ObjHandle t = NewCaseTheory();
  AppendProp(t, doc.root);
  InsertDecl(MakeVarDecl(MakeName("y"), 2), t);
  EXPECT_EQ(Items(t), "V0");
}

TEST_F(Outline, SubItemsGoOneLevelDeeperRightAfterTheRow) {
  ObjHandle a = Add("a", 1);
  Add("b", 2);
  InsertSubProp(NewItem("s"), a);
  EXPECT_EQ(Items(), "a1 s2 b2");
  EXPECT_TRUE(FlagsOf(a) & kFlagOwnsSubtree);
}

TEST_F(Outline, ShownBlocksSkipCollapsedSubtrees) {
  ObjHandle a = Add("a", 0);
  Add("b", 1);
  Add("c", 255);
  Add("d", 0);
  int first = FirstProp(doc.root);
  EXPECT_EQ(EndOfShownProp(doc.root, first), first + 1);
  EXPECT_EQ(EndOfTreeProp(doc.root, first), first + 3);
  EXPECT_EQ(EndOfRowProp(doc.root, first + 1), first + 3);
  SetFlags(a, kFlagCollapsed, 0);
  EXPECT_EQ(EndOfShownProp(doc.root, first), first + 3);
  EXPECT_EQ(OutlineLevel(doc.root, first + 2), 1);
}

TEST_F(Outline, FindersClimbToItemTheoryAndNotebook) {
  ObjHandle theory = NewCaseTheory();
  AppendProp(theory, doc.root);
  ObjHandle g = NewProp(BuildTree("+(x, 1)"));
  AppendProp(g, theory);
  ObjHandle one = GetChild(GetChild(g, 0), 1);
  EXPECT_EQ(FindProp(one), g);
  EXPECT_EQ(FindProp(g), g);
  EXPECT_EQ(FindTheory(one), theory);
  EXPECT_EQ(FindTheory(theory), doc.root);
  EXPECT_EQ(FindTheory(doc.root), doc.root);
  EXPECT_EQ(FindNotebook(one), doc.notebook());
  ObjHandle loose = BuildTree("x");
  EXPECT_EQ(FindProp(loose), kNoObj);
  EXPECT_EQ(FindNotebook(loose), nullptr);
  EXPECT_EQ(FindTheory(loose), doc.root);  // no current theory: the root
  SetTheory(theory);
  EXPECT_EQ(FindTheory(loose), theory);
  DisposeObj(loose);
}

}  // namespace
}  // namespace calvora
