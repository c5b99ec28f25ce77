#include "graphs/interaction/graph_roots_solve.h"

#include <algorithm>
#include <cmath>

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_compiled.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/values/calc_value.h"
#include "calc/evaluator/calculator.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

constexpr int kMaxBracketSteps = 100;
constexpr int kProbes = 32;
constexpr double kProbeStart = 0.3758349302;
constexpr double kProbeStride = 0.707106781185;
constexpr int kMaxCrossingPasses = 100;
constexpr int kLastCrossingPass = 91;

// The function whose zero is sought (an equation's sides subtracted), each side compiled
// once for the many trial values; the values the programs cannot answer take the
// calculator's path. The variable stays bound while it lives.
class ZeroFunction {
 public:
  ZeroFunction(ObjHandle variable, ObjHandle function)
      : function_(function), binding_(variable, RealValue(0)) {
    equation_ = TypeOf(function) == kObjEqual && ChildCount(function) == 2;
    left_ = CompiledProgram::Compile(CalcBody{equation_ ? GetChild(function, 0) : function}, variable);
    if (equation_) right_ = CompiledProgram::Compile(CalcBody{GetChild(function, 1)}, variable);
  }
  double operator()(double x) {
    double l, r = 0;
    if (left_.Evaluate(x, l) && (!equation_ || right_.Evaluate(x, r))) return l - r;
    binding_.set(x);
    return EvalZeroFunction(function_);
  }

 private:
  ObjHandle function_;
  ScopedVarBinding binding_;
  bool equation_ = false;
  CompiledProgram left_, right_;
};

bool StrictlyBetween(double x, double a, double b) { return std::min(a, b) < x && x < std::max(a, b); }

bool SameSide(double p, double q) { return (p < 0) == (q < 0); }

// Whether x has settled against y (relative to x).
bool Settled(double x, double y) { return std::fabs((y - x) / x) < kGraphRootTolerance / 10; }

}  // namespace

double EvalZeroFunction(ObjHandle function) {
  if (TypeOf(function) == kObjEqual && ChildCount(function) == 2)
    return CalcReal(GetChild(function, 0)) - CalcReal(GetChild(function, 1));
  return CalcReal(function);
}

namespace {

BracketRoot SolveOnBracket(double a, double b, double c, ZeroFunction& f) {
  if (!(std::fabs(c - a) / (std::fabs(c) + std::fabs(a)) >= kGraphRootTolerance)) return {};
  double fa = f(a);
  double fc = f(c);
  for (int pass = 0; pass < kMaxBracketSteps; ++pass) {
    const double fb = f(b);
    if (fb == 0) {
      a = c = b;
      fa = fc = 0;
      break;
    }
    if (Settled(b, a) || Settled(b, c)) break;
    if (!StrictlyBetween(b, a, c) || !StrictlyBetween(fb, fa, fc)) return {};
    if (SameSide(fb, fa)) {
      a = b;
      fa = fb;
    } else {
      c = b;
      fc = fb;
    }
    CheckUserAbort();
    const double p = (a * fc - c * fa) / (fc - fa);
    b = pass % 4 == 3 ? (a + c + 18 * p) / 20 : p;
  }
  if (std::fabs(fc) < std::fabs(fa)) return BracketRoot{true, c, fc};
  return BracketRoot{true, a, fa};
}

}  // namespace

BracketRoot SolveOnBracket(double a, double b, double c, ObjHandle variable, ObjHandle function) {
  ZeroFunction f(variable, function);
  return SolveOnBracket(a, b, c, f);
}

BracketRoot SolveCurveRoot(double a, double b, ObjHandle variable, ObjHandle function) {
  ZeroFunction f(variable, function);
  const double middles[] = {(a + b) / 2, 0.6 * a + 0.4 * b, 0.4 * a + 0.6 * b};
  for (double m : middles) {
    BracketRoot r = SolveOnBracket(a, m, b, f);
    if (r.found) return r;
  }
  // The probes walk a range that runs upwards.
  const double low = std::min(a, b);
  const double d = std::fabs(b - a);
  const double l = kProbeStride * d;
  double h = kProbeStart * d;
  for (int i = 0; i < kProbes; ++i) {
    const double o = std::min({l / (i + 4), h, d - h});
    const double u = low + h;
    BracketRoot r = SolveOnBracket(u - o, u, u + o, f);
    if (r.found) return r;
    h = std::fmod(h + l, d);
  }
  RaiseError(kMsgNoGraphRoot);
}

namespace {

struct Pair {
  double g1, g2;
};

Pair ValuesAt(ObjHandle g1, ObjHandle g2, const ContourDomain& dom, double u, double v) {
  ScopedVarBinding bu(dom.u, RealValue(u));
  ScopedVarBinding bv(dom.v, RealValue(v));
  return Pair{EvalZeroFunction(g1), EvalZeroFunction(g2)};
}

bool Inside(double x, double a, double b) { return std::min(a, b) <= x && x <= std::max(a, b); }

}  // namespace

CrossingRoot SolveContourCrossing(ObjHandle g1, ObjHandle g2, const ContourDomain& dom) {
  double x = (dom.uA + dom.uB) / 2, y = (dom.vA + dom.vB) / 2;
  double hx = (dom.uB - dom.uA) / 10, hy = (dom.vB - dom.vA) / 10;
  for (int pass = 0; pass < kMaxCrossingPasses; ++pass) {
    CheckUserAbort();
    const Pair at = ValuesAt(g1, g2, dom, x, y);
    const Pair dx = ValuesAt(g1, g2, dom, x + hx, y);
    const Pair dy = ValuesAt(g1, g2, dom, x, y + hy);
    const double A = (dx.g2 - at.g2) / hx, B = (dy.g2 - at.g2) / hy;
    const double C = (dx.g1 - at.g1) / hx, D = (dy.g1 - at.g1) / hy;
    const double det = A * D - B * C;
    const double x1 = x + (at.g1 * B - at.g2 * D) / det;
    const double y1 = y + (at.g2 * C - at.g1 * A) / det;
    if (Settled(x, x1) || Settled(y, y1)) return CrossingRoot{x, y};
    hx = (x1 - x) / 10;
    hy = (y1 - y) / 10;
    x = x1;
    y = y1;
    if (!Inside(y, dom.vA, dom.vB) || !Inside(x, dom.uA, dom.uB) || pass == kLastCrossingPass)
      RaiseError(kMsgNoGraphRoot);
  }
  RaiseError(kMsgNoGraphRoot);
}

}  // namespace calvora
