// Apply to both sides: the selected equation or relation (or a + - * / node) is copied into
// a new conclusion, and the operator and operand typed next act on both of its sides.
#pragma once
#include <cstdint>
#include <vector>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kMenuItemApply = 8716;
// A typed character reaches the engine as this base plus the character.
inline constexpr std::int32_t kTypedCharBase = 0x0F00;

// Starts Apply on the single selection (763 for anything else): the new conclusion is
// inserted after the statement and the apply waits for its keys.
void StartApplying();
// While an apply is pending: records a typed operator (+ - * / ^) and then the characters
// of its operand; any other code ends the apply.
void RecordApplyingKey(std::int32_t code);
// Finishes a pending apply, if any: both sides take the operator and operand (a copy that
// got none is removed), step 13 is recorded, the menu item is unchecked, and an inequality
// result is marked stale and queued.
void EndApplying();
bool ApplyPending();

// The relation (consumed) with the operator and operand of the typed codes applied to both
// of its sides (a node that is no relation counts as one side). Raises 763 when the codes
// hold no operator and operand.
ObjHandle ApplyKeys(ObjHandle relation, const std::vector<std::int32_t>& codes);

}  // namespace calvora
