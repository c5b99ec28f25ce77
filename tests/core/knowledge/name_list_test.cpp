#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/forwarding_core_services.h"
#include "core/nodes/items.h"
#include "core/knowledge/name_list.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "../check_log.h"
#include "../core_services_fixture.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

// Records the list boxes asked for and what they draw; layered on the fixture's services.
class RecordingHost : public ForwardingCoreServices {
 public:
  RecordingHost() : ForwardingCoreServices(GetCoreServices()) {}
  void* NewDlgListBox(const VarListSetup& s) override {
    setups.push_back(s);
    return &setups;  // any distinct pointer
  }
  void DrawListName(void*, int index, ObjHandle name) override {
    drawn.push_back(std::to_string(index) + ":" + TreeText(name));
  }
  void DrawListText(void*, int index, const std::string& text) override {
    drawn.push_back(std::to_string(index) + ":text " + text);
  }
  std::vector<VarListSetup> setups;
  std::vector<std::string> drawn;

 private:
  ScopedServices<CoreServices> scoped_{*this};
};

struct NameLists : ::testing::Test {
  test::FakeDoc doc;
  test::ScriptedQuestions questions;
  RecordingHost host;

  void SetUp() override {
    DeclareVar("m", 3, doc.root);
    DeclareVar("c", 1, doc.root);
    DeclareVar("x", 2, doc.root);
    DeclareBuiltin(doc.root, 1);  // a predefined name is no user object
    ObjHandle g = NewProp(BuildTree("=(_(x, 1), 2)"));
    AppendProp(g, doc.root);
    BuildKnowledge(doc.root);
    SetTheory(doc.root);
  }
  void TearDown() override { FreeVarListBoxes(); }
  std::string Names() {
    std::string out;
    for (int i = 0; i < PreparedNameCount(); ++i) out += (i ? " " : "") + TreeText(PreparedName(i));
    return out;
  }
};

TEST_F(NameLists, ClassesAndElementsChooseTheNames) {
  // Declarations go to the head of the items, so the last declared comes first.
  PrepVarListBox(false, false, false, false);
  EXPECT_EQ(Names(), "@x");
  PrepVarListBox(true, true, false, false);
  EXPECT_EQ(Names(), "@x _(@x, 1) @c:1");
  PrepVarListBox(true, false, true, true);
  EXPECT_EQ(Names(), "@x _(@x, 1) @m:3");
}

TEST_F(NameLists, AnEmptyTableRaises708) {
  test::FakeDoc empty;  // a notebook with nothing declared
  BuildKnowledge(empty.root);
  SetTheory(empty.root);
  EXPECT_EQ(RunGuarded([] { PrepVarListBox(true, true, true, true); }), kMsgNoUserObjects);
  ClearTheory();
  EXPECT_EQ(RunGuarded([] { PrepVarListBox(true, true, true, true); }), kMsgNoUserObjects);
}

TEST_F(NameLists, SelectionCountsTheExtraEntry) {
  PrepVarListBox(true, true, false, true);
  ObjHandle element = BuildTree("_(x, 1)");  // x a name, not the declared variable
  ObjHandle x1 = DupObj(PreparedName(1));
  void* list = FillVarListBox(3000, x1, "(new)");
  ASSERT_EQ(host.setups.size(), 1u);
  EXPECT_EQ(host.setups[0].selection, 2);
  EXPECT_TRUE(host.setups[0].hasExtra);
  FillVarListBox(3001, element, nullptr);  // an unbound name is not listed: the extra entry
  EXPECT_EQ(host.setups[1].selection, 0);
  drawNameItem(list, 0);
  drawNameItem(list, 2);
  EXPECT_EQ(host.drawn, (std::vector<std::string>{"0:text (new)", "2:_(@x, 1)"}));
  ObjHandle first = VarListBoxItem(1);
  EXPECT_EQ(TreeText(first), "@x");
  EXPECT_EQ(VarListBoxItem(0), kNoObj);  // the extra entry
  EXPECT_EQ(VarListBoxItem(-1), kNoObj);
  EXPECT_EQ(VarListBoxItem(4), kNoObj);
  for (ObjHandle h : {element, x1, first}) DisposeObj(h);
}

TEST_F(NameLists, WithoutExtraEntryAnUnlistedNameSelectsNothing) {
  PrepVarListBox(false, false, false, false);
  ObjHandle none = MakeInteger(3);
  FillVarListBox(3000, none, nullptr);
  EXPECT_EQ(host.setups[0].selection, -1);
  EXPECT_FALSE(host.setups[0].hasExtra);
  ObjHandle x = VarListBoxItem(0);
  EXPECT_EQ(TreeText(x), "@x");
  DisposeObj(x);
  DisposeObj(none);
}

TEST_F(NameLists, ListsNeedAPreparationAndAtMostSevenSlots) {
  test::CheckLog log;
  FreeVarListBoxes();
  EXPECT_EQ(FillVarListBox(1, kNoObj, nullptr), nullptr);
  EXPECT_TRUE(log.Saw("must call PrepVarListBox"));
  PrepVarListBox(false, false, false, false);
  for (int i = 0; i < kMaxListBoxes; ++i) FillVarListBox(i, kNoObj, nullptr);
  EXPECT_FALSE(log.Saw("expand MAXLISTBOXES"));
  EXPECT_EQ(FillVarListBox(99, kNoObj, nullptr), nullptr);
  EXPECT_TRUE(log.Saw("expand MAXLISTBOXES"));
  PrepVarListBox(false, false, false, false);  // forgets the earlier lists
  EXPECT_NE(FillVarListBox(1, kNoObj, nullptr), nullptr);
}

}  // namespace
}  // namespace calvora
