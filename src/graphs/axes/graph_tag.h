// The tag item 'Y': a piece of typeset text placed in a graph at a point given in graph
// coordinates, optionally with a leader line to a second point. The text is not stored in
// the tag: it is the text item 'Q' right after the tag in its container, one outline level
// deeper. Slot 0 holds the leader's samples (the text's place first, the pointer's last);
// the operands are the position and the pointer expressions; the tail holds the alignment
// (menu 84), the leader switch (menu 85) and the colour.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "core/zone.h"
#include "ports/ports/color.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kTagPositionSlot = 1;
inline constexpr int kTagPointerSlot = 2;

inline constexpr int kMenuTagAlignment = 84;
inline constexpr int kMenuTagLeader = 85;

// Alignment values: row * 10 + column (rows 1 top, 2 middle, 3 bottom; columns 1 left,
// 2 centre, 3 right): the point of the text's box that sits on the position.
inline constexpr std::int32_t kTagCentred = 22;
inline constexpr int kTagCentredItem = 6;
// Leader values.
inline constexpr std::int32_t kTagLeaderShown = 1;
inline constexpr std::int32_t kTagNoLeader = 0;
inline constexpr int kTagNoLeaderItem = 2;

struct TagStyle {
  MenuButton alignment;  // menu 84
  MenuButton leader;     // menu 85
  MenuButton colour;     // menu 101
  Rgba colourBytes;
};

// The values of the menus' items (0 for a separator or an unknown item: alignment items
// 1-3, 5-7, 9-11; leader items 1 shown, 2 none) and the buttons of an item.
std::int32_t TagAlignmentValue(int item);
std::int32_t TagLeaderValue(int item);
MenuButton TagAlignmentButton(int item);
MenuButton TagLeaderButton(int item);

// A new tag owning both expressions, with 3 x 2^exponent leader records, centred, without
// leader, in the current notebook's colour for new axes, grid lines and tags.
ObjHandle NewGraphTag(ObjHandle position, ObjHandle pointer, int exponent);
// The style record of a tag (null, with an internal check, for anything else).
TagStyle* TagStyleOf(ObjHandle tag);
void SetTagColour(ObjHandle tag, const MenuButton& colour);
bool TagLeaderShown(ObjHandle tag);
// The alignment value, centred for a value that is none of the nine.
std::int32_t TagAlignment(ObjHandle tag);

// The tag's text item: the item right after it in its container, a text item 'Q' one
// outline level deeper. Raises 816 (with the tag) otherwise; a tag in no container also
// reports the internal check "GetTextComment1".
ObjHandle GetTextComment1(ObjHandle tag);

// The leader's array resized to 2^e records (e the resolution of the enclosing graph) when
// the leader is shown, otherwise to 1; an item without an array gets one.
void ResizeTagSamples(ObjHandle tag);

// The top-left corner of a w by h text box whose alignment point sits at (px, py).
Point TagTextOrigin(int px, int py, int width, int height, std::int32_t alignment);

}  // namespace calvora
