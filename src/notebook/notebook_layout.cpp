#include "notebook/notebook_layout.h"

#include <algorithm>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "display/layout/obj_layout.h"
#include "editing/highlight.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_services.h"
#include "editing/textitems/text_focus.h"

namespace calvora {
namespace {

constexpr int kGraphInCaseDrop = 20;

bool InCaseTheory(ObjHandle node) {
  for (ObjHandle n = ParentOf(node); n; n = ParentOf(n))
    if (TypeOf(n) == kObjCaseTheory) return true;
  return false;
}

// Nothing to show: a rectangle turned inside out or a point. The caret's rectangle is a line
// of no width, and it is shown like any other.
bool IsEmptyZone(const Zone& z) {
  return z.left > z.right || z.top > z.bottom || (z.left == z.right && z.top == z.bottom);
}

// The rectangle of the object to bring into sight, in absolute coordinates.
Zone TargetRect(ObjHandle object, std::int32_t range, const Zone* zone) {
  Zone r{};
  if (zone) {
    r = *zone;
    Zone box = NodeAbsBox(object);
    OffsetZone(r, box.left, box.top);
  } else if (!GetHiliteRect(object, range, &r)) {
    r = Zone{};
  }
  return r;
}

// The point to show: the centre on an axis where the rectangle is smaller than the view,
// else its left or top.
Point PointToShow(const Zone& r, const Zone& view) {
  Point p{r.left, r.top};
  if (r.right - r.left < view.right - view.left) p.x = (r.left + r.right) / 2;
  if (r.bottom - r.top < view.bottom - view.top) p.y = (r.top + r.bottom) / 2;
  return p;
}

}  // namespace

void LayoutNotebookForView(FileView* view, Notebook* notebook) {
  if (!view || !notebook) return;
  // The icon switches come with the display settings (icon mode 2 or 3: every item's icon;
  // above 3: those of declarations, rules, case theories and plot items only).
  ViewDisplay display(view, notebook->settings);
  SizeObjAt(display.ctx(), notebook->root, 0);
  // The root stands half a scale unit from the view's corner (set, not added, so that a root
  // whose layout was kept does not move further at each layout).
  int half = view->scale() / 2;
  Zone& box = ObjPtr(notebook->root)->box;
  OffsetZone(box, half - box.left, half - box.top);
}

void ScrollViewToShow(FileView* view, Notebook* notebook, ObjHandle object, std::int32_t range,
                      const Zone* zone) {
  if (!view || !notebook) return;
  LayoutNotebookForView(view, notebook);
  int half = view->scale() / 2;
  const Zone& rootBox = ObjPtr(notebook->root)->box;
  int width = rootBox.right + half;
  int height = rootBox.bottom + half;
  if (!object) {
    view->setPanorama(width, height, nullptr, false);
    return;
  }
  Zone r = TargetRect(object, range, zone);
  Zone visible = view->visibleZone();
  Point p = PointToShow(r, visible);
  bool unfoldedTable = TypeOf(object) == kObjTableFunction && !(FlagsOf(object) & kFlagCollapsed);
  if (IsGraph(object)) {
    p = Point{r.left, InCaseTheory(object) ? r.top + kGraphInCaseDrop : r.top};
  } else if (unfoldedTable) {
    p.x = r.left;
  } else if (IsEmptyZone(r) || PtInZone(visible, p)) {
    view->setPanorama(width, height, nullptr, false);
    return;
  } else {
    // The rectangle goes near the view's top left corner, whole: a caret or a statement
    // put at the very edge would show only half of itself.
    int margin = (visible.bottom - visible.top) / 8;
    if (r.bottom - r.top < visible.bottom - visible.top) p.y = std::max(0, r.top - margin);
    if (r.right - r.left < visible.right - visible.left) p.x = std::max(0, r.left - margin);
  }
  // Not centred: a notebook narrower than its window stays at the window's left edge instead
  // of jumping to the middle whenever the view scrolls to show something.
  view->setPanorama(width, height, &p, false);
}

void LayoutViews(ObjHandle object, std::int32_t range, const Zone* zone) {
  const CurrentState& cur = Cur();
  Notebook* nb = cur.curNotebook;
  if (!nb) return;
  if (!cur.curFileView) {
    if (cur.activeView) {
      CALVORA_INTERNAL_CHECK("0");
      LayoutNotebookForView(cur.activeView, nb);
    }
    return;
  }
  for (int i = 0; i < nb->viewCount; ++i) {
    FileView* view = nb->views[i];
    if (!view->isFramed()) {
      LayoutNotebookForView(view, nb);
    } else if (view == cur.activeView) {
      ScrollViewToShow(view, nb, object, range, zone);
    } else {
      ScrollViewToShow(view, nb, kNoObj, kSelWhole, nullptr);
    }
  }
}

void UpdateViews(ObjHandle object, std::int32_t range) {
  LayoutViews(object, range, nullptr);
  if (Notebook* nb = Cur().curNotebook)
    for (int i = 0; i < nb->viewCount; ++i) nb->views[i]->invalidate();
}

void UpdateNotebook() {
  const CurrentState& cur = Cur();
  if (!cur.curNotebook) return;
  if (ObjHandle text = FocusedTextItem()) {
    UpdateViews(text, kSelWhole);
    return;
  }
  const SelRec& first = cur.curSelList->slots[0];
  UpdateViews(SelEntryLive(first) ? first.obj : kNoObj, first.range);
}

}  // namespace calvora
