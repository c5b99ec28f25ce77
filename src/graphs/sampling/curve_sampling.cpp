#include "graphs/sampling/curve_sampling.h"

#include <algorithm>
#include <vector>

#include "calc/evaluator/calculator.h"
#include "core/errors.h"
#include "core/nodes/obj_storage.h"
#include "calc/evaluator/range.h"
#include "core/user_abort.h"
#include "graphs/model/graph_transform.h"
#include "graphs/sampling/curve_layout.h"
#include "graphs/sampling/curve_parameter.h"
#include "graphs/sampling/curve_refine.h"
#include "graphs/sampling/plot_points.h"

namespace calvora {
namespace {

bool gIllustratorForm = false;
int gCurveSampleBound = kDefaultCurveSampleBound;

}  // namespace

void SampleCurve(ObjHandle* array, ObjHandle expression, ObjHandle rangeSpec) {
  CheckUserAbort();
  InitCalculator();
  if (!IsCurveRangeSpec(rangeSpec)) RaiseErrorWithObj(kMsgNotARange, rangeSpec);
  if (PointArrayKind(*array) == kPointsFresh)
    LayOutCurveArray(*array, expression, rangeSpec, CurveResolution(expression));
  SampleCurvePoints(array, expression, rangeSpec);
}

void SampleCurvePoints(ObjHandle* array, ObjHandle expression, ObjHandle rangeSpec) {
  InitCalculator();
  CurveParameter t(rangeSpec);
  EvaluateCurvePoints(*array, expression, t);
  if (gIllustratorForm) return;
  bool keepAll = CurrentGraphTransform().is3D && PointArrayKind(*array) == kPointsLinear;
  int tolerance = CurveTolerance(CurveResolution(expression));
  ObjHandle refined = RefineCurve(*array, expression, t, tolerance, keepAll, gCurveSampleBound);
  DisposeObjHandle(*array);
  *array = refined;
}

ObjHandle ThinCurvePoints(ObjHandle array, int delta, ObjHandle /*node*/) {
  if (PointArrayKind(array) == kPointsCurved && delta > 0) SetPointArrayKind(array, kPointsFresh);
  if (PointArrayKind(array) == kPointsLinear || delta >= 0) return array;
  int n = PointCount(array);
  const PlotPoint* r = PointRecords(array);
  std::vector<PlotPoint> kept;
  for (int i = 0; i < n; ++i)
    if (i == 0 || i == n - 1 || i % 2 == 1) kept.push_back(r[i]);
  ObjHandle thinned =
      PointArrayFromRecords(PointArrayKind(array), kept.data(), static_cast<int>(kept.size()));
  DisposeObjHandle(array);
  return thinned;
}

void SetCurveSampleBound(int samples) {
  gCurveSampleBound = std::max(samples, kLeastCurveSampleBound);
}

int CurveSampleBound() { return gCurveSampleBound; }

void SetIllustratorFormSampling(bool on) { gIllustratorForm = on; }

bool IllustratorFormSampling() { return gIllustratorForm; }

}  // namespace calvora
