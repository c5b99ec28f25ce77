#include "display/objects/text_click.h"

#include "core/errors.h"
#include "core/user_services.h"
#include "display/objects/highlight.h"
#include "display/objects/paragraph.h"
#include "display/objects/text_selection.h"

namespace calvora {

namespace {

bool Inside(const ExprBox& z, Point p) { return p.x >= z.left && p.x < z.right && p.y >= z.top && p.y < z.bottom; }

// The tree's zone in port coordinates becomes st.zone; returns the point there.
Point ToPort(ExprDisplayState& st, eExpr& root, Point treePoint) {
  GetExprAbsZone(root, st);
  return {st.zone.left + treePoint.x, st.zone.top + treePoint.y};
}

Point OntoTree(const ExprBox& z, Point p) {
  if (p.y >= z.bottom) return {z.right - 1, z.bottom - 1};
  if (p.y < z.top) return {z.left, z.top};
  if (p.x < z.left) return {z.left, p.y};
  if (p.x >= z.right) return {z.right - 1, p.y};
  return p;
}

// The root's hit test with the root's zone as the hit zone; false without a hit.
bool HitTree(ExprDisplayState& st, eExpr& root, Point anchor, Point p, bool isDrag, bool doubleClick, TextSelRec& out) {
  GetExprAbsZone(root, st);
  if (!Inside(st.zone, anchor) || !Inside(st.zone, p)) return false;
  const ExprBox saved = st.zone;
  const bool hit = isDrag ? root.drag(st, anchor, p, out) : root.click(st, anchor, p, doubleClick, out);
  st.zone = saved;
  return hit && out.owner;
}

void Show(ExprDisplayState& st, const TextSelRec& r) { HighlightTextSelection(st, r, true, true); }

}  // namespace

void DragTextSelection(TextDrag& d, Point treePoint) {
  if (!d.root || !d.st || !d.ed) {
    CALVORA_INTERNAL_CHECK("e drag");
    return;
  }
  ExprDisplayState& st = *d.st;
  Point p = ToPort(st, *d.root, treePoint);
  TextSelRec rec;
  if (p.x == d.anchor.x && p.y == d.anchor.y) {
    // Back at the press point the click's own record stands: a double click's word is kept.
    rec = d.click;
  } else {
    p = OntoTree(st.zone, p);
    if (!HitTree(st, *d.root, d.anchor, p, true, false, rec)) return;
  }
  if (rec == d.record) return;
  // Inverting the old record away and the new one in leaves the same screen as inverting
  // only the spans between their ends.
  Show(st, d.record);
  Show(st, rec);
  d.record = rec;
}

void ReleaseTextSelection(TextDrag& d) {
  TextEditState& ed = *d.ed;
  ExprDisplayState& st = *d.st;
  const TextSelRec removed = AddSelectionRecord(ed, d.record);
  ResetTypingStyle(ed);
  if (removed.owner) {
    // A click on a selected part: the part shows unselected.
    Show(st, d.record);
    HighlightTextSelection(st, removed, ed.caretsShown, true);
    if (!d.doubleClick) return;
    AddSelectionRecord(ed, d.record);
    Show(st, d.record);
  }
  ed.current = d.record;
  // The new record's caret is drawn: the other carets are shown with it.
  if (!ed.caretsShown) {
    for (const TextSelRec& r : ed.selections)
      if (!(r == d.record)) HighlightTextSelection(st, r, true, false);
    ed.caretsShown = true;
  }
}

void ClickTextTree(TextEditState& ed, ExprDisplayState& st, eExpr& root, const TextClick& click) {
  if (click.control || (click.alt && click.shift)) return;
  if (!click.shift) {
    HideTextSelection(ed, st);
    ed.selections.clear();
  }
  const Point origin = click.viewOrigin;
  auto toTree = [origin](Point p) { return Point{p.x - origin.x, p.y - origin.y}; };
  // A press on a paragraph's ruler moves its stops or margin and selects nothing.
  const Point at = ToPort(st, root, click.point);
  if (eDxString* p = ParagraphRulerAt(root, st, at)) {
    PressParagraphRuler(ed, *p, st, at, [&](Point view) { return ToPort(st, root, toTree(view)); });
    return;
  }
  TextDrag drag;
  drag.ed = &ed, drag.st = &st, drag.root = &root, drag.doubleClick = click.doubleClick;
  drag.anchor = ToPort(st, root, click.point);
  if (!HitTree(st, root, drag.anchor, drag.anchor, false, click.doubleClick, drag.record)) return;
  drag.click = drag.record;
  Show(st, drag.record);
  bool ended = false;
  // The drag loop runs here and returns after the release.
  GetUserServices().TrackMouse([&](Point p) { DragTextSelection(drag, toTree(p)); },
                               [&](Point p, bool) {
                                 DragTextSelection(drag, toTree(p));
                                 ReleaseTextSelection(drag);
                                 ended = true;
                               });
  // Without a drag loop (no active view) the click is released where it was made.
  if (!ended) ReleaseTextSelection(drag);
}

}  // namespace calvora
