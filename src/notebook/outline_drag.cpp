// Dragging selected items to another place in the outline: three drop zones per target
// item (onto its row, indented under it, after its subtree).
#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "editing/drag_feedback.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_layout.h"
#include "notebook/notebook_services.h"
#include "notebook/outline.h"

namespace calvora {
namespace {

constexpr int kInline = kLevelContinuesRow;
constexpr int kInlineZoneLeft = 4;
constexpr int kInlineZoneRight = 28;
constexpr int kIndentZoneRight = 48;

Zone MakeZone(int left, int top, int right, int bottom) {
  Zone z;
  SetZone(z, left, top, right, bottom);
  return z;
}

bool IsSelected(const SelList& list, ObjHandle node) {
  for (int i = 0; list.slots[i].obj; ++i)
    if (list.slots[i].obj == node) return true;
  return false;
}

// The container all entries are items of, or null when they are not all items of one.
ObjHandle CommonContainer(const SelList& list) {
  ObjHandle container;
  for (int i = 0; list.slots[i].obj; ++i) {
    ObjHandle node = list.slots[i].obj;
    if (!SelEntryLive(list.slots[i]) || !IsOutlineItem(node)) return kNoObj;
    if (container && ParentOf(node) != container) return kNoObj;
    container = ParentOf(node);
  }
  return container;
}

enum class Hit { kNone, kInline, kIndent, kAfter };

Hit HitOf(const DropZones& z, Point p) {
  if (PtInZone(z.indentZone, p)) return Hit::kIndent;
  if (PtInZone(z.inlineZone, p)) return Hit::kInline;
  if (PtInZone(z.afterZone, p)) return Hit::kAfter;
  return Hit::kNone;
}

// The target item under the point, walking the container's items and passing over the
// selected and hidden ones with their subtrees; -1 when none.
int FindTarget(ObjHandle container, const SelList& list, Point p, DropZones* zones, Hit* hit) {
  ObjHandle first = list.slots[0].obj;
  int n = ChildCount(container);
  for (int i = FirstProp(container); i < n;) {
    ObjHandle item = GetChild(container, i);
    if (!item || IsSelected(list, item) || (FlagsOf(item) & kFlagHidden)) {
      i = item ? EndOfTreeProp(container, i) : i + 1;
      continue;
    }
    *zones = PropDropZones(container, i, first);
    *hit = HitOf(*zones, p);
    if (*hit != Hit::kNone) return i;
    ++i;
  }
  return -1;
}

void ShowFeedback(ObjHandle container, int target, const DropZones& z, Hit hit) {
  ClearDragFeedback();
  const Zone& hitZone =
      hit == Hit::kIndent ? z.indentZone : hit == Hit::kInline ? z.inlineZone : z.afterZone;
  XorDragFeedback(hitZone);
  Zone box = NodeAbsBox(GetChild(container, target));
  int k = NotebookIconSize();
  Zone square = MakeZone(box.left, box.top, box.left + k, box.top + k);
  if (hit != Hit::kAfter || square.bottom < z.afterZone.top) XorDragFeedback(square);
}

void DropSelection(ObjHandle container, int target, Hit hit, SelList& list) {
  std::vector<ObjHandle> moved;
  for (int i = 0; list.slots[i].obj; ++i) moved.push_back(list.slots[i].obj);
  ObjHandle targetItem = GetChild(container, target);
  for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
    MoveRowsProp(container, IndexInParent(*it), IndexInParent(targetItem), hit == Hit::kAfter,
                 hit == Hit::kIndent, hit == Hit::kInline);
    UpdateNotebook();
  }
  ClearSelection();
  for (ObjHandle item : moved) ToggleSelect(item, kSelWhole);
}

}  // namespace

DropZones PropDropZones(ObjHandle container, int target, ObjHandle firstSelected) {
  DropZones z;
  ObjHandle t = GetChild(container, target);
  Zone box = NodeAbsBox(t);
  int k = NotebookIconSize();
  int g = NotebookRuleGap();
  int level = PropLevel(container, target);
  int n = ChildCount(container);
  auto isFirst = [&](int i, int wantLevel) {
    return i < n && GetChild(container, i) == firstSelected && PropLevel(container, i) == wantLevel;
  };
  if (!isFirst(target + 1, kInline))
    z.inlineZone = MakeZone(box.right - kInlineZoneLeft, box.top, box.right + kInlineZoneRight,
                            box.bottom);
  if (level == kInline) return z;
  if (!isFirst(EndOfRowProp(container, target), level + 1))
    z.indentZone = MakeZone(box.left + k, box.bottom - g, box.left + kIndentZoneRight,
                            box.bottom + g);
  int after = EndOfTreeProp(container, target);
  int y = after < n ? NodeAbsBox(GetChild(container, after)).top
                    : NodeAbsBox(Cur().curRoot ? Cur().curRoot : container).bottom;
  if (!isFirst(after, level))
    z.afterZone = MakeZone(box.left, y - g, box.left + k, y + g);
  return z;
}

bool DragProps(Point p, bool drop) {
  SelList* list = Cur().curSelList;
  if (!list || SelCount(*list) == 0) return false;
  ObjHandle container = CommonContainer(*list);
  if (!container) return false;
  DropZones zones;
  Hit hit = Hit::kNone;
  int target = FindTarget(container, *list, p, &zones, &hit);
  if (target < 0) return false;
  if (drop) {
    DropSelection(container, target, hit, *list);
  } else {
    ShowFeedback(container, target, zones, hit);
  }
  return true;
}

}  // namespace calvora
