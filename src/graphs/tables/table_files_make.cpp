#include "core/user_services.h"
#include "graphs/tables/table_files_make.h"

#include <cstring>
#include <memory>
#include <optional>

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_compiled.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/values/calc_value.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/knowledge/independence.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "calc/evaluator/range.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "core/user_abort.h"
#include "editing/highlight.h"
#include "editing/selection.h"
#include "editing/selection_extract.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/model/table_node.h"
#include "graphs/plots/curve_item.h"
#include "graphs/sampling/plot_points.h"
#include "graphs/tables/table_placing.h"

namespace calvora {
namespace {

MakeTableState gState;

constexpr int kCurveDefaultSamples = 100;

// The value of a fresh copy of the expression; a vector gives its second component.
std::complex<double> EvaluateCopy(ObjHandle expression) {
  UniqueTree copy(DupObj(expression));
  CalcValue v = CalcValueOf(copy.get());
  if (v.isScalar()) return v.data.front();
  return v.count() >= 2 ? v.data[1] : v.data.front();
}

// The head y(x) when the expression is a variable y other than the range variable x.
void NameHead(ObjHandle table, const MakeTableState& state) {
  ObjHandle e = state.expression;
  if (!e || !state.variable || !IsVariable(e) || IsEqual(e, state.variable)) return;
  SetChild(table, kTableHeadSlot, MakeApply(DupObj(e), DupObj(state.variable)));
}

// The first name in the tree that is not a function applied: a statement just typed holds
// its names as they were typed, before they refer to their declarations.
ObjHandle FirstPlainName(ObjHandle tree) {
  if (!tree) return kNoObj;
  if (TypeOf(tree) == kObjName) return tree;
  for (int i = TypeOf(tree) == kObjApply ? 1 : 0; i < ChildCount(tree); ++i)
    if (ObjHandle found = FirstPlainName(GetChild(tree, i))) return found;
  return kNoObj;
}

// An equation gives its right side (the tree is taken).
ObjHandle RightSideOf(ObjHandle e) {
  if (TypeOf(e) != kObjEqual || ChildCount(e) != 2) return e;
  UniqueTree equation(e);
  return TakeChild(equation.get(), 1);
}

// What a selected part tabulates: a given's or conclusion's expression, else the selected
// part of the object (the whole object when the part is empty); an equation its right side.
ObjHandle SelectedExpression(const SelectedPart& part) {
  const char t = TypeOf(part.obj);
  if (t == kObjGiven || t == kObjConclusion) {
    ObjHandle e = ChildCount(part.obj) > 0 ? GetChild(part.obj, 0) : kNoObj;
    return RightSideOf(e ? DupObj(e) : MakeUndefined());
  }
  ObjHandle e = ExtractSel(part.obj, part.range, false);
  return RightSideOf(e ? e : DupObj(part.obj));
}

void MakeFromSelection(const SelectedPart& part) {
  SetMakeTableExpression(SelectedExpression(part));
  ObjHandle v = FindVarIn(gState.expression, kNoObj, kNoObj, 2, false);
  if (!v) v = FindVarIn(gState.expression, kNoObj, kNoObj, 0, false);
  gState.variable = v ? v : FirstPlainName(gState.expression);
  ObjHandle item = GetSelProp(part.obj);
  if (ObjHandle graph = ParentOf(item); IsGraph(graph)) PrepareGraph(graph);
  MakeTable(item, FindTheory(item));
}

// The occurrence in the tree of a variable named as the chosen one: a name from the dialog's
// list is bound where the expression refers to it, whether the expression holds the name
// itself or a reference to its declaration.
ObjHandle SameNameIn(ObjHandle tree, const char* name) {
  if (!tree) return kNoObj;
  if (IsBindableVar(tree)) {
    const char* text = NameTextOf(tree);
    if (text && std::strcmp(text, name) == 0) return tree;
  }
  for (int i = 0; i < ChildCount(tree); ++i)
    if (ObjHandle found = SameNameIn(GetChild(tree, i), name)) return found;
  return kNoObj;
}

// Twice the curve's samples over its range; the last component of its point expression.
void MakeFromCurve(ObjHandle curve) {
  ObjHandle array = ItemPointArray(curve);
  const int samples = array ? PointCount(array) : 0;
  gState.count = 2 * (samples > 0 ? samples : kCurveDefaultSamples / 2);
  ObjHandle point = GetChild(curve, kCurvePointSlot);
  const int n = ChildCount(point);
  SetMakeTableExpression(DupObj(n > 0 && TypeOf(point) == kObjMatrix ? GetChild(point, n - 1) : point));
  ObjHandle range = GetChild(curve, kCurveRangeSlot);
  if (TypeOf(range) == kObjEqual && ChildCount(range) == 2) {
    ObjHandle graph = ParentOf(curve);
    if (IsGraph(graph)) PrepareGraph(graph);
    TheoryScope theory(ParentOf(curve));
    Range r;
    StartRange(range, &r, gState.count - 1, 2);
    gState.start = r.start;
    gState.end = r.end;
    gState.step = r.step;
    gState.count = r.count();
    FreeRange(&r);
    gState.variable = GetChild(range, 0);
  }
  ObjHandle graph = ParentOf(curve);
  MakeTable(graph, ParentOf(curve));
}

}  // namespace

ObjHandle VariableOfExpression(ObjHandle expression, ObjHandle variable) {
  const char* name = variable ? NameTextOf(variable) : nullptr;
  ObjHandle found = name ? SameNameIn(expression, name) : kNoObj;
  return found ? found : variable;
}

MakeTableState& MakeTableSettings() { return gState; }

void SetMakeTableExpression(ObjHandle expression) {
  if (gState.expression) DisposeObj(gState.expression);
  gState.expression = expression;
  gState.variable = kNoObj;
}

bool ProbeComplexValue(ObjHandle expression, ObjHandle variable, double a, double b) {
  if (!expression) return false;
  std::complex<double> z;
  const int raised = RunGuarded([&] {
    std::optional<ScopedVarBinding> binding;
    if (variable) binding.emplace(variable, RealValue(0.851 * a + 0.149 * b));
    z = EvaluateCopy(expression);
  });
  if (raised) {
    ClearErrorFlag();
    return false;
  }
  return z.imag() != 0;
}

ObjHandle TabulateExpression(const MakeTableState& state) {
  UniqueTree table(NewTable(kTableKind, state.complex, state.count));
  SetTableRange(table.get(), state.start, state.step);
  NameHead(table.get(), state);
  {
    std::optional<ScopedVarBinding> binding;
    if (state.variable) binding.emplace(state.variable, RealValue(state.start));
    // A real table's expression is compiled once for its rows; the rows the program cannot
    // answer (and every row of a complex table) take the calculator's path.
    CompiledProgram program;
    if (binding && !state.complex)
      program = CompiledProgram::Compile(CalcBody{state.expression}, state.variable);
    for (std::int32_t i = 0; i < state.count; ++i) {
      const double x = state.start + i * state.step;
      if (binding) binding->set(x);
      double y;
      const std::complex<double> z = program.Evaluate(x, y) ? y : EvaluateCopy(state.expression);
      if (state.complex)
        AppendTableComplex(table.get(), z.real(), z.imag());
      else
        AppendTableValue(table.get(), z.real());
      CheckUserAbort();
    }
  }
  return table.release();
}

void MakeTable(ObjHandle after, ObjHandle theory) {
  if (!gState.expression) SetMakeTableExpression(MakeUndefined());
  TheoryScope scope(theory);
  gState.complex = ProbeComplexValue(gState.expression, gState.variable, gState.start, gState.end);
  NewTableRequest request;
  request.state = &gState;
  if (GetUserServices().RunDialog(kDialogNewTable, request) != 1) return;
  if (gState.count < 1) return;
  gState.variable = VariableOfExpression(gState.expression, gState.variable);
  ObjHandle table = TabulateExpression(gState);
  PlaceTablesAfter({table}, after);
}

void DoMakeTable() {
  CoreServices& core = GetCoreServices();
  if (SelectionCount() == 0) return;
  HiliteOffScope hilite;
  UpdateKnowledge();
  std::vector<SelectedPart> saved;
  for (int i = 0; i < SelectionCount(); ++i) saved.push_back(SelectionEntry(i));
  core.ClearSelection();
  SetMakeTableExpression(MakeUndefined());
  core.UndoReset();
  bool made = false;
  for (const SelectedPart& part : saved) {
    if (!part.obj || !IsNode(part.obj)) continue;
    ObjHandle item = GetSelProp(part.obj);
    const char t = TypeOf(part.obj);
    if (item && TypeOf(item) == kObjCurve) {
      MakeFromCurve(item);
      made = true;
    } else if (!IsOutlineItem(part.obj) || t == kObjGiven || t == kObjConclusion) {
      MakeFromSelection(part);
      made = true;
    }
  }
  if (made) return;
  if (ObjHandle graph = FindGraphForCommand()) {
    const std::vector<ObjHandle> curves = GraphItemsOfKind(graph, kObjCurve);
    if (!curves.empty()) {
      MakeFromCurve(curves.front());
      return;
    }
  }
  MakeTable(kNoObj, CurrentTheory());
}

void RegisterMakeTable(const TableCommandRegistrar& registrar) {
  registrar("DoMakeTable", DoMakeTable);
  // Ctrl+T reaches the same command as the code 0x7520.
  registrar("NewTable", DoMakeTable);
}

}  // namespace calvora
