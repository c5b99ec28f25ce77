#include "core/knowledge/knowledge.h"

#include <pthread.h>

#include <cstdint>
#include <cstring>

#include "core/knowledge/binding.h"
#include "core/knowledge/decl.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

Knowledge* TableOfBlock(ObjHandle block) {
  if (!IsLiveHandle(block) || HandleKind(block) != BlockKind::kRaw ||
      HandleCapacity(block) < sizeof(Knowledge*))
    return nullptr;
  Knowledge* table = nullptr;
  std::memcpy(&table, HandleBlock(block), sizeof table);
  return table;
}

ObjHandle NewKnowledgeBlock(Knowledge* table) {
  ObjHandle block = AllocObjHandle(sizeof table);
  std::memcpy(HandleBlock(block), &table, sizeof table);
  return block;
}

// The reference that names the variable: the variable itself, or the base of a
// subscripted element; none for anything else.
ObjHandle BaseRef(ObjHandle variable) {
  if (TypeOf(variable) == kObjVarRef) return variable;
  if (TypeOf(variable) == kObjSubscript && IsVariable(variable)) return GetChild(variable, 0);
  return kNoObj;
}

KnowledgeEntry* FindElement(KnowledgeEntry* base, ObjHandle element) {
  if (!base->elements) return nullptr;
  for (KnowledgeEntry& e : base->elements->entries)
    if (IsEqual(e.element, element)) return &e;
  return nullptr;
}

Knowledge* CurrentTable() { return TheoryKnowledge(TheoryOrRoot()); }

// The other side of a two-sided relation whose one side is the variable, with the
// direction in which it bounds it: +1 from below, -1 from above, 0 not a bound.
int BoundDirection(ObjHandle relation, ObjHandle variable, ObjHandle* other) {
  char t = TypeOf(relation);
  if (!IsRelation(relation) || t == kObjEqual || t == kObjNotEqual) return 0;
  int sense = (t == kObjGreater || t == kObjGreaterEqual) ? 1 : -1;  // left ? right
  if (IsEqual(GetChild(relation, 0), variable)) {
    *other = GetChild(relation, 1);
    return sense;
  }
  if (IsEqual(GetChild(relation, 1), variable)) {
    *other = GetChild(relation, 0);
    return -sense;
  }
  return 0;
}

ObjHandle BoundExpr(ObjHandle statement, ObjHandle variable, bool lower) {
  ObjHandle e = GetChild(statement, 0);
  if (TypeOf(e) == kObjEqual && TypeOf(GetChild(e, 1)) == kObjRange)
    return GetChild(GetChild(e, 1), lower ? 0 : 1);
  ObjHandle other;
  int d = BoundDirection(e, variable, &other);
  return d == (lower ? 1 : -1) ? other : kNoObj;
}

// Whether the node is the subscript of `base` by the one-letter kind word.
bool IsKindOf(ObjHandle node, ObjHandle base, const char* kind) {
  if (TypeOf(node) != kObjSubscript || ChildCount(node) != 2) return false;
  if (!IsEqual(GetChild(node, 0), base)) return false;
  const char* word = NameTextOf(GetChild(node, 1));
  return word && std::strcmp(word, kind) == 0;
}

ObjHandle FindKindDefinition(ObjHandle variable, const char* kind) {
  for (ObjHandle t = TheoryOrRoot(); t; t = ParentTheory(t)) {
    for (int i = FirstProp(t); i < ChildCount(t); ++i) {
      ObjHandle item = GetChild(t, i);
      if (!IsStatement(item)) continue;
      ObjHandle e = GetChild(item, 0);
      if (TypeOf(e) == kObjEqual && IsKindOf(GetChild(e, 0), variable, kind)) return item;
    }
  }
  return kNoObj;
}

ObjHandle KindDefinition(ObjHandle variable, const char* kind, StatementRef KnowledgeEntry::*field) {
  KnowledgeEntry* entry = FindVarKnowledge(variable);
  if (!entry) return FindKindDefinition(variable, kind);
  StatementRef& ref = entry->*field;
  if (ref.pending || (ref.statement && !IsLiveHandle(ref.statement))) {
    ref.statement = FindKindDefinition(variable, kind);
    ref.pending = false;
  }
  return ref.statement;
}

// The lowest address the stack may reach, less a reserve for the calls a guard allows.
std::uintptr_t StackLimit() {
  static std::uintptr_t limit = [] {
    pthread_attr_t attr;
    void* low = nullptr;
    std::size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
      pthread_attr_getstack(&attr, &low, &size);
      pthread_attr_destroy(&attr);
    }
    std::uintptr_t reserve = size / 4 > (1u << 20) ? (1u << 20) : size / 4;
    return low ? reinterpret_cast<std::uintptr_t>(low) + reserve : 0;
  }();
  return limit;
}

}  // namespace

void DisposeKnowledgeBlock(ObjHandle block) {
  delete TableOfBlock(block);
  DisposeObjHandle(block);
}

KnowledgeEntry::~KnowledgeEntry() {
  if (element && IsLiveHandle(element)) DisposeObj(element);
}

Knowledge* TheoryKnowledge(ObjHandle theory) {
  if (!IsTheory(theory) || ChildCount(theory) < 1) return nullptr;
  return TableOfBlock(GetChild(theory, 0));
}

Knowledge* ResetKnowledge(ObjHandle theory) {
  if (Knowledge* table = TheoryKnowledge(theory)) {
    table->entries.clear();
    return table;
  }
  auto* table = new Knowledge;
  table->theory = theory;
  PutSlot(theory, 0, NewKnowledgeBlock(table));
  return table;
}

KnowledgeEntry* FindDeclEntry(Knowledge* table, ObjHandle decl) {
  if (!table) return nullptr;
  for (KnowledgeEntry& e : table->entries)
    if (e.decl == decl) return &e;
  return nullptr;
}

KnowledgeEntry* FindVarKnowledge(ObjHandle variable) {
  ObjHandle base = BaseRef(variable);
  if (!base) return nullptr;
  KnowledgeEntry* entry = FindDeclEntry(CurrentTable(), RefDecl(base));
  if (!entry || base == variable) return entry;
  return FindElement(entry, variable);
}

KnowledgeEntry* GetVarKnowledge(ObjHandle variable) {
  ObjHandle base = BaseRef(variable);
  if (!base || !IsLiveHandle(RefDecl(base))) RaiseErrorWithObj(kMsgNotDeclaredVariable, variable);
  ObjHandle decl = RefDecl(base);
  if (DeclBuiltinCode(decl) != 0) RaiseErrorWithObj(kMsgPredefinedName, variable);
  KnowledgeEntry* entry = FindDeclEntry(CurrentTable(), decl);
  if (!entry) RaiseErrorWithObj(kMsgNoKnowledgeEntry, variable);
  if (base == variable) return entry;
  if (KnowledgeEntry* element = FindElement(entry, variable)) return element;
  if (!entry->elements) {
    entry->elements = std::make_unique<Knowledge>();
    entry->elements->theory = CurrentTable()->theory;
  }
  KnowledgeEntry& made = entry->elements->entries.emplace_back();
  made.decl = decl;
  made.element = DupObj(variable);
  return &made;
}

ObjHandle GetVarDefinitionD(ObjHandle variable) {
  return KindDefinition(variable, "d", &KnowledgeEntry::definitionD);
}

ObjHandle GetVarDefinitionO(ObjHandle variable) {
  return KindDefinition(variable, "o", &KnowledgeEntry::definitionO);
}

bool GetVarBounds(ObjHandle variable, ObjHandle* lower, ObjHandle* upper) {
  *lower = *upper = kNoObj;
  KnowledgeEntry* entry = FindVarKnowledge(variable);
  if (!entry) return false;
  if (IsLiveHandle(entry->lowerBound)) *lower = BoundExpr(entry->lowerBound, variable, true);
  if (IsLiveHandle(entry->upperBound)) *upper = BoundExpr(entry->upperBound, variable, false);
  return true;
}

void EnterDefinition() {
  std::uintptr_t limit = StackLimit();
  auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  if (limit && here < limit) RaiseError(kMsgDefinitionTooDeep);
  CheckUserAbort();
}

void LeaveDefinition() {}

}  // namespace calvora
