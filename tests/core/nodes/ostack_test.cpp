#include <gtest/gtest.h>

#include "core/nodes/constructors.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/ostack.h"
#include "../check_log.h"

namespace calvora {
namespace {

TEST(OStack, PushPopFind) {
  ObjHandle a = MakeName("a"), b = MakeName("b");
  oStack s;
  EXPECT_TRUE(s.isEmpty());
  s.push(a);
  s.push(b);
  EXPECT_TRUE(s.find(a));
  EXPECT_EQ(s.pop(), b);
  EXPECT_FALSE(s.find(b));
  EXPECT_EQ(s.pop(), a);
  EXPECT_TRUE(s.isEmpty());
  test::CheckLog log;
  EXPECT_FALSE(s.pop());
  EXPECT_TRUE(log.Saw("!empty()"));
  for (int i = 0; i < 100000; ++i) s.push(a);  // a long stack frees without deep recursion
  DisposeObj(a);
  DisposeObj(b);
}

}  // namespace
}  // namespace calvora
