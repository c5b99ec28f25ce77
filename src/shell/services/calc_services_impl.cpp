#include "shell/services/calc_services_impl.h"

#include "algebra/commands/steps/recompute.h"
#include "calc/values/calc_value.h"
#include "graphs/model/graph_bounds.h"
#include "graphs/tables/table_function.h"

namespace calvora {
namespace {

class ShellCalcServices final : public RecomputeCalcServices {
 public:
  void CalcTableValue(ObjHandle argument, ObjHandle table) override { CalcTableFunction(argument, table); }
  // The graph bound constants take the bounds of the graph being sampled or drawn.
  bool BuiltinValue(int code, CalcValue* out) override {
    double value = 0;
    if (!GraphBoundValue(code, &value)) return false;
    *out = RealValue(value);
    return true;
  }
};

}  // namespace

void InstallCalcServices() {
  static ShellCalcServices services;
  SetCalcServices(&services);
}

}  // namespace calvora
