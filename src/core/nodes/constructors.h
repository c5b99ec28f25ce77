// The node makers. Each gives a new node with a cleared header (level 0, flags clear, empty
// box, no parent, index -1) and adopts the operands it is given: an operand handle becomes a
// child and is not used again by the caller.
//
// All of them are raw: they take their operands as they stand and never copy, reorder or
// simplify them, so the tree is exactly what the caller asked for (which need not be the
// simplifier's canonical form). The only makers that do more say so: FlatNaryOf splices in
// operands of its own type, and the number leaves MakeInteger and MakeReal pick the node
// form of a value (a negative number as a negation, a whole real as an integer). The
// simplifier's canonicalising builders live in algebra.
#pragma once
#include <cstdint>
#include <vector>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kMaxNameBytes = 32;      // a name's text with its terminator
inline constexpr int kMaxNumberBytes = 256;   // a typed number's text with its terminator
inline constexpr int kMaxOperands = 32000;    // more raises kMsgTooManyOperands
inline constexpr int kBuiltinInfinity = 3;

// Leaves.
ObjHandle MakeUndefined();
ObjHandle MakeInteger(std::int32_t value);
ObjHandle MakeZero();
ObjHandle MakeOne();
ObjHandle MakeTwo();
ObjHandle MakeMinusOne();
ObjHandle MakeReal(double value);
// A real node 'r' holding the value as it stands (no integer or sign conversion).
ObjHandle MakeRealLeaf(double value);
// A name node holding a copy of the text, cut (at a character boundary) to fit 32 bytes
// with its terminator.
ObjHandle MakeName(const char* text);
ObjHandle MakeNumber(const char* text);
ObjHandle MakeWildcard(char letter);
// A reference 'v' to a declaration (which it does not own).
ObjHandle MakeVarRef(ObjHandle decl);

// Operators.
ObjHandle MakeUnary(char type, ObjHandle a);
ObjHandle MakeBinary(char type, ObjHandle a, ObjHandle b);
// A node with n empty operand slots (and the tail its type keeps after them).
ObjHandle MakeNary(char type, int n);
// A node of the type over the operands (adopted, in their order). None gives the type's
// identity (0 for a sum, 1 for a product, an empty node of any other type); one operand is
// given back as it stands. Nothing is flattened or reordered. On a raise (too many
// operands) the operands are freed.
ObjHandle NaryOf(char type, std::vector<ObjHandle> operands);
// NaryOf with each operand of the same type replaced by its own operands (one level; the
// emptied node is freed), so a sum of terms that are sums comes out as one flat sum.
ObjHandle FlatNaryOf(char type, std::vector<ObjHandle> operands);
ObjHandle MakeSum(ObjHandle a, ObjHandle b);
ObjHandle MakeProduct(ObjHandle a, ObjHandle b);
ObjHandle MakeProduct3(ObjHandle a, ObjHandle b, ObjHandle c);
ObjHandle MakeDifference(ObjHandle a, ObjHandle b);  // a + (-b)
ObjHandle MakeQuotient(ObjHandle a, ObjHandle b);
ObjHandle MakePower(ObjHandle a, ObjHandle b);
ObjHandle MakeSubscript(ObjHandle a, ObjHandle b);
ObjHandle MakeRange(ObjHandle a, ObjHandle b);  // a...b
ObjHandle MakeEquation(ObjHandle a, ObjHandle b);
ObjHandle MakeApply(ObjHandle f, ObjHandle x);
ObjHandle MakeNegate(ObjHandle a);
ObjHandle MakeSqrt(ObjHandle a);
ObjHandle MakeAbs(ObjHandle a);
ObjHandle MakeRoot(ObjHandle radicand, ObjHandle index);

// Matrices: cells row by row, then the dimension word rows << 16 | columns.
ObjHandle MakeMatrix(int rows, int columns);
ObjHandle MakeRow2(ObjHandle a, ObjHandle b);
ObjHandle MakeRow3(ObjHandle a, ObjHandle b, ObjHandle c);
void GetMatrixDims(ObjHandle matrix, int* rows, int* columns);
void SetMatrixDims(ObjHandle matrix, int rows, int columns);
// '{' over a 2 x 2 matrix of value1, condition1, value2, condition2.
ObjHandle MakeCases2(ObjHandle value1, ObjHandle condition1, ObjHandle value2,
                     ObjHandle condition2);

// The word kept after the operands of a limit (side: 0, '+', '-') and of a derivative
// operator (notation 'd', 'u', 'v', 'p').
std::int32_t TailWord(ObjHandle node);
void SetTailWord(ObjHandle node, std::int32_t word);

// What MakeReal gives for an infinity: a reference to the built-in of that code. The
// declarations module installs it; until then an infinity stays a real node.
using BuiltinRefMaker = ObjHandle (*)(int code);
void SetBuiltinRefMaker(BuiltinRefMaker maker);

}  // namespace calvora
