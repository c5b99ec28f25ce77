// A fixture for evaluating built trees: a fake knowledge layer whose definitions are the
// statements a test adds, built-in references through the tree builder, and checks that
// every evaluation leaves the value stack, the bindings and the definition depth empty.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/handle.h"

namespace calvora::calc_test {

class CalcEvalTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A tree of the shared builder, disposed of with the fixture.
  ObjHandle Tree(const std::string& text);
  // Adds a given "lhs = rhs" as the active definition of the declaration on its left side,
  // or a table "N(;(@y, @x))" as the definition of the function its head names.
  ObjHandle Define(const std::string& equation);
  // Evaluates and expects a real value (NaN matches NaN).
  void ExpectReal(const std::string& text, double expected, double tolerance);
  // The message an evaluation raises (0: none).
  int RaisedBy(const std::string& text);

  std::vector<ObjHandle> recorded_;  // dependencies recorded during the test

 private:
  std::vector<ObjHandle> trees_;
};

}  // namespace calvora::calc_test
