#include "core/knowledge/build_knowledge.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/knowledge/knowledge_state.h"
#include "core/knowledge/binding.h"
#include "core/current_state.h"
#include "core/notebook_settings.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/decl_index.h"
#include "core/knowledge/declare.h"
#include "core/core_services.h"
#include "core/knowledge/encode.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/knowledge/knowledge.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "core/nodes/walk_stack.h"

namespace calvora {
namespace {

bool InReach(ObjHandle decl, ObjHandle theory) {
  ObjHandle home = ParentOf(decl);
  for (ObjHandle t = theory; t; t = ParentTheory(t))
    if (t == home) return true;
  return false;
}

// A reference that no longer names a declaration within reach of its theory, or whose name
// now binds to another declaration (one that shadows it).
bool IsLostRef(ObjHandle ref, ObjHandle item) {
  ObjHandle decl = getvardef(ref);
  if (!decl) return true;
  ObjHandle theory = TheoryOfItem(item);
  if (!InReach(decl, theory)) return true;
  const char* name = DeclNameText(decl);
  return name && VarLookupStr(theory, name) != decl;
}

// `item`: the node's nearest enclosing item.
void BindNode(ObjHandle node, bool relayout, ObjHandle item) {
  if (TypeOf(node) == kObjVarRef && IsLostRef(node, item)) UnbindVarRef(node);
  if (TypeOf(node) == kObjName) BindNameForEncode(node, true, relayout);
}

// The walk keeps the items it is inside on a stack, so that no reference looks up its item
// through all its parents (in a deep tree that look-up made the walk quadratic in its depth).
void BindItem(ObjHandle item, bool relayout) {
  WalkStack<ObjHandle, 8> items;
  items.push_back(FindProp(ParentOf(item)));
  TraverseObj(
      item, [&items](ObjHandle n) { if (IsProp(n)) items.push_back(n); },
      [&items, relayout](ObjHandle n) {
        BindNode(n, relayout, items.back());
        if (IsProp(n)) items.pop_back();
      });
}

// Binds and encodes the theory's own items (not those of the theories inside it). A
// question may insert a declaration ahead of the item in hand, so the walk goes on from
// the item's index afresh.
void EncodeItems(ObjHandle theory, bool relayout) {
  for (int i = FirstProp(theory); i < ChildCount(theory); ++i) {
    ObjHandle item = GetChild(theory, i);
    if (!item || IsTheory(item)) continue;
    BindItem(item, relayout);
    EncodeObj(item);
    i = IndexInParent(item) >= 0 ? IndexInParent(item) : i;
  }
}

KnowledgeEntry CopyEntry(const KnowledgeEntry& from) {
  KnowledgeEntry e;
  e.decl = from.decl;
  e.element = from.element ? DupObj(from.element) : kNoObj;
  e.definition = from.definition;
  e.lowerBound = from.lowerBound;
  e.upperBound = from.upperBound;
  e.independence = from.independence;
  if (from.elements) {
    e.elements = std::make_unique<Knowledge>();
    e.elements->theory = from.elements->theory;
    for (const KnowledgeEntry& sub : from.elements->entries)
      e.elements->entries.push_back(CopyEntry(sub));
  }
  return e;
}

// The names a table being filled declares, kept beside it so that each check is a look-up.
using NameSet = std::unordered_set<std::string>;

void EnterDeclarations(Knowledge* table, ObjHandle theory, NameSet& names) {
  for (int i = FirstProp(theory); i < ChildCount(theory); ++i) {
    ObjHandle item = GetChild(theory, i);
    if (TypeOf(item) != kObjDeclaration || !DeclNameText(item)) continue;
    if (!names.insert(DeclNameText(item)).second) continue;  // the first one binds
    table->entries.emplace_back().decl = item;
    RememberDeclName(item);
  }
}

void InheritEntries(Knowledge* table, ObjHandle theory, NameSet& names) {
  Knowledge* parent = TheoryKnowledge(ParentTheory(theory));
  if (!parent) return;
  for (const KnowledgeEntry& e : parent->entries) {
    const char* name = DeclNameText(e.decl);
    if (IsLiveHandle(e.decl) && name && names.insert(name).second)
      table->entries.push_back(CopyEntry(e));
  }
}

// A table's entries by declaration (the first entry of each, as FindDeclEntry finds it).
// The table's entries stay put while its statements are noted, so the map stays right.
class EntryMap {
 public:
  explicit EntryMap(Knowledge* table) : table_(table) {
    for (KnowledgeEntry& e : table->entries) byDecl_.try_emplace(e.decl, &e);
  }
  Knowledge* table() const { return table_; }
  KnowledgeEntry* Find(ObjHandle decl) const {
    auto it = byDecl_.find(decl);
    return it == byDecl_.end() ? nullptr : it->second;
  }

 private:
  Knowledge* table_;
  std::unordered_map<ObjHandle, KnowledgeEntry*, ObjHandleHash> byDecl_;
};

// The entry of a variable in the table being built (an element gets one); null otherwise.
KnowledgeEntry* EntryFor(const EntryMap& entries, ObjHandle variable) {
  if (!IsVariable(variable)) return nullptr;
  Knowledge* table = entries.table();
  ObjHandle base = TypeOf(variable) == kObjVarRef ? variable : GetChild(variable, 0);
  KnowledgeEntry* entry = getvardef(base) ? entries.Find(getvardef(base)) : nullptr;
  if (!entry || base == variable) return entry;
  if (!entry->elements) {
    entry->elements = std::make_unique<Knowledge>();
    entry->elements->theory = table->theory;
  }
  for (KnowledgeEntry& e : entry->elements->entries)
    if (IsEqual(e.element, variable)) return &e;
  KnowledgeEntry& made = entry->elements->entries.emplace_back();
  made.decl = entry->decl;
  made.element = DupObj(variable);
  return &made;
}

// What the theory's own statements say; a definition of the theory itself replaces one it
// inherited, an executable one any other.
struct OwnDefinitions {
  KnowledgeEntry* entry;
  bool executable;
};

bool IsExecutable(ObjHandle statement) {
  if (TypeOf(statement) != kObjGiven) return false;
  StatementData* data = StatementDataOf(statement);
  return data && (data->flags & kStatementExecutable);
}

void NoteDefinition(std::vector<OwnDefinitions>& own, KnowledgeEntry* entry, ObjHandle statement) {
  bool executable = IsExecutable(statement);
  for (OwnDefinitions& d : own) {
    if (d.entry != entry) continue;
    if (executable && !d.executable) entry->definition = statement, d.executable = true;
    return;
  }
  if (!executable && !CurrentSettingsOrDefaults().guessDeclarations) return;
  entry->definition = statement;
  own.push_back({entry, executable});
}

void NoteBounds(const EntryMap& table, ObjHandle statement) {
  ObjHandle e = GetChild(statement, 0);
  char t = TypeOf(e);
  if (t == kObjLess || t == kObjGreater || t == kObjLessEqual || t == kObjGreaterEqual) {
    bool leftIsUpper = t == kObjLess || t == kObjLessEqual;  // v < b: b bounds v from above
    if (KnowledgeEntry* v = EntryFor(table, GetChild(e, 0)))
      (leftIsUpper ? v->upperBound : v->lowerBound) = statement;
    if (KnowledgeEntry* v = EntryFor(table, GetChild(e, 1)))
      (leftIsUpper ? v->lowerBound : v->upperBound) = statement;
  }
}

void NoteStatement(const EntryMap& table, ObjHandle statement, std::vector<OwnDefinitions>& own) {
  ObjHandle e = GetChild(statement, 0);
  if (TypeOf(e) == kObjEqual && ChildCount(e) == 2) {
    KnowledgeEntry* entry = EntryFor(table, GetChild(e, 0));
    if (!entry) return;
    if (TypeOf(GetChild(e, 1)) == kObjRange) {
      entry->lowerBound = entry->upperBound = statement;
      return;
    }
    NoteDefinition(own, entry, statement);
    return;
  }
  NoteBounds(table, statement);
}

void NoteIndependence(const EntryMap& table, ObjHandle decl) {
  TraverseObj(
      GetChild(decl, 0), [](ObjHandle) {},
      [&table, decl](ObjHandle n) {
        if (TypeOf(n) != kObjVarRef || !getvardef(n)) return;
        if (KnowledgeEntry* entry = table.Find(getvardef(n))) entry->independence = decl;
      });
}

// Fills the theory's table; the theories among its items are added to `inner` when given
// (the walk over the items finds them, so that a caller need not walk the items again).
void FillTable(ObjHandle theory, std::vector<ObjHandle>* inner = nullptr) {
  Knowledge* table = ResetKnowledge(theory);
  NameSet names;
  EnterDeclarations(table, theory, names);
  InheritEntries(table, theory, names);
  EntryMap entries(table);
  std::vector<OwnDefinitions> own;
  for (int i = FirstProp(theory); i < ChildCount(theory); ++i) {
    ObjHandle item = GetChild(theory, i);
    if (IsStatement(item)) NoteStatement(entries, item, own);
    else if (TypeOf(item) == kObjIndependence) NoteIndependence(entries, item);
    if (inner && IsTheory(item)) inner->push_back(item);
  }
}

// The tables of the theories above a container, outermost first, so that it inherits from
// tables that are up to date.
void FillAncestorTables(ObjHandle container) {
  ObjHandle parent = ParentTheory(container);
  if (!parent) return;
  FillAncestorTables(parent);
  FillTable(parent);
}

// Binds and encodes the theory's items and those of the theories inside it. A question
// may insert a declaration into the root ahead of the theory in hand, so the walk goes on
// from the theory's index afresh.
void EncodeTree(ObjHandle theory, bool relayout) {
  SetTheory(theory);
  // A graph's own operands before its items (its ranges and animation sentence).
  for (int i = FirstChildIndex(theory); i < FirstProp(theory) && i < ChildCount(theory); ++i)
    if (IsOperandSlot(theory, i)) BindItem(GetChild(theory, i), relayout);
  EncodeItems(theory, relayout);
  for (int i = FirstProp(theory); i < ChildCount(theory); ++i) {
    ObjHandle item = GetChild(theory, i);
    if (!IsTheory(item)) continue;
    EncodeTree(item, relayout);
    if (IndexInParent(item) >= 0) i = IndexInParent(item);
  }
}

// Fills the tables once every name is bound (so that declarations a question added during
// the walk are in every table), outermost theory first.
void FillTree(ObjHandle theory) {
  std::vector<ObjHandle> inner;  // filling a table changes no item
  FillTable(theory, &inner);
  for (ObjHandle item : inner) FillTree(item);
}

void Rebuild(ObjHandle container, bool quiet) {
  if (!IsTheory(container)) {
    CALVORA_INTERNAL_CHECK("BuildKnowledge");
    return;
  }
  SetAskUndeclared(true);
  Notebook* notebook = FindNotebook(container);
  // Questions during the walk may mark the knowledge stale again; those marks stay.
  if (TypeOf(container) == kObjMainTheory) ClearKnowledgeStale(notebook);
  TheoryScope theory(CurrentTheory());  // the walk sets each theory in turn
  DeclIndexScope index;
  EncodeTree(container, !quiet);
  FillAncestorTables(container);
  FillTree(container);
  if (TypeOf(container) == kObjMainTheory) ForgetFreedDeclNames(container);
  if (!quiet) GetCoreServices().InvalidateNotebook(notebook);
}

}  // namespace

void BuildKnowledge(ObjHandle container) { Rebuild(container, false); }

void BuildKnowledgeQuiet(ObjHandle theory) { Rebuild(theory, true); }

void UpdateKnowledge() {
  ObjHandle root = Cur().curRoot;
  if (root && KnowledgeStale(Cur().curNotebook)) BuildKnowledge(root);
}

int RefreshCurrentKnowledge() {
  ObjHandle root = Cur().curRoot;
  if (!root) return 0;
  int error = RunGuarded([root] { BuildKnowledge(root); });
  GetCoreServices().InvalidateNotebook(Cur().curNotebook);
  return error;
}

}  // namespace calvora
