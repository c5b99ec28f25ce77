// Values of the built-in functions and constants: the special functions, the functions of
// whole values, the branch cuts of the inverse functions and the accuracy of the
// reciprocal functions at the ends of the double range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "calc/builtins/calc_builtins.h"
#include "calc/calc_messages.h"
#include "calc/evaluator/calculator.h"
#include "../calc_eval_fixture.h"
#include "core/errors.h"

namespace calvora {
namespace {

using calc_test::CalcEvalTest;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ComplexCase {
  const char* tree;
  double re, im;
  double tolerance;  // relative to the magnitude (absolute below 1)
};

void ExpectComplex(CalcEvalTest&, ObjHandle t, const ComplexCase& c) {
  double re = 0, im = 0;
  int raised = RunGuarded([&] {
    const Complex z = CalcComplex(t);
    re = z.real();
    im = z.imag();
  });
  ASSERT_EQ(raised, 0) << c.tree;
  if (std::isnan(c.re)) {
    EXPECT_TRUE(std::isnan(re)) << c.tree << " gave " << re;
    return;
  }
  double scale = std::fmax(1.0, std::hypot(c.re, c.im));
  EXPECT_NEAR(re, c.re, c.tolerance * scale) << c.tree;
  EXPECT_NEAR(im, c.im, c.tolerance * scale) << c.tree;
}

class BuiltinValues : public CalcEvalTest {
 protected:
  void Check(const ComplexCase& c) { ExpectComplex(*this, Tree(c.tree), c); }
};

TEST_F(BuiltinValues, SpecialFunctionsHaveTheirValues) {
  const ComplexCase cases[] = {
      {";(#49, 5)", 24, 0, 1e-15},
      {";(#49, 0.5)", 1.7724538509055160273, 0, 1e-15},
      {";(#49, -(1.5))", 2.3632718012073547031, 0, 1e-14},
      {";(#49, -(2))", kNaN, 0, 0},  // a pole
      {";(#49, +(1, #4))", 0.49801566811835604271, -0.15494982830181068512, 1e-13},
      {";(#49, 200)", kNaN, 0, 0},  // overflows
      {";(#50, 0.5)", 0.52049987781304653768, 0, 1e-15},
      {";(#50, -(2))", -0.99532226501895273416, 0, 1e-15},
      {";(#50, +(1, #4))", 1.3161512816979476449, 0.19045346923783468628, 1e-14},
      {";(#50, +(0.5, *(-(2), #4)))", 13.839985667741278683, 1.0429925008314202586, 1e-13},
      {";(#50, +(5, *(3, #4)))", 0.99999999317910779343, -8.3872893117204043628e-9, 1e-14},
      {";(#50, +(-(3), *(0.5, #4)))", -1.0000280653614764049, -2.6284897222588231413e-7, 1e-14},
      {";(#50, +(0.1, *(5, #4)))", 6817477771.5138365059, 4581362884.0523508117, 1e-12},
      {";(#50, +(2, *(6, #4)))", -7073713254161.2668886, 769850245397.41726575, 1e-12},
      {";(#50, *(7, #4))", 0, 1.5534862534605039939e20, 1e-13},
      {";(#51, ,(0, 1))", 0.76519768655796655145, 0, 1e-15},
      {";(#51, ,(2.5, 3))", 0.41271003220971599344, 0, 1e-14},
      {";(#51, ,(0.5, -(2)))", 0, 0.51301613656182775167, 1e-14},
      {";(#51, ,(1, -(2)))", -0.57672480775687338720, 0, 1e-14},
      {";(#52, ,(0, 1))", 0.088256964215676957983, 0, 1e-14},
      {";(#52, ,(1, 2.5))", 0.14591813796678579888, 0, 1e-14},
      {";(#52, ,(0.5, -(2)))", 0, -0.23478571040624846917, 1e-14},
      {";(#52, ,(0, 0))", kNaN, 0, 0},
      {";(#53, 2)", 1.6449340668482264365, 0, 1e-15},
      {";(#53, -(1))", -0.083333333333333333333, 0, 1e-15},
      {";(#53, 0.5)", -1.4603545088095868129, 0, 1e-14},
      {";(#53, 1)", kNaN, 0, 0},
      {";(#53, +(2, #4))", 1.1503557032549026717, -0.43753086591960788112, 1e-14},
      {";(#53, +(0.5, *(14.134725141734693790, #4)))", 0, 0, 1e-13},  // the first zero
      {";(#53, +(-(1), *(2, #4)))", 0.16891566977083441814, -0.070515988908254423002, 1e-14},
      {";(#53, +(0.7, *(-(3), #4)))", 0.57125187243516474642, 0.092322873907149788113, 1e-14},
      {";(#53, +(3, *(30, #4)))", 0.9365853681541057682, -0.13591719880903086399, 1e-13},
      {";(#53, +(-(4.5), #4))", -0.0082858525588216738255, 0.0045838384530690194228, 1e-14},
      {";(#48, 5)", 120, 0, 0},
      {";(#48, 0.5)", 0.88622692545275801365, 0, 1e-15},
      {";(#48, +(0.5, *(0.5, #4)))", 0.79073891412786500537, 0.027425085413882388704, 1e-13},
      // Next to a pole the reflection keeps its digits: Γ(-1 + δ) = -1/δ + (γ - 1) + O(δ).
      {"!(+(-(2), *(1e-15, #4)))", -0.42278433509846713939, 999999999999999.92229, 1e-15},
      {"#5", 0, 1, 0},
      {"#6", 0.57721566490153286061, 0, 1e-16},
  };
  for (const ComplexCase& c : cases) Check(c);
}

TEST_F(BuiltinValues, FunctionsOfWholeValues) {
  const ComplexCase cases[] = {
      {";(#161, -(3))", 3, 0, 0},
      {";(#161, +(3, *(4, #4)))", 5, 0, 1e-15},
      {";(#160, -(2.5))", -1, 0, 0},
      {";(#160, 0)", 0, 0, 0},
      {";(#160, *(-(2), #4))", 0, -1, 1e-15},
      {";(#162, -(1))", kPi, 0, 1e-15},
      {";(#162, +(1, #4))", kPi / 4, 0, 1e-15},
      {";(#162, 0)", 0, 0, 0},
      {";(#169, ,(3, -(7), 5.5))", 5.5, 0, 0},
      {";(#170, ,(3, -(7), 5.5))", -7, 0, 0},
      {";(#169, ,(1, ?))", kNaN, 0, 0},
      {";(#35, ,(7, 3))", 1, 0, 0},
      {";(#35, ,(-(7), 3))", 2, 0, 0},
      {";(#35, ,(7, -(3)))", -2, 0, 0},
      {";(#35, ,(5.5, 2))", 1.5, 0, 1e-15},
      {";(#35, ,(5, 0))", kNaN, 0, 0},
      {";(#144, m(1, 2; 3, 4))", -2, 0, 0},
      {";(#171, m(1, 2; 3, 4))", 5, 0, 0},
      {";(#171, 7)", 7, 0, 0},
  };
  for (const ComplexCase& c : cases) Check(c);
}

TEST_F(BuiltinValues, MatrixResultsAndCoordinateConversions) {
  struct Case {
    const char* tree;
    std::vector<double> elements;
    std::int32_t rows, cols;
  };
  const Case cases[] = {
      {";(#146, m(2, 0; 0, 4))", {0.5, 0, 0, 0.25}, 2, 2},
      {";(#145, m(1, 2, 3; 4, 5, 6))", {1, 4, 2, 5, 3, 6}, 3, 2},
      {";(#129, ,(-(1), 1))", {std::sqrt(2.0), 3 * kPi / 4}, 1, 2},
      {";(#131, ,(0, 2, 5))", {2, kPi / 2, 5}, 1, 3},
      {";(#133, ,(1, 1, 0))", {std::sqrt(2.0), kPi / 2, kPi / 4}, 1, 3},
      {";(#132, ;(#133, ,(1, -(2), 3)))", {1, -2, 3}, 1, 3},  // the round trip
      {";(#133, ,(0, 0, 0))", {0, 0, 0}, 1, 3},
  };
  for (const Case& c : cases) {
    ObjHandle t = Tree(c.tree);
    CalcValue v;
    ASSERT_EQ(RunGuarded([&] { v = CalcValueOf(t); }), 0) << c.tree;
    ASSERT_EQ(v.rows, c.rows) << c.tree;
    ASSERT_EQ(v.cols, c.cols) << c.tree;
    for (std::size_t i = 0; i < c.elements.size(); ++i)
      EXPECT_NEAR(v.data[i].real(), c.elements[i], 1e-15 * std::fmax(1.0, std::fabs(c.elements[i]))) << c.tree << " #" << i;
  }
}

TEST_F(BuiltinValues, WrongArgumentsRaiseClearMessages) {
  EXPECT_EQ(RaisedBy(";(#35, 5)"), kMsgWrongArgumentCount);
  EXPECT_EQ(RaisedBy(";(#51, ,(1, 2, 3))"), kMsgWrongArgumentCount);
  EXPECT_EQ(RaisedBy(";(#169, ,(1, #4))"), kMsgCalcNotReal);
  EXPECT_EQ(RaisedBy(";(#171, m(1, 2, 3; 4, 5, 6))"), kMsgCalcNotReal);
  EXPECT_EQ(RaisedBy(";(#49, m(1, 2; 3, 4))"), kMsgCalcMatrixForReal);
}

// Values on the cuts from the side turning counterclockwise about each branch point, as
// the handbooks and computer algebra give them; reciprocal inverses are their bases at 1/x.
TEST_F(BuiltinValues, InverseFunctionsFollowOneBranchCutConvention) {
  const double L = std::log(2 + std::sqrt(3.0));  // 1.3169...
  const double H = 0.5 * std::log(3.0);          // 0.5493...
  const ComplexCase cases[] = {
      {";(#272, 2)", kPi / 2, -L, 1e-15},
      {";(#272, -(2))", -kPi / 2, L, 1e-15},
      {";(#273, 2)", 0, L, 1e-15},
      {";(#273, -(2))", kPi, -L, 1e-15},
      {";(#306, 2)", H, -kPi / 2, 1e-15},
      {";(#306, -(2))", -H, kPi / 2, 1e-15},
      {";(#305, -(2))", L, kPi, 1e-15},
      {";(#305, 0)", 0, kPi / 2, 1e-15},
      {";(#274, *(2, #4))", kPi / 2, H, 1e-15},
      {";(#274, *(-(2), #4))", -kPi / 2, -H, 1e-15},
      {";(#304, *(2, #4))", L, kPi / 2, 1e-15},
      {";(#304, *(-(2), #4))", -L, -kPi / 2, 1e-15},
      {";(#276, 0.5)", kPi / 2, -L, 1e-15},
      {";(#277, 0.5)", 0, L, 1e-15},
      {";(#310, 0.5)", H, -kPi / 2, 1e-15},
      {";(#309, -(1))", 0, kPi, 1e-15},
      {";(#305, -(1))", 0, kPi, 1e-15},
      {";(#309, 2)", 0, kPi / 3, 1e-15},
      {";(#308, 2)", std::asinh(0.5), 0, 1e-15},
      {";(#278, -(1))", -kPi / 4, 0, 1e-15},
  };
  for (const ComplexCase& c : cases) Check(c);
}

TEST(BuiltinAccuracy, ReciprocalFunctionsKeepTheirDigits) {
  struct Case {
    int code;
    Complex argument;
    Complex expected;
    double relative;
  };
  const Case cases[] = {
      {294, 800.0, 1.0, 0},
      {294, -kInf, -1.0, 0},
      {294, kInf, 1.0, 0},
      {262, Complex(1, 800), Complex(0, -1), 1e-15},
      {292, 711.0, 3.293467350449583117e-309, 1e-6},  // a subnormal: fewer digits
      {292, 30.0, 1.871524593768034921e-13, 1e-15},
      {293, -40.0, 8.4967085105831779907e-18, 1e-15},
      // Arguments next to 1 written exactly (1 +- 2^-33, 1 + 2^-27).
      {277, 1 + 0x1p-33, 0.0000152587890617598513169721385038, 1e-14},
      {309, 1 - 0x1p-33, 0.000015258789063240148683139013891, 1e-14},
      {310, 1 + 0x1p-27, 9.70406052970187947760275978833, 1e-15},
      {276, 1 + 0x1p-33, 1.5707810680058348593800047195, 1e-15},
  };
  for (const Case& c : cases) {
    CalcValue v = ApplyBuiltin(c.code, ComplexValue(c.argument));
    Complex z = v.data[0];
    double tol = c.relative * std::abs(c.expected);
    EXPECT_NEAR(z.real(), c.expected.real(), tol) << c.code << " at " << c.argument;
    EXPECT_NEAR(z.imag(), c.expected.imag(), tol) << c.code << " at " << c.argument;
  }
}

}  // namespace
}  // namespace calvora
