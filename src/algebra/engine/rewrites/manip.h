// The manipulations as pure functions on detached trees, for the manipulation engine that
// applies them to the selection and for the replay of recorded steps.
#pragma once
#include <vector>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// A manipulation of one selected part: takes the detached part and returns its replacement
// (the part itself when nothing changes). Raises its message when it cannot act.
using ManipFn = ObjHandle (*)(ObjHandle part);
// A manipulation of a statement's expression that acts at a selected node inside it (Move
// Over): takes the detached expression and the node, returns the new expression.
using ContextManipFn = ObjHandle (*)(ObjHandle expression, ObjHandle selected);

ObjHandle SimplifyManip(ObjHandle part);  // the simplifier, passes as the switches say
// The copying form of a manipulation: reads the part, which stays as it was, and returns its
// replacement (new, also when nothing changes).
using CopyingManipFn = ObjHandle (*)(ObjHandle part);
// Simplify's copying form: what SimplifyManip gives for a copy of the part (a long sum of
// like monomials is read, never copied).
ObjHandle SimplifyManipCopying(ObjHandle part);
ObjHandle ExpandManip(ObjHandle part);
// Collect: a sum (or a relation's sides) as a polynomial in the variable that occurs in the
// most terms, one term per power with the coefficients gathered and the lowest power that
// every term holds taken out in front (x^3 - x^2 = x^2 (x - 1)); anything that is no such
// polynomial comes back unchanged.
ObjHandle CollectManip(ObjHandle part);
// Commute: a relation's sides change places (a < b becomes b > a); the operands of a sum or
// product are reversed.
ObjHandle CommuteManip(ObjHandle part);

// Move Over: the selected term of a side's sum is subtracted from both sides; the selected
// factor of a side's product divides both sides (an inequality turns round for a negative
// number and cannot take a factor of unknown sign); the selected denominator of a side's
// quotient multiplies both sides; a whole side goes over, leaving 0. Raises
// kMsgCannotMoveOver for anything else.
ObjHandle MoveOver(ObjHandle relation, ObjHandle selected);

// Isolate: the relation solved for the selected part (the variable). Linear relations give
// one solution; quadratic equations give their two roots by the formula (one for a double
// root); otherwise a variable that occurs once is freed by undoing the operations around it
// (sums, products, quotients, negation, integer powers and roots; an even power gives both
// signs). The variable stays on the side where it was. Raises kMsgCannotIsolate for
// anything else, never giving a wrong answer. Consumes the relation; the caller owns the
// solutions, which come unsimplified but for their coefficients.
std::vector<ObjHandle> Isolate(ObjHandle relation, ObjHandle variable);
// Isolate for several selected parts of one relation (every occurrence of the variable may
// be selected): they must all be the same expression, else kMsgCannotIsolate.
std::vector<ObjHandle> IsolateParts(ObjHandle relation, const std::vector<ObjHandle>& parts);

// Substitute: every occurrence of each equation's left side in the target becomes its
// right side (the equations stay the caller's; the target is consumed).
ObjHandle Substitute(ObjHandle target, const std::vector<ObjHandle>& equations);

}  // namespace calvora
