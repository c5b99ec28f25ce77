// The developer test mode's random numbers: the fixed sequence from its seed, and the kinds
// of expression built from it.
#include "shell/services/developer_random.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"

namespace calvora {
namespace {

TEST(DeveloperRandom, TheSequenceStartsFromItsSeedEveryTime) {
  // x = frac(x (987.6541 x + 76.59876) + 3456.782145) from 0.234567374, as 65535 x - 32768.
  const std::vector<int> golden = {-26720, -15761, -21858, 26473, -26614, 12061};
  for (int round = 0; round < 2; ++round) {
    ResetRandomUnit();
    std::vector<int> got;
    for (std::size_t i = 0; i < golden.size(); ++i) got.push_back(RandomUnit());
    EXPECT_EQ(got, golden) << "round " << round;
  }
}

TEST(DeveloperRandom, EveryKindGivesAnExpressionOverManyDraws) {
  ResetRandomUnit();
  for (RandomKind kind : {RandomKind::kInteger, RandomKind::kReal, RandomKind::kIntegerOrQuotient}) {
    for (int i = 0; i < 200; ++i) {
      ObjHandle e = RandomExpression(kind);
      ASSERT_TRUE(e);
      if (kind == RandomKind::kInteger) {
        // A negative integer is the negation of its magnitude.
        const ObjHandle magnitude = TypeOf(e) == kObjNegate ? GetChild(e, 0) : e;
        EXPECT_EQ(TypeOf(magnitude), kObjInteger);
      }
      DisposeObj(e);
    }
  }
}

}  // namespace
}  // namespace calvora
