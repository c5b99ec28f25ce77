#include "graphs/plots/contour_sample.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "calc/evaluator/calc_compiled.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/equality.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "core/user_abort.h"
#include "graphs/plots/contour_item.h"
#include "graphs/scales/grid_range.h"

namespace calvora {
namespace {

struct Sampled {
  std::vector<double> values;
  double min = DBL_MAX;
  double max = -DBL_MAX;
};

}  // namespace

ObjHandle ContourValueExpression(ObjHandle function) {
  if (TypeOf(function) != kObjSubscript) return function;
  for (ObjHandle t = TheoryOrRoot(); t; t = ParentTheory(t))
    for (int i = FirstProp(t); i < ChildCount(t); ++i) {
      ObjHandle item = GetChild(t, i);
      if (!IsStatement(item)) continue;
      ObjHandle e = GetChild(item, 0);
      if (TypeOf(e) == kObjEqual && ChildCount(e) == 2 && IsEqual(GetChild(e, 0), function))
        return GetChild(e, 1);
    }
  return function;
}

namespace {

void SampleValues(ObjHandle contour, ObjHandle grid, ObjHandle function, Sampled* out) {
  function = ContourValueExpression(function);
  const PlotGridHeader h = *GridHeader(grid);
  out->values.assign(static_cast<std::size_t>(h.rows) * h.cols, NAN);
  GridRange rows(GetChild(contour, kContourFirstRange), h.rows - 1);
  for (int i = 0; i < h.rows; ++i) {
    rows.PutAt(i);
    GridRange cols(GetChild(contour, kContourSecondRange), h.cols - 1);
    // Along a row the value is a function of the column variable alone: compiled once for
    // the row (the row variable's value is taken into the program); the cells the program
    // cannot answer take the calculator's path.
    cols.PutAt(0);
    const CompiledProgram program = CompiledProgram::Compile(CalcBody{function}, cols.range().variable);
    for (int j = 0; j < h.cols; ++j) {
      cols.PutAt(j);
      SamplePoint(GetChild(contour, kContourPoint), &GridCellAt(grid, i, j).point);
      double v;
      if (!program.Evaluate(cols.range().value, v)) v = CalcReal(function);
      out->values[static_cast<std::size_t>(i) * h.cols + j] = v;
      if (std::isfinite(v)) {
        out->min = std::min(out->min, v);
        out->max = std::max(out->max, v);
      }
      CheckUserAbort();
    }
  }
}

}  // namespace

ContourFunction SplitContourFunction(ObjHandle child) {
  if (TypeOf(child) == kObjEqual && TypeOf(GetChild(child, 1)) == kObjRange)
    return ContourFunction{GetChild(child, 0), GetChild(GetChild(child, 1), 0),
                           GetChild(GetChild(child, 1), 1)};
  return ContourFunction{child, kNoObj, kNoObj};
}

int ComputeContourGrid(ObjHandle contour, ContourLabels* labels) {
  labels->Clear();
  ObjHandle grid = EnsureItemGrid(contour);
  const ContourFunction f = SplitContourFunction(GetChild(contour, kContourFunction));
  const bool spanGiven = f.low && f.high;
  const double low = spanGiven ? CalcReal(f.low) : 0;
  const double high = spanGiven ? CalcReal(f.high) : 0;
  Sampled s;
  SampleValues(contour, grid, f.function, &s);
  const int spacing = ContourSettingsOf(contour)->spacing.value;
  const ContourLevels levels = ChooseContourLevels(s.min, s.max, spacing, spanGiven, low, high);
  PlotGridHeader* h = GridHeader(grid);
  h->firstLevel = levels.first;
  h->levelStep = levels.step;
  for (std::size_t k = 0; k < s.values.size(); ++k)
    SetCellLevelCode(GridCells(grid)[k], ContourLevelCode(s.values[k], levels));
  labels->levels = levels;
  labels->precision = ContourLabelPrecision(levels);
  return labels->precision;
}

}  // namespace calvora
