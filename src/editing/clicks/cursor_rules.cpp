#include "editing/clicks/cursor_rules.h"

#include "algebra/record/conclusion.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/decl.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "display/typeset_metrics.h"
#include "editing/clicks/cursor_help.h"
#include "editing/editing_services.h"

namespace calvora {
namespace {

void UnCursor(CursorWalk&, ObjHandle, Point, CursorAnswer&) { CALVORA_INTERNAL_CHECK("UnCursor"); }

// A rule that only names the help text.
template <int Help>
void HelpOnly(CursorWalk&, ObjHandle, Point, CursorAnswer& out) {
  out.help = Help;
}

// An item's help text, then its icon.
template <int Help>
void ItemHelp(CursorWalk& walk, ObjHandle, Point p, CursorAnswer& out) {
  out.help = Help;
  IconHelp(walk, p, out);
}

void MatrixHelp(CursorWalk&, ObjHandle node, Point, CursorAnswer& out) {
  out.help = TypeOf(ParentOf(node)) == kObjConditional ? kHelpConditional : kHelpMatrix;
}

void NameHelp(CursorWalk&, ObjHandle node, Point, CursorAnswer& out) { out.help = CursorNameHelp(node); }

void ApplyHelp(CursorWalk&, ObjHandle node, Point, CursorAnswer& out) {
  out.help = CursorApplyHelp(node);
}

bool Executable(ObjHandle statement) {
  const StatementData* d = StatementWords(statement);
  return d && (d->flags & kStatementExecutable);
}

void GivenHelp(CursorWalk& walk, ObjHandle node, Point p, CursorAnswer& out) {
  out.help = Executable(node) ? kHelpExecutable : kHelpGiven;
  IconHelp(walk, p, out);
}

// Right of its expression a conclusion shows the names of the steps that made it.
void ConclusionHelp(CursorWalk& walk, ObjHandle node, Point p, CursorAnswer& out) {
  out.help = Executable(node) ? kHelpExecutable : kHelpConclusion;
  ObjHandle expr = GetChild(node, 0);
  if (expr && (FlagsOf(expr) & kFlagSizeCached) && p.x >= walk.current.left + ObjPtr(expr)->box.right)
    out.help = kHelpConclusionSteps;
  IconHelp(walk, p, out);
}

bool BoundToBuiltin(ObjHandle decl) {
  const VarDeclData* d = DeclData(decl);
  const std::int32_t code = d ? d->builtinButton.value : 0;
  return code != 0 && code != 1023 && code != -1;
}

void DeclarationHelp(CursorWalk& walk, ObjHandle node, Point p, CursorAnswer& out) {
  out.help = BoundToBuiltin(node) ? kHelpBuiltinDeclaration : kHelpUserDeclaration;
  IconHelp(walk, p, out);
}

ObjTypeTable<CursorRule> MakeCursorTable() {
  ObjTypeTable<CursorRule> t{UnCursor};
  for (char c : {'!', '#', '$', '%', '(', '*', '/', ':', '^', '_', 'a', 'c', 'd', 'p', '|'})
    t.Install(c, HelpOnly<kHelpExpression>);
  for (char c : {'<', '>', '[', '\\', ']'}) t.Install(c, HelpOnly<kHelpInequality>);
  for (char c : {'i', 'n', 'r'}) t.Install(c, HelpOnly<kHelpNumber>);
  t.Install(kObjEqual, HelpOnly<kHelpEquation>);
  t.Install(kObjSum, HelpOnly<kHelpSum>);
  t.Install(kObjIntegral, HelpOnly<kHelpIntegral>);
  t.Install(kObjSummation, HelpOnly<kHelpSummation>);
  t.Install(kObjRangeProduct, HelpOnly<kHelpRangeProduct>);
  t.Install(kObjNegate, HelpOnly<kHelpNegation>);
  t.Install(kObjUndefined, HelpOnly<kHelpUndefined>);
  t.Install(kObjConditional, HelpOnly<kHelpConditional>);
  t.Install(kObjWildcard, HelpOnly<kHelpWildcard>);
  t.Install(kObjEvalAt, HelpOnly<kHelpEvalAt>);
  t.Install(kObjLimit, HelpOnly<kHelpLimit>);
  t.Install(kObjMatrix, MatrixHelp);
  t.Install(kObjName, NameHelp);
  t.Install(kObjVarRef, NameHelp);
  t.Install(kObjApply, ApplyHelp);

  t.Install(kObjGiven, GivenHelp);
  t.Install(kObjConclusion, ConclusionHelp);
  t.Install(kObjPageBreak, ItemHelp<kHelpPageBreak>);
  t.Install(kObjCaseTheory, HelpOnly<kHelpCaseTheory>);
  t.Install(kObjMainTheory, HelpOnly<0>);
  t.Install(kObjDeclaration, DeclarationHelp);
  t.Install(kObjIndependence, ItemHelp<kHelpIndependence>);
  t.Install(kObjRule, ItemHelp<kHelpRule>);
  t.Install(kObjTableFunction, ItemHelp<kHelpTable>);
  t.Install(kObjTextItem, ItemHelp<kHelpComment>);
  t.Install(kObjSurface, ItemHelp<kHelpSurface>);
  t.Install(kObjContour, ItemHelp<kHelpContour>);
  t.Install(kObjScatter, ItemHelp<kHelpScatter>);
  t.Install(kObjVectorField, ItemHelp<kHelpVectorField>);
  t.Install(kObjCurve, ItemHelp<kHelpCurve>);
  t.Install(kObjAxes, ItemHelp<kHelpAxes>);
  t.Install(kObjTag, ItemHelp<kHelpTag>);
  t.Install(kObjGridLines, ItemHelp<kHelpGridLines>);
  return t;
}

ObjTypeTable<CursorRule>& CursorTable() {
  static ObjTypeTable<CursorRule> table = MakeCursorTable();
  return table;
}

// Whether a data table in reach of the node is headed "y(x)" with y the declaration.
bool DefinedByTable(ObjHandle node, ObjHandle decl) {
  for (ObjHandle theory = FindTheory(node); theory; theory = ParentTheory(theory)) {
    for (int i = FirstProp(theory); i < ChildCount(theory); ++i) {
      ObjHandle item = GetChild(theory, i);
      if (TypeOf(item) != kObjTableFunction) continue;
      ObjHandle head = GetChild(item, 0);
      if (TypeOf(head) == kObjApply && getvardef(GetChild(head, 0)) == decl) return true;
    }
  }
  return false;
}

int ClassHelp(ObjHandle node, ObjHandle decl, int declClass) {
  if (decl && DeclBuiltinCode(decl) != 0)
    return declClass == kClassFunction ? kHelpBuiltinFunction : kHelpBuiltinName;
  switch (declClass) {
    case kClassConstant: return kHelpConstant;
    case kClassVariable: return kHelpVariable;
    case kClassMatrix:
    case kClassLinearOperator: return kHelpLinearOperator;
    case kClassFunction: return decl && DefinedByTable(node, decl) ? kHelpTableFunction : kHelpFunction;
    default: return 0;
  }
}

}  // namespace

bool InstallCursorRule(char type, CursorRule rule) { return CursorTable().Install(type, rule); }

void RunCursorRule(CursorWalk& walk, ObjHandle node, Point p, CursorAnswer& out) {
  CursorTable()[TypeOf(node)](walk, node, p, out);
}

void IconHelp(const CursorWalk& walk, Point p, CursorAnswer& out) {
  const Zone& z = walk.current;
  const int y0 = z.top + z.baseline;
  const int h = walk.metrics.iconBaseline;
  const int iconRight = z.left + walk.metrics.iconSize;
  if (p.x > iconRight || p.y < y0 - h || p.y > y0 + h) return;
  out.help = kHelpIcon;
  out.zone.right = iconRight;
  out.zone.top = y0 - h;
  out.zone.bottom = y0 + h;
}

// A name node is looked up the way binding would take it, without binding it: hover help
// must not change the tree it describes.
int CursorNameHelp(ObjHandle node) {
  if (TypeOf(node) == kObjName) {
    if (IsDeclaredNameSlot(node)) return kHelpDeclaredName;
    ObjHandle decl = VarLookup(FindTheory(node), node);
    return decl ? ClassHelp(node, decl, DeclClassOf(decl)) : kHelpUndeclaredName;
  }
  if (TypeOf(node) != kObjVarRef) return 0;
  return ClassHelp(node, getvardef(node), GetClass(node));
}

// A name not bound yet counts as the reference it would be bound to, as in CursorNameHelp.
int CursorApplyHelp(ObjHandle node) {
  if (TypeOf(ParentOf(node)) == kObjTableFunction) return kHelpTableApplication;
  for (ObjHandle n = node; n; n = ChildCount(n) > 0 ? GetChild(n, 0) : kNoObj)
    if (TypeOf(n) == kObjVarRef || TypeOf(n) == kObjName) return CursorNameHelp(n);
  return 0;
}

}  // namespace calvora
