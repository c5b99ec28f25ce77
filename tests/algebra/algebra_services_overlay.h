// A test double of the algebra services that answers what a test scripts and passes every
// other call on to the services that were installed when it was made (a fixture's double, or
// the defaults). It is installed while it lives (made after the fixture's own double, it
// sits on top of it) and puts the one below back when it goes.
#pragma once
#include "algebra/algebra_services.h"
#include "core/services.h"

namespace calvora::test {

class AlgebraServicesOverlay : public AlgebraServices {
 public:
  AlgebraServicesOverlay() : below_(GetAlgebraServices()) {}

  ObjHandle ExtractSel(ObjHandle obj, std::int32_t range) override {
    return below_.ExtractSel(obj, range);
  }
  ObjHandle ReplaceSel(ObjHandle obj, std::int32_t range, ObjHandle replacement) override {
    return below_.ReplaceSel(obj, range, replacement);
  }
  bool InPlaceModifier() override { return below_.InPlaceModifier(); }
  void CheckApplyItem(bool on) override { below_.CheckApplyItem(on); }
  std::deque<ObjHandle>* RecomputeQueue(Notebook* notebook) override {
    return below_.RecomputeQueue(notebook);
  }
  void RecomputeQueueEmptied(Notebook* notebook) override {
    below_.RecomputeQueueEmptied(notebook);
  }
  void InvalidateGraph(ObjHandle graph, bool rescale) override {
    below_.InvalidateGraph(graph, rescale);
  }
  void SyncAnimationRange(ObjHandle graph) override { below_.SyncAnimationRange(graph); }
  bool TableValues(ObjHandle table, std::vector<std::complex<double>>* values) override {
    return below_.TableValues(table, values);
  }
  ObjHandle NewTableOfValues(const std::vector<std::complex<double>>& values) override {
    return below_.NewTableOfValues(values);
  }
  void GraphSolutions(ObjHandle statement, ObjHandle left, ObjHandle right,
                      ObjHandle variable) override {
    below_.GraphSolutions(statement, left, right, variable);
  }
  void Graph1DInequality(ObjHandle statement, ObjHandle inequality, ObjHandle variable) override {
    below_.Graph1DInequality(statement, inequality, variable);
  }
  void Graph2DInequalities(ObjHandle statement, const std::vector<ObjHandle>& inequalities,
                           ObjHandle x, ObjHandle y) override {
    below_.Graph2DInequalities(statement, inequalities, x, y);
  }
  int AskSplitOverReals(ObjHandle factor) override { return below_.AskSplitOverReals(factor); }

 private:
  AlgebraServices& below_;
  ScopedServices<AlgebraServices> scoped_{*this};
};

}  // namespace calvora::test
