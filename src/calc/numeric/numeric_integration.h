// Adaptive numeric integration of a function of one real variable.
//
// The interval is cut into ten panels (one for an integral inside another, which its outer
// integral samples many times); each panel is integrated by the 15-point Gauss-Kronrod
// rule, whose difference from the embedded 7-point Gauss rule estimates the panel's error,
// and the panel with the largest error is halved until the summed error is within the
// tolerance relative to the integral. A panel of depth d spans a tenth of the interval
// over 2^d, so the resolution codes of the settings are depths: no panel is finer than the
// finest depth. The subdivision is a loop over a heap, not a recursion, so no depth can
// overflow the stack. Escape is polled for every panel.
//
// A panel with a node where the integrand has no value is cut at that node, which the rule
// then never evaluates (sin x / x at 0). When the subdivision cannot meet the tolerance,
// each end of the interval is taken as a singular end: panels halving in width toward it
// are summed and the sum extrapolated by Wynn's epsilon algorithm (ln x / sqrt x and
// x^-0.9 at 0); an infinite end likewise by panels doubling in width ((1 + x)^-1.1). A
// singular point inside the interval (1/sqrt|x - 0.3|, ln|x - 1/3|) is where the halving
// stops at the finest depth: the interval is cut at the largest |f| in that last panel, and
// both parts are extrapolated toward the cut as singular ends. Panels that stop shrinking
// in value mean a divergent integral (1/x at 0, 1/(x - 0.3) across 0.3), which is undefined.
// An integrand that keeps changing sign along an infinite range (sin x / x) is integrated
// between its zeros and the partial sums extrapolated. Whatever still cannot meet the
// tolerance, or spends the evaluation budget, is undefined (NaN) rather than an inaccurate
// number.
//
// The tolerance depends on nesting: an integral evaluated inside no other integral uses the
// relative y error, one inside one other integral the double-integral error, deeper ones
// the triple-or-more error; below 1e-20 a tolerance is taken as 1e-20. An integral never
// asks for more accuracy than the integrals evaluated inside it were held to, since their
// noise would otherwise drive it to the depth limit.
#pragma once
#include <cstdint>
#include <functional>

namespace calvora {

struct IntegrationSettings {
  double relativeError = 1e-8;
  double doubleIntegralError = 1e-4;
  double multipleIntegralError = 1e-2;
  std::int32_t integrationCoarseRes = 1;  // kept with the settings; the subdivision does not read it
  std::int32_t integrationFineRes = 43;
};

inline constexpr double kMinIntegrationTolerance = 1e-20;

// The settings in force: the current notebook's (as its options dialog left them), else the
// defaults.
IntegrationSettings CurrentIntegrationSettings();

// The tolerance of an integral with `enclosing` integrals around it (0 for a single one),
// at least kMinIntegrationTolerance.
double IntegrationTolerance(const IntegrationSettings& settings, int enclosing);
// The number of integrals being evaluated right now (0 outside any).
int IntegrationNesting();

using Integrand = std::function<double(double)>;

// The integral of f from a to b with the settings in force (b < a gives the negated
// integral over [b, a]; an infinite end is mapped onto a finite one). NaN when an end or a
// value of f is undefined, when the subdivision reaches the finest depth, or when the
// result overflows. Errors raised by f (Escape as 613) pass through.
double NumericIntegration(const Integrand& f, double a, double b);
double NumericIntegration(const Integrand& f, double a, double b, const IntegrationSettings& settings);

// Every integral stops, undefined, after this many evaluations of its own integrand (those
// of the integrals inside it count against their own budgets). A subdivision of a mapped
// infinite range gives up after an eighth of it, so that the methods after it still run.
inline constexpr long kIntegrationEvaluationBudget = 400000;

struct IntegrationOutcome {
  double value;      // NaN when undefined
  double error;      // the estimate of |value - integral|: the Kronrod-Gauss differences of
                     // the panels and the spread of the extrapolations (NaN when undefined)
  long evaluations;  // of the integrand
  bool budgetSpent;  // stopped by the evaluation budget
};

// The same integral with its error estimate and its cost.
IntegrationOutcome IntegrateWithEstimate(const Integrand& f, double a, double b, const IntegrationSettings& settings);

}  // namespace calvora
