#include "core/knowledge/name_list.h"

#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/knowledge/decl.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/knowledge/knowledge.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/knowledge/theory.h"

namespace calvora {
namespace {

struct ListSlot {
  void* list = nullptr;
  int itemId = 0;
  bool hasExtra = false;
  std::string extraText;
};

struct PreparedLists {
  bool prepared = false;
  bool extraEntry = false;
  std::vector<ObjHandle> names;  // owned
  std::vector<ListSlot> slots;   // at most kMaxListBoxes
};
PreparedLists gLists;

bool IsUserDecl(ObjHandle decl) { return IsLiveHandle(decl) && DeclBuiltinCode(decl) == 0; }

bool Wanted(ObjHandle decl, bool constants, bool matrices) {
  if (!IsUserDecl(decl)) return false;
  int c = DeclClassOf(decl);
  return c == 2 || (constants && c == 1) || (matrices && c == 3);
}

bool HasUserEntry(const Knowledge* table) {
  if (!table) return false;
  for (const KnowledgeEntry& e : table->entries)
    if (IsUserDecl(e.decl)) return true;
  return false;
}

int SelectionOf(ObjHandle current) {
  int extra = gLists.extraEntry ? 1 : 0;
  if (current && IsVariable(current)) {
    for (std::size_t i = 0; i < gLists.names.size(); ++i)
      if (IsEqual(gLists.names[i], current)) return static_cast<int>(i) + extra;
  }
  return gLists.extraEntry ? 0 : -1;
}

const ListSlot* SlotOf(void* list) {
  for (const ListSlot& s : gLists.slots)
    if (s.list == list) return &s;
  return nullptr;
}

}  // namespace

void FreeVarListBoxes() {
  for (ObjHandle n : gLists.names) DisposeObj(n);
  gLists = {};
}

void PrepVarListBox(bool elements, bool constants, bool matrices, bool extraEntry) {
  Knowledge* table = TheoryKnowledge(TheoryOrRoot());
  if (!HasUserEntry(table)) RaiseError(kMsgNoUserObjects);
  FreeVarListBoxes();
  gLists.prepared = true;
  gLists.extraEntry = extraEntry;
  gLists.names.reserve(20);
  for (const KnowledgeEntry& e : table->entries) {
    if (!Wanted(e.decl, constants, matrices)) continue;
    gLists.names.push_back(MakeVarRef(e.decl));
    if (!elements || !e.elements) continue;
    for (const KnowledgeEntry& sub : e.elements->entries)
      if (sub.element) gLists.names.push_back(DupObj(sub.element));
  }
}

void* FillVarListBox(int itemId, ObjHandle current, const char* extraText) {
  if (!gLists.prepared) {
    CALVORA_INTERNAL_CHECK("must call PrepVarListBox");
    return nullptr;
  }
  if (gLists.slots.size() >= static_cast<std::size_t>(kMaxListBoxes)) {
    CALVORA_INTERNAL_CHECK("expand MAXLISTBOXES");
    return nullptr;
  }
  VarListSetup setup;
  setup.itemId = itemId;
  setup.hasExtra = gLists.extraEntry;
  setup.extraText = extraText ? extraText : "";
  setup.nameCount = static_cast<int>(gLists.names.size());
  setup.selection = SelectionOf(current);
  void* list = GetCoreServices().NewDlgListBox(setup);
  gLists.slots.push_back({list, itemId, setup.hasExtra, setup.extraText});
  return list;
}

ObjHandle VarListBoxItem(int index) {
  if (gLists.extraEntry) --index;  // entry 0 is the extra one
  if (index < 0 || index >= static_cast<int>(gLists.names.size())) return kNoObj;
  return DupObj(gLists.names[static_cast<std::size_t>(index)]);
}

void drawNameItem(void* list, int index) {
  const ListSlot* slot = SlotOf(list);
  bool hasExtra = slot ? slot->hasExtra : gLists.extraEntry;
  if (hasExtra && index == 0) {
    GetCoreServices().DrawListText(list, index, slot ? slot->extraText : std::string());
    return;
  }
  int i = index - (hasExtra ? 1 : 0);
  if (i >= 0 && i < static_cast<int>(gLists.names.size()))
    GetCoreServices().DrawListName(list, index, gLists.names[static_cast<std::size_t>(i)]);
}

int PreparedNameCount() { return static_cast<int>(gLists.names.size()); }

ObjHandle PreparedName(int i) {
  return i >= 0 && i < PreparedNameCount() ? gLists.names[static_cast<std::size_t>(i)] : kNoObj;
}

}  // namespace calvora
