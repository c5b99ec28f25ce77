// The text edit context: the one state that says which text item is being edited, what is
// selected in it and how the next typed character is styled, with the rest of the focus
// state (the focused item, its container, its port and its origin on the page), and the
// 3-3-2 colour index of typed text.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/zone.h"
#include "display/objects/text_edit.h"

namespace calvora {

class eHeader;
class oGraphPort;

struct TextEditContext {
  eHeader* root = nullptr;  // the focused item's root, or none
  TextEditState ed;         // the selection set, the typing style and colour
  // The display flags A to D the tree is measured and highlighted with; C copies the
  // notebook's showRuler option.
  bool flagA = false, flagB = false, flagC = false, flagD = false;
  // The background of the edited text, and whether it is the default white.
  std::uint8_t backRed = 255, backGreen = 255, backBlue = 255;
  bool backIsDefault = true;
};

struct TextFocusState {
  TextEditContext context;
  TextEditContext* current = nullptr;  // the context in use (none without a focused item)
  ObjHandle item;                      // the focused item
  oGraphPort* port = nullptr;          // the active view's port when focus was taken
  ObjHandle container;                 // the focused item's container
  Point origin;                        // the focused item's left and top on the page
  ObjHandle snapshotItem;              // the item the one-level text snapshot was taken of
  bool batch = false;                  // a command runs over several items
};
TextFocusState& TextFocus();

// The colour index of typed text: red in bits 5-7, green in bits 2-4, blue in bits 0-1.
std::uint8_t TextColourIndex(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
struct TextColourBytes {
  std::uint8_t red = 0, green = 0, blue = 0;
};
TextColourBytes TextColourOfIndex(std::uint8_t index);

}  // namespace calvora
