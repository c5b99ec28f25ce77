#include <gtest/gtest.h>

#include <vector>

#include "core/nodes/items.h"
#include "core/nodes/placement.h"
#include "core/knowledge/rule_lookup.h"
#include "../core_services_fixture.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;

TEST(RuleLookup, InnerRulesComeFirstAndOnlyOfTheKind) {
  test::FakeDoc doc;
  ObjHandle outer = NewSimplifyRule(BuildTree("a"), BuildTree("b"));
  AppendProp(outer, doc.root);
  ObjHandle transform = NewTransformRule(BuildTree("c"), BuildTree("d"));
  AppendProp(transform, doc.root);
  ObjHandle theory = NewCaseTheory();
  AppendProp(theory, doc.root);
  ObjHandle inner = NewSimplifyRule(BuildTree("e"), BuildTree("f"));
  AppendProp(inner, theory);
  ObjHandle sibling = NewCaseTheory();
  AppendProp(sibling, doc.root);
  AppendProp(NewSimplifyRule(BuildTree("g"), BuildTree("h")), sibling);  // out of reach
  EXPECT_EQ(RulesInReach(theory, kRuleSimplify), (std::vector<ObjHandle>{inner, outer}));
  EXPECT_EQ(RulesInReach(theory, kRuleTransform), std::vector<ObjHandle>{transform});
  EXPECT_EQ(RulesInReach(theory, 0).size(), 3u);
  EXPECT_EQ(RulesInReach(doc.root, kRuleExpand).size(), 0u);
  EXPECT_TRUE(RulesInReach(kNoObj, 0).empty());
}

}  // namespace
}  // namespace calvora
