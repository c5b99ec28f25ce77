// A tag's text item laid out for one drawing of the graph: measured afresh at the measuring
// scale in the notebook's default style, drawn at the place the tag's alignment gives, and
// the item's own layout (box and laid-out flag) put back however the drawing ends.
#pragma once
#include "core/handle.h"
#include "core/zone.h"
#include "graphs/graphs_services.h"

namespace calvora {

class oGraphPort;

class TagTextLayout {
 public:
  // Saves the item's layout and lays its display tree out afresh; an empty size when the
  // handle is not a node.
  explicit TagTextLayout(ObjHandle text);
  // Puts back the box and the laid-out flag saved at construction.
  ~TagTextLayout();
  TagTextLayout(const TagTextLayout&) = delete;
  TagTextLayout& operator=(const TagTextLayout&) = delete;

  const TypesetSize& size() const { return size_; }
  // Draws the item on the port with its top-left corner at `at`.
  void drawAt(oGraphPort& port, Point at) const;

 private:
  ObjHandle text_;
  bool node_ = false;
  Zone savedBox_{};
  bool savedLaidOut_ = false;
  TypesetSize size_;
};

}  // namespace calvora
