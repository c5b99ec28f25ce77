#include "../calc_eval_fixture.h"

#include <cmath>
#include <map>

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_definitions.h"
#include "calc/values/calc_stack.h"
#include "calc/values/calc_value_tree.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "support/tree_builder.h"

namespace calvora::calc_test {
namespace {

std::map<std::uint64_t, ObjHandle>* gDefinitions = nullptr;

std::uint64_t Key(ObjHandle decl) {
  return reinterpret_cast<std::uintptr_t>(decl.cell) ^ (std::uint64_t{decl.generation} << 48);
}

ObjHandle LookupDefinition(ObjHandle variable) {
  auto it = gDefinitions->find(Key(RefDecl(variable)));
  return it == gDefinitions->end() ? kNoObj : it->second;
}

ObjHandle BuiltinRef(int code) { return MakeVarRef(test::SharedTreeBuilder().BuiltinDeclaration(code)); }

std::map<std::uint64_t, ObjHandle> gDefinitionStore;

}  // namespace

void CalcEvalTest::SetUp() {
  InitCalculator();
  gDefinitionStore.clear();
  gDefinitions = &gDefinitionStore;
  SetDefinitionLookup(LookupDefinition);
  SetCalcBuiltinRefMaker(BuiltinRef);
}

void CalcEvalTest::TearDown() {
  EXPECT_EQ(CalcStackCount(), 0);
  EXPECT_EQ(CalcDepth(), 0);
  EXPECT_EQ(VarBindingCount(), 0);
  EXPECT_EQ(CalcDefinitionDepth(), 0);
  SetDefinitionLookup(nullptr);
  SetCalcBuiltinRefMaker(nullptr);
  for (ObjHandle t : trees_) DisposeObj(t);
}

ObjHandle CalcEvalTest::Tree(const std::string& text) {
  trees_.push_back(test::BuildTree(text));
  return trees_.back();
}

ObjHandle CalcEvalTest::Define(const std::string& equation) {
  ObjHandle tree = test::BuildTree(equation);
  ObjHandle given = TypeOf(tree) == kObjEqual ? NewProp(tree) : tree;
  trees_.push_back(given);
  ObjHandle lhs = GetChild(GetChild(given, 0), 0);
  if (TypeOf(given) == kObjTableFunction) lhs = GetChild(given, 0);
  ObjHandle ref = TypeOf(lhs) == kObjApply ? GetChild(lhs, 0) : lhs;
  gDefinitionStore[Key(RefDecl(ref))] = given;
  return given;
}

void CalcEvalTest::ExpectReal(const std::string& text, double expected, double tolerance) {
  ObjHandle t = Tree(text);
  double got = 0;
  int raised = RunGuarded([&] { got = CalcReal(t); });
  ASSERT_EQ(raised, 0) << text;
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(got)) << text << " gave " << got;
  } else {
    EXPECT_NEAR(got, expected, tolerance) << text;
  }
  EXPECT_EQ(CalcStackCount(), 0) << text;
}

int CalcEvalTest::RaisedBy(const std::string& text) {
  ObjHandle t = Tree(text);
  int raised = RunGuarded([&] { CalcReal(t); });
  ClearErrorFlag();
  ClearErrorObj();
  EXPECT_EQ(CalcStackCount(), 0) << text;
  return raised;
}

}  // namespace calvora::calc_test
