// A fixture for evaluating built trees: a fake knowledge layer whose definitions are the
// statements a test adds, built-in references through the tree builder, calculator services
// that record the definitions read (and give data tables, built-in values and integration
// settings when a test sets them), and checks that every evaluation leaves the value stack,
// the bindings and the definition depth empty.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/calc_services.h"
#include "core/handle.h"
#include "core/services.h"

namespace calvora::calc_test {

// The calculator's services of the fixture; a member left empty answers as the defaults do.
class FixtureCalcServices : public CalcServices {
 public:
  void CalcTableValue(ObjHandle argument, ObjHandle table) override {
    if (tableValue) tableValue(argument, table);
    else CalcServices::CalcTableValue(argument, table);
  }
  void RecordCalcDependency(ObjHandle statement) override { recorded.push_back(statement); }
  bool BuiltinValue(int code, CalcValue* out) override { return builtinValue && builtinValue(code, out); }

  std::function<void(ObjHandle argument, ObjHandle table)> tableValue;
  std::function<bool(int code, CalcValue* out)> builtinValue;
  std::vector<ObjHandle> recorded;  // dependencies recorded during the test
};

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

  FixtureCalcServices calc_;
  std::vector<ObjHandle>& recorded_ = calc_.recorded;

 private:
  ScopedServices<CalcServices> scopedCalc_{calc_};
  std::vector<ObjHandle> trees_;
};

}  // namespace calvora::calc_test
