#include "shell/services/calc_services_impl.h"

#include "algebra/commands/steps/recompute.h"
#include "calc/values/calc_value.h"
#include "calc/numeric/numeric_integration.h"
#include "graphs/model/graph_bounds.h"
#include "graphs/tables/table_function.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook_settings.h"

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

  // The current notebook's integration settings, as its options dialog left them.
  const IntegrationSettings* CurrentIntegrationSettings() override {
    const NotebookSettings* s = Cur().curNotebook ? Cur().curSettings : nullptr;
    if (!s) return nullptr;
    integration_.relativeError = s->relativeError;
    integration_.doubleIntegralError = s->doubleIntegralError;
    integration_.multipleIntegralError = s->multipleIntegralError;
    integration_.integrationCoarseRes = s->integrationCoarseRes;
    integration_.integrationFineRes = s->integrationFineRes;
    return &integration_;
  }

 private:
  IntegrationSettings integration_;
};

}  // namespace

void InstallCalcServices() {
  static ShellCalcServices services;
  SetCalcServices(&services);
}

}  // namespace calvora
