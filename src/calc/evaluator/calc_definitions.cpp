#include "calc/evaluator/calc_definitions.h"

#include "calc/evaluator/calc_bindings.h"
#include "calc/calc_messages.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/calc_services.h"
#include "core/errors.h"
#include "core/knowledge/knowledge.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/knowledge/theory.h"

namespace calvora {
namespace {

// A function definition "f(x) = ..." or a data table headed "y(x)" among the items of the
// current theory and the theories above it (the knowledge tables note only definitions of
// plain variables).
ObjHandle FunctionDefinitionStatement(ObjHandle decl) {
  CalcDefinition def;
  for (ObjHandle theory = TheoryOrRoot(); theory; theory = ParentTheory(theory)) {
    for (int i = FirstProp(theory); i < ChildCount(theory); ++i) {
      ObjHandle item = GetChild(theory, i);
      bool candidate = IsStatement(item) || TypeOf(item) == kObjTableFunction;
      if (candidate && DefinitionFromStatement(item, decl, &def) && (def.parameters || def.table))
        return item;
    }
  }
  return kNoObj;
}

// A statement "y_1 = ..." whose left side is the subscripted name, searched as function
// definitions are (the knowledge tables note only plain variables).
ObjHandle SubscriptDefinitionStatement(ObjHandle name) {
  for (ObjHandle theory = TheoryOrRoot(); theory; theory = ParentTheory(theory)) {
    for (int i = FirstProp(theory); i < ChildCount(theory); ++i) {
      ObjHandle item = GetChild(theory, i);
      if (!IsStatement(item)) continue;
      ObjHandle eq = GetChild(item, 0);
      if (TypeOf(eq) == kObjEqual && ChildCount(eq) == 2 && GetChild(eq, 1) && IsEqual(GetChild(eq, 0), name))
        return item;
    }
  }
  return kNoObj;
}

// The knowledge tables' own answer: the definition in use in the current theory.
ObjHandle KnowledgeDefinition(ObjHandle variable) {
  KnowledgeEntry* entry = FindVarKnowledge(variable);
  if (entry && IsLiveHandle(entry->definition)) return entry->definition;
  if (!IsLiveHandle(RefDecl(variable))) return kNoObj;
  return FunctionDefinitionStatement(RefDecl(variable));
}

struct DefinitionState {
  DefinitionLookup lookup = KnowledgeDefinition;
  int depth = 0;
};

DefinitionState& State() {
  static DefinitionState state;
  return state;
}

bool RefersTo(ObjHandle node, ObjHandle decl) {
  return TypeOf(node) == kObjVarRef && RefDecl(node) == decl;
}

bool AreParameters(ObjHandle params) {
  if (TypeOf(params) != kObjList) return IsBindableVar(params);
  for (int i = 0; i < ChildCount(params); ++i)
    if (!IsBindableVar(GetChild(params, i))) return false;
  return ChildCount(params) > 0;
}

}  // namespace

void SetDefinitionLookup(DefinitionLookup lookup) {
  State().lookup = lookup ? lookup : KnowledgeDefinition;
}

// A data table whose head "y(x)" names the declaration.
bool TableDefinition(ObjHandle table, ObjHandle decl, CalcDefinition* out) {
  ObjHandle head = GetChild(table, 0);
  if (TypeOf(head) != kObjApply || !RefersTo(GetChild(head, 0), decl)) return false;
  *out = CalcDefinition{table, kNoObj, kNoObj, table};
  return true;
}

bool DefinitionFromStatement(ObjHandle statement, ObjHandle decl, CalcDefinition* out) {
  if (TypeOf(statement) == kObjTableFunction) return decl && TableDefinition(statement, decl, out);
  ObjHandle eq = IsStatement(statement) ? GetChild(statement, 0) : statement;
  if (TypeOf(eq) != kObjEqual || ChildCount(eq) != 2 || !decl) return false;
  ObjHandle lhs = GetChild(eq, 0);
  CalcDefinition def{statement, kNoObj, GetChild(eq, 1), kNoObj};
  if (!def.body) return false;
  if (!RefersTo(lhs, decl)) {
    if (TypeOf(lhs) != kObjApply || !RefersTo(GetChild(lhs, 0), decl)) return false;
    def.parameters = CalcSkipParens(GetChild(lhs, 1));
    if (!AreParameters(def.parameters)) return false;
  }
  *out = def;
  return true;
}

bool FindDefinition(ObjHandle variable, CalcDefinition* out) {
  if (TypeOf(variable) != kObjVarRef) return false;
  ObjHandle statement = State().lookup(variable);
  if (!statement || !DefinitionFromStatement(statement, RefDecl(variable), out)) return false;
  RecordCalcDependency(statement);
  return true;
}

bool FindSubscriptDefinition(ObjHandle name, CalcDefinition* out) {
  if (TypeOf(name) != kObjSubscript) return false;
  ObjHandle statement = SubscriptDefinitionStatement(name);
  if (!statement) return false;
  ObjHandle eq = GetChild(statement, 0);
  *out = CalcDefinition{statement, kNoObj, GetChild(eq, 1), kNoObj};
  RecordCalcDependency(statement);
  return true;
}

void CalcTableValue(ObjHandle argument, ObjHandle table) {
  GetCalcServices().CalcTableValue(argument, table);
}

void RecordCalcDependency(ObjHandle statement) {
  if (statement) GetCalcServices().RecordCalcDependency(statement);
}

void CalcEnterDefinition() {
  if (State().depth >= kMaxDefinitionDepth) RaiseError(kMsgDefinitionTooDeep);
  EnterDefinition();  // the knowledge layer's guard: the machine stack, then Escape
  ++State().depth;
}

void CalcLeaveDefinition() {
  if (State().depth > 0) --State().depth;
  LeaveDefinition();
}

int CalcDefinitionDepth() { return State().depth; }

}  // namespace calvora
