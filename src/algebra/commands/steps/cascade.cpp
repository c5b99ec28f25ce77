#include <vector>

#include "algebra/commands/steps/conclusions.h"
#include "algebra/commands/steps/recompute.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"

namespace calvora {
namespace {

std::vector<ObjHandle> SelectedStatements() {
  std::vector<ObjHandle> out;
  for (int i = 0; i < SelectionCount(); ++i) {
    ObjHandle statement = FindProp(SelectionEntry(i).obj);
    if (!IsStatement(statement)) continue;
    bool seen = false;
    for (ObjHandle s : out) seen = seen || s == statement;
    if (!seen) out.push_back(statement);
  }
  return out;
}

void ChangeCascade(std::uint32_t bits, bool toggle) {
  for (ObjHandle statement : SelectedStatements()) {
    bool set = !toggle || (StatementFlags(statement) & bits) == 0;
    SetStatementFlags(statement, set ? bits : 0, set ? 0 : bits);
    GetCoreServices().InvalChange(statement);
  }
  GetCoreServices().MarkNotebookChanged(nullptr);
}

}  // namespace

void DoStopCascadeAbove() { ChangeCascade(kStatementCascadeStopAbove, false); }
void DoStopCascadeBelow() { ChangeCascade(kStatementCascadeStopBelow, false); }
// Both stops off when either is on, else both on.
void DoSwitchCascade() { ChangeCascade(kStatementCascadeStopAbove | kStatementCascadeStopBelow, true); }

}  // namespace calvora
