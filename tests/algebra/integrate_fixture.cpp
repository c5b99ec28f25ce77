#include "algebra/integrate_fixture.h"

#include <cmath>
#include <vector>

#include "algebra/engine/calculus/integrate.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/switches.h"
#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "support/tree_builder.h"

namespace calvora::integrate_test {
namespace {

constexpr int kCodes[] = {1,   2,   3,   4,   16,  32,  307, 256, 257, 258, 260, 261, 262, 272, 273, 274,
                          276, 277, 278, 288, 289, 290, 292, 293, 294, 304, 305, 306, 308, 309, 310, 291};


}  // namespace

bool HoldsType(ObjHandle tree, char type) {
  if (!tree) return false;
  if (TypeOf(tree) == type) return true;
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i)
    if (IsOperandSlot(tree, i) && HoldsType(GetChild(tree, i), type)) return true;
  return false;
}

double ValueAt(ObjHandle tree, ObjHandle x, double at) {
  double v = std::nan("");
  BindVarReal(x, at);
  RunGuarded([&] { v = CalcReal(tree); });
  UnbindVar(x);
  ClearErrorFlag();
  return v;
}

test::FakeDoc* LoadedIntegralTable::doc_ = nullptr;

void LoadedIntegralTable::SetUpTestSuite() {
  UnloadIntegralTable();
  doc_ = new test::FakeDoc;
  DeclareBuiltins(doc_->root);
  LoadIntegralTable();
}

void LoadedIntegralTable::TearDownTestSuite() {
  UnloadIntegralTable();
  ClearTheory();
  delete doc_;
  doc_ = nullptr;
}

void LoadedIntegralTable::SetUp() { SetTheory(doc_->root); }

void DeclareBuiltins(ObjHandle root) {
  for (int code : kCodes) DeclareBuiltin(root, code);
  SetTheory(root);
}

ObjHandle Expr(const std::string& text) { return ResolvePlaceholders(test::BuildTree(text), false); }

ObjHandle X() { return test::BuildTree("@x"); }

ObjHandle IntegralOf(const std::string& integrand) {
  ObjHandle d = Expr("`E"), x = X();
  ObjHandle integral = FlatIntegralOf(Expr(integrand), d, x);
  DisposeObj(d);
  DisposeObj(x);
  return integral;
}

// The references to user names other than x in the tree, one per declaration.
void CollectParams(ObjHandle tree, ObjHandle x, std::vector<ObjHandle>* params) {
  if (TypeOf(tree) == kObjVarRef && BuiltinCodeOf(tree) == 0 && RefDecl(tree) != RefDecl(x)) {
    for (ObjHandle p : *params)
      if (RefDecl(p) == RefDecl(tree)) return;
    params->push_back(tree);
  }
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i)
    if (IsOperandSlot(tree, i)) CollectParams(GetChild(tree, i), x, params);
}

std::string DerivativeMismatch(ObjHandle F, ObjHandle f, double lo, double hi) {
  InitCalculator();
  ObjHandle x = X();
  std::vector<ObjHandle> params;
  CollectParams(F, x, &params);
  CollectParams(f, x, &params);
  const double values[] = {1.3, 1.7, 0.6, 1.1, 2.1, 0.8};
  for (std::size_t i = 0; i < params.size(); ++i) BindVarReal(params[i], values[i % 6]);
  std::string fault;
  int checked = 0;
  const double h = 1e-5;
  for (int k = 0; k <= 10 && fault.empty(); ++k) {
    double at = lo + (hi - lo) * (0.05 + 0.09 * k);
    double slope = (ValueAt(F, x, at + h) - ValueAt(F, x, at - h)) / (2 * h);
    double want = ValueAt(f, x, at);
    if (!std::isfinite(slope) || !std::isfinite(want)) continue;
    ++checked;
    if (std::fabs(slope - want) > 1e-5 * std::max(1.0, std::fabs(want)))
      fault = "at x = " + std::to_string(at) + ": F' = " + std::to_string(slope) + ", f = " +
              std::to_string(want) + "; F = " + test::TreeText(F);
  }
  for (ObjHandle p : params) UnbindVar(p);
  DisposeObj(x);
  if (fault.empty() && checked < 3) fault = "too few points with values; F = " + test::TreeText(F);
  return fault;
}

ObjHandle Integrated(ObjHandle integral) {
  SwitchScope casing(AutoCasingFlag(), 0);
  SwitchScope simplify(AutoSimplifyFlag(), 1);
  return SimpExpr(UniqueTree(integral)).release();
}

void IntegrateTest::SetUp() {
  UnloadIntegralTable();
  DeclareBuiltins(doc_.root);
  AutoCasingFlag() = 1;
  AutoSimplifyFlag() = 1;
}

void IntegrateTest::TearDown() {
  UnloadIntegralTable();
  ClearTheory();
  AutoCasingFlag() = 1;
  AutoSimplifyFlag() = 1;
}

void ExpectOneRowThatDifferentiatesBack(const char* name, const char* integrand, double lo,
                                        double hi, int casingOn) {
  SwitchScope casing(AutoCasingFlag(), casingOn);
  ObjHandle integral = IntegralOf(integrand);
  int number = 0;
  ObjHandle entry = MatchIntegralTable(integral, &number);
  EXPECT_TRUE(entry) << name << ": no table entry answers";
  EXPECT_FALSE(HoldsType(entry, kObjConditional))
      << name << " by rule " << number << " -> " << test::TreeText(entry);
  ObjHandle f = Expr(integrand);
  ObjHandle F = Integrated(DupObj(integral));
  EXPECT_FALSE(HoldsType(F, kObjIntegral)) << name << " -> " << test::TreeText(F);
  EXPECT_FALSE(HoldsType(F, kObjConditional))
      << name << " casing " << casingOn << " -> " << test::TreeText(F);
  EXPECT_EQ(DerivativeMismatch(F, f, lo, hi), "")
      << name << " by rule " << number << " -> " << test::TreeText(F);
  for (ObjHandle h : {integral, entry, f, F}) DisposeObj(h);
}

}  // namespace calvora::integrate_test
