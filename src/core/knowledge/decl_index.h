// An index of each theory's own declarations by name, alive only while a knowledge build
// runs, so that a build's name lookups cost a hash look-up instead of a scan of the theory.
// The tree primitives report every edit that can change which declaration a theory's name
// finds first (a declaration adopted into or taken out of a theory, a declaration's name slot
// replaced or retyped); the index of that theory is then dropped and rebuilt on next use.
// Editing writes a name's text into its leaf in place, which no primitive sees: hence the
// index lives only while a build runs, when names change through the primitives alone.
#pragma once
#include "core/handle.h"

namespace calvora {

// Turns the index on for its lifetime; scopes nest, and the index is freed with the last.
class DeclIndexScope {
 public:
  DeclIndexScope();
  ~DeclIndexScope();
  DeclIndexScope(const DeclIndexScope&) = delete;
  DeclIndexScope& operator=(const DeclIndexScope&) = delete;
};

bool DeclIndexActive();

// The first declaration among the theory's own items whose name is `name`, or none: the
// same one a scan of its items in order finds. Only while a scope is open.
ObjHandle IndexedOwnDecl(ObjHandle theory, const char* name);

// Called by the tree primitives: `child` was adopted into or taken out of slot `index` of
// `container`, or a leaf was retyped. Cheap when no scope is open.
void NoteChildEdit(ObjHandle container, int index, ObjHandle child);
void NoteLeafRetype(ObjHandle leaf);

}  // namespace calvora
