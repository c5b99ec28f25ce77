// The numeric searches of the root command on graphs: regula falsi on a bracket for the zero
// of a curve, with probes spread over the range when the first brackets fail, and Newton's
// method with difference quotients for the crossing of the zero contours of two functions.
// Every function may be an equation, which is solved as left side - right side. Variables are
// bound only while their function is evaluated; evaluation errors and Escape (613) pass on.
#pragma once
#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr double kGraphRootTolerance = 1e-13;

// The value of f, or of l - r for an equation l = r.
double EvalZeroFunction(ObjHandle function);

struct BracketRoot {
  bool found = false;
  double x = 0;
  double fx = 0;
};

// Regula falsi on [a, c] from b, with every fourth step pulled towards the middle. Fails when
// the bracket is too narrow for the tolerance, or when a step leaves the bracket or does not
// lie between the values at its ends; else the end of the last bracket with the smaller |f|.
BracketRoot SolveOnBracket(double a, double b, double c, ObjHandle variable, ObjHandle function);

// The zero of f over a...b: brackets from the middle and from 0.4 and 0.6 of the way, then 32
// probes whose centres step through the range by its length over the square root of two.
// Raises 787 when all of them fail.
BracketRoot SolveCurveRoot(double a, double b, ObjHandle variable, ObjHandle function);

struct ContourDomain {
  ObjHandle u, v;            // the variables
  double uA, uB, vA, vB;     // their ranges
};
struct CrossingRoot {
  double u = 0;
  double v = 0;
};

// The point where g1 = 0 and g2 = 0 cross, by Newton's method from the middle of the domain.
// Raises 787 when an iterate leaves the domain or the search takes 92 passes.
CrossingRoot SolveContourCrossing(ObjHandle g1, ObjHandle g2, const ContourDomain& domain);

}  // namespace calvora
