// Knowledge tables: per theory, one entry for every declared name within reach (the
// theory's own declarations, then those of the theories above it that it does not shadow),
// with the statements that define and bound the name there. Slot 0 of a theory holds its
// table; BuildKnowledge fills it.
#pragma once
#include <deque>
#include <memory>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// A statement field that is looked up on demand: `pending` until then.
struct StatementRef {
  ObjHandle statement;  // none when there is no such statement
  bool pending = true;
};

struct Knowledge;

// The statement fields are handles into the theory: an item deleted since the last rebuild
// leaves a stale handle behind, so readers check IsLiveHandle.
struct KnowledgeEntry {
  ObjHandle decl;          // the declaration 'V'
  ObjHandle element;       // for an element of a subscripted name: its own copy; else none
  ObjHandle definition;    // the statement "name = expression" in use, or none
  ObjHandle lowerBound;    // the statement that bounds the name from below, or none
  ObjHandle upperBound;    // ... from above (a range statement "name = a...b" is both)
  ObjHandle independence;  // the independence declaration 'I' that names it, or none
  StatementRef definitionO;  // "maximum order" definition, looked up on demand
  StatementRef definitionD;  // "increment" definition, looked up on demand
  bool hasValue = false;     // a temporary value given while sampling
  double value = 0;
  std::unique_ptr<Knowledge> elements;  // entries of its subscripted elements

  KnowledgeEntry() = default;
  KnowledgeEntry(KnowledgeEntry&&) = default;
  KnowledgeEntry& operator=(KnowledgeEntry&&) = default;
  ~KnowledgeEntry();
};

struct Knowledge {
  ObjHandle theory;
  std::deque<KnowledgeEntry> entries;  // entries never move while the table lives
};

// The table of a theory, or null when it has none yet.
Knowledge* TheoryKnowledge(ObjHandle theory);
// The table of a theory, emptied (made when missing).
Knowledge* ResetKnowledge(ObjHandle theory);
// Frees the block that holds a theory's table (slot 0 of the theory), and the table in it.
void DisposeKnowledgeBlock(ObjHandle block);

// The entry of a declaration in a table, or null.
KnowledgeEntry* FindDeclEntry(Knowledge* table, ObjHandle decl);

// The finding form: the entry of a variable (a reference, or a subscripted element of one)
// in the current theory's table, or null. Never raises and never makes an entry.
KnowledgeEntry* FindVarKnowledge(ObjHandle variable);
// The creating form: the entry of a declared variable, or of an element of a subscripted
// one (an element gets an entry of its own when it has none). Raises 680 for anything that
// is not a declared variable, 682 for a built-in name, 681 when the declaration has no
// entry in the current theory's table.
KnowledgeEntry* GetVarKnowledge(ObjHandle variable);

// The "increment" and "maximum order" definitions: the statements "v_d = ..." and
// "v_o = ..." of the variable's theory, looked up once and then kept. None when absent.
ObjHandle GetVarDefinitionD(ObjHandle variable);
ObjHandle GetVarDefinitionO(ObjHandle variable);
// The lower and upper bound expressions of a variable in the current theory (either may be
// none); false when the variable has no entry.
bool GetVarBounds(ObjHandle variable, ObjHandle* lower, ObjHandle* upper);

// The recursion guard around a nested evaluation: raises 676 past the depth limit, then
// polls for Escape. Leave undoes one Enter.
void EnterDefinition();
void LeaveDefinition();

}  // namespace calvora
