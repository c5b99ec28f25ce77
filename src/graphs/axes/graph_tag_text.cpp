#include "graphs/axes/graph_tag_text.h"

#include <cstdint>

#include "core/nodes/obj.h"
#include "display/display_settings.h"
#include "display/items/text_items.h"
#include "notebook/notebook_display.h"
#include "ports/ports/port.h"

namespace calvora {

TagTextLayout::TagTextLayout(ObjHandle text) : text_(text), node_(IsNode(text)) {
  if (!node_) return;
  const Obj* o = ObjPtr(text);
  savedBox_ = o->box;
  savedLaidOut_ = (o->flags & kFlagSizeCached) != 0;
  DisplayContext ctx(NotebookMeasurePort(), CurrentDisplaySettings());
  RelayoutTextItem(text);
  const LayoutSize size = SizeTextItem(ctx, text);
  size_ = TypesetSize{size.width, size.height};
}

TagTextLayout::~TagTextLayout() {
  if (!node_ || !IsNode(text_)) return;
  Obj* o = ObjPtr(text_);
  o->box = savedBox_;
  o->flags = static_cast<std::uint8_t>(savedLaidOut_ ? o->flags | kFlagSizeCached
                                                     : o->flags & ~kFlagSizeCached);
}

void TagTextLayout::drawAt(oGraphPort& port, Point at) const {
  if (!node_ || !IsNode(text_)) return;
  DisplayContext ctx(port, CurrentDisplaySettings());
  ctx.origin = at;
  ctx.current = Zone{at.x, at.y, at.x + size_.width, at.y + size_.height, 0, 0};
  DrawTextItem(ctx, text_);
}

}  // namespace calvora
