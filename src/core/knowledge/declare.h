// Making declarations: of names, of built-ins, on the user's answer to a question about an
// undeclared name, and the references and applications of built-ins.
#pragma once
#include <cstdint>
#include <functional>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// Declares the name text with the class in the container (at the head of its items);
// returns the declaration. A name with a space reports the internal check
// "var name has space char".
ObjHandle DeclareVar(const char* text, int declClass, ObjHandle container);
// Declares the built-in under its table name in the container; returns the declaration.
ObjHandle DeclareBuiltin(ObjHandle container, int code);

// Sets the class button from the built-in table's kind of the declaration's code.
void SyncBuiltinClass(ObjHandle decl);
// For a code of 0 or more: the behaviour button takes the code and the class follows it.
// A negative code changes nothing.
void SetBuiltinCode(ObjHandle decl, int code);

// A new reference to the declaration that carries the code, searched from the current
// theory (else the current notebook's root) up; when none does, the user is asked for a
// name to declare it under (AskBuiltinName). Cancel raises 613.
ObjHandle GetBuiltin(int code);
// The application of the built-in to the argument (which it adopts).
ObjHandle MakeBuiltinApply(int code, ObjHandle argument);
// Asks for the name under which to declare the built-in in the current notebook's root and
// returns a reference to the new declaration. 613 on Cancel; a name in use (710) or not a
// valid name (711) is refused and asked again.
ObjHandle AskBuiltinName(int code);

// Set at the start of every knowledge rebuild; a Cancel answer clears it, and while it is
// clear undeclared names stay unbound without a question.
bool AskUndeclared();
void SetAskUndeclared(bool on);

// Binds the node; when it stays an undeclared name and questions are on: without
// permission to ask, marks the knowledge stale; else asks (QueryDecl) and declares a copy of
// the name in its root theory with the answer's class and built-in, re-laying the views out
// when `relayout`, records the insertion for undo, rebuilds the name palettes, marks the
// knowledge stale and binds the node again. Returns the node's type after binding.
char DeclareNewName(ObjHandle node, bool mayAsk, bool relayout);

// A new name not yet used in the current notebook: the base name of the kind ('r' real
// constants, 'i' integer constants, others the variable base), declared when needed,
// subscripted with the notebook's counter, which then advances (modulo 1,000,000,000).
ObjHandle GenSubscriptedName(char kind);

// The accent words a declared name can end with (1-11).
inline constexpr int kAccentWordCount = 11;
inline constexpr int kAccentRemove = 0x4100;
// With the first selection entry a reference: removes the accent word its declared name
// ends with (code 0x4100), or gives it accent word (code & 0xFF) in place of any it has.
void AddAccentToName(int code);
// The accent number (1-11) a name text ends with, or -1; base gets the text without it.
int SplitAccentSuffix(const char* name, char* base, int baseSize);

// Lays the declared name out at every size level through `measure` (which fills height,
// width and baseline) and keeps the boxes in the declaration, marked valid.
using NameMeasure = std::function<void(ObjHandle name, int level, std::int16_t box[3])>;
void MeasureDeclName(ObjHandle decl, const NameMeasure& measure);

}  // namespace calvora
