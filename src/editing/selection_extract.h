// Cutting a selected part out of the tree as a detached copy, and putting a replacement in
// its place: the two operations through which the manipulations and the key handlers work
// on the selection.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// A detached copy of the selected part of obj (the tree is not changed), or null when the
// part is empty (an insertion point, an empty run of text). With forManipulation a run of a
// product must not cut a linear operator off from the factors it acts on (674).
ObjHandle ExtractSel(ObjHandle obj, std::int32_t range, bool forManipulation);

// Puts the replacement (which it takes) in place of the selected part of obj and returns
// the node that must now stand in obj's place in its parent; the caller puts it there.
// For the insertion points (-3, -4) the result is a new product holding obj: obj must be
// detached from its parent first (TakeFromParent), else it is taken out here so that it never
// has two parents, and its old slot is left empty for the caller to fill.
ObjHandle ReplaceSel(ObjHandle obj, std::int32_t range, ObjHandle replacement);

// A text leaf cut down to characters [start, end) (clamped to the text). When nothing is
// left the node is disposed and null returned.
ObjHandle TrimTextRange(ObjHandle leaf, int start, int end);

// Raises 674 when factors [start, end) of the product hold a linear operator that does not
// leave alone every factor after the run. Passes at once for anything but a product, and
// for a run that reaches the last factor.
void CheckDLinearRange(ObjHandle product, int start, int end);
// Whether the operator leaves x alone.
bool OperatorSpares(ObjHandle op, ObjHandle x);
// Whether x does not depend on the variable v.
bool IndependentOfVar(ObjHandle v, ObjHandle x);

}  // namespace calvora
