// A curve's point is straight only when it is straight in the range variable once the
// definitions of the variables in it are substituted.
#include "graphs/sampling/curve_linearity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/evaluator/calc_definitions.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "graphs/sampling/curve_layout.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

// The definitions in force: the first equation whose left side is the variable (or its
// application, for a function).
std::vector<ObjHandle> gDefinitions;

ObjHandle LookUp(ObjHandle variable) {
  for (ObjHandle eq : gDefinitions) {
    ObjHandle left = GetChild(eq, 0);
    if (IsEqual(left, variable) || (ChildCount(left) > 0 && IsEqual(GetChild(left, 0), variable)))
      return eq;
  }
  return kNoObj;
}

struct LinearityCase {
  const char* point;
  std::vector<const char*> definitions;
  bool linear;
};

TEST(CurveLinearity, DefinitionsAreSubstitutedBeforeTheTest) {
  const LinearityCase cases[] = {
      {"m(@x, @y)", {}, true},                                   // y undefined: a constant
      {"m(@x, @y)", {"=(@y, +(*(2, @x), 1))"}, true},            // y = 2x + 1
      {"m(@x, @y)", {"=(@y, ^(@x, 2))"}, false},                 // y = x^2
      {"m(@x, @y)", {"=(@y, ;(#258, @x))"}, false},              // y = tan x
      {"m(@x, @y)", {"=(@y, *(3, @a))", "=(@a, -(@x))"}, true},  // a chain that stays linear
      {"m(@x, @y)", {"=(@y, @a)", "=(@a, /(1, @x))"}, false},    // a chain that curves
      {"m(@x, @y)", {"=(@y, @a)", "=(@a, @y)"}, false},          // a circle ends
      {"m(@x, @y)", {"=(@y, ;(@f, @x))", "=(;(@f, @u), @u)"}, false},  // a function: unread
      {"m(@x, *(@c, @x))", {"=(@c, 5)"}, true},                  // a constant factor
  };
  SetDefinitionLookup(&LookUp);
  for (const LinearityCase& c : cases) {
    for (const char* d : c.definitions) gDefinitions.push_back(test::BuildTree(d));
    ObjHandle point = test::BuildTree(c.point);
    ObjHandle x = test::BuildTree("@x");
    EXPECT_EQ(IsLinearPoint(point, x), c.linear) << c.point << " " << c.definitions.size();
    DisposeObj(point);
    DisposeObj(x);
    for (ObjHandle d : gDefinitions) DisposeObj(d);
    gDefinitions.clear();
  }
  SetDefinitionLookup(nullptr);
}

}  // namespace
}  // namespace calvora
