#include "editing/clicks/cursor_help.h"

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "editing/clicks/cursor_rules.h"
#include "editing/highlight.h"

namespace calvora {
namespace {

// Puts the walk's current zone back when the scope ends.
class CurrentZoneScope {
 public:
  explicit CurrentZoneScope(CursorWalk& walk) : walk_(walk), saved_(walk.current) {}
  ~CurrentZoneScope() { walk_.current = saved_; }
  CurrentZoneScope(const CurrentZoneScope&) = delete;
  CurrentZoneScope& operator=(const CurrentZoneScope&) = delete;

 private:
  CursorWalk& walk_;
  Zone saved_;
};

// Hidden nodes (folded away in the outline) and nodes never laid out have no box to hit.
bool Hittable(ObjHandle node) {
  if (!node) return false;
  const std::uint8_t flags = FlagsOf(node);
  return !(flags & kFlagHidden) && (flags & kFlagSizeCached);
}

// The node's box (relative to its parent's) placed in the parent's absolute zone.
Zone AbsoluteBox(const Zone& parent, ObjHandle node) {
  const Zone& box = ObjPtr(node)->box;
  return Zone{parent.left + box.left, parent.top + box.top, parent.left + box.right,
              parent.top + box.bottom, box.baseline, 0};
}

}  // namespace

bool CursorObj(CursorWalk& walk, ObjHandle node, Point p, CursorAnswer& out) {
  if (!Hittable(node)) return false;
  CurrentZoneScope scope(walk);
  walk.current = AbsoluteBox(walk.current, node);
  if (!PtInZone(walk.current, p)) return false;
  const Zone mine = walk.current;
  Zone kept = mine;
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) {
    ObjHandle child = GetChild(node, i);
    if (!Hittable(child)) continue;
    if (CursorObj(walk, child, p, out)) return true;
    ExcludeZone(kept, p, AbsoluteBox(mine, child));
  }
  out.zone = kept;
  out.kind = kCursorArrow;
  out.help = 0;
  RunCursorRule(walk, node, p, out);
  return true;
}

CursorAnswer NotebookCursorHelp(const TypesetMetrics& metrics, ObjHandle root, Point p,
                                bool ctrlHeld, const Zone& view) {
  CursorAnswer answer;
  Zone rect;
  ObjHandle selected;
  if (ctrlHeld && HitSelection(p, &rect, &selected)) {
    answer.kind = kCursorDrag;
    answer.help = IsProp(selected) ? kHelpDragStatement : kHelpDragExpression;
    answer.zone = rect;
    return answer;
  }
  CursorWalk walk{metrics};
  if (CursorObj(walk, root, p, answer)) return answer;
  answer = CursorAnswer{};
  answer.zone = view;
  if (Hittable(root)) ExcludeZone(answer.zone, p, AbsoluteBox(Zone{}, root));
  return answer;
}

}  // namespace calvora
