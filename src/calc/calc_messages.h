// Message numbers raised by the numeric evaluation engine.
#pragma once

namespace calvora {

inline constexpr int kMsgCalcTooDeep = 676;         // the value stack or the nesting is too deep
inline constexpr int kMsgCalcUnresolved = 684;      // a name or variable that has no value
inline constexpr int kMsgCalcNoIntegral = 722;      // an integral with no bounds or no differential
inline constexpr int kMsgCalcWrongArguments = 728;  // a function called with the wrong arguments
inline constexpr int kMsgCalcMatrixForReal = 738;   // a matrix where a real number is wanted
inline constexpr int kMsgCalcNot2Vector = 739;      // not a real 2-vector
inline constexpr int kMsgCalcNot3Vector = 740;      // not a real 3-vector
inline constexpr int kMsgCalcNotReal = 745;         // a value that cannot serve as a real number
// A node with no numeric meaning (a range, a subscript, a built-in function with no argument)
// raises the message of a value that cannot be used.
inline constexpr int kMsgCalcNoValue = kMsgCalcNotReal;
inline constexpr int kMsgNotImplemented = 873;      // a feature this version does not have
// Operands whose shapes do not fit each other (a sum of a 2x2 and a 3x3 matrix, a product
// of a 1x2 by a 1x2 row, a power of a non-square matrix) have no message of their own: they
// raise the message of a value that cannot be used.
inline constexpr int kMsgCalcShapeMismatch = kMsgCalcNotReal;

}  // namespace calvora
