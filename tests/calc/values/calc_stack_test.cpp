#include "calc/values/calc_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/calc_messages.h"
#include "../calc_test_util.h"
#include "core/errors.h"

namespace calvora {
namespace {

using calc_test::InternalCheckLog;

class CalcStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    while (CalcDepth() > 0) EndCalc();
    StartCalc();
  }
  void TearDown() override {
    while (CalcDepth() > 0) EndCalc();
  }
};

TEST_F(CalcStackTest, EntriesKeepTheirTypesAndShapes) {
  PushInteger(-7);
  PushReal(2.5);
  PushComplex(1.0, -2.0);
  double m[6] = {1, 2, 3, 4, 5, 6};
  PushRealMatrix(2, 3, m);
  EXPECT_EQ(CalcStackCount(), 4);
  EXPECT_FALSE(TopIsScalar());
  EXPECT_EQ(TopType(), '2');
  CalcValue v = PopValue();
  EXPECT_EQ(v.rows, 2);
  EXPECT_EQ(v.cols, 3);
  EXPECT_EQ(v.at(1, 2), Complex(6.0, 0.0));
  EXPECT_EQ(TopType(), '3');
  EXPECT_EQ(PopComplex(), Complex(1.0, -2.0));
  EXPECT_EQ(TopType(), '2');
  EXPECT_EQ(PopReal(), 2.5);
  EXPECT_EQ(TopType(), '1');
  EXPECT_TRUE(TopIsScalar());
  EXPECT_EQ(PopReal(), -7.0);
  EXPECT_EQ(CalcStackCount(), 0);
  EXPECT_EQ(CalcStackBytesUsed(), 0u);
}

TEST_F(CalcStackTest, ComplexWithZeroImaginaryPartIsPushedAsReal) {
  PushComplex(3.0, 0.0);
  EXPECT_EQ(TopType(), '2');
  PopReal();
}

TEST_F(CalcStackTest, PopRealAppliesTheComplexToRealRule) {
  PushComplex(-1.0, 1.2246467991473532e-16);  // e^(i pi) with round-off
  EXPECT_EQ(PopReal(), -1.0);
  PushComplex(0.0, 2.0);
  EXPECT_TRUE(std::isnan(PopReal()));
}

TEST_F(CalcStackTest, PopRealOfAMatrixRaises738AndPopsIt) {
  double m[2] = {1, 2};
  PushReal(9.0);
  PushRealVector(2, m);
  EXPECT_EQ(RunGuarded([] { PopReal(); }), kMsgCalcMatrixForReal);
  EXPECT_EQ(CalcStackCount(), 1);
  EXPECT_EQ(PopReal(), 9.0);
}

TEST_F(CalcStackTest, DropEntriesRemovesEntriesBelowTheTopOnes) {
  for (int i = 1; i <= 5; ++i) PushInteger(i);  // 5 on top
  DropEntries(2, 2);                             // removes 3 and 2
  EXPECT_EQ(CalcStackCount(), 3);
  EXPECT_EQ(PopReal(), 5.0);
  EXPECT_EQ(PopReal(), 4.0);
  EXPECT_EQ(PopReal(), 1.0);
}

TEST_F(CalcStackTest, DropEntriesMovesMixedSizedEntriesIntact) {
  PushComplex(1.0, 1.0);
  double m[4] = {1, 2, 3, 4};
  PushRealMatrix(2, 2, m);
  PushInteger(8);
  PushComplex(5.0, -5.0);
  DropEntries(2, 1);  // the matrix lies below the top two entries
  EXPECT_EQ(CalcStackCount(), 3);
  EXPECT_EQ(PopComplex(), Complex(5.0, -5.0));
  EXPECT_EQ(PopReal(), 8.0);
  EXPECT_EQ(PopComplex(), Complex(1.0, 1.0));
}

TEST_F(CalcStackTest, OverflowingTheBlockRaises676AndKeepsTheStackUsable) {
  int pushed = 0;
  int got = RunGuarded([&] {
    for (;;) {
      PushComplex(1.0, 1.0);
      ++pushed;
    }
  });
  EXPECT_EQ(got, kMsgDefinitionTooDeep);
  EXPECT_EQ(static_cast<std::size_t>(pushed), kCalcStackBytes / 32);
  EXPECT_EQ(RunGuarded([] { PushRealMatrix(1000, 1000, std::vector<double>(1000000).data()); }),
            kMsgDefinitionTooDeep);
  DropEntries(0, CalcStackCount());
  PushReal(1.0);
  EXPECT_EQ(PopReal(), 1.0);
}

TEST_F(CalcStackTest, NestedEvaluationKeepsTheOuterEntries) {
  PushReal(1.0);
  StartCalc();
  EXPECT_EQ(CalcDepth(), 2);
  PushReal(2.0);
  EXPECT_EQ(PopReal(), 2.0);
  EndCalc();
  EXPECT_EQ(CalcStackCount(), 1);
  EXPECT_EQ(PopReal(), 1.0);
}

TEST_F(CalcStackTest, EndCalcReportsAndDropsLeftovers) {
  InternalCheckLog log;
  PushReal(1.0);
  PushReal(2.0);
  EndCalc();
  EXPECT_EQ(CalcStackCount(), 0);
  ASSERT_EQ(log.messages().size(), 1u);
  EXPECT_EQ(log.messages()[0], "EndCalc");
}

TEST_F(CalcStackTest, ScopeLeavesTheStackEmptyAfterARaise) {
  EndCalc();
  InternalCheckLog log;
  int got = RunGuarded([] {
    CalcScope scope;
    PushReal(1.0);
    PushReal(2.0);
    RaiseError(kMsgCalcNotReal);
  });
  EXPECT_EQ(got, kMsgCalcNotReal);
  EXPECT_EQ(CalcStackCount(), 0);
  EXPECT_EQ(CalcDepth(), 0);
  EXPECT_TRUE(log.messages().empty());
  StartCalc();
}

TEST_F(CalcStackTest, ScopeClosesEvaluationsLeftOpenInsideIt) {
  PushReal(1.0);
  int got = RunGuarded([] {
    CalcScope scope;
    PushReal(2.0);
    StartCalc();  // never closed: the raise skips its EndCalc
    PushReal(3.0);
    RaiseError(kMsgCalcNotReal);
  });
  EXPECT_EQ(got, kMsgCalcNotReal);
  EXPECT_EQ(CalcDepth(), 1);
  EXPECT_EQ(CalcStackCount(), 1);
  EXPECT_EQ(PopReal(), 1.0);
}

TEST_F(CalcStackTest, PoppingAnEmptyStackIsAnInternalCheckNotACrash) {
  InternalCheckLog log;
  EXPECT_TRUE(std::isnan(PopReal()));
  EXPECT_FALSE(log.messages().empty());
}

}  // namespace
}  // namespace calvora
