// Symbolic integration. An integral is 'j' over one product whose last two operands are the
// differential d (built-in 16) and the variable of integration; the operands before them are
// the integrand's factors. Integration first tries the per-type table of integrands
// (integrate_types.h); an integral that stays unresolved is looked up in the numbered integral
// table (integrate_table.h), loaded once the user agrees. A result ends with the constant term
// ∫0 (the integral node over the integer 0), which the simplifier turns into 0, or into 0 plus
// a new arbitrary constant when automatic casing is on.
#pragma once
#include "core/handle.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

// The parts of an integral in the form above; the handles are borrowed from the integral.
struct IntegralForm {
  ObjHandle product;      // the integral's one operand
  int factorCount = 0;    // the integrand's factors: operands 0 .. factorCount - 1
  ObjHandle d;            // the differential
  ObjHandle variable;     // a variable or a name
};

// Whether the node is an integral in the form above (with at least one factor).
bool GetIntegralForm(ObjHandle integral, IntegralForm* form);
// A new copy of the integrand: its one factor, or the product of its factors.
ObjHandle IntegrandCopy(const IntegralForm& form);
// A new integral of the integrand (consumed), flattened: a product integrand gives its
// operands as the factors of the integral's product; with copies of the differential and
// the variable.
ObjHandle FlatIntegralOf(ObjHandle integrand, ObjHandle d, ObjHandle variable);
// The constant term: 'j' over the integer 0, and the test for it.
ObjHandle MakeIntegralOfZero();
bool IsIntegralOfZero(ObjHandle node);

// The integral integrated: the antiderivative followed by + ∫0 (not simplified), or the
// integral itself when nothing resolves it. Consumes the integral. Anything that is no
// integral in the form above comes back as it is.
ObjHandle Integrate(ObjHandle integral);

// What the simplifier does with an integral node (consumed): ∫0 becomes 0, or 0 plus a new
// arbitrary constant with automatic casing on; an integral in the form above has its
// integrand simplified and is integrated, the result simplified; an integral that nothing
// resolves stays, with its integrand simplified. A definite integral (the integrand's
// product, then the lower and upper bound) has its integrand and bounds simplified and
// keeps its differential and variable.
UniqueTree SimplifyIntegral(UniqueTree node);

}  // namespace calvora
