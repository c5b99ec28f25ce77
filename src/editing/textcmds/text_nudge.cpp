// Nudges: small offsets of selected characters, by keys (one device pixel a press) and by a
// grid drag with the mouse.
#include <algorithm>

#include "core/user_services.h"
#include "display/objects/text_selection.h"
#include "display/objects/word.h"
#include "display/templates/template.h"
#include "editing/textcmds/text_cmd_state.h"
#include "ports/ports/port.h"
#include "ports/ports/region.h"

namespace calvora {

namespace {

constexpr int kStandardPoints = 12;
constexpr int kGhostGrowth = 5;
constexpr int kGhostStep = 3;
constexpr int kGhostCopies = 5;

int ScaleOf(TextCommandTarget& target) {
  ExprDisplayState* st = target.displayState();
  const int scale = st && st->measurePort ? st->measurePort->scale : 16;
  return std::max(1, scale);
}

// The font size a nudge is measured against: the node's, or 12 points at the port's scale
// for a node not measured yet (so that no step divides by zero).
int FontSizeOf(const eExpr* node, int scale) {
  if (node && node->size > 0) return node->size;
  return std::max(1, kStandardPoints * scale / 16);
}

int Clamp(int v) { return std::clamp(v, -kMostNudge, kMostNudge); }

}  // namespace

int NudgeStep(int scale, int fontSize) {
  if (fontSize <= 0) fontSize = std::max(1, kStandardPoints * scale / 16);
  const int step = (4 * scale + fontSize / 2) / fontSize;
  return std::max(1, step);
}

void ApplyNudge(TextCommandRun& run, const TextSelRec& record, int dx, int dy, bool reset, bool deep,
                bool putBack) {
  TextEditState& ed = run.ed;
  if (!record.owner) return;
  const auto nudge = [&](eExpr& n) {
    if (reset) n.nudgeX = n.nudgeY = 0;
    else n.nudgeX = Clamp(n.nudgeX + dx), n.nudgeY = Clamp(n.nudgeY + dy);
    InvalidateUp(&n);
  };
  ed.inserted = {};
  const bool descend = reset && deep;
  if (record.owner->isWord() || record.owner->isString())
    record.owner->traverseSel(ed, record, true, descend, nudge, nullptr, nullptr);
  else
    record.owner->traverse(true, descend, nudge, nullptr);
  const TextSelRec result = ed.inserted.owner ? ed.inserted : record;
  if (putBack) AddSelectionRecord(ed, result);
  RelayoutAfterTextEdit(ed, result.owner);
}

void NudgeSelection(TextCommandRun& run, const TextSelRec& record, int dx, int dy) {
  const int scale = ScaleOf(run.target);
  const int step = NudgeStep(scale, FontSizeOf(record.owner, scale));
  ApplyNudge(run, record, dx * step, dy * step, false, false, true);
}

void ResetNudge(TextCommandRun& run, const TextSelRec& record, bool deep) {
  ApplyNudge(run, record, 0, 0, true, deep, true);
}

// ---- The grid drag

namespace {

void InvertZone(oGraphPort& port, const Zone& z) {
  if (z.left >= z.right || z.top >= z.bottom) return;
  pRegion* region = NewRegion(&z);
  InvertRegion(region, &port);
  DisposeRegion(region);
}

// The ghost of the selection at the grid offset: drawing it twice erases it.
void DrawGhost(TextEditState& ed, ExprDisplayState* st, Point grid) {
  if (!st || !st->drawPort) return;
  for (const TextSelRec& r : ed.selections) {
    if (!r.owner) continue;
    GetExprAbsZone(*r.owner, *st);
    r.owner->getHighlightArea(r, *st);
    const ExprBox z = st->zone;
    for (int i = 1; i <= kGhostCopies; ++i) {
      const int x = kGhostStep * grid.x * i / kGhostCopies, y = kGhostStep * grid.y * i / kGhostCopies;
      InvertZone(*st->drawPort, Zone{z.left + x - kGhostGrowth, z.top + y - kGhostGrowth,
                                     z.right + x + kGhostGrowth, z.bottom + y + kGhostGrowth, 0, 0});
    }
  }
}

}  // namespace

void GridDragText(TextEditState& ed, TextCommandTarget& target, Point anchor, bool ctrl, bool altShift) {
  TargetSession session(ed, target);
  ExprDisplayState* st = target.displayState();
  const int step = ScaleOf(target);  // the grid step: the pixels 16 points take
  Point grid{0, 0};
  DrawGhost(ed, st, grid);
  GetUserServices().TrackMouse(
      [&](Point p) {
        const Point now = altShift ? Point{0, 0} : Point{(p.x - anchor.x) / step, (p.y - anchor.y) / step};
        if (!altShift && now.x == grid.x && now.y == grid.y) return;
        DrawGhost(ed, st, grid);
        grid = now;
        DrawGhost(ed, st, grid);
      },
      [&](Point, bool) { DrawGhost(ed, st, grid); });
  TextEditBracket bracket(session.get(), 0);
  TextCommandRun run{ed, target, session.get()};
  // By index: a split word moves the records after it to the words that replace it.
  if (altShift) {
    SnapshotSelections(ed);
    for (std::size_t i = 0; i < ed.snapshot.size(); ++i) ResetNudge(run, ed.snapshot[i], ctrl);
    FreeSelectionSnapshot(ed);
    MergeSelectedWords(ed);
  } else {
    for (std::size_t i = 0; i < ed.selections.size(); ++i) {
      const TextSelRec r = ed.selections[i];
      const int size = FontSizeOf(r.owner, step);
      ApplyNudge(run, r, grid.x * step * 4 / size, grid.y * step * 4 / size, false, false, false);
    }
  }
  bracket.finish(target.root());
  target.relayout();
  target.scrollToSelection();
}

}  // namespace calvora
