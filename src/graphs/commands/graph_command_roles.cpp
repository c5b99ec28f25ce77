#include "graphs/commands/graph_command_roles.h"

#include <algorithm>

#include "core/knowledge/binding.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/knowledge/independence.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "core/user_services.h"
#include "graphs/model/table_node.h"
#include "graphs/scales/auto_scale_var_rows.h"

namespace calvora {
namespace {

GraphRoles gRoles;
constexpr unsigned char kAngleLetter = 0xCF;
constexpr unsigned char kAzimuthLetter = 0xC6;
constexpr int kClassMatrix = 3;
constexpr int kClassFunction = 5;

ObjHandle PoolVar(int index) {
  return index > 0 && index < static_cast<int>(gRoles.pool.size()) ? gRoles.pool[index] : kNoObj;
}

bool IsDataKind(int k) { return (k & kKindRoleMask) == kKindData; }
bool IsParametricKind(int k) { return k == 177 || k == 242 || k == 243; }

int AxisCountOf(int kind) { return (kind & kKind3D) ? 3 : 2; }

int Entry(const RoleList& list, int i) {
  return i < static_cast<int>(list.entries.size()) ? list.entries[i] : 0;
}

bool InAxesOrParameters(int index) {
  const GraphRoles& r = gRoles;
  return std::find(r.axes.begin(), r.axes.end(), index) != r.axes.end() ||
         std::find(r.parameters.entries.begin(), r.parameters.entries.end(), index) !=
             r.parameters.entries.end();
}

void ToAxis(int row, int index) {
  if (index <= 0 || row >= static_cast<int>(gRoles.axes.size()) || gRoles.axes[row] != 0) return;
  if (InAxesOrParameters(index)) return;
  gRoles.axes[row] = index;
}

void ToParameter(int index) {
  if (index <= 0 || InAxesOrParameters(index)) return;
  gRoles.parameters.entries.push_back(index);
}

struct RequiredCounts {
  int axes, independents, dependents;
};

RequiredCounts NewGraphCounts(int k) {
  RequiredCounts n{AxisCountOf(k), 1, 1};
  if ((k & kKindRoleMask) == kKindTwoIndependents || k == 196 || k == 243 || k == 180)
    n.independents = 2;
  if (k == 114) n.independents = 3;
  if (k == 196 || k == 177) n.dependents = 2;
  if (k == 242 || k == 243) n.dependents = 3;
  if (IsDataKind(k)) n.dependents = n.axes;
  if (k == 180) n.dependents = 0;
  return n;
}

RequiredCounts ItemCounts(int what, int k) {
  RequiredCounts n{AxisCountOf(k), 0, 0};
  switch (what) {
    case kItemCurve:
      n.independents = 1;
      n.dependents = k == 177 ? 2 : k == 242 ? 3 : (k & kKind3D) ? 2 : 1;
      break;
    case kItemSurface:
    case kItemContour: n.independents = 2, n.dependents = 1; break;
    case kItemImplicit: n.independents = 2; break;
    case kItemVectorField:
      n.independents = k == 156 ? 2 : k == 114 ? 3 : 1;
      n.dependents = 1;
      break;
    default: break;
  }
  return n;
}

// Marks of the rows that stand for dependent variables, by default.
std::vector<bool> DefaultMarksOf(int kind, int rows, int independents) {
  std::vector<bool> marks(rows, false);
  auto mark = [&](std::initializer_list<int> which) {
    for (int i : which)
      if (i < rows) marks[i] = true;
  };
  switch (kind) {
    case 21: case 22: case 151: case 156: mark({2}); break;
    case 114: mark({3}); break;
    case 161: case 419: case 674: case 932: case 1189: mark({0, 1}); break;
    case 177: mark({0, 1, 3}); break;
    case 196: mark({2, 3}); break;
    case 230: mark({0, 1, 2}); break;
    case 242: mark({0, 1, 2, 4}); break;
    case 243: mark({0, 1, 2, 5}); break;
    case 1114: case 1115: case 1157: mark({0}); break;
    default:
      for (int i = independents; i < rows; ++i) marks[i] = true;
  }
  return marks;
}

const char* LetterName(unsigned char letter, char buffer[2]) {
  buffer[0] = static_cast<char>(letter);
  buffer[1] = 0;
  return buffer;
}

bool NamedBy(ObjHandle v, unsigned char letter) {
  const char* text = v ? NameTextOf(v) : nullptr;
  return text && static_cast<unsigned char>(text[0]) == letter && text[1] == 0;
}

ObjHandle StatementExpr(ObjHandle item) {
  const char t = TypeOf(item);
  return (t == kObjGiven || t == kObjConclusion) && ChildCount(item) > 0 ? GetChild(item, 0) : kNoObj;
}

void AddFound(RoleList& list, RoleList& partner, ObjHandle v) {
  if (v) EnterRole(list, partner, PoolIndexOf(v));
}

// A matrix-valued dependent P of a parametric kind is the curve's or surface's point itself:
// it takes a row of its own among the parameters and one more dependent, and the axes are
// left to the names of the kind's letters, which become dependents with it once they are
// made (EnterMatrixDependent).
void AddMatrixDependent(ObjHandle dep) {
  GraphRoles& r = gRoles;
  const int index = PoolIndexOf(dep);
  if (index == 0) return;
  r.matrixDependent = r.pool[index];
  r.matrixDependentIndex = index;
  ++r.parameters.required;
  ++r.dependents.required;
  ToParameter(index);
}

// The axes and then the matrix-valued dependent as the dependents of a parametric kind.
void EnterMatrixDependent() {
  GraphRoles& r = gRoles;
  if (!r.matrixDependent) return;
  for (int axis : r.axes) EnterRole(r.dependents, r.independents, axis);
  EnterRole(r.dependents, r.independents, r.matrixDependentIndex);
}

// The names of a vector written on the left of the defining equation, (x, y) = ..., are the
// point of the curve or field: they go onto the axes in their order, and for the kinds whose
// axes are dependent variables they are dependents too.
void AddVectorToAxes(int kind) {
  GraphRoles& r = gRoles;
  ObjHandle eq = r.definingEquation;
  if (!eq || IsDataKind(kind)) return;
  ObjHandle left = GetChild(eq, 0);
  if (TypeOf(left) != kObjMatrix) return;
  const int n = std::min(ChildCount(left), static_cast<int>(r.axes.size()));
  for (int i = 0; i < n; ++i) {
    ObjHandle v = GetChild(left, i);
    if (!IsVariable(v)) continue;
    const int index = PoolIndexOf(v);
    ToAxis(i, index);
    if (IsParametricKind(kind)) EnterRole(r.dependents, r.independents, index);
  }
}

void AnalyseEquation(ObjHandle eq, int kind) {
  GraphRoles& r = gRoles;
  if (!r.definingEquation) r.definingEquation = eq;
  if (IsDataKind(kind)) return;
  ObjHandle left = GetChild(eq, 0), right = GetChild(eq, 1);
  ObjHandle dep = kNoObj;
  if (kind != 180) {
    dep = FindVarIn(left, kNoObj, kNoObj, kClassMatrix, false);
    if (dep && IsParametricKind(kind) && GetClass(dep) == kClassMatrix) {
      if (!r.matrixDependent) AddMatrixDependent(dep);
    } else if (TypeOf(left) != kObjMatrix || !IsParametricKind(kind)) {
      AddFound(r.dependents, r.independents, dep);
    }
  }
  ObjHandle where = kind == 180 ? eq : right;
  ObjHandle first = FindVarIn(where, dep, kNoObj, 2, false);
  AddFound(r.independents, r.dependents, first);
  if (first) AddFound(r.independents, r.dependents, FindVarIn(where, dep, first, 2, false));
}

// A table named f(x): f is a dependent variable and x the first independent one (the curve
// builders apply f to it); a plain name must be a function's.
void AnalyseTable(ObjHandle table) {
  GraphRoles& r = gRoles;
  ObjHandle head = TableHead(table);
  if (!r.table) r.table = table;
  if (head && TypeOf(head) == kObjApply) {
    const int f = PoolIndexOf(GetChild(head, 0));
    const int x = PoolIndexOf(GetChild(head, 1));
    EnterRole(r.dependents, r.independents, f);
    EnterRole(r.independents, r.dependents, x);
    if (r.table == table) {
      r.tableFunction = r.pool[f];
      r.tableArgument = x ? r.pool[x] : kNoObj;
    }
    return;
  }
  if (!head || GetClass(head) != kClassFunction) RaiseErrorWithObj(kMsgTableNeedsFunctionName, table);
  const int f = PoolIndexOf(head);
  EnterRole(r.dependents, r.independents, f);
  if (r.table == table) r.tableFunction = r.pool[f];
}

bool NeedsDialog() {
  const GraphRoles& r = gRoles;
  auto off = [](const RoleList& l) {
    const int n = static_cast<int>(l.entries.size());
    return n > l.required || (l.required == 1 && n != 1);
  };
  return off(r.independents) || off(r.dependents);
}

int NewNameIndex() {
  ObjHandle name = GenSubscriptedName('k');
  const int index = PoolIndexOf(name);
  DisposeObj(name);
  return index;
}

void ApplyDialogAnswers(const std::vector<GraphVarsRowAnswer>& answers) {
  GraphRoles& r = gRoles;
  const int axisRows = static_cast<int>(r.axes.size());
  std::fill(r.axes.begin(), r.axes.end(), 0);
  r.parameters.entries.clear();
  r.independents.entries.clear();
  r.dependents.entries.clear();
  for (int row = 0; row < static_cast<int>(answers.size()); ++row) {
    const int index = answers[row].variable ? PoolIndexOf(answers[row].variable) : NewNameIndex();
    if (row < axisRows) ToAxis(row, index);
    else ToParameter(index);
    if (answers[row].dependent) EnterRole(r.dependents, r.independents, index);
    else EnterRole(r.independents, r.dependents, index);
  }
}

// What the dialog's rows show: the pool, the axis and parameter entries, the letters and the
// number of rows to mark dependent.
void FillDialogState(int kind) {
  const GraphRoles& r = gRoles;
  GraphVarsDialogState& d = CurrentGraphVarsDialog();
  d = GraphVarsDialogState{};
  d.kind = kind;
  d.axisRows = static_cast<int>(r.axes.size());
  for (int a : r.axes) d.axes.push_back(PoolVar(a));
  for (int p : r.parameters.entries) d.parameters.push_back(PoolVar(p));
  d.pool.assign(r.pool.begin() + 1, r.pool.end());
  d.letters = r.letters;
  d.requiredDependents = r.dependents.required;
}

bool RunDialog(int kind) {
  GraphRoles& r = gRoles;
  FillDialogState(kind);
  const int parameters = std::max(static_cast<int>(r.parameters.entries.size()), r.parameters.required);
  const int rows = static_cast<int>(r.axes.size()) + parameters;
  GraphVarsArgs args;
  args.rows = std::clamp(rows, 2, 6);
  if (GetUserServices().RunDialog(kDialogGraphVarsFirst + args.rows - 2, args) != 1) return false;
  ApplyDialogAnswers(args.answers);
  AssignRolesToAxes(kind);
  return true;
}

// Data kinds take new names for whatever is missing; other kinds show what is missing.
bool CheckCounts(int kind) {
  GraphRoles& r = gRoles;
  if (IsDataKind(kind)) {
    for (int& axis : r.axes)
      if (axis == 0) axis = NewNameIndex();
    // A new name can be one a role holds already; a few more are tried, and once the pool of
    // names gives none that fits the roles stay short rather than the loop spinning.
    constexpr int kNameTries = 16;
    for (int tries = 0; tries < kNameTries &&
                        static_cast<int>(r.independents.entries.size()) < r.independents.required;
         ++tries)
      EnterRole(r.independents, r.dependents, NewNameIndex());
    for (int tries = 0; tries < kNameTries &&
                        static_cast<int>(r.dependents.entries.size()) < r.dependents.required;
         ++tries)
      EnterRole(r.dependents, r.independents, NewNameIndex());
    return true;
  }
  int message = 0;
  if (std::count(r.axes.begin(), r.axes.end(), 0) > 0)
    message = (kind & kKind3D) ? kMsgAxesMissing3D : kMsgAxesMissing2D;
  else if (static_cast<int>(r.independents.entries.size()) < r.independents.required)
    message = kMsgIndependentsMissing;
  else if (static_cast<int>(r.dependents.entries.size()) < r.dependents.required)
    message = kMsgDependentsMissing;
  if (message) GetUserServices().ShowError(message);
  return message == 0;
}

}  // namespace

GraphRoles& CurrentGraphRoles() { return gRoles; }

void ResetGraphRoles() {
  for (ObjHandle v : gRoles.pool) DisposeObj(v);
  gRoles = GraphRoles{};
  gRoles.pool.push_back(MakeUndefined());
}

int PoolIndexOf(ObjHandle v) {
  if (!v) return 0;
  if (gRoles.pool.empty()) gRoles.pool.push_back(MakeUndefined());
  for (int i = 1; i < static_cast<int>(gRoles.pool.size()); ++i)
    if (IsEqual(gRoles.pool[i], v)) return i;
  if (static_cast<int>(gRoles.pool.size()) >= kMaxRolePool) return 0;
  gRoles.pool.push_back(DupObj(v));
  return static_cast<int>(gRoles.pool.size()) - 1;
}

bool EnterRole(RoleList& list, const RoleList& partner, int index) {
  if (index <= 0) return false;
  auto has = [index](const RoleList& l) {
    return std::find(l.entries.begin(), l.entries.end(), index) != l.entries.end();
  };
  if (has(list) || has(partner)) return false;
  list.entries.push_back(index);
  return true;
}

std::string AxisLettersOf(int kind) {
  const std::string angle(1, static_cast<char>(kAngleLetter));
  switch (kind) {
    case 21: return "xyD";
    case 22: return "xyA";
    case 151: return "xy0";
    case 156: return "xyF";
    case 114: return "xyzF";
    case 161: case 419: case 674: case 932: return "xyn";
    case 1189: return "r" + angle + "n";
    case 177: return "xytr";
    case 196: return "RIyx";
    case 230: return "xyzn";
    case 242: return "xyztr";
    case 243: return "xyzstr";
    case 1114: return "r" + angle + std::string(1, static_cast<char>(kAzimuthLetter));
    case 1115: return "r" + angle + "z";
    case 1157: return "r" + angle;
    default: return "xyz";
  }
}

void SetRequiredRoles(int what, int kind) {
  const RequiredCounts n = what == kItemNewGraph ? NewGraphCounts(kind) : ItemCounts(what, kind);
  GraphRoles& r = gRoles;
  r.axes.assign(n.axes, 0);
  r.independents.required = n.independents;
  r.dependents.required = n.dependents;
  r.parameters.required = std::max(0, n.independents + n.dependents - n.axes);
  r.letters = AxisLettersOf(kind);
  const int rows = std::max<int>(static_cast<int>(r.letters.size()), n.axes + r.parameters.required);
  r.defaultMarks = DefaultMarksOf(kind, rows, n.independents);
}

void AssignRolesToAxes(int kind) {
  const GraphRoles& r = gRoles;
  const RoleList &in = r.independents, &dep = r.dependents;
  switch (kind) {
    case 129: case 387: case 642: case 900: ToAxis(0, Entry(in, 0)); ToAxis(1, Entry(dep, 0)); break;
    case 1157: ToAxis(0, Entry(dep, 0)); ToAxis(1, Entry(in, 0)); break;
    case 21: case 22: case 151: case 156: case 180:
      ToAxis(0, Entry(in, 0)); ToAxis(1, Entry(in, 1)); ToParameter(Entry(dep, 0)); break;
    case 114:
      for (int i = 0; i < 3; ++i) ToAxis(i, Entry(in, i));
      ToParameter(Entry(dep, 0));
      break;
    case 217: ToAxis(0, Entry(in, 0)); ToAxis(1, Entry(in, 1)); ToAxis(2, Entry(dep, 0)); break;
    case 1114: case 1115:
      ToAxis(0, Entry(dep, 0)); ToAxis(1, Entry(in, 0)); ToAxis(2, Entry(in, 1)); break;
    case 196:
      ToAxis(0, Entry(in, 0)); ToAxis(1, Entry(in, 1)); ToAxis(2, Entry(dep, 0));
      ToParameter(Entry(dep, 1));
      break;
    default:
      if (IsDataKind(kind) || IsParametricKind(kind)) {
        for (int i = 0; i < static_cast<int>(r.axes.size()); ++i) ToAxis(i, Entry(dep, i));
        for (int i : in.entries) ToParameter(i);
      } else {
        for (int i = 0; i < static_cast<int>(r.axes.size()); ++i)
          ToAxis(i, i < static_cast<int>(in.entries.size()) ? Entry(in, i) : Entry(dep, i - in.entries.size()));
      }
  }
}

void FillAxesByLetter() {
  GraphRoles& r = gRoles;
  const int rows = static_cast<int>(r.axes.size());
  auto hasLetter = [&](unsigned char letter) {
    for (int a : r.axes)
      if (NamedBy(PoolVar(a), letter)) return true;
    return false;
  };
  for (int row = rows - 1; row >= 0; --row) {
    const auto letter = static_cast<unsigned char>(row < static_cast<int>(r.letters.size()) ? r.letters[row] : 'x');
    if (r.axes[row] != 0 || hasLetter(letter)) continue;
    char text[2];
    ObjHandle name = MakeName(LetterName(letter, text));
    const int index = PoolIndexOf(name);
    DisposeObj(name);
    if (!InAxesOrParameters(index)) r.axes[row] = index;
  }
  for (int row = 0; row < rows && row < static_cast<int>(r.letters.size()); ++row) {
    const auto letter = static_cast<unsigned char>(r.letters[row]);
    for (int other = 0; other < rows; ++other)
      if (other != row && NamedBy(PoolVar(r.axes[other]), letter) && !NamedBy(PoolVar(r.axes[row]), letter))
        std::swap(r.axes[row], r.axes[other]);
  }
}

bool AnalyseSelection(int kind) {
  for (ObjHandle item : SelectedItems()) {
    ObjHandle expr = StatementExpr(item);
    if (expr && TypeOf(expr) == kObjEqual) AnalyseEquation(expr, kind);
    else if (TypeOf(item) == kObjTableFunction) AnalyseTable(item);
  }
  if (kind == 196) {
    GraphRoles& r = gRoles;
    std::vector<int> moved = r.independents.entries;
    r.independents.entries.clear();
    for (int i : moved) EnterRole(r.dependents, r.independents, i);
    ObjHandle re = MakeName("real"), im = MakeName("imaginary");
    EnterRole(r.independents, r.dependents, PoolIndexOf(re));
    EnterRole(r.independents, r.dependents, PoolIndexOf(im));
    DisposeObj(re);
    DisposeObj(im);
  }
  AssignRolesToAxes(kind);
  AddVectorToAxes(kind);
  AssignRolesToAxes(kind);
  FillAxesByLetter();
  EnterMatrixDependent();
  AssignRolesToAxes(kind);
  if (kind == 180 && !gRoles.definingEquation) RaiseError(kMsgImplicitNeedsEquation);
  if (!IsDataKind(kind) && NeedsDialog() && !RunDialog(kind)) return false;
  return CheckCounts(kind);
}

void FillItemContext(NewItemContext& c) {
  const GraphRoles& r = gRoles;
  for (int i = 0; i < 3; ++i) {
    c.axis[i] = i < static_cast<int>(r.axes.size()) ? PoolVar(r.axes[i]) : kNoObj;
    c.indep[i] = PoolVar(Entry(r.independents, i));
    c.dep[i] = PoolVar(Entry(r.dependents, i));
  }
  c.matrixDep = r.matrixDependent;
  c.definingEquation = r.definingEquation;
  c.table = r.table;
  c.tableFunction = r.tableFunction;
  c.tableArgument = r.tableArgument;
}

}  // namespace calvora
