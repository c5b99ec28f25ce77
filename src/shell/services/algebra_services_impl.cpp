#include "shell/services/algebra_services_impl.h"

#include "algebra/algebra_services.h"
#include "editing/selection_extract.h"
#include "graphs/commands/graph_change_notices.h"
#include "graphs/commands/macro_graphs.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/model/table_node.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_layout.h"
#include "notebook/notebook_services.h"
#include "shell/menus/key_translate.h"
#include "shell/menus/menus.h"

namespace calvora {
namespace {

// Item 8716 "적용" is checked while an Apply is pending.
constexpr int kApplyCommand = 8716;

// The engine's environment in the program: the editing layer cuts and pastes selected
// parts, the window layer reads the modifier, the current notebook keeps the queue and the
// settings, and the graphs hear about changes.
class ProgramAlgebraServices final : public AlgebraServices {
 public:
  ObjHandle ExtractSel(ObjHandle obj, std::int32_t range) override {
    return calvora::ExtractSel(obj, range, true);
  }
  ObjHandle ReplaceSel(ObjHandle obj, std::int32_t range, ObjHandle replacement) override {
    return calvora::ReplaceSel(obj, range, replacement);
  }

  // Convert Table List: a table's values in order, and a table of values at 1, 2, 3 ...
  bool TableValues(ObjHandle table, std::vector<std::complex<double>>* values) override {
    if (!table || !IsTable(table)) return false;
    const bool complex = IsComplexTable(table);
    values->clear();
    for (std::int32_t k = 0; k < TableCount(table); ++k)
      values->push_back(complex ? TableComplexValue(table, k) : std::complex<double>(TableValue(table, k), 0));
    return true;
  }
  ObjHandle NewTableOfValues(const std::vector<std::complex<double>>& values) override {
    const auto n = static_cast<std::int32_t>(values.size());
    bool complex = false;
    for (const auto& v : values) complex = complex || v.imag() != 0;
    if (complex) {
      std::vector<double> pairs;
      for (const auto& v : values) pairs.insert(pairs.end(), {v.real(), v.imag()});
      return NewComplexTable(1, 1, n, pairs.data());
    }
    std::vector<double> reals;
    for (const auto& v : values) reals.push_back(v.real());
    return NewRealTable(1, 1, n, reals.data());
  }

  // The graphing macros: a new graph after the statement.
  void GraphSolutions(ObjHandle statement, ObjHandle left, ObjHandle right, ObjHandle variable) override {
    GraphEquationSides(statement, left, right, variable);
  }
  void Graph1DInequality(ObjHandle statement, ObjHandle inequality, ObjHandle variable) override {
    GraphInequalityOnLine(statement, inequality, variable);
  }
  void Graph2DInequalities(ObjHandle statement, const std::vector<ObjHandle>& inequalities, ObjHandle x,
                           ObjHandle y) override {
    GraphInequalityRegion(statement, inequalities, x, y);
  }

  bool InPlaceModifier() override {
    ReadModifierKeys();
    return Modifiers().alt;
  }
  void CheckApplyItem(bool on) override { CheckMenuCommand(kApplyCommand, on); }

  std::deque<ObjHandle>* RecomputeQueue(Notebook* notebook) override {
    return notebook ? &notebook->recomputeQueue : nullptr;
  }
  void RecomputeQueueEmptied(Notebook* notebook) override {
    FileView* view = Cur().activeView;
    if (!view || notebook != Cur().curNotebook) return;
    ScrollViewToShow(view, notebook, kNoObj, -1, nullptr);
    view->invalidate();
  }

  void InvalidateGraph(ObjHandle graph, bool rescale) override {
    calvora::InvalidateGraph(graph, rescale);
  }
  void SyncAnimationRange(ObjHandle graph) override { SyncEditedAnimationRange(graph); }
};

}  // namespace

AlgebraServices& ShellAlgebraServices() {
  static ProgramAlgebraServices services;
  return services;
}

void InstallAlgebraServices() { SetAlgebraServices(&ShellAlgebraServices()); }

}  // namespace calvora
