#include "graphs/commands/graph_command.h"

#include <cmath>
#include <initializer_list>

#include "algebra/commands/steps/conclusions.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/core_commands.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/knowledge/declare.h"
#include "core/nodes/equality.h"
#include "core/knowledge/decl.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "core/text/resstrings.h"
#include "core/knowledge/theory.h"
#include "display/items/text_items.h"
#include "editing/highlight.h"
#include "graphs/commands/graph_blocks.h"
#include "graphs/commands/graph_command_roles.h"
#include "graphs/commands/new_graph_items_common.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"
#include "graphs/model/graph_transform.h"
#include "graphs/model/table_node.h"
#include "graphs/scales/auto_scale.h"
#include "notebook/notebook.h"
#include "core/command_table.h"

namespace calvora {
using namespace new_graph;
namespace {

bool IsNewGraph(int what) { return what == kItemNewGraph; }

bool TemplateModeOn() {
  Notebook* nb = Cur().curNotebook;
  return nb && nb->settings.plotIntoEmptySlot != 0;
}

// The item a new graph or block goes after: the first selected item when one is selected,
// the second when two, the third when three or more.
ObjHandle AnchorItem() {
  std::vector<ObjHandle> items = SelectedItems();
  if (items.empty()) return kNoObj;
  const std::size_t i = items.size() >= 3 ? 2 : items.size() - 1;
  return items[i];
}

void MakeSelectedDefinitions() {
  for (ObjHandle item : SelectedItems()) {
    const char t = TypeOf(item);
    if (t == kObjGiven || t == kObjConclusion || t == kObjTableFunction) SetDefinition(item, true, false);
  }
}

ObjHandle MakeNewGraph(int kind) {
  if (kind & kKind3D) {
    return NewGraph3D(MakeRange(MakeInteger(-3), MakeInteger(3)), MakeRange(MakeInteger(-3), MakeInteger(3)),
                      MakeRange(MakeInteger(-3), MakeInteger(3)));
  }
  ObjHandle g = NewGraph2D(MakeRange(MakeInteger(-3), MakeInteger(3)), MakeRange(MakeInteger(-3), MakeInteger(3)));
  if (kind == 156 || kind == 177 || kind == 1157 || kind == 180) SetSquareGraphFrame(g);
  // A polar curve or an implicit curve is a shape: a circle must come out round.
  if (kind == 1157 || kind == 180) UseEqualScales(g);
  return g;
}

// A parametric curve whose ranges came out equal (a circle, a rose) keeps its shape too.
void SquareEqualRanges(ObjHandle graph, int kind) {
  if (kind != 177) return;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  const int raised = RunGuarded([&] {
    EvalGraphRange(GraphRange(graph, 0), &x0, &x1);
    EvalGraphRange(GraphRange(graph, 1), &y0, &y1);
  });
  if (raised) {
    ClearErrorFlag();
    return;
  }
  const double span = std::fmax(std::fabs(x1 - x0), std::fabs(y1 - y0));
  if (std::fabs(std::fabs(x1 - x0) - std::fabs(y1 - y0)) <= 1e-9 * span) UseEqualScales(graph);
}

void InsertNewGraph(ObjHandle graph) {
  ObjHandle anchor = AnchorItem();
  if (anchor) InsertSubProp(graph, anchor);
  else InsertPropAfter(graph, kNoObj);
  GetCoreServices().UndoReset();
  GetCoreServices().UndoSavePropIns(graph);
}

void SettleGraph(ObjHandle graph) {
  GetCoreServices().RelayoutNotebook(nullptr);
  DeDrawGraph(graph, true);
  GetCoreServices().MarkNotebookChanged(nullptr);
  BuildKnowledge(graph);
  SetTheory(graph);
}

void SetAxisRanges(ObjHandle graph, const NewItemContext& c) {
  for (int axis = 0; axis < GraphAxisCount(graph); ++axis) {
    ObjHandle low = kNoObj, high = kNoObj;
    if (c.table && c.tableArgument && c.axis[axis] && IsEqual(c.axis[axis], c.tableArgument)) {
      low = MakeReal(TableStart(c.table));
      high = MakeReal(TableStart(c.table) + (TableCount(c.table) - 1) * TableStep(c.table));
    } else {
      DeclaredAxisBounds(c.axis[axis], &low, &high);
    }
    SetChild(graph, GraphRangeSlot(graph, axis), MakeRange(low, high));
  }
}

void SetTemplateRanges(ObjHandle graph) {
  for (int axis = 0; axis < GraphAxisCount(graph); ++axis)
    SetChild(graph, GraphRangeSlot(graph, axis), MakeUndefined());
}

// A reference to the variable of that letter declared within reach of the graph, else to one
// declared in the graph itself.
ObjHandle AxisVariableOf(ObjHandle graph, char letter) {
  const char name[2] = {letter, 0};
  ObjHandle decl = VarLookupStr(graph, name);
  if (!decl) decl = DeclareVar(name, kClassVariable, graph);
  return MakeVarRef(decl);
}

// Takes a graph that could not be built out again. The undo record of its insertion and the
// current theory would otherwise point at a freed node.
void RemoveGraph(ObjHandle graph) {
  ClearTheory();
  GetCoreServices().UndoReset();
  ObjHandle parent = ParentOf(graph);
  if (parent) DeleteChildRange(parent, IndexInParent(graph), IndexInParent(graph) + 1);
  GetCoreServices().RelayoutNotebook(nullptr);
}

void BuildNewGraph(ObjHandle graph, NewItemContext& c) {
  DeclareGraphBounds(graph, c.kind);
  BuildKnowledge(graph);
  SetTheory(graph);
  if (c.templateMode) {
    SetTemplateRanges(graph);
    return;
  }
  try {
    AddMainItem(c);
  } catch (const CalvoraError& e) {
    if (e.message() == kMsgScatterNeedsData) RemoveGraph(graph);
    throw;
  }
  AddAxesItems(c);
  if (c.kind & kKindDefaultAxes) AddGridItems(c);
  SetAxisRanges(graph, c);
  AutoScaleGraph(graph);
  SquareEqualRanges(graph, c.kind);
}

// What the reference expression of the first visited item tells.
struct ReferenceMarks {
  bool polar = false, cylindrical = false, spherical = false, logX = false, logY = false;
  bool plainVariable = false;
};

bool AppliesLog(ObjHandle node) {
  return node && TypeOf(node) == kObjApply && BuiltinCodeOf(GetChild(node, 0)) == kCodeLog;
}

ReferenceMarks ExamineReference(ObjHandle ref, bool is3D) {
  ReferenceMarks m;
  if (!ref) return m;
  if (TypeOf(ref) == kObjApply) {
    const int code = BuiltinCodeOf(GetChild(ref, 0));
    if (!is3D) m.polar = true;
    else if (code == kCodeFromCylindrical) m.cylindrical = true;
    else if (code == kCodeFromSpherical) m.spherical = true;
    ref = GetChild(ref, 1);
  }
  if (TypeOf(ref) == kObjMatrix && ChildCount(ref) >= 2) {
    m.logX = AppliesLog(GetChild(ref, 0));
    m.logY = AppliesLog(GetChild(ref, 1));
  }
  m.plainVariable = TypeOf(ref) == kObjVarRef;
  return m;
}

int KindFromMarks(int what, bool is3D, const ReferenceMarks& m) {
  if (what == kItemScatter) {
    if (is3D) return 230;
    if (m.polar) return 1189;
    if (m.logX && m.logY) return 932;
    return m.logX ? 419 : m.logY ? 674 : 161;
  }
  if (is3D) {
    if (m.spherical) return kGraphKindSpherical;
    if (m.cylindrical) return kGraphKindCylindrical;
    return what == kItemVectorField ? 114 : 217;
  }
  if (what == kItemSurface || what == kItemContour) return 22;
  if (what == kItemVectorField) return 156;
  if (what == kItemImplicit) return 180;
  if (m.polar) return 1157;
  if (m.logX && m.logY) return 900;
  return m.logY ? 642 : m.logX ? 387 : 129;
}

}  // namespace

bool CentredAxesOn() {
  Notebook* nb = Cur().curNotebook;
  return nb && nb->settings.centredAxes != 0;
}

void DeclareAxisCentring(ObjHandle graph) {
  for (int code : {kCodeMin, kCodeMax})
    if (!FindBuiltinDecl(graph, code)) DeclareBuiltin(graph, code);
}

int ClassifyGraphForItem(ObjHandle graph, int what, GraphItemCounts* counts) {
  const bool is3D = Is3DGraph(graph);
  GraphItemCounts n;
  ObjHandle reference = kNoObj;
  int decided = 0;
  const bool frameItem = what == kItemAxes || what == kItemGridLines || what == kItemTag;
  for (char type : {'L', 'D', 'O', 'S', 'F', 'X', 'R', 'Y'}) {
    for (ObjHandle item : GraphItemsOfKind(graph, type)) {
      if (!reference && ChildCount(item) > 1) reference = GetChild(item, 1);
      switch (type) {
        case 'L': ++n.curves; break;
        case 'D': ++n.surfaces; if (frameItem && !is3D && !decided) decided = 21; break;
        case 'O': ++n.contours; if (frameItem && !is3D && !decided) decided = 22; break;
        case 'S': ++n.scatters; break;
        case 'F': ++n.fields; break;
        default: break;
      }
    }
  }
  if (counts) *counts = n;
  if (decided) return decided;
  const ReferenceMarks m = ExamineReference(reference, is3D);
  ObjHandle firstCurve = FirstGraphItemOfKind(graph, 'L');
  if (firstCurve && ChildCount(firstCurve) > 1 && GetChild(firstCurve, 1) == reference && m.plainVariable)
    return is3D ? 242 : 177;
  return KindFromMarks(what, is3D, m);
}

void DeclareGraphBounds(ObjHandle graph, int kind) {
  const bool is3D = (kind & kKind3D) != 0;
  GraphRoles& roles = CurrentGraphRoles();
  // Declarations go to the head of the graph's items, so they are made last to first.
  // Centred axes cross at max(low, min(0, high)): those built-ins are declared here unless
  // the graph sees them already, so that building the axes asks the user for no name.
  if (CentredAxesOn() && !TemplateModeOn()) DeclareAxisCentring(graph);
  if (is3D) {
    for (int code : {kWest, kEast, kSouth, kNorth}) DeclareBuiltin(graph, code);
  } else {
    for (int code : {kLeft, kRight}) DeclareBuiltin(graph, code);
  }
  for (int code : {kBottom, kTop}) DeclareBuiltin(graph, code);
  if (kind == kGraphKindComplexMap) {
    DeclareVar("imaginary", 2, graph);
    DeclareVar("real", 2, graph);
    NewItemContext c;
    FillItemContext(c);
    ObjHandle value = MakeSum(MakeName("real"), MakeProduct(MakeName("imaginary"), GetBuiltin(4)));
    InsertDecl(NewProp(MakeEquation(Copy(c.dep[0]), value)), graph);
  }
  if (kind == 180) {
    ObjHandle eq = roles.definingEquation;
    if (!eq) RaiseError(kMsgImplicitNeedsEquation);
    const int contours = static_cast<int>(GraphItemsOfKind(graph, 'O').size());
    if (contours == 0) DeclareVar("ImplicitDifference", 2, graph);
    ObjHandle name = MakeSubscript(MakeName("ImplicitDifference"), MakeInteger(contours));
    ObjHandle diff = MakeDifference(DupObj(GetChild(eq, 0)), DupObj(GetChild(eq, 1)));
    ObjHandle statement = NewProp(MakeEquation(name, diff));
    InsertDecl(statement, graph);
    // The difference is recomputed whenever the equation it was taken from changes.
    txconc(statement, FindProp(eq));
  }
  if (kind & kKindPolar) DeclareBuiltin(graph, kRadius);
  const char* heading = GetResString(kMsgGraphBlocksHeading);
  InsertDecl(NewTextItemFromString(heading ? heading : "", 0, 'c'), graph);
}

void DoGraphCommand(int what, int kind) {
  if (!Cur().curNotebook) return;
  ShowHilite(false);
  UpdateKnowledge();
  if (what != kItemImplicit && kind != 180) MakeSelectedDefinitions();
  NewItemContext c;
  ObjHandle graph = kNoObj;
  if (!IsNewGraph(what)) {
    graph = FindGraphForCommand();
    if (!graph) RaiseError(kMsgNoGraphNearby);
    const int classified = ClassifyGraphForItem(graph, what, &c.counts);
    if (kind == 0) kind = classified;
    if (what == kItemImplicit) kind = 180;
  }
  c.kind = kind;
  ResetGraphRoles();
  SetRequiredRoles(what, kind);
  c.templateMode = TemplateModeOn();
  c.centredAxes = CentredAxesOn();
  if (!c.templateMode && !AnalyseSelection(kind)) {
    ShowHilite(true);
    return;
  }
  FillItemContext(c);
  if (IsNewGraph(what)) {
    graph = MakeNewGraph(kind);
    InsertNewGraph(graph);
  }
  c.graph = graph;
  SettleGraph(graph);
  if (IsNewGraph(what)) BuildNewGraph(graph, c);
  else AddItemOfKind(c, what);
  GetCoreServices().RelayoutNotebook(nullptr);
  ClearTheory();
  ShowHilite(true);
  GetCoreServices().InvalidateNotebook(nullptr);
}

ObjHandle NewGraphOfItems(ObjHandle statement, NewItemContext& c,
                          const std::function<void(NewItemContext&)>& addItems) {
  if (!Cur().curNotebook) return kNoObj;
  ShowHilite(false);
  ObjHandle graph = MakeNewGraph(c.kind);
  if (statement) InsertSubProp(graph, statement);
  else InsertPropAfter(graph, kNoObj);
  GetCoreServices().UndoReset();
  GetCoreServices().UndoSavePropIns(graph);
  c.graph = graph;
  c.centredAxes = CentredAxesOn();
  SettleGraph(graph);
  std::vector<ObjHandle> made;  // references to the variables of axes the caller left empty
  try {
    DeclareGraphBounds(graph, c.kind);
    for (int axis = 0; axis < GraphAxisCount(graph); ++axis)
      if (!c.axis[axis]) made.push_back(c.axis[axis] = AxisVariableOf(graph, "xyz"[axis]));
    BuildKnowledge(graph);
    SetTheory(graph);
    addItems(c);
  } catch (const CalvoraError&) {
    for (ObjHandle ref : made) DisposeObj(ref);
    RemoveGraph(graph);
    ShowHilite(true);
    throw;
  }
  AddAxesItems(c);
  if (c.kind & kKindDefaultAxes) AddGridItems(c);
  SetAxisRanges(graph, c);
  for (ObjHandle ref : made) DisposeObj(ref);
  AutoScaleGraph(graph);
  GetCoreServices().RelayoutNotebook(nullptr);
  ClearTheory();
  ShowHilite(true);
  GetCoreServices().InvalidateNotebook(nullptr);
  return graph;
}

int GraphKindOfCode(int code) {
  switch (code) {
    case kCodeNewGraph2D: return 129;
    case kCodeNewGraph3D: return 217;
    case kCodeNewPolarGraph: return 161;
    case kCodeNewParametricGraph: return 22;
    case kCodeNewSpaceCurve: return 196;
    case kCodeNewSurface: return 1114;
    case kCodeNewContour: return 1115;
    case kCodeNewImplicitGraph: return 177;
    case kCodeNewDensity: return 242;
    case kCodeNewVectorField: return 180;
    case kCodeNewPointPlot: return 156;
    case kCodeNewInequality: return 1157;
    case kCodeNewParametricSurface: return 230;
    case kCodeNewCylindrical: return 114;
    case kCodeNewSlopeField: return 1189;
    default: return 0;
  }
}

int ItemKindOfCode(int code) {
  static constexpr int kItems[] = {3, 4, 5, 95, 6, 9, 7, 8, 10};
  const int i = code - kCodeAddCurve;
  return i >= 0 && i < 9 ? kItems[i] : 0;
}

bool DoGraphKey(int code) {
  if (const int kind = GraphKindOfCode(code)) {
    DoGraphCommand(kItemNewGraph, kind);
    return true;
  }
  if (const int item = ItemKindOfCode(code)) {
    DoGraphCommand(item, 0);
    return true;
  }
  if (code >= kCodeBlockGraph2D && code <= kCodeBlockTag) {
    DoGraphBlock(code);
    return true;
  }
  return false;
}

void RegisterNewGraphCommands(const GraphCommandRegistrar& registrar) {
  registrar("DoGraphCommand", [](int what, int kind) { DoGraphCommand(what, kind); });
  registrar("DoGraphBlock", [](int code, int) { DoGraphBlock(code); });
}

}  // namespace calvora
