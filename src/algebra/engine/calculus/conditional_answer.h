// A table answer that holds a conditional: every row whose condition is decidably false is
// dropped, a row whose condition is decidably true is the answer, and an answer that no row
// can give (or whose row divides by zero) is no answer.
#pragma once
#include "core/handle.h"

namespace calvora {

// The answer settled (consumed and returned), or none (the tree freed) when one of its
// conditionals has no row that can hold, or the row chosen divides by zero.
ObjHandle SettleConditionalAnswer(ObjHandle answer);

// Whether the answer, once simplified, divides by a numeric zero somewhere (x/0, 0^-1): a
// table formula written for b^2 ≠ c^2 does so when b^2 = c^2, and such an answer is none.
bool SimplifiesToZeroDivision(ObjHandle answer);

}  // namespace calvora
