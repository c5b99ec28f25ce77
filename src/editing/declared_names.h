// The declared names of the notebook by number, as the declared-name palette buttons and
// their codes 0x5600 + n count them: the n-th declaration of the root theory, counted from
// its first item slot, at most 256.
#pragma once
#include <cstdint>

#include "core/handle.h"

namespace calvora {

inline constexpr int kMaxNameNumbers = 256;

// The name (operand 0) of the declaration numbered code & 0xFF among the 'V' items of the
// root theory; *isFunction tells whether it is of class 5. Null when there are fewer
// declarations; without a root theory the internal check "GetNameFromKeyNum" is reported.
ObjHandle GetNameFromKeyNum(std::int32_t code, bool* isFunction);

}  // namespace calvora
