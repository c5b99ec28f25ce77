// The question asked before a power of a sum is multiplied out into a very large sum: expand,
// do not expand, or (where allowed) work numerically. The answer is recorded in the step
// being built and replayed from it, and may be remembered for the rest of the command.
#pragma once
#include <cstdint>

#include "core/handle.h"

namespace calvora {

// What the question answered.
inline constexpr int kBigExpansionNo = 0;
inline constexpr int kBigExpansionYes = 1;
inline constexpr int kBigExpansionNumeric = 2;

// Asks whether the expression should be expanded: 0 do not expand, 1 expand, 2 numerically
// (only offered when numericAllowed). *remembered (when not null) holds the answer for the
// rest of the command: 0xFF means not yet asked; once asked it holds the answer and later
// calls return it without asking again.
int ConfirmBigExpansion(ObjHandle expression, std::uint8_t* remembered, bool numericAllowed);

// Prepares the expansion dialog being shown: draws the expression and enables or hides the
// numeric button.
void PrepBigExpansionDialog();

}  // namespace calvora
