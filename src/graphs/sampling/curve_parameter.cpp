#include "graphs/sampling/curve_parameter.h"

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "graphs/model/projection.h"

namespace calvora {

bool IsCurveRangeSpec(ObjHandle rangeSpec) {
  return TypeOf(rangeSpec) == kObjEqual && ChildCount(rangeSpec) == 2 &&
         IsVariable(GetChild(rangeSpec, 0));
}

CurveParameter::CurveParameter(ObjHandle rangeSpec) {
  InitRangeFromEq(&range_, rangeSpec, kLastPosition, kRangeByCount);
}

CurveParameter::~CurveParameter() { FreeRange(&range_); }

double CurveParameter::ValueAt(SamplePosition position) const {
  return range_.start + position * range_.step;
}

void CurveParameter::Bind(SamplePosition position) { range_.put(ValueAt(position)); }

void CurveParameter::BindValue(double value) { range_.put(value); }

void CurveParameter::Evaluate(ObjHandle expression, PlotPoint& record) {
  EvaluateAt(expression, ValueAt(record.position), &record.point);
}

void CurveParameter::EvaluateAt(ObjHandle expression, double value, ProjectedPoint* point) {
  BindValue(value);
  Compiled(expression).Sample(value, point);
}

const CompiledPoint& CurveParameter::Compiled(ObjHandle expression) {
  if (!compiled_ || compiled_->expression() != expression)
    compiled_.emplace(expression, range_.variable);
  return *compiled_;
}

void EvaluateCurvePoints(ObjHandle array, ObjHandle expression, CurveParameter& t) {
  int n = PointCount(array);
  for (int i = 0; i < n; ++i) {
    PlotPoint record = PointRecords(array)[i];
    t.Evaluate(expression, record);
    PointRecords(array)[i] = record;
  }
}

}  // namespace calvora
