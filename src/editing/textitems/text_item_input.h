// What reaches a text item from outside its commands: a double-byte character from the
// input method, a new empty item to type into, and the keys that focus an item.
#pragma once
#include <cstdint>

#include "core/handle.h"

namespace calvora {

// A new empty text item (kind 'c') after the item (none: after the first selected item),
// laid out and focused whole; none when there is no place for it.
ObjHandle InsertEmptyTextItemAfter(ObjHandle where);

// The character is typed at every record of the focused item's selection (a new empty
// item after the first selected item is made and focused first when none is focused).
void TextItemAsianChar(std::uint16_t character);

// The item is focused with all its text selected, then the code (0: none) run on it.
void FocusTextItemWithKey(ObjHandle item, std::int32_t code);

}  // namespace calvora
