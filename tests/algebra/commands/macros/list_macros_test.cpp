#include "algebra/commands/macros/list_macros.h"

#include <gtest/gtest.h>

#include "algebra/commands/macros/macro_install.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/manip_engine_fixture.h"
#include "algebra/record/step.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using engine_test::EngineTest;
using test::BuildTree;
using test::TreeText;

// The result text, or "!n" for a raised message n.
std::string ResultOf(ObjHandle (*fn)(ObjHandle), const char* input) {
  ObjHandle out;
  int message = RunGuarded([&] { out = fn(BuildTree(input)); });
  ClearErrorFlag();
  if (message) return "!" + std::to_string(message);
  std::string text = TreeText(out);
  DisposeObj(out);
  return text;
}

TEST_F(EngineTest, ListMacrosTypicalCasesAndRefusals) {
  const std::string notLists = "!" + std::to_string(kMsgNotALists);
  const std::string empty = "!" + std::to_string(kMsgEmptyListResult);
  const std::string noElement = "!" + std::to_string(kMsgNoSuchElement);
  const struct {
    ObjHandle (*fn)(ObjHandle);
    const char* input;
    std::string output;
  } cases[] = {
      // Union and intersection as sets: repeats kept once, the first list's order first.
      {UnionListsManip, "m(m(1, 2, 3, 2), m(2, 5, x))", "m(1, 2, 3, 5, x)"},
      {UnionListsManip, ",(m(a, b), m(b, c), m(d))", "m(a, b, c, d)"},
      {UnionListsManip, "m(m(1, 2))", notLists},       // one list is nothing to unite
      {UnionListsManip, "m(1, 2)", notLists},          // elements that are no lists
      {UnionListsManip, "+(a, b)", notLists},
      {IntersectListsManip, "m(m(1, 2, 3, 2), m(3, 2, 7))", "m(2, 3)"},
      {IntersectListsManip, "m(m(a, b, c), m(c, a), m(a, q))", "m(a)"},
      {IntersectListsManip, "m(m(1, 2), m(3))", empty},
      // Structural equality: 2 and 2.0 are different elements.
      {IntersectListsManip, "m(m(2, x), m(2.0, x))", "m(x)"},
      {JoinListsManip, "m(m(1, 2), m(2, 3), m(x))", "m(1, 2, 2, 3, x)"},
      {FlattenListManip, "m(1, m(2, m(3, 4)), ,(5, 6), x)", "m(1, 2, 3, 4, 5, 6, x)"},
      {FlattenListManip, "m(1, 2)", "m(1, 2)"},
      {FlattenListManip, "x", notLists},
      {SelectInListManip, "m(m(a, b, c), 2)", "b"},
      {SelectInListManip, "m(m(a, b, c), -(1))", "c"},
      {SelectInListManip, "m(m(a, b, c), n\"3\")", "c"},
      {SelectInListManip, "m(m(a, b, c), -(3))", "a"},
      {SelectInListManip, "m(m(a, b, c), -(4))", noElement},
      {SelectInListManip, "m(m(a, b, c), 2.0)", noElement},
      {SelectInListManip, "m(m(a, b, c), 4)", noElement},
      {SelectInListManip, "m(m(a, b, c), 0)", noElement},
      {SelectInListManip, "m(m(a, b, c), 1.5)", noElement},
      {SelectInListManip, "m(m(a, b, c), k)", noElement},
      {SelectInListManip, "m(m(a, b, c))", notLists},
      // By value when every element calculates, equal values keep their order.
      {SortListManip, "m(3, /(1, 2), -(2), 0.25, 3.0)", "m(-(2), 0.25, /(1, 2), 3, 3.0)"},
      {SortListManip, "m(4, #1, 3)", "m(3, #1, 4)"},  // pi between 3 and 4 by value
      // Not all numeric: the canonical order of expressions.
      {SortListManip, "m(y, 2, x)", "m(2, x, y)"},
      {SortListManip, "m(1, 2; 3, 4)", notLists},  // a matrix of two rows is no list
      // XGivenY: the x whose y is the given value, by structure or by value.
      {XGivenYListsManip, "m(m(1, 2, 3, 4), m(5, 6, 5, /(10, 2)), 5)", "m(1, 3, 4)"},
      {XGivenYListsManip, "m(m(a, b), m(p, q), q)", "m(b)"},
      {XGivenYListsManip, "m(m(1, 2), m(5, 6), 7)", empty},
      {XGivenYListsManip, "m(m(1, 2, 3), m(5, 6), 5)", notLists},  // lengths differ
      {XGivenYListsManip, "m(m(1, 2), m(5, 6))", notLists},
  };
  for (const auto& c : cases) EXPECT_EQ(ResultOf(c.fn, c.input), c.output) << c.input;
}

TEST(ListMacros, ListShapes) {
  std::vector<ObjHandle> elements;
  for (const char* list : {"m(a)", "m(a, b, c)", ",(a, b)"}) {
    ObjHandle l = BuildTree(list);
    EXPECT_TRUE(ListElements(l, &elements)) << list;
    DisposeObj(l);
  }
  for (const char* other : {"m(a; b)", "a", "+(a, b)", "m(a, b; c, d)"}) {
    ObjHandle l = BuildTree(other);
    EXPECT_FALSE(ListElements(l, &elements)) << other;
    EXPECT_TRUE(elements.empty());
    DisposeObj(l);
  }
}

TEST_F(EngineTest, ListMacroCommandsMakeConclusionsThatReplay) {
  RegisterMacroManipulations();
  const struct {
    void (*command)();
    const char* given;
    const char* result;
    std::int32_t kind;
  } cases[] = {
      {DoUnionLists, "=(u, m(m(1, 2), m(2, 3)))", "C:=(u, m(1, 2, 3))", kStepUnionLists},
      {DoIntersectLists, "=(u, m(m(1, 2), m(2, 3)))", "C:=(u, m(2))", kStepIntersectLists},
      {DoXGivenYLists, "=(u, m(m(1, 2), m(7, 8), 8))", "C:=(u, m(2))", kStepXGivenYLists},
      {DoJoinLists, "=(u, m(m(1, 2), m(2, 3)))", "C:=(u, m(1, 2, 2, 3))", kStepJoinLists},
      {DoFlattenList, "=(u, m(1, m(2, 3)))", "C:=(u, m(1, 2, 3))", kStepFlattenList},
      {DoSelectInList, "=(u, m(m(4, 5, 6), 3))", "C:=(u, 6)", kStepSelectInList},
      {DoSortList, "=(u, m(3, 1, 2))", "C:=(u, m(1, 2, 3))", kStepSortList},
  };
  for (const auto& c : cases) {
    ObjHandle given = AddGiven(c.given);
    SelectOnly(GetChild(GetChild(given, 0), 1));
    c.command();
    ObjHandle conclusion = Items(root_).back();
    ASSERT_EQ(TypeOf(conclusion), kObjConclusion) << c.given;
    EXPECT_EQ(ItemText(conclusion), c.result);
    ASSERT_EQ(GetSteps(conclusion).size(), 1u);
    EXPECT_EQ(GetSteps(conclusion)[0].kind, c.kind);
    EXPECT_TRUE(ReplayConclusion(conclusion)) << c.given;
    EXPECT_EQ(ItemText(conclusion), c.result) << "replayed: " << c.given;
  }
}

TEST_F(EngineTest, ListMacroStepFollowsAnEditedSource) {
  RegisterMacroManipulations();
  ObjHandle given = AddGiven("=(u, m(m(1, 2), m(2, 3)))");
  SelectOnly(GetChild(GetChild(given, 0), 1));
  DoUnionLists();
  ObjHandle conclusion = Items(root_).back();
  Edit(given, "=(u, m(m(5, 6), m(6, x)))");
  EXPECT_TRUE(ReplayConclusion(conclusion));
  EXPECT_EQ(ItemText(conclusion), "C:=(u, m(5, 6, x))");
  // A source the macro cannot take any more: the replay fails, leaving no wrong list.
  Edit(given, "=(u, m(1, 2))");
  EXPECT_FALSE(ReplayConclusion(conclusion));
}

TEST_F(EngineTest, ListMacroRefusalAddsNothing) {
  ObjHandle given = AddGiven("=(u, m(m(1, 2), m(3)))");
  SelectOnly(GetChild(GetChild(given, 0), 1));
  EXPECT_EQ(RunGuarded([] { DoIntersectLists(); }), kMsgEmptyListResult);
  ClearErrorFlag();
  EXPECT_EQ(Items(root_).size(), 1u);
}

}  // namespace
}  // namespace calvora
