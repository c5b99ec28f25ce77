// What a hit test of the notebook's tree carries from node to node: the measuring context
// (metrics and fonts, for the character edges of names and numbers), the press point (the
// anchor) and the current point, the double-click flag, and the current zone, which holds
// the absolute box of the node being tested. A rule that did something other than select
// (popped up a menu, folded an outline, handed the click to a graph) marks the test as
// acted on, so that the press is not tracked and tested again.
#pragma once
#include <algorithm>
#include <cstdint>

#include "core/handle.h"
#include "core/zone.h"
#include "display/display_context.h"

namespace calvora {

struct SelRec;

struct ClickContext {
  ClickContext(DisplayContext& display, Point anchor, Point point, bool doubleClick)
      : display(display), anchor(anchor), point(point), doubleClick(doubleClick) {}

  DisplayContext& display;
  Point anchor;
  Point point;
  bool doubleClick = false;
  Zone current{};      // the absolute box of the node being tested
  bool acted = false;  // a rule did something other than select
  // The command chosen in a right click's context menu (0: none), run once the hit test is
  // over so that the command never changes the tree under the walk.
  std::int32_t menuCommand = 0;
  // The tree a right click walks, for the part under the pointer to be selected.
  ObjHandle root = kNoObj;

  const TypesetMetrics& metrics() const { return display.metrics(); }
  bool BothIn(const Zone& z) const { return PtInZone(z, anchor) && PtInZone(z, point); }
  int LowX() const { return std::min(anchor.x, point.x); }
  int HighX() const { return std::max(anchor.x, point.x); }
};

// A click rule: the node whose box holds both points, with the current zone set to that box;
// fills the entry (or leaves it empty) and returns whether it took the click.
using ClickRule = bool (*)(ClickContext& ctx, ObjHandle node, SelRec& out);

// Sets the current zone to the node's box inside it for the scope, and puts it back after.
class ClickZoneScope {
 public:
  ClickZoneScope(ClickContext& ctx, const Zone& box) : ctx_(ctx), saved_(ctx.current) {
    ctx.current.left = saved_.left + box.left;
    ctx.current.right = saved_.left + box.right;
    ctx.current.top = saved_.top + box.top;
    ctx.current.bottom = saved_.top + box.bottom;
    ctx.current.baseline = box.baseline;
    ctx.current.extra = box.extra;
  }
  ~ClickZoneScope() { ctx_.current = saved_; }
  ClickZoneScope(const ClickZoneScope&) = delete;
  ClickZoneScope& operator=(const ClickZoneScope&) = delete;

  const Zone& saved() const { return saved_; }

 private:
  ClickContext& ctx_;
  Zone saved_;
};

// Whether the node is a notebook item (an upper-case type).
inline bool IsItemType(char type) { return type >= 'A' && type <= 'Z'; }

}  // namespace calvora
