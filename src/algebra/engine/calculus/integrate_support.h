// What the integration commands share: the integrand of a selected integral as a list of
// factors, and antiderivatives without their constant term.
#pragma once
#include <vector>

#include "algebra/engine/calculus/integrate.h"
#include "core/handle.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

// The factors of an integrand (new trees, owned here): the operands of a product, the
// numerator's and the denominator's factors of a quotient (a denominator factor f as f^-1),
// a negation as the factor -1; split into those free of the variable and those that hold it.
struct IntegrandFactors {
  std::vector<UniqueTree> constant, dependent;
};
IntegrandFactors FactorIntegrand(ObjHandle integrand, ObjHandle variable);

// A new product of copies of the factors but the one at `skip` (1 when none is left).
ObjHandle ProductOfCopies(const std::vector<UniqueTree>& factors, int skip = -1);

// The expression fully simplified (consumed), whatever the automatic simplification switch.
ObjHandle SimplifyFully(ObjHandle expression);

// Whether the integral table may be used, asked for at most once per command: the first
// call asks (IntegralTableReady, dialog 4119 when the table is not loaded), later calls give
// the same answer.
class TableGate {
 public:
  TableGate() = default;
  // A gate whose answer is already known (the simplifier's, asked once per request).
  explicit TableGate(bool ready) : state_(ready ? 1 : 0) {}
  bool Ready();

 private:
  int state_ = -1;
};

// An antiderivative of the integrand (which stays the caller's) with no constant term and
// no integral left in it, simplified: the per-type table, then the integral table when the
// gate lets it be used; none when they give none.
ObjHandle FindAntiderivative(ObjHandle integrand, ObjHandle d, ObjHandle variable, TableGate* gate);

// Whether the tree holds an integral node.
bool HoldsIntegral(ObjHandle tree);

// The selected part (which stays the caller's) as an integral: its form, else
// kMsgNotAnIntegral is raised.
IntegralForm RequireIntegral(ObjHandle part);

}  // namespace calvora
