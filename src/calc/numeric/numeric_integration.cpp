#include "calc/numeric/numeric_integration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "calc/calc_services.h"
#include "calc/numeric/epsilon_algorithm.h"
#include "core/current_state.h"
#include "core/notebook_settings.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kInitialPanels = 10;
// A bound on the panels kept at once, so that an integrand that never settles ends with
// the undefined value instead of exhausting memory.
constexpr std::size_t kMaxPanels = 200000;

// 15-point Kronrod nodes on [-1, 1] (the non-negative half) and weights; the odd-indexed
// nodes are those of the 7-point Gauss rule.
const double kKronrodNodes[8] = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0};
const double kKronrodWeights[8] = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
const double kGaussWeights[4] = {
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

constexpr int kMaxNodeSplits = 16;
// The singular points inside an interval that one integral cuts it at (1/sqrt|sin 10x|
// has nine on [0, 3]).
constexpr int kMaxInteriorSplits = 24;

struct Panel {
  double a, b;
  double value;     // Kronrod estimate
  double error;     // |Kronrod - Gauss|
  double absValue;  // Kronrod estimate of the integral of |f|
  double depth;     // log2 of a depth-0 panel's width over this one's
  bool operator<(const Panel& o) const { return error < o.error; }
};

// One open integration; the innermost is at the head of the chain.
struct IntegrationFrame {
  IntegrationFrame* outer;
  double innerTolerance;  // the loosest tolerance of the integrals evaluated inside
  long evaluations = 0;   // of this integral's integrand
};

// Thrown when an integral has spent its evaluation budget; caught where it began.
struct BudgetSpent {};

struct IntegrationState {
  IntegrationFrame* innermost = nullptr;
  int nesting = 0;
};

IntegrationState g_integration;

// Keeps the chain of open integrations right also when an error unwinds through one.
class FrameGuard {
 public:
  explicit FrameGuard(IntegrationFrame& frame) : frame_(frame) {
    frame_.outer = g_integration.innermost;
    g_integration.innermost = &frame_;
    ++g_integration.nesting;
  }
  ~FrameGuard() {
    g_integration.innermost = frame_.outer;
    --g_integration.nesting;
  }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;

 private:
  IntegrationFrame& frame_;
};

// What became of an integration: a value, an integrand with no value (or a result that
// overflows), or a subdivision that reached the finest depth or the panel bound.
enum class Status { kOk, kUndefined, kTooDeep };

struct Result {
  double value;
  Status status;
  // For a subdivision stopped at the finest depth: the ends of the panel that could not be
  // halved, which brackets the point where the integrand misbehaves.
  double stuckLo = kNaN, stuckHi = kNaN;
  double error = 0.0;  // the estimate of the value's error
};

Result TooDeep() { return {kNaN, Status::kTooDeep}; }
Result StuckAt(const Panel& p) { return {kNaN, Status::kTooDeep, p.a, p.b}; }
Result Found(double value, double error) { return {value, Status::kOk, kNaN, kNaN, error}; }

// One integral's fixed data: the integrand, the tolerance, and the width of a panel of
// depth 0 (a tenth of the interval first asked for), against which every panel's depth is
// measured, also the panels of the extrapolated ends.
struct Context {
  const Integrand& f;
  double tolerance;
  int finestDepth;
  IntegrationFrame& frame;
  double depthZeroWidth;
  int splitsLeft;  // panels that may still be cut at a node where f has no value
  int interiorSplitsLeft = kMaxInteriorSplits;  // cuts left at singular points inside
  // A subdivision gives up (too deep) once the integral's evaluations reach this, so that
  // one attempt cannot spend the budget that the methods after it need.
  long attemptLimit = kIntegrationEvaluationBudget;

  double DepthOf(double width) const { return std::log2(depthZeroWidth / width); }
  bool MayHalve(const Panel& p) const { return p.depth + 1 <= finestDepth + 1e-9; }
};

// A panel by the 15-point Kronrod rule; `bad` gets a node where f is undefined or
// infinite (the panel's value is then NaN).
// f at x, counted against the integral's evaluation budget.
double Sample(Context& c, double x) {
  if (c.frame.evaluations >= kIntegrationEvaluationBudget) throw BudgetSpent{};
  ++c.frame.evaluations;
  return c.f(x);
}

Panel Evaluate(Context& c, double a, double b, double* bad) {
  CheckUserAbort();
  if (c.frame.evaluations + 15 > kIntegrationEvaluationBudget) throw BudgetSpent{};
  c.frame.evaluations += 15;
  double center = 0.5 * (a + b), half = 0.5 * (b - a);
  auto at = [&](double x) {
    double y = c.f(x);
    if (!std::isfinite(y) && std::isnan(*bad)) *bad = x;
    return y;
  };
  double fc = at(center);
  double kronrod = fc * kKronrodWeights[7];
  double gauss = fc * kGaussWeights[3];
  double absSum = std::fabs(fc) * kKronrodWeights[7];
  double left[7], right[7];
  for (int i = 0; i < 7; ++i) {
    double dx = half * kKronrodNodes[i];
    double f1 = left[i] = at(center - dx), f2 = right[i] = at(center + dx);
    kronrod += kKronrodWeights[i] * (f1 + f2);
    absSum += kKronrodWeights[i] * (std::fabs(f1) + std::fabs(f2));
    if (i % 2 == 1) gauss += kGaussWeights[i / 2] * (f1 + f2);
  }
  // The error as QUADPACK estimates it: |Kronrod - Gauss| alone is the error of the Gauss
  // rule and underestimates that of the Kronrod rule next to a singularity inside the
  // panel (ln|x^2 - 2| at sqrt 2), so it is scaled against the integral of |f - mean|:
  // resasc min(1, (200 |K - G| / resasc)^1.5).
  double mean = 0.5 * kronrod;
  double resasc = kKronrodWeights[7] * std::fabs(fc - mean);
  for (int i = 0; i < 7; ++i) resasc += kKronrodWeights[i] * (std::fabs(left[i] - mean) + std::fabs(right[i] - mean));
  double error = std::fabs((kronrod - gauss) * half);
  resasc *= std::fabs(half);
  if (resasc != 0.0 && error != 0.0) error = resasc * std::fmin(1.0, std::pow(200.0 * error / resasc, 1.5));
  Panel p{a, b, kronrod * half, error, absSum * std::fabs(half), c.DepthOf(b - a)};
  if (!std::isfinite(p.value) || !std::isfinite(p.error)) p.value = p.error = kNaN;
  return p;
}

// The panels of [a, b]. Where f has no value at a node inside (sin x / x at 0, the centre
// of a panel), the panel is cut there: the Kronrod rule never evaluates a panel's ends, so
// a removable singularity at a node costs nothing. A budget of cuts keeps an integrand
// undefined on a whole stretch (sqrt x below 0) from cutting for ever.
Status EvaluateAvoiding(Context& c, double a, double b, std::vector<Panel>& out) {
  double bad = kNaN;
  Panel p = Evaluate(c, a, b, &bad);
  if (!std::isnan(p.value)) {
    out.push_back(p);
    return Status::kOk;
  }
  if (std::isnan(bad) || c.splitsLeft <= 0) return Status::kUndefined;
  // A node rounded onto an end: the panel is as fine as doubles allow.
  if (!(bad > a && bad < b)) return Status::kTooDeep;
  --c.splitsLeft;
  if (Status s = EvaluateAvoiding(c, a, bad, out); s != Status::kOk) return s;
  return EvaluateAvoiding(c, bad, b, out);
}

// Adaptive subdivision of [a, b] from `initialPanels` equal panels: the panel with the
// largest error is halved until the summed error is within the tolerance.
Result Adaptive(Context& c, double a, double b, int initialPanels) {
  std::vector<Panel> panels;  // a heap, the largest error on top
  double value = 0.0, error = 0.0, absValue = 0.0;
  std::vector<Panel> made;
  // Running sums, recomputed from the panels when the one replaced outweighed the rest,
  // whose digits the subtraction would otherwise lose.
  auto take = [&](const Panel* replaced) {
    for (const Panel& p : made) {
      value += p.value;
      error += p.error;
      absValue += p.absValue;
      panels.push_back(p);
      std::push_heap(panels.begin(), panels.end());
    }
    made.clear();
    if (!replaced) return;
    if (replaced->absValue > 1e-3 * (absValue - replaced->absValue)) {
      value = error = absValue = 0.0;
      for (const Panel& p : panels) {
        value += p.value;
        error += p.error;
        absValue += p.absValue;
      }
      return;
    }
    value -= replaced->value;
    error -= replaced->error;
    absValue -= replaced->absValue;
    // Sums of differences can drift below zero by round-off.
    error = std::max(error, 0.0);
  };
  double width = (b - a) / initialPanels;
  for (int i = 0; i < initialPanels; ++i) {
    double lo = a + width * i, hi = i == initialPanels - 1 ? b : a + width * (i + 1);
    if (Status s = EvaluateAvoiding(c, lo, hi, made); s != Status::kOk)
      return s == Status::kTooDeep ? StuckAt(Panel{lo, hi, 0.0, 0.0, 0.0, 0.0}) : Result{kNaN, s};
    take(nullptr);
  }
  constexpr double kRoundOff = 50.0 * std::numeric_limits<double>::epsilon();
  for (;;) {
    double wanted = std::max(c.tolerance, c.frame.innerTolerance) * std::fabs(value);
    if (error <= wanted || error <= kRoundOff * absValue) return Found(value, std::max(error, kRoundOff * absValue));
    Panel worst = panels.front();
    if (panels.size() >= kMaxPanels || c.frame.evaluations >= c.attemptLimit) return TooDeep();
    if (!c.MayHalve(worst)) return StuckAt(worst);
    std::pop_heap(panels.begin(), panels.end());
    panels.pop_back();
    double mid = 0.5 * (worst.a + worst.b);
    if (!(mid > worst.a && mid < worst.b)) return StuckAt(worst);
    Status s = EvaluateAvoiding(c, worst.a, mid, made);
    if (s == Status::kOk) s = EvaluateAvoiding(c, mid, worst.b, made);
    // A node rounded onto an end of the halves: the panel is as fine as doubles allow.
    if (s == Status::kTooDeep) return StuckAt(worst);
    if (s != Status::kOk) return {kNaN, s};
    take(&worst);
  }
}

// The epsilon algorithm works on the last kWynnWindow sums of a panel series.
constexpr std::size_t kWynnWindow = 24;

// The sum of the panels of a sequence whose widths shrink (toward a singular end) or grow
// (along a heavy tail) by 2 each, extrapolated by the epsilon algorithm. The panels of an
// integrable end shrink in value geometrically (x^-0.9 at 0 by 2^-0.1 a panel); panels
// that stop shrinking belong to an integral that diverges (1/x at 0), which is undefined
// rather than extrapolated to a finite antilimit.
class PanelSeries {
 public:
  explicit PanelSeries(double tolerance) : tolerance_(tolerance) {}

  // Adds a panel found to `error`; true when the sum is known to the tolerance.
  bool Add(double panel, double error) {
    panelErrors_ += error;
    sum_ += panel;
    sums_.push_back(sum_);
    bool shrinking = std::fabs(panel) < kShrink * std::fabs(last_) || panel == 0.0;
    growing_ = shrinking ? 0 : growing_ + 1;
    last_ = panel;
    negligible_ = std::fabs(panel) <= kNegligible * std::fabs(sum_) ? negligible_ + 1 : 0;
    if (negligible_ >= 2) {
      best_ = sum_;
      bestError_ = 0.0;
      return true;
    }
    if (sums_.size() < kMinPanels || growing_ > 0) return false;
    double e = WynnLimit(sums_, kWynnWindow);
    estimates_.push_back(e);
    std::size_t n = estimates_.size();
    if (n >= 3) {
      double err = std::fabs(e - estimates_[n - 2]) + std::fabs(e - estimates_[n - 3]);
      if (err <= bestError_) {
        best_ = e;
        bestError_ = err;
      }
    }
    return bestError_ <= 0.1 * tolerance_ * std::fabs(best_);
  }

  Result Final() const {
    if (growing_ > 0 || !(bestError_ <= tolerance_ * std::fabs(best_))) return TooDeep();
    return Found(best_, bestError_ + panelErrors_);
  }
  bool diverging() const { return growing_ >= kGrowingPanels; }

 private:
  static constexpr double kShrink = 1.0 - 1e-4;
  static constexpr double kNegligible = 1e-17;
  static constexpr std::size_t kMinPanels = 5;
  // Panels of x^-0.9 ln(1/x) toward 0 grow for 14 panels before they shrink.
  static constexpr int kGrowingPanels = 24;
  double tolerance_;
  double sum_ = 0.0, last_ = std::numeric_limits<double>::infinity(), panelErrors_ = 0.0;
  int growing_ = 0, negligible_ = 0;
  std::vector<double> sums_, estimates_;
  double best_ = kNaN, bestError_ = std::numeric_limits<double>::infinity();
};

constexpr int kMaxEndPanels = 200;
// The relative noise of a panel of width w beside a point p is about eps |p| / w.
constexpr double kNodeNoise = 8.0 * std::numeric_limits<double>::epsilon();
// Panels noisier than this add nothing to an extrapolation.
constexpr double kMaxPanelNoise = 1e-4;

// The panels of an extrapolated series are found a hundred times more closely than the
// integral, since the extrapolation magnifies their errors.
Context PanelContext(const Context& c) {
  Context panel = c;
  panel.tolerance = c.tolerance * 1e-2;
  return panel;
}

// The integral over [end, end + w] (w of either sign) as panels [end + w/2^(k+1),
// end + w/2^k], each found adaptively, while they stay wider than the finest depth and
// than the rounding of `end`.
Result SingularEnd(Context& c, double end, double w) {
  PanelSeries series(c.tolerance);
  Context panel = PanelContext(c);
  const double base = panel.tolerance;
  double minWidth = 64.0 * std::fabs(end) * std::numeric_limits<double>::epsilon() +
                    std::numeric_limits<double>::min() / std::numeric_limits<double>::epsilon();
  double outer = w;
  for (int k = 0; k < kMaxEndPanels; ++k) {
    double inner = 0.5 * outer;
    if (std::fabs(inner) < minWidth || c.DepthOf(std::fabs(inner)) > c.finestDepth + 1e-9) break;
    double lo = std::min(end + inner, end + outer), hi = std::max(end + inner, end + outer);
    // The nodes of a panel narrow beside an end away from 0 are rounded by eps |end|,
    // which no subdivision removes: the panel is found to that noise, not beyond.
    panel.tolerance = std::max(base, kNodeNoise * std::fabs(end) / std::fabs(inner));
    if (panel.tolerance > kMaxPanelNoise) break;
    Result r = Adaptive(panel, lo, hi, 1);
    if (r.status != Status::kOk) {
      // Panels next to a singular point away from 0 are as noisy as the rounding of the
      // distance to it (eps |end| / width): once one cannot be found to the tolerance, the
      // extrapolation so far is the answer if it is good enough. A panel that fails before
      // holds trouble of its own (another singular point), which the caller may cut at.
      Result sofar = series.Final();
      return r.status == Status::kTooDeep && sofar.status == Status::kOk ? sofar : r;
    }
    if (series.Add(r.value, r.error)) return series.Final();
    if (series.diverging()) return TooDeep();
    outer = inner;
  }
  return series.Final();
}

Result Sum(const Result& x, const Result& y) {
  if (x.status != Status::kOk) return x;
  if (y.status != Status::kOk) return y;
  return Found(x.value + y.value, x.error + y.error);
}

// The singular point inside [a, b] that a failed subdivision found: the centre of the
// panel it could not halve, when that panel lies more than a few of its widths from both
// ends (one closer is the singular point of an end, placed there by an earlier cut that
// missed it by less than a panel); NaN when there is none.
double InteriorPoint(const Result& r, double a, double b) {
  if (r.status != Status::kTooDeep || std::isnan(r.stuckLo)) return kNaN;
  double width = r.stuckHi - r.stuckLo, margin = 4.0 * width;
  if (r.stuckLo - a <= margin || b - r.stuckHi <= margin) return kNaN;
  return 0.5 * (r.stuckLo + r.stuckHi);
}

// Where in the panel [lo, hi] that could not be halved |f| is largest, to the last bit: a
// golden-section search down to a few units of rounding, then each double left. A point
// where f has no finite value is the singular point itself.
double SingularPointIn(Context& c, double lo, double hi) {
  auto size = [&](double x) {
    double y = Sample(c, x);
    return std::isfinite(y) ? std::fabs(y) : std::numeric_limits<double>::infinity();
  };
  constexpr double kGolden = 0.38196601125010515;  // (3 - sqrt 5) / 2
  constexpr double kInf = std::numeric_limits<double>::infinity();
  double x1 = lo + kGolden * (hi - lo), x2 = hi - kGolden * (hi - lo);
  double f1 = size(x1), f2 = size(x2);
  for (int i = 0; i < 200 && f1 < kInf && f2 < kInf; ++i) {
    if (!(x1 < x2) || std::nextafter(std::nextafter(lo, hi), hi) >= hi) break;
    if (f1 >= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = lo + kGolden * (hi - lo);
      f1 = size(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = hi - kGolden * (hi - lo);
      f2 = size(x2);
    }
  }
  if (f1 == kInf) return x1;
  if (f2 == kInf) return x2;
  double best = f1 >= f2 ? x1 : x2, bestSize = std::max(f1, f2);
  for (double x = std::nextafter(lo, hi), n = 0; x < hi && n < 8; x = std::nextafter(x, hi), ++n) {
    double fx = size(x);
    if (fx > bestSize) {
      best = x;
      bestSize = fx;
    }
  }
  return best;
}

// Which ends of an interval are singular points that it was cut at.
struct SingularEnds {
  bool lo = false, hi = false;
};

Result IntegratePiece(Context& c, double a, double b, int initialPanels, SingularEnds known);

// The ends of [a, b] marked singular, each as a quarter of the interval whose panels are
// extrapolated, and the rest integrated again; the rest may hold singular points of its
// own when `again`.
Result IntegrateEnds(Context& c, double a, double b, int initialPanels, SingularEnds ends, bool again) {
  double quarter = 0.25 * (b - a);
  Result left{0.0, Status::kOk}, right{0.0, Status::kOk};
  if (ends.lo) left = SingularEnd(c, a, quarter);
  if (left.status != Status::kOk) return left;
  if (ends.hi) right = SingularEnd(c, b, -quarter);
  if (right.status != Status::kOk) return right;
  double lo = ends.lo ? a + quarter : a, hi = ends.hi ? b - quarter : b;
  Result middle = again ? IntegratePiece(c, lo, hi, initialPanels, {}) : Adaptive(c, lo, hi, initialPanels);
  if (middle.status != Status::kOk) return middle;
  return Found(left.value + middle.value + right.value, left.error + middle.error + right.error);
}

// The integral over [a, b], whose ends in `known` are singular points it was cut at.
// Without such ends, adaptive subdivision first. When it cannot meet the tolerance, the
// panel it could not halve any more brackets a singular point: one inside the interval
// cuts it there (at the largest |f| in that panel), and each part takes the point as a
// singular end, so that 1/sqrt|x - 0.3| is two integrals with singular ends; both parts
// are extrapolated toward the cut, which makes their sum insensitive to where in the
// panel the cut fell. Otherwise, and for an interval with known ends, its ends are taken
// as singular ends (both when none is known), and a singular point that their panels
// meet is cut at in turn. A subdivision stopped by its number of panels rather than at a
// point is not cut. The cuts of one integral are bounded, so that an integrand singular
// everywhere ends undefined.
Result IntegratePiece(Context& c, double a, double b, int initialPanels, SingularEnds known) {
  Result r{kNaN, Status::kTooDeep};
  if (!known.lo && !known.hi) {
    r = Adaptive(c, a, b, initialPanels);
    if (r.status != Status::kTooDeep) return r;
  }
  int halfPanels = std::max(1, initialPanels / 2);
  for (;;) {
    if (!std::isnan(InteriorPoint(r, a, b)) && c.interiorSplitsLeft > 0) {
      --c.interiorSplitsLeft;
      double at = SingularPointIn(c, r.stuckLo, r.stuckHi);
      Result left = IntegratePiece(c, a, at, halfPanels, {known.lo, true});
      return left.status == Status::kOk ? Sum(left, IntegratePiece(c, at, b, halfPanels, {true, known.hi})) : left;
    }
    SingularEnds ends = known.lo || known.hi ? known : SingularEnds{true, true};
    bool again = (known.lo || known.hi || !std::isnan(r.stuckLo)) && c.interiorSplitsLeft > 0;
    Result whole = IntegrateEnds(c, a, b, halfPanels, ends, again);
    if (whole.status == Status::kOk || std::isnan(InteriorPoint(whole, a, b)) || c.interiorSplitsLeft <= 0)
      return whole;
    r = whole;
  }
}

Result IntegrateFinite(Context& c, double a, double b, int initialPanels) {
  return IntegratePiece(c, a, b, initialPanels, {});
}

// The tail of an integral beyond `from` toward +infinity (direction 1) or -infinity (-1):
// panels from + d R 2^k .. from + d R 2^(k+1).
Result Tail(Context& c, double from, double direction, double reach) {
  PanelSeries series(c.tolerance);
  Context panel = PanelContext(c);
  double near = reach;
  for (int k = 0; k < kMaxEndPanels; ++k) {
    double far = 2.0 * near;
    double lo = std::min(from + direction * near, from + direction * far);
    double hi = std::max(from + direction * near, from + direction * far);
    if (!std::isfinite(lo) || !std::isfinite(hi)) break;
    // Each panel of a tail has depths of its own, measured from a tenth of its width.
    panel.depthZeroWidth = 0.1 * (hi - lo);
    Result r = Adaptive(panel, lo, hi, 1);
    if (r.status != Status::kOk) return r;
    if (series.Add(r.value, r.error)) return series.Final();
    if (series.diverging()) return TooDeep();
    near = far;
  }
  return series.Final();
}

// An integrand that keeps changing sign toward infinity (sin x / x): integrated between
// its zeros, whose integrals alternate and shrink, and their partial sums extrapolated by
// the epsilon algorithm. The zeros are sign changes found by scanning, each refined by
// bisection: the first two by steps of reach/32 from the finite end, each later one by
// steps of a quarter of the last distance between zeros. An integrand with no two sign
// changes near the end, or whose zeros stop coming, is not this case (too deep).
class ZeroWalk {
 public:
  ZeroWalk(Context& c, double from, double direction) : c_(c), from_(from), direction_(direction) {}

  // The next zero beyond t (a distance from the finite end) within `steps` steps of
  // `step`; NaN when there is none.
  double Next(double t, double step, int steps) {
    double lo = t, flo = At(t);
    for (int k = 1; k <= steps; ++k) {
      double hi = t + k * step, fhi = At(hi);
      if (std::isfinite(flo) && std::isfinite(fhi) && (flo > 0) != (fhi > 0)) return Refine(lo, flo, hi);
      if (std::isfinite(fhi) && fhi == 0.0) return hi;
      lo = hi;
      flo = fhi;
    }
    return kNaN;
  }
  double X(double t) const { return from_ + direction_ * t; }

 private:
  double At(double t) { return Sample(c_, X(t)); }
  double Refine(double lo, double flo, double hi) {
    for (int i = 0; i < 80; ++i) {
      double mid = 0.5 * (lo + hi);
      if (!(mid > lo && mid < hi)) break;
      double fm = At(mid);
      if (!std::isfinite(fm)) break;
      if (fm == 0.0) return mid;
      if ((fm > 0) == (flo > 0)) {
        lo = mid;
        flo = fm;
      } else {
        hi = mid;
      }
    }
    return 0.5 * (lo + hi);
  }

  Context& c_;
  double from_, direction_;
};

constexpr int kFirstZeroSteps = 2048;
constexpr int kMaxOscillations = 400;

Result Oscillating(Context& c, double from, double direction, double reach) {
  ZeroWalk walk(c, from, direction);
  double step = reach / 32;
  double z1 = walk.Next(0.5 * step, step, kFirstZeroSteps);
  if (std::isnan(z1)) return TooDeep();
  double z2 = walk.Next(z1 + 0.5 * step, step, kFirstZeroSteps);
  if (std::isnan(z2)) return TooDeep();
  auto between = [&](double t0, double t1) {
    return std::pair(std::min(walk.X(t0), walk.X(t1)), std::max(walk.X(t0), walk.X(t1)));
  };
  auto [headLo, headHi] = between(0.0, z1);
  Context near{c.f, c.tolerance, c.finestDepth, c.frame, 0.1 * (headHi - headLo), c.splitsLeft};
  Result head = IntegrateFinite(near, headLo, headHi, kInitialPanels);
  if (head.status != Status::kOk) return head;
  PanelSeries series(c.tolerance);
  Context panel = PanelContext(c);
  double previous = z1, zero = z2;
  for (int k = 0; k < kMaxOscillations; ++k) {
    auto [lo, hi] = between(previous, zero);
    panel.depthZeroWidth = 0.1 * (hi - lo);
    Result r = Adaptive(panel, lo, hi, 1);
    if (r.status != Status::kOk) return r;
    if (series.Add(direction * r.value, r.error)) break;
    if (series.diverging()) return TooDeep();
    double distance = zero - previous;
    previous = zero;
    zero = walk.Next(zero + 0.25 * distance, 0.25 * distance, 16);
    if (std::isnan(zero)) break;
  }
  Result tail = series.Final();
  if (tail.status != Status::kOk) return tail;
  return Sum(head, Found(direction * tail.value, tail.error));
}

// Maps an interval with an infinite end onto a finite one: x = a + t/(1 - t) for [a, inf),
// x = b - t/(1 - t) for (-inf, b], x = t/(1 - t^2) for the whole line. When the mapped
// integral cannot meet the tolerance within an eighth of the budget, an integrand that
// keeps changing sign is integrated between its zeros; otherwise (a heavy tail such as
// (1 + x)^-1.1 becomes a singular end) the half-line is a finite part and a tail of panels
// doubling in width.
Result IntegrateMapped(Context& c, double a, double b, int initialPanels) {
  const long attemptLimit = c.frame.evaluations + kIntegrationEvaluationBudget / 8;
  if (std::isinf(a) && std::isinf(b)) {
    Integrand g = [&](double t) {
      double d = 1.0 - t * t;
      return c.f(t / d) * (1.0 + t * t) / (d * d);
    };
    Context mapped{g, c.tolerance, c.finestDepth, c.frame, 0.2, c.splitsLeft};
    mapped.attemptLimit = attemptLimit;
    Result r = Adaptive(mapped, -1.0, 1.0, initialPanels);
    if (r.status != Status::kTooDeep) return r;
    Result left = IntegrateMapped(c, a, 0.0, initialPanels);
    if (left.status != Status::kOk) return left;
    Result right = IntegrateMapped(c, 0.0, b, initialPanels);
    if (right.status != Status::kOk) return right;
    return Sum(left, right);
  }
  bool upper = std::isinf(b);
  double from = upper ? a : b, direction = upper ? 1.0 : -1.0;
  Integrand g = [&](double t) { return c.f(from + direction * t / (1.0 - t)) / ((1.0 - t) * (1.0 - t)); };
  Context mapped{g, c.tolerance, c.finestDepth, c.frame, 0.1, c.splitsLeft};
  mapped.attemptLimit = attemptLimit;
  Result r = Adaptive(mapped, 0.0, 1.0, initialPanels);
  if (r.status != Status::kTooDeep) return r;
  double reach = std::fmax(1.0, std::fabs(from));
  Result oscillating = Oscillating(c, from, direction, reach);
  if (oscillating.status == Status::kOk) return oscillating;
  Context near{c.f, c.tolerance, c.finestDepth, c.frame, 0.1 * reach, c.splitsLeft};
  Result head = IntegrateFinite(near, std::min(from, from + direction * reach),
                                std::max(from, from + direction * reach), initialPanels);
  if (head.status != Status::kOk) return head;
  Result tail = Tail(c, from, direction, reach);
  if (tail.status != Status::kOk) return tail;
  return Sum(head, tail);
}

}  // namespace

IntegrationSettings CurrentIntegrationSettings() {
  IntegrationSettings settings;
  const NotebookSettings* s = Cur().curNotebook ? Cur().curSettings : nullptr;
  if (!s) return settings;
  settings.relativeError = s->relativeError;
  settings.doubleIntegralError = s->doubleIntegralError;
  settings.multipleIntegralError = s->multipleIntegralError;
  settings.integrationCoarseRes = s->integrationCoarseRes;
  settings.integrationFineRes = s->integrationFineRes;
  return settings;
}

double IntegrationTolerance(const IntegrationSettings& settings, int enclosing) {
  double t = enclosing <= 0 ? settings.relativeError
             : enclosing == 1 ? settings.doubleIntegralError
                              : settings.multipleIntegralError;
  // A tolerance that is not a number counts as too small as well.
  return t >= kMinIntegrationTolerance ? t : kMinIntegrationTolerance;
}

int IntegrationNesting() { return g_integration.nesting; }

double NumericIntegration(const Integrand& f, double a, double b) {
  return NumericIntegration(f, a, b, CurrentIntegrationSettings());
}

double NumericIntegration(const Integrand& f, double a, double b, const IntegrationSettings& settings) {
  return IntegrateWithEstimate(f, a, b, settings).value;
}

IntegrationOutcome IntegrateWithEstimate(const Integrand& f, double a, double b, const IntegrationSettings& settings) {
  double tolerance = IntegrationTolerance(settings, g_integration.nesting);
  // An integral inside another starts from one panel: the outer integral samples it many
  // times, and its own subdivision adds panels where they are needed.
  int initialPanels = g_integration.nesting > 0 ? 1 : kInitialPanels;
  IntegrationFrame frame{nullptr, 0.0};
  IntegrationOutcome outcome{kNaN, kNaN, 0, false};
  {
    FrameGuard guard(frame);
    if (std::isnan(a) || std::isnan(b)) {
    } else if (a == b) {
      outcome.value = outcome.error = 0.0;
    } else {
      double sign = b < a ? -1.0 : 1.0;
      double lo = std::min(a, b), hi = std::max(a, b);
      Context c{f, tolerance, settings.integrationFineRes, frame, (hi - lo) / kInitialPanels, kMaxNodeSplits};
      try {
        Result r = std::isinf(lo) || std::isinf(hi) ? IntegrateMapped(c, lo, hi, initialPanels)
                                                    : IntegrateFinite(c, lo, hi, initialPanels);
        outcome.value = sign * r.value;
        outcome.error = r.error;
      } catch (const BudgetSpent&) {
        outcome.budgetSpent = true;
      }
    }
  }
  outcome.evaluations = frame.evaluations;
  if (IntegrationFrame* outer = g_integration.innermost)
    outer->innerTolerance = std::max({outer->innerTolerance, tolerance, frame.innerTolerance});
  if (!std::isfinite(outcome.value)) outcome.value = outcome.error = kNaN;
  return outcome;
}

}  // namespace calvora
