#include "display/items/theory_layout.h"

#include <algorithm>
#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "display/items/item_icons.h"
#include "display/items/outline_rule.h"
#include "display/layout/obj_layout.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

constexpr int kNoHiding = 250;
constexpr int kTheoryBaseline = 8;

int RoundUpTo32(int w) { return (w + 34) / 32 * 32; }

void Hide(ObjHandle item) {
  SetFlags(item, kFlagHidden, kFlagSizeCached);
  Zone& b = ObjPtr(item)->box;
  b = Zone{0, 0, 0, 0, 0, b.extra};
}

void MoveTo(ObjHandle item, int x, int y) {
  const Zone& b = ObjPtr(item)->box;
  OffsetObjBox(item, x - b.left, y - b.top);
}

// The walk over a container's items, one row after the other.
class RowLayout {
 public:
  RowLayout(DisplayContext& ctx, ObjHandle container, Point origin)
      : ctx_(ctx), origin_(origin), x_(origin.x), y_(origin.y) {
    bullet_ = TypeOf(container) == kObjCaseTheory && EitherIconSwitch(ctx.settings());
  }

  void Item(ObjHandle item, bool first) {
    const int b = ObjPtr(item)->level;
    if (b != kLevelContinuesRow) level_ = b;
    if (hiding_ < level_) {
      Hide(item);
      return;
    }
    SetFlags(item, 0, kFlagHidden);
    if (b != kLevelContinuesRow) hiding_ = kNoHiding;
    const LayoutSize size = SizeObj(ctx_, item);
    if (b == kLevelContinuesRow) {
      MoveTo(item, x_, y_);
      rowHeight_ = std::max(rowHeight_, size.height);
    } else {
      StartRow(item, b, first, size);
    }
    x_ += size.width;
  }

  Zone Finish(bool caseTheory) {
    widest_ = std::max(widest_, x_);
    y_ += rowHeight_;
    const int right = caseTheory ? RoundUpTo32(widest_) : widest_;
    return Zone{0, 0, right, y_, kTheoryBaseline, 0};
  }

 private:
  void StartRow(ObjHandle item, int b, bool first, const LayoutSize& size) {
    const int icon = ctx_.metrics().iconSize;
    widest_ = std::max(widest_, x_);
    y_ += rowHeight_;
    if (!first && b == 0) bullet_ = false;
    x_ = origin_.x + b * icon + (bullet_ ? icon + 2 : 0);
    MoveTo(item, x_, y_);
    rowHeight_ = size.height;
    if (FlagsOf(item) & kFlagCollapsed) {
      hiding_ = b;
      rowHeight_ += 3;
    }
  }

  DisplayContext& ctx_;
  Point origin_;
  int x_;
  int y_;
  int rowHeight_ = 0;
  int widest_ = 0;
  int hiding_ = kNoHiding;
  int level_ = 0;
  bool bullet_ = false;
};

// The parts of r outside cut (at most four).
void Subtract(const Zone& r, const Zone& cut, std::vector<Zone>& out) {
  Zone c;
  if (!IntersectZones(r, cut, c)) {
    out.push_back(r);
    return;
  }
  if (r.top < c.top) out.push_back(Zone{r.left, r.top, r.right, c.top, 0, 0});
  if (c.bottom < r.bottom) out.push_back(Zone{r.left, c.bottom, r.right, r.bottom, 0, 0});
  if (r.left < c.left) out.push_back(Zone{r.left, c.top, c.left, c.bottom, 0, 0});
  if (c.right < r.right) out.push_back(Zone{c.right, c.top, r.right, c.bottom, 0, 0});
}

void CaseTheoryFrame(DisplayContext& ctx, ObjHandle node) {
  const TypesetMetrics& m = ctx.metrics();
  const Zone& z = ctx.current;
  const int u = m.unit;
  const int L = z.left + u, T = z.top + u, B = z.bottom - 2 * u;
  const int R = std::min(32000, z.right - 2 * u);
  oGraphPort& port = ctx.drawPort();
  port.startLine(m.penWidth);
  port.moveTo(R, B);
  port.lineTo(L, B);
  if (IconShown(ctx, ItemIcon::kCaseTheory)) {
    const int notch = m.iconSize + 2 * u;
    port.lineTo(L, T + notch);
    port.lineTo(L + notch, T + notch);
    port.lineTo(L + notch, T);
  } else {
    port.lineTo(L, T);
  }
  port.lineTo(R, T);
  port.lineTo(R, B);
  port.endLine();
  DrawItemIcon(ctx, ItemIcon::kCaseTheory, IconBox(ctx, z.left + u, z.top + u));
  DrawOutlineRule(ctx, node, false);
}

}  // namespace

Zone SizeTheory(DisplayContext& ctx, ObjHandle container, Point origin) {
  VerticalScope horizontal(ctx, false);  // items and sentences are laid out across
  RowLayout rows(ctx, container, origin);
  const int first = FirstProp(container);
  for (int i = first; i < ChildCount(container); ++i)
    if (ObjHandle item = GetChild(container, i)) rows.Item(item, i == first);
  return rows.Finish(TypeOf(container) == kObjCaseTheory);
}

void DrawTheory(DisplayContext& ctx, ObjHandle container) {
  VerticalScope horizontal(ctx, false);
  for (int i = FirstProp(container); i < ChildCount(container); ++i) {
    ObjHandle item = GetChild(container, i);
    if (item && !(FlagsOf(item) & kFlagHidden)) DrawObj(ctx, item);
  }
  ctx.drawPort().setColors(nullptr, nullptr);
}

void EraseTheoryItems(DisplayContext& ctx, const Zone& rect, ObjHandle container) {
  std::vector<Zone> parts{rect};
  for (int i = FirstProp(container); i < ChildCount(container); ++i) {
    ObjHandle item = GetChild(container, i);
    if (!item || (FlagsOf(item) & kFlagHidden)) continue;
    Zone box = ObjPtr(item)->box;
    OffsetZone(box, ctx.current.left, ctx.current.top);
    if (box.bottom <= rect.top || box.top >= rect.bottom) continue;
    std::vector<Zone> left;
    for (const Zone& p : parts) Subtract(p, box, left);
    parts.swap(left);
  }
  for (const Zone& p : parts)
    if (p.left < p.right && p.top < p.bottom) ctx.drawPort().eraseZone(p);
}

Zone DrawNotebookAt(DisplayContext& ctx, ObjHandle root, Point at) {
  ContextStateScope keep(ctx);
  VerticalScope horizontal(ctx, false);
  const Zone abs = LayoutAndDrawAt(ctx, root, at);
  if (!root || abs.left >= abs.right) return abs;
  ctx.current = abs;
  EraseTheoryItems(ctx, ctx.update, root);
  return abs;
}

LayoutSize SizeMainTheory(DisplayContext& ctx, ObjHandle node) {
  const Zone box = SizeTheory(ctx, node, Point{0, 0});
  return LayoutSize{box.right, box.bottom, box.baseline};
}

void DrawMainTheory(DisplayContext& ctx, ObjHandle node) { DrawTheory(ctx, node); }

LayoutSize SizeCaseTheory(DisplayContext& ctx, ObjHandle node) {
  const TypesetMetrics& m = ctx.metrics();
  const int q = m.scale / 4;
  const Zone box = SizeTheory(ctx, node, Point{q + m.unit, q});
  return LayoutSize{box.right, std::max(box.bottom, m.iconSize) + q, box.baseline + q};
}

void DrawCaseTheory(DisplayContext& ctx, ObjHandle node) {
  DrawTheory(ctx, node);
  EraseTheoryItems(ctx, ctx.current, node);
  CaseTheoryFrame(ctx, node);
}

}  // namespace calvora
