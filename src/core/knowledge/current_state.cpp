#include "core/current_state.h"

#include "core/nodes/obj.h"
#include "core/notebook_settings.h"

namespace calvora {
namespace {

CurrentState gCurrent;

}  // namespace

const CurrentState& Cur() { return gCurrent; }
CurrentState& MutableCurrentState() { return gCurrent; }

const NotebookSettings& CurrentSettingsOrDefaults() {
  static const NotebookSettings defaults;
  return gCurrent.curSettings ? *gCurrent.curSettings : defaults;
}

int SelCount(const SelList& list) {
  int n = 0;
  while (n < kMaxSelEntries && list.slots[n].obj) ++n;
  return n;
}

bool SelEntryLive(const SelRec& entry) { return IsNode(entry.obj); }

int SelectionCount() { return gCurrent.curSelList ? SelCount(*gCurrent.curSelList) : 0; }

SelectedPart SelectionEntry(int i) {
  if (i < 0 || i >= SelectionCount()) return {};
  const SelRec& entry = gCurrent.curSelList->slots[i];
  return SelEntryLive(entry) ? SelectedPart{entry.obj, entry.range} : SelectedPart{};
}

ObjHandle SelectedNode(int i) { return SelectionEntry(i).obj; }

}  // namespace calvora
