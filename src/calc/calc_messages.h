// Message numbers raised by the numeric evaluation engine. A node with no numeric meaning (a
// range, a subscript, a built-in function with no argument) and operands whose shapes do not
// fit each other (a sum of a 2x2 and a 3x3 matrix, a power of a non-square matrix) raise the
// message of a value that cannot be used, kMsgCalcNotReal.
#pragma once
#include "message_numbers.h"
