// The text-item records of the notebook text format: "~Q" (a text item: its kind, then the
// display-object encoding of its tree, or the old styled-text form) and "~m" (the font-number
// map that the old form's style runs refer to).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/handle.h"

namespace calvora {

class eExpr;

// The writer of type 'Q': "~Q" and a line feed for a comment, "~Q<kind> <colour> ? ?" and
// a line feed for any other kind, then the encoding with the item's background.
void WriteTextItem(ObjHandle item);
// The readers of "~Q" and "~m" (after the letter).
void ReadTextItem(ObjHandle entry, std::int32_t range);
void ReadFontNumberMap(ObjHandle entry, std::int32_t range);
// The old styled-text form, from its first number on: the tree it holds (636 for a style
// block whose run count or starts do not fit the block and the text).
std::unique_ptr<eExpr> ReadOldTextItem();
// The map of the last "~m" record is dropped (at the start and the end of every read).
void ClearFontNumberMap();
// The family a font number names: the map's name, or "Times".
std::string FontNumberFamily(int number);

}  // namespace calvora
