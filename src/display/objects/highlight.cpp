#include "display/objects/highlight.h"

#include "ports/ports/port.h"
#include "ports/ports/region.h"

namespace calvora {
namespace {

void Invert(oGraphPort& port, const Zone& z) {
  if (z.left >= z.right || z.top >= z.bottom) return;
  pRegion* region = NewRegion(&z);
  InvertRegion(region, &port);
  DisposeRegion(region);
}

}  // namespace

void HighlightTextSelection(ExprDisplayState& st, const TextSelRec& record, bool carets, bool ranges) {
  if (!record.owner || !st.drawPort) return;
  GetExprAbsZone(*record.owner, st);
  if (st.zone.right < st.zone.left || st.zone.bottom < st.zone.top) return;
  st.firstLineLeft = st.firstLineHeight = st.lastLineRight = st.lastLineHeight = 0;
  record.owner->getHighlightArea(record, st);
  oGraphPort& port = *st.drawPort;
  port.clipToZone(nullptr);
  const ExprBox& z = st.zone;
  if (z.left == z.right || z.top == z.bottom) {
    if (!carets) return;
    Zone caret{z.left, z.top, z.right, z.bottom, 0, 0};
    if (z.left == z.right) ++caret.right;
    if (z.top == z.bottom) ++caret.bottom;
    Invert(port, caret);
    return;
  }
  if (!ranges) return;
  if (st.firstLineHeight == 0 && st.lastLineHeight == 0) {
    Invert(port, Zone{z.left, z.top, z.right, z.bottom, 0, 0});
    return;
  }
  const int firstBottom = z.top + st.firstLineHeight, lastTop = z.bottom - st.lastLineHeight;
  Invert(port, Zone{z.left + st.firstLineLeft, z.top, z.right, firstBottom, 0, 0});
  Invert(port, Zone{z.left, firstBottom, z.right, lastTop, 0, 0});
  Invert(port, Zone{z.left, lastTop, z.right - st.lastLineRight, z.bottom, 0, 0});
}

bool TextSelectionZone(ExprDisplayState& st, const TextSelRec& record, Zone* out) {
  if (!record.owner) return false;
  GetExprAbsZone(*record.owner, st);
  st.firstLineLeft = st.firstLineHeight = st.lastLineRight = st.lastLineHeight = 0;
  record.owner->getHighlightArea(record, st);
  const ExprBox& z = st.zone;
  *out = Zone{z.left, z.top, z.right, z.bottom, 0, 0};
  if (z.left == z.right) ++out->right;
  if (z.top == z.bottom) ++out->bottom;
  return true;
}

void DrawTextSelections(TextEditState& ed, ExprDisplayState& st, bool carets, bool ranges) {
  for (const TextSelRec& r : ed.selections) HighlightTextSelection(st, r, carets, ranges);
}

void HideTextSelection(TextEditState& ed, ExprDisplayState& st) {
  DrawTextSelections(ed, st, ed.caretsShown, true);
  ed.caretsShown = false;
}

void BlinkTextSelection(TextEditState& ed, ExprDisplayState& st) {
  DrawTextSelections(ed, st, true, false);
  ed.caretsShown = !ed.caretsShown;
}

}  // namespace calvora
