// Factoring expressions. A sum loses its common factor (the greatest common divisor of its
// coefficients and the smallest power of each shared factor); what is left is split further
// when it is a polynomial with rational coefficients: in one kernel over the rationals
// (rational roots, square-free parts, Kronecker's method for small degrees), in two kernels
// when it is homogeneous (through the polynomial in their ratio), and as a difference of two
// squares or a sum or difference of two cubes. Sums that are not polynomials in that sense
// are expanded first when that makes them one. Products, quotients and powers are factored
// factor by factor and equal factors above and below cancel; a relation is factored side by
// side. Nothing that cannot be split is changed.
#pragma once
#include "core/handle.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

struct FactorMode {
  bool splitFurther = true;   // false: take out the common factor and content only
  bool overReals = false;     // split quadratics with two real roots with square roots
  bool askOverReals = false;  // ask (AskSplitOverReals) before splitting such a quadratic
  // ask (ConfirmBigExpansion, numeric answer allowed) how to complete a factor of degree 3
  // or more that has no exact factor: left whole, or split with approximate roots
  bool askCompletion = false;
};

// The expression factored (consumed; freed also when an error or Escape cuts it short).
UniqueTree FactorExpr(UniqueTree expression, const FactorMode& mode);

// The manipulation callbacks (each consumes the part).
ObjHandle FactorManip(ObjHandle part);            // over the rationals; asks about the reals
                                                  // and about completing numerically
ObjHandle FactorNiceManip(ObjHandle part);        // the common factor and content only
ObjHandle FactorOverRealsManip(ObjHandle part);   // quadratics split with square roots too

}  // namespace calvora
