// Name binding: a name node ''' becomes a reference 'v' to the declaration that declares
// it within reach (its theory, then the theories above it), and back.
#pragma once
#include "core/handle.h"

namespace calvora {

// The declared name text of a declaration (null when its name is the placeholder '?').
const char* DeclNameText(ObjHandle decl);
// Whether the name is the one a declaration declares: its name slot, or inside parentheses
// typed there (as a file's record replays it) that the full encode pass takes away.
bool IsDeclaredNameSlot(ObjHandle name);
// The text a node stands for as a name: a name's own text, a reference's declared name;
// null for anything else.
const char* NameTextOf(ObjHandle node);

// The declaration of a name text in the container or the theories above it (the first one
// in item order, the innermost theory first), or null.
// While a knowledge build runs it goes through the build's index of declarations by name.
ObjHandle VarLookupStr(ObjHandle container, const char* name);
// The same found by scanning every item, never through the index.
ObjHandle VarLookupStrByScan(ObjHandle container, const char* name);
// The same for a name node.
ObjHandle VarLookup(ObjHandle theory, ObjHandle name);
// The first declaration carrying the built-in code, from the theory up, or null.
ObjHandle FindBuiltinDecl(ObjHandle theory, int code);

// The declaration a reference refers to (null for anything else, or a freed declaration).
ObjHandle getvardef(ObjHandle ref);
// The built-in code of a reference (0 for anything else, or a user variable).
int BuiltinCodeOf(ObjHandle node);

// Binds a name node, in place, to its declaration within reach of the name's theory:
// returns 'v' when bound; the name stays (and ''' is returned) when it is the declared name
// of a declaration itself or nothing declares it. Any other node: its type, unchanged.
char BindVarName(ObjHandle name);
// The binding of the encode pass: with `full`, an undeclared name may lead to a
// declaration (DeclareNewName, re-laying out the views when asked to); otherwise as
// BindVarName.
char BindNameForEncode(ObjHandle name, bool full, bool relayout);
// A reference becomes, in place, the name of its declaration, or '?' when the declaration
// has no name (or was freed and its name is not known).
void UnbindVarRef(ObjHandle node);
// Unbinds every reference in a tree (for copies that leave their notebook).
void UnbindAllRefs(ObjHandle tree);

// Remembers a declaration's name so that references left behind when it is freed can turn
// back into names. The knowledge build calls it for every declaration it enters.
void RememberDeclName(ObjHandle decl);
// Forgets the names of the freed declarations of a root (after its references were
// rebuilt) and of roots that were freed.
void ForgetFreedDeclNames(ObjHandle root);

}  // namespace calvora
