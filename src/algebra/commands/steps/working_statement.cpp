#include "algebra/commands/steps/working_statement.h"

#include <utility>
#include <vector>

#include "algebra/commands/steps/recompute.h"
#include "core/knowledge/core_commands.h"
#include "core/knowledge/knowledge.h"
#include "core/knowledge/theory.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"

namespace calvora {
namespace {

// The variable a statement "v = ..." defines, or none.
ObjHandle DefinedVariable(ObjHandle statement) {
  if (!IsStatement(statement)) return kNoObj;
  ObjHandle e = GetChild(statement, 0);
  return TypeOf(e) == kObjEqual && ChildCount(e) == 2 ? GetChild(e, 0) : kNoObj;
}

// The statement the variable's calculations use now, read in the statement's own theory.
ObjHandle DefinitionInUse(ObjHandle statement) {
  ObjHandle variable = DefinedVariable(statement);
  if (!variable) return kNoObj;
  ObjHandle previous = CurrentTheory();
  SetTheory(TheoryOfItem(statement));
  const KnowledgeEntry* entry = FindVarKnowledge(variable);
  ObjHandle definition = entry ? entry->definition : kNoObj;
  SetTheory(previous);
  return definition;
}

}  // namespace

void SetWorkingStatements(bool on) {
  std::vector<std::pair<ObjHandle, ObjHandle>> before;  // statement, definition in use
  for (ObjHandle item : SelectedItems())
    if (DefinedVariable(item)) before.emplace_back(item, DefinitionInUse(item));
  SetDefinitionCmd(on ? 1 : 0);
  for (const auto& [statement, old] : before) {
    ObjHandle now = DefinitionInUse(statement);
    if (now == old) continue;
    if (old) PropChanged(old);
    if (now) PropChanged(now);
  }
}

}  // namespace calvora
