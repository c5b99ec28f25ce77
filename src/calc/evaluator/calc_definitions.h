// Definitions used in calculation: a variable defined by "a = 3", a function by
// "f(x) = x^2" or "g(x, y) = x y". The knowledge tables keep which statement is the active
// definition of a declaration; the calculator asks for it through a lookup (the knowledge
// tables' own unless a test sets one), reads the statement, records it as a dependency of
// the statement being derived (CalcServices::RecordCalcDependency), and guards the nesting
// of definitions within definitions.
#pragma once
#include "core/handle.h"

namespace calvora {

// The active definition statement of a variable (a reference 'v'), or none: a given or
// conclusion holding the defining equation, or the equation itself.
using DefinitionLookup = ObjHandle (*)(ObjHandle variable);
// Installs the lookup; null restores the knowledge tables' own: the definition in use of
// the variable's entry in the current theory.
void SetDefinitionLookup(DefinitionLookup lookup);

struct CalcDefinition {
  ObjHandle statement;   // what the lookup gave
  ObjHandle parameters;  // a function's parameters: one variable or a list ','; none for a variable
  ObjHandle body;        // the defining expression (the equation's right side)
  ObjHandle table;       // a data table 'N' whose head names the function; then no body
};

// Reads a statement as the definition of the declaration: an equation whose left side is a
// reference to it ("a = ...") or its application to parameters that are variables
// ("f(x) = ...", "g(x, y) = ..."), or a data table whose head is such an application.
// False for anything else.
bool DefinitionFromStatement(ObjHandle statement, ObjHandle decl, CalcDefinition* out);
// The definition of a variable reference through the lookup; the statement is recorded as
// a dependency. False when it has none.
bool FindDefinition(ObjHandle variable, CalcDefinition* out);

// The definition of a subscripted name "y_1" (a subscript node 'y') by a given or conclusion
// "y_1 = ..." in the current theory or one above it, its left side equal to the name; the
// statement is recorded as a dependency. False when none defines it.
bool FindSubscriptDefinition(ObjHandle name, CalcDefinition* out);

// The value of a data table at an argument (none: the table's name stands alone), pushed
// onto the value stack by CalcServices::CalcTableValue (745 while no tables answer).
void CalcTableValue(ObjHandle argument, ObjHandle table);

// Whoever derives a statement (the recompute cascade) learns of every definition statement
// an evaluation read, through CalcServices::RecordCalcDependency (none is ignored).
void RecordCalcDependency(ObjHandle statement);

// The guard around the evaluation of a definition: entering raises 676 when definitions
// are nested kMaxDefinitionDepth deep (a definition that uses itself without end), then
// goes through the knowledge layer's EnterDefinition (676 when the machine stack runs
// low, then the poll for Escape); leaving undoes one entry.
inline constexpr int kMaxDefinitionDepth = 250;
void CalcEnterDefinition();
void CalcLeaveDefinition();
int CalcDefinitionDepth();

// CalcEnterDefinition for as long as it lives.
class DefinitionScope {
 public:
  DefinitionScope() { CalcEnterDefinition(); }
  ~DefinitionScope() { CalcLeaveDefinition(); }
  DefinitionScope(const DefinitionScope&) = delete;
  DefinitionScope& operator=(const DefinitionScope&) = delete;
};

}  // namespace calvora
