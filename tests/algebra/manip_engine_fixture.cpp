#include "algebra/manip_engine_fixture.h"

#include "algebra/commands/steps/recompute.h"
#include "algebra/record/switches.h"
#include "calc/evaluator/calculator.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "support/tree_builder.h"

namespace calvora::engine_test {

void EngineTest::SetUp() {
  InitCalculator();
  root_ = NewMainTheory(nullptr);
  doc_.root = root_;
  AutoSimplifyFlag() = 1;
  AutoCasingFlag() = 1;
  SetTheory(root_);
}

void EngineTest::TearDown() {
  EXPECT_FALSE(CurConc()) << "no conclusion stays current after a command";
  ClearTheory();
  DisposeObj(root_);
  AutoSimplifyFlag() = 1;
  AutoCasingFlag() = 1;
  ClearErrorFlag();
}

ObjHandle EngineTest::AddGiven(const std::string& text) {
  ObjHandle given = NewProp(test::BuildTree(text));
  AppendProp(given, root_);
  return given;
}

void EngineTest::SelectOnly(ObjHandle node, std::int32_t range) {
  doc_.selection.clear();
  doc_.selection.push_back({node, range});
}

std::vector<ObjHandle> EngineTest::Items(ObjHandle container) const {
  std::vector<ObjHandle> items;
  for (int i = FirstProp(container); i < ChildCount(container); ++i) items.push_back(GetChild(container, i));
  return items;
}

std::string EngineTest::ItemText(ObjHandle item) const {
  char t = TypeOf(item);
  if (t == kObjCaseTheory) {
    std::string text = "T[";
    for (ObjHandle inner : Items(item)) text += ItemText(inner);
    return text + "]";
  }
  return std::string(1, t) + ":" + test::TreeText(GetChild(item, 0));
}

std::vector<std::string> EngineTest::ItemTexts(ObjHandle container) const {
  std::vector<std::string> texts;
  for (ObjHandle item : Items(container)) texts.push_back(ItemText(item));
  return texts;
}

ObjHandle EngineTest::At(ObjHandle root, std::initializer_list<int> path) {
  ObjHandle n = root;
  for (int i : path) n = GetChild(n, i);
  return n;
}

void EngineTest::Edit(ObjHandle statement, const std::string& text) {
  SetChild(statement, 0, test::BuildTree(text));
}

}  // namespace calvora::engine_test
