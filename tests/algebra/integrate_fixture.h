// A setting for the integration tests: a notebook root that declares every built-in the
// integral table names (plus exp), trees written with the table's placeholder letters for
// those built-ins, and a numeric check that an antiderivative differentiates back to its
// integrand.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "core/user_services_overlay.h"
#include "algebra/engine/calculus/integrate_table.h"
#include "core/core_services_fixture.h"
#include "core/handle.h"

namespace calvora::integrate_test {

// Declares the built-ins in the root and makes it the current theory.
void DeclareBuiltins(ObjHandle root);

// A tree of the builder's notation whose placeholder wildcards (`B for e, `H for sin, `E for
// d ...) become references to the current theory's declarations.
ObjHandle Expr(const std::string& text);
// The integral of the integrand's tree over d and x (the builder's variable @x).
ObjHandle IntegralOf(const std::string& integrand);
// The builder's variable @x (a new reference).
ObjHandle X();

// Whether F' = f at points spread over [lo, hi], by central differences through the
// calculator (the other names take 1.3, 1.7, 0.6 ... in the order met); empty, or the first
// disagreement. Points where either side has no real value are skipped, but at least three
// must be checked.
std::string DerivativeMismatch(ObjHandle F, ObjHandle f, double lo, double hi);

// Whether a node of the type stands anywhere in the tree's operands.
bool HoldsType(ObjHandle tree, char type);

// The calculated value of the tree with x bound to `at` (NaN when it has none).
double ValueAt(ObjHandle tree, ObjHandle x, double at);

// The integral integrated and simplified with automatic casing off (consumed).
ObjHandle Integrated(ObjHandle integral);

// With automatic casing on or off: a table entry answers the integrand with one row (no
// conditional), and the integrated result holds neither an integral nor a conditional and
// differentiates back to the integrand on [lo, hi].
void ExpectOneRowThatDifferentiatesBack(const char* name, const char* integrand, double lo,
                                        double hi, int casingOn);

// Dialog 4119 with scripted answers (an empty script answers -1: cannot be shown).
class ScriptedLoadDialog : public test::UserServicesOverlay {
 public:
  int Answer(int dialogId, DialogArgs&) override {
    if (dialogId != kDialogLoadIntegralTable) return -1;
    ++calls;
    if (answers.empty()) return -1;
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<int> answers;
  int calls = 0;
};

// A notebook root with the built-ins declared, the table unloaded and the declined mark
// clear before and after.
class IntegrateTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  test::FakeDoc doc_;
};

// One notebook root with the built-ins declared and the integral table loaded for the whole
// suite (a load takes a few tenths of a second); each test runs in that root's theory.
class LoadedIntegralTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  static test::FakeDoc* doc_;
};

}  // namespace calvora::integrate_test
