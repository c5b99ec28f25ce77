// The parameter of a curve while it is sampled or drawn: the range t = a...b of its range
// equation in kLastPosition steps, bound to the variable at a record's position. The variable
// is unbound when the object goes, also when a message is raised.
#pragma once
#include <cstdint>
#include <optional>

#include "core/handle.h"
#include "calc/evaluator/range.h"
#include "graphs/sampling/plot_points.h"

namespace calvora {

// Whether a range equation names a variable on the left of an equation.
bool IsCurveRangeSpec(ObjHandle rangeSpec);

class CurveParameter {
 public:
  // Raises 677 with the range unless it has the form variable = a...b.
  explicit CurveParameter(ObjHandle rangeSpec);
  ~CurveParameter();
  CurveParameter(const CurveParameter&) = delete;
  CurveParameter& operator=(const CurveParameter&) = delete;

  // Binds the variable to a + position (b - a) / kLastPosition.
  void Bind(SamplePosition position);
  // Binds the record's parameter and evaluates and projects the record unless it is
  // projected already.
  void Evaluate(ObjHandle expression, PlotPoint& record);
  double ValueAt(SamplePosition position) const;
  // Binds the variable to a parameter value between positions.
  void BindValue(double value);
  // Binds the variable to the value and evaluates and projects the point there.
  void EvaluateAt(ObjHandle expression, double value, ProjectedPoint* point);

 private:
  // The expression compiled for this pass (once; again for another expression).
  const CompiledPoint& Compiled(ObjHandle expression);

  Range range_;
  std::optional<CompiledPoint> compiled_;
};

// Evaluates every record of the array that is not projected yet, in order.
void EvaluateCurvePoints(ObjHandle array, ObjHandle expression, CurveParameter& t);

}  // namespace calvora
