#include "core/knowledge/core_commands.h"

#include <algorithm>
#include <vector>

#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

bool IsDefinitionForm(ObjHandle statement) {
  ObjHandle e = GetChild(statement, 0);
  return TypeOf(e) == kObjEqual && IsVariable(GetChild(e, 0));
}

// Inserts the new item at the current place, records it and selects `focus`.
ObjHandle PlaceNew(ObjHandle item, ObjHandle after, ObjHandle focus) {
  UniqueTree owned(item);
  InsertPropAfter(item, after);
  (void)owned.release();  // now in the notebook
  GetCoreServices().UndoSavePropIns(item);
  GetCoreServices().SelectNode(focus ? focus : item);
  return item;
}

// Takes an item out of its container, closing the gap.
ObjHandle RemoveItem(ObjHandle item) {
  ObjHandle container = ParentOf(item);
  int index = IndexInParent(item);
  TakeChild(container, index);
  DeleteChildRange(container, index, index + 1);
  return item;
}

ObjHandle CaseTheoryOf(const std::vector<ObjHandle>& statements) {
  ObjHandle container = ParentOf(statements.front());
  for (ObjHandle s : statements)
    if (ParentOf(s) != container) RaiseError(kMsgNotOneTheory);
  if (!IsTheory(container)) RaiseError(kMsgNotOneTheory);
  std::vector<ObjHandle> ordered = statements;
  std::sort(ordered.begin(), ordered.end(),
            [](ObjHandle a, ObjHandle b) { return IndexInParent(a) < IndexInParent(b); });
  int at = IndexInParent(ordered.front());
  ObjHandle theory = NewCaseTheory();
  for (ObjHandle s : ordered) {
    GetCoreServices().UndoSavePropDel(s);
    AppendProp(RemoveItem(s), theory);
  }
  InsertChild(container, at, theory);
  ObjPtr(theory)->level = 0;
  GetCoreServices().MarkNotebookChanged(FindNotebook(container));
  GetCoreServices().UndoSavePropIns(theory);
  return theory;
}

}  // namespace

bool SetDefinition(ObjHandle statement, bool on, bool check) {
  // A table is always a definition of the function its head names: the calculator finds it
  // wherever it stands, and it has no switch of its own.
  if (TypeOf(statement) == kObjTableFunction) return true;
  StatementData* data = TypeOf(statement) == kObjGiven ? StatementDataOf(statement) : nullptr;
  if (!data) return false;
  if (on && check && !IsDefinitionForm(statement)) return false;
  if (on) data->flags |= kStatementExecutable;
  else data->flags &= ~static_cast<std::uint32_t>(kStatementExecutable);
  return on;
}

void SetDefinitionCmd(int flag) {
  for (ObjHandle item : SelectedItems())
    if (IsStatement(item)) SetDefinition(item, flag != 0, true);
  GetCoreServices().MarkNotebookChanged(nullptr);
  RefreshCurrentKnowledge();
}

ObjHandle NewCaseTheoryCmd() {
  std::vector<ObjHandle> statements;
  for (ObjHandle item : SelectedItems())
    if (IsStatement(item)) statements.push_back(item);
  if (statements.empty()) {
    ObjHandle placeholder = MakeUndefined();
    ObjHandle statement = NewProp(placeholder);
    ObjHandle theory = NewCaseTheory();
    AppendProp(statement, theory);
    return PlaceNew(theory, kNoObj, placeholder);
  }
  ObjHandle theory = CaseTheoryOf(statements);
  BuildKnowledgeQuiet(FindRoot(theory) ? FindRoot(theory) : theory);
  GetCoreServices().RelayoutNotebook(FindNotebook(theory));
  GetCoreServices().SelectNode(theory);
  return theory;
}

ObjHandle NewIndependenceCmd() {
  ObjHandle placeholder = MakeUndefined();
  return PlaceNew(NewIndependence(placeholder, 1), kNoObj, placeholder);
}

ObjHandle MakeRule() {
  ObjHandle last;
  for (ObjHandle item : SelectedItems()) {
    ObjHandle e = IsStatement(item) ? GetChild(item, 0) : kNoObj;
    if (TypeOf(e) != kObjEqual || ChildCount(e) != 2) continue;
    ObjHandle rule = NewSimplifyRule(DupObj(GetChild(e, 0)), DupObj(GetChild(e, 1)));
    last = PlaceNew(rule, item, rule);
  }
  if (last) return last;
  ObjHandle lhs = MakeUndefined();
  return PlaceNew(NewSimplifyRule(lhs, MakeUndefined()), kNoObj, lhs);
}

ObjHandle NewDeclarationCmd() {
  ObjHandle placeholder = MakeUndefined();
  return PlaceNew(MakeVarDecl(placeholder, kClassVariable), kNoObj, placeholder);
}

}  // namespace calvora
