// The direct evaluator of scalar arithmetic gives the general path's values to the bit,
// and hands every node it does not handle to the general path, errors included.
#include "calc/evaluator/calc_fast_eval.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/evaluator/calc_bindings.h"
#include "calc/calc_messages.h"
#include "calc/evaluator/calculator.h"
#include "../calc_eval_fixture.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"

namespace calvora {
namespace {

using calc_test::CalcEvalTest;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Outcome {
  CalcValue value;
  int raised = 0;
};

class FastEvalTest : public CalcEvalTest {
 protected:
  Outcome Evaluate(ObjHandle t, bool direct) {
    bool before = SetFastScalarEnabled(direct);
    Outcome o;
    o.raised = RunGuarded([&] { o.value = CalcValueOf(t); });
    ClearErrorFlag();
    ClearErrorObj();
    SetFastScalarEnabled(before);
    return o;
  }

  void ExpectSame(const std::string& text) {
    ObjHandle t = Tree(text);
    Outcome direct = Evaluate(t, true), general = Evaluate(t, false);
    ASSERT_EQ(direct.raised, general.raised) << text;
    if (direct.raised) return;
    EXPECT_EQ(direct.value.type, general.value.type) << text;
    ASSERT_EQ(direct.value.count(), general.value.count()) << text;
    for (std::size_t i = 0; i < direct.value.count(); ++i) {
      EXPECT_TRUE(SameBits(direct.value.data[i].real(), general.value.data[i].real())) << text;
      EXPECT_TRUE(SameBits(direct.value.data[i].imag(), general.value.data[i].imag())) << text;
    }
  }
};

TEST_F(FastEvalTest, BothPathsGiveTheSameBits) {
  const char* cases[] = {
      "+(0.1, 0.2, 0.3, 1e16, -(1e16))",    // the order of the sum matters
      "*(2147483647, 2)",                    // an integer product leaving int32
      "+(2147483647, 1)",
      "-(-(2147483647), 1)",
      "^(2, 31)",                            // exact integers to the limit, then a double
      "^(-(2), 0.5)",                        // a complex result
      "^(0, -(1))",                          // a division by zero
      "^(@x, 1000)",
      "^(@x, 2000)",
      "/(7, 2)",
      "/(1, 0)",
      "*(1e200, 1e200)",                     // overflow: undefined
      "+(#3, -(#3))",                        // infinity minus infinity
      "*(#4, #4)",                           // i^2
      "+(*(2, #4), 3.5)",
      "-(0.0)",
      ";(#256, *(#1, 0.5))",
      ";(#272, 2)",                          // arcsin off the reals
      ";(#33, +(1, *(2, #4)))",              // Re
      "(( +(1, 2) )",
      "*(3, ,(1, 2))",                       // a row: the general path
      "+(@x, ?)",
      "+(1, zz)",                            // an unbound name raises
      "*(s(@k, 1, 3), @k)",                  // an operator factor
      "+(1, *(2, s(@k, 1, 3), @k), ^(@x, 3))",
      "+(1, m(1, 2; 3, 4))",
  };
  ObjHandle x = Tree("@x");
  ScopedVarBinding at(x, RealValue(0.7));
  for (const char* c : cases) ExpectSame(c);
}

TEST_F(FastEvalTest, EveryNodeNotHandledGoesToTheGeneralPath) {
  // Each stops the direct evaluator at the node named; the general path then evaluates it.
  CalcValue v;
  ObjHandle stopped;
  ObjHandle t = Tree("+(1, *(2, ,(3, 4)))");
  EXPECT_FALSE(TryFastScalar(t, v, stopped));
  EXPECT_EQ(TypeOf(stopped), ',');
  ObjHandle u = Tree("+(1, y)");
  EXPECT_FALSE(TryFastScalar(u, v, stopped));
  EXPECT_EQ(TypeOf(stopped), kObjName);
  EXPECT_EQ(RaisedBy("+(1, y)"), kMsgUndefinedValue);
  ASSERT_TRUE(TryFastScalar(Tree("+(1, *(2, 3))"), v, stopped));
  EXPECT_EQ(v.type, CalcValueType::kInteger);
  EXPECT_EQ(v.data[0].real(), 7.0);
}

}  // namespace
}  // namespace calvora
