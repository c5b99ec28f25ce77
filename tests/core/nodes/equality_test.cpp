#include <gtest/gtest.h>

#include "core/nodes/equality.h"
#include "core/nodes/obj_lifetime.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

struct EqualCase {
  const char* a;
  const char* b;
  bool equal;
  bool equalNum;
};

const EqualCase kCases[] = {
    {"+(a, *(2, x))", "+(a, *(2, x))", true, true},
    {"+(a, b)", "+(b, a)", false, false},  // no reordering
    {"+(a, b)", "+(a, b, c)", false, false},
    {"2", "2.0", false, true},
    {"*(x, 2)", "*(x, 2.0)", false, true},
    {"2", "2.5", false, false},
    {"2.5", "2.5", true, true},
    {"x", "X", false, false},  // names are case-sensitive
    {"`a", "`a", true, true},
    {"`a", "`b", false, false},
    {"n\"12\"", "n\"12\"", true, true},
    {"n\"12\"", "12", false, false},
    {"m(1, 2, 3, 4)", "m(1, 2; 3, 4)", false, false},  // the dimension word differs
    {"m(1, 2; 3, 4)", "m(1, 2; 3, 4)", true, true},
    {"+(a, ~)", "+(a, ~)", true, true},
    {"+(a, ~)", "+(a, b)", false, false},
    {"@x", "@x", true, true},
    {"@x", "@y", false, false},
    {"#1", "#1", true, true},
    {"?", "?", true, true},
};

TEST(Equality, StructuralAndNumeric) {
  test::TreeBuilder b;
  for (const EqualCase& c : kCases) {
    ObjHandle x = b.Build(c.a), y = b.Build(c.b);
    EXPECT_EQ(IsEqual(x, y), c.equal) << c.a << " vs " << c.b;
    EXPECT_EQ(IsEqual(y, x), c.equal) << c.b << " vs " << c.a;
    EXPECT_EQ(IsEqualNum(x, y), c.equalNum) << c.a << " vs " << c.b;
    DisposeObj(x);
    DisposeObj(y);
  }
}

TEST(Equality, NullsCompareOnlyWithNull) {
  ObjHandle x = test::BuildTree("x");
  EXPECT_TRUE(IsEqual(kNoObj, kNoObj));
  EXPECT_FALSE(IsEqual(x, kNoObj));
  EXPECT_FALSE(IsEqual(kNoObj, x));
  DisposeObj(x);
}

}  // namespace
}  // namespace calvora
