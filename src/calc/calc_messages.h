// Message numbers raised by the numeric evaluation engine.
#pragma once

namespace calvora {

inline constexpr int kMsgCalcTooDeep = 676;         // the value stack or the nesting is too deep
inline constexpr int kMsgCalcMatrixForReal = 738;   // a matrix where a real number is wanted
inline constexpr int kMsgCalcNot2Vector = 739;      // not a real 2-vector
inline constexpr int kMsgCalcNot3Vector = 740;      // not a real 3-vector
inline constexpr int kMsgCalcNotReal = 745;         // a value that cannot serve as a real number
// Operands whose shapes do not fit each other (a sum of a 2x2 and a 3x3 matrix, a product
// of a 1x2 by a 1x2 row, a power of a non-square matrix) have no message of their own: they
// raise the message of a value that cannot be used.
inline constexpr int kMsgCalcShapeMismatch = kMsgCalcNotReal;

}  // namespace calvora
