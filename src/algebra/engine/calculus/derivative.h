// Symbolic differentiation: a per-type table of derivative rules.
//
// A declared variable other than the variable counts as depending on it unless the
// knowledge says otherwise (a constant, or a variable declared independent of it): its
// derivative then stays an unevaluated derivative operator 'p'. An undeclared name is a
// parameter (derivative 0). The partial derivative holds every other
// name fixed. Whatever no rule covers (a user function of an expression, factorials,
// limits ...) stays unevaluated in the same way, so a result is never wrong, only
// sometimes unfinished.
#pragma once
#include "core/handle.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

// The derivative of the expression with respect to the variable, as a new simplified tree.
// Both arguments stay the caller's. The variable is a node such as a reference to a declared
// variable; occurrences are recognised with IsEqual. What no rule covers stays as an
// unevaluated derivative operator node.
ObjHandle DerivativeOf(ObjHandle expression, ObjHandle variable);
// The same with every name other than the variable held fixed.
ObjHandle PartialDerivativeOf(ObjHandle expression, ObjHandle variable);

// The unevaluated derivative: 'p' of notation 'u' (total) or 'v' (partial) over copies of
// the variable and the expression (both stay the caller's).
ObjHandle MakeDerivativeNode(ObjHandle expression, ObjHandle variable, bool partial);

// Whether the expression stays constant as the variable changes: it does not hold the
// variable, and each declared name in it is a constant or declared independent of the
// variable (or, with `partial`, any name other than the variable).
bool ConstantIn(ObjHandle expression, ObjHandle variable, bool partial);

// The simplifier's entry for 'p': a derivative in the fraction form (notation 'u' or 'v',
// the variable and the function) is carried out where the rules can; the operator form and
// what stays unevaluated keep their shape. Consumes the node.
UniqueTree SimpDerivative(UniqueTree node);

// A product in which a derivative operator factor 'p'(v) (the operator form) has factors after
// it: the operator acts on their product. The last such operator with a variable to
// differentiate by becomes the fraction form of 'p' over that product, after the factors
// before it, as a new tree (for the simplifier to carry out; the product stays the caller's).
// Otherwise none, and `acts` says whether an operator still has
// factors after it (their order is then the operator's operand and must stay).
UniqueTree ApplyDerivativeOperator(ObjHandle product, bool* acts);

}  // namespace calvora
