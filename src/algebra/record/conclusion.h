// Conclusions 'C': child 0 the expression, slot 1 the contingency list (the statements it
// was derived from), slot 2 the step list; both lists are raw blocks of the node's own, so
// a copy of the conclusion copies them. After the slots come the error and flags words of a
// statement (StatementData), as on a given.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/nodes/items.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kConclusionContingSlot = 1;
inline constexpr int kConclusionStepsSlot = 2;

// A new conclusion of the expression with empty contingency and step lists.
ObjHandle NewConclusion(ObjHandle expression);
// In place (the handle stays): a given becomes a conclusion with empty lists; a
// conclusion's steps are cleared. False for anything else.
bool GivenToConclusion(ObjHandle statement);
// The error and flags words of a given or conclusion (null for anything else).
StatementData* StatementWords(ObjHandle statement);

// A contingency list: a 32-bit count and that many statement references (a raw block), with
// the source when one is given.
ObjHandle ContingList(ObjHandle source);

}  // namespace calvora
