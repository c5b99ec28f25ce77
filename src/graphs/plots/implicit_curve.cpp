#include "graphs/plots/implicit_curve.h"

#include <cmath>
#include <vector>

#include "calc/evaluator/calculator.h"
#include "core/nodes/obj.h"
#include "core/user_abort.h"
#include "core/zone.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/projection.h"
#include "graphs/plots/contour_item.h"
#include "graphs/plots/contour_sample.h"
#include "graphs/render/curve_line_style.h"
#include "graphs/sampling/plot_grid.h"
#include "graphs/scales/grid_range.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

// A sample of the lattice: F and the screen point (valid when on the screen).
struct Sample {
  double f = NAN;
  bool onScreen = false;
  double x = 0, y = 0;
};

// Samples F and the point over (n + 1) x (m + 1) positions from (row0, col0) in steps of
// `step` lattice units of the contour's grid.
class Sampler {
 public:
  Sampler(ObjHandle contour, int rowSteps, int colSteps)
      : contour_(contour), rowSteps_(rowSteps), colSteps_(colSteps),
        function_(ContourValueExpression(
            SplitContourFunction(GetChild(contour, kContourFunction)).function)) {}

  std::vector<Sample> Take(double row0, double col0, double step, int n, int m) const {
    std::vector<Sample> out(static_cast<std::size_t>(n + 1) * (m + 1));
    GridRange rows(GetChild(contour_, kContourFirstRange), rowSteps_);
    for (int i = 0; i <= n; ++i) {
      rows.PutAt(row0 + i * step);
      GridRange cols(GetChild(contour_, kContourSecondRange), colSteps_);
      for (int j = 0; j <= m; ++j) {
        cols.PutAt(col0 + j * step);
        Sample& s = out[static_cast<std::size_t>(i) * (m + 1) + j];
        ProjectedPoint p;
        SamplePoint(GetChild(contour_, kContourPoint), &p);
        Point at{};
        s.onScreen = FixedToScreen(p, 0, &at);
        s.x = at.x;
        s.y = at.y;
        s.f = CalcReal(function_);
        CheckUserAbort();
      }
    }
    return out;
  }

 private:
  ObjHandle contour_;
  int rowSteps_, colSteps_;
  ObjHandle function_;
};

bool Usable(const Sample& s) { return s.onScreen && std::isfinite(s.f); }
bool Negative(const Sample& s) { return s.f < 0; }

// Where F is zero on the edge a-b, when it changes sign there.
bool Crossing(const Sample& a, const Sample& b, Point* at) {
  if (Negative(a) == Negative(b)) return false;
  const double t = a.f / (a.f - b.f);
  at->x = static_cast<int>(std::lround(a.x + t * (b.x - a.x)));
  at->y = static_cast<int>(std::lround(a.y + t * (b.y - a.y)));
  return true;
}

class Tracer {
 public:
  Tracer(const GraphDrawContext& ctx, const Rgba& colour, int style)
      : ctx_(ctx), colour_(colour), style_(style) {}

  // The zero of one square with corners c[0] (i, j), c[1] (i, j+1), c[2] (i+1, j+1),
  // c[3] (i+1, j); at a saddle the value at the centre decides the pairing.
  void Square(const Sample* c[4]) {
    for (int k = 0; k < 4; ++k)
      if (!Usable(*c[k])) return;
    Point x[4];
    bool has[4];
    int count = 0;
    for (int k = 0; k < 4; ++k) count += (has[k] = Crossing(*c[k], *c[(k + 1) % 4], &x[k]));
    if (count == 2) {
      Point ends[2];
      int e = 0;
      for (int k = 0; k < 4; ++k)
        if (has[k]) ends[e++] = x[k];
      Segment(ends[0], ends[1]);
    } else if (count == 4) {
      const double centre = (c[0]->f + c[1]->f + c[2]->f + c[3]->f) / 4;
      // The edges k-1 and k meet at corner k: the segments cut off the two corners whose
      // sign differs from the centre's.
      const int first = (centre < 0) == Negative(*c[0]) ? 1 : 0;
      Segment(x[(first + 3) % 4], x[first]);
      Segment(x[(first + 1) % 4], x[(first + 2) % 4]);
    }
  }

 private:
  void Segment(Point a, Point b) {
    if (!gStartCurve(ctx_, colour_, style_)) return;
    ctx_.port.moveTo(a.x, a.y);
    ctx_.port.lineTo(b.x, b.y);
    ctx_.port.endLine();
  }
  const GraphDrawContext& ctx_;
  Rgba colour_;
  int style_;
};

bool ChangesSign(const Sample* c[4]) {
  bool negative = false, positive = false;
  for (int k = 0; k < 4; ++k) {
    if (!std::isfinite(c[k]->f)) continue;
    (Negative(*c[k]) ? negative : positive) = true;
  }
  return negative && positive;
}

}  // namespace

bool DrawsZeroOnly(ObjHandle contour) {
  const ContourSettings* s = ContourSettingsOf(contour);
  return s && s->spacing.value == kSpacingZeroOnly;
}

void DrawImplicitCurve(const GraphDrawContext& ctx, ObjHandle contour) {
  ObjHandle grid = EnsureItemGrid(contour);
  const int n = GridHeader(grid)->rows - 1, m = GridHeader(grid)->cols - 1;
  if (n < 1 || m < 1) return;
  const ContourSettings settings = *ContourSettingsOf(contour);
  const Sampler sampler(contour, n, m);
  const std::vector<Sample> coarse = sampler.Take(0, 0, 1, n, m);
  Tracer tracer(ctx, settings.colourBytes, settings.lineStyle.value);
  constexpr int r = kImplicitRefinement;
  auto at = [](const std::vector<Sample>& v, int w, int i, int j) { return &v[static_cast<std::size_t>(i) * (w + 1) + j]; };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) {
      const Sample* c[4] = {at(coarse, m, i, j), at(coarse, m, i, j + 1), at(coarse, m, i + 1, j + 1),
                            at(coarse, m, i + 1, j)};
      if (!ChangesSign(c)) continue;
      const std::vector<Sample> fine = sampler.Take(i, j, 1.0 / r, r, r);
      for (int a = 0; a < r; ++a)
        for (int b = 0; b < r; ++b) {
          const Sample* d[4] = {at(fine, r, a, b), at(fine, r, a, b + 1), at(fine, r, a + 1, b + 1),
                                at(fine, r, a + 1, b)};
          tracer.Square(d);
        }
    }
}

}  // namespace calvora
