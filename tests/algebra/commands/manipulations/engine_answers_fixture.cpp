#include "algebra/commands/manipulations/engine_answers_fixture.h"

#include <cstring>

#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

// The names "pi" and "oo" (which the builder cannot spell as the constants' own names)
// become references to the root's built-in pi and infinity (when the root declares it);
// the names PLUS and MINUS become the names "+" and "-" that mark a one-sided limit's point
// (a^+ as the palette writes it).
void BindConstants(ObjHandle node, ObjHandle pi, ObjHandle infinity) {
  if (IsLeaf(node)) return;
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) {
    ObjHandle c = GetChild(node, i);
    bool isPi = c && TypeOf(c) == kObjName && std::strcmp(LeafText(c), "pi") == 0;
    bool isInfinity = c && infinity && TypeOf(c) == kObjName && std::strcmp(LeafText(c), "oo") == 0;
    bool isSide = c && TypeOf(c) == kObjName && (std::strcmp(LeafText(c), "PLUS") == 0 || std::strcmp(LeafText(c), "MINUS") == 0);
    if (isSide) {
      bool plus = LeafText(c)[0] == 'P';
      DisposeObj(TakeChild(node, i));
      SetChild(node, i, MakeName(plus ? "+" : "-"));
    } else if (isPi || isInfinity) {
      DisposeObj(TakeChild(node, i));
      SetChild(node, i, MakeVarRef(isPi ? pi : infinity));
    } else if (c) {
      BindConstants(c, pi, infinity);
    }
  }
}

}  // namespace

ObjHandle EngineAnswersTest::Statement(const std::string& text) {
  ObjHandle given = AddGiven(text);
  Rebind();
  BindConstants(given, FindBuiltinDecl(root_, kBuiltinPi), FindBuiltinDecl(root_, kBuiltinInfinityCode));
  return GetChild(given, 0);
}

std::string EngineAnswersTest::Answer(Command command, const std::string& text) {
  ObjHandle expression = Statement(text);
  std::size_t before = Items(root_).size();
  SelectOnly(expression);
  int error = RunGuarded([&] { command(); });
  ClearErrorFlag();
  if (error != 0) return "error " + std::to_string(error);
  std::vector<ObjHandle> items = Items(root_);
  if (items.size() == before) return "none";
  return test::TreeText(GetChild(items.back(), 0));
}

std::string EngineAnswersTest::Bound(const std::string& text) { return test::TreeText(Statement(text)); }

}  // namespace calvora
