// The commands on items: new case theory, new independence declaration, rules from
// equations, new declaration, and the definition setting of statements.
#pragma once
#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// Makes a given "variable = expression" an active definition (bit 0 of its flags) or stops
// it. With `check`, turning on a statement that is no such definition changes nothing.
// Returns whether the statement is a definition now. A table 'N' is always one.
bool SetDefinition(ObjHandle statement, bool on, bool check);
// Applies the setting to every selected statement, then rebuilds the knowledge.
void SetDefinitionCmd(int flag);

// The selected statements (all of one container, else 698) move into a new case theory put
// at the place of the first; with none selected, a new case theory holding a new statement
// is inserted. Recorded for undo; returns the theory.
ObjHandle NewCaseTheoryCmd();
// A new independence declaration (mutually independent, of a placeholder), inserted at the
// current place, recorded for undo and selected.
ObjHandle NewIndependenceCmd();
// A rule from each selected equation, after its item (or one empty rule at the current
// place); recorded for undo; the last one is selected and returned.
ObjHandle MakeRule();
// A new declaration of a placeholder name, class 2, at the current place; recorded for undo
// and selected.
ObjHandle NewDeclarationCmd();

}  // namespace calvora
