// The current theory: the container whose knowledge name look-ups and calculations use.
#pragma once
#include "core/handle.h"
#include "core/scoped_value.h"

namespace calvora {

struct Knowledge;

// Makes the container the current theory and returns its knowledge table (null while it
// has none). A node that is no container clears the current theory.
Knowledge* SetTheory(ObjHandle container);
// No current theory.
void ClearTheory();
// The current theory (none when none is set or it was freed).
ObjHandle CurrentTheory();
// The current theory, else the current notebook's root (none without a notebook).
ObjHandle TheoryOrRoot();

// The container as the current theory (as SetTheory makes it) for as long as the scope
// lives; the theory current before comes back when it closes.
class TheoryScope {
 public:
  explicit TheoryScope(ObjHandle container);
  // The theory current when the scope opened.
  ObjHandle saved() const { return value_.saved(); }

 private:
  ScopedValue<ObjHandle> value_;
};

// The container above a theory (none for a root or a detached theory).
ObjHandle ParentTheory(ObjHandle theory);

}  // namespace calvora
