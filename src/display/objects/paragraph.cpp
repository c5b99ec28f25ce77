#include "display/objects/paragraph.h"

#include <algorithm>

#include "core/errors.h"
#include "display/objects/text_edit.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

constexpr int kRightMarginRoom = 20;
constexpr int kEmptyTopStop = 36;
// The relation signs a relation stop aligns on: "=", "<", ">" and the symbol font's
// less-or-equal, greater-or-equal and not-equal.
constexpr char kRelations[] = {'=', '<', '>', '\xA3', '\xB3', '\xB9'};

// The state of the line being broken.
struct LineState {
  int w = 0, q = 0, above = 0, below = 0, z = 0;
  eExpr* tab = nullptr;
  int kind = kTabLeft;
};

int AlignOffset(const eExpr& item, int valign) {
  switch (valign) {
    case 0: return 0;
    case 1: return item.box.height() / 2;
    case 2: return item.box.height();
    case 4: return item.box.baseline;
    default: return item.box.axis;
  }
}

class LineBreaker {
 public:
  LineBreaker(eDxString& p, ExprDisplayState& st)
      : p_(p), st_(st), s_(st.measurePort->scale), r_(st.ruleWidth),
        W_(std::max(1, p.width * st.ruleWidth * st.measurePort->scale / 16)) {}
  int lineWidth() const { return W_; }
  int scaled(int points) const { return (points * r_ * s_ + 8) / 16; }

  // Breaks the line from item f; returns the item after it.
  int breakLine(int f, LineState& line) {
    line = LineState{};
    line.z = 6 * r_;
    const int n = p_.count();
    int i = f;
    while (i < n && accept(p_.child(i), true, i == f, line)) ++i;
    while (i < n && p_.child(i) && (p_.child(i)->isSpace() || p_.child(i)->isClosePunct())) {
      accept(p_.child(i), false, false, line);
      ++i;
    }
    if (i >= n) line.w += line.q;
    const int h = line.z + line.z / 8;
    if (line.above + line.below < h) {
      switch (p_.verticalAlign) {
        case 0: line.above = std::max(line.above, h / 8), line.below = std::max(line.below, h); break;
        case 2: line.above = std::max(line.above, h), line.below = std::max(line.below, h / 8); break;
        case 4: line.above = std::max(line.above, 3 * h / 4), line.below = std::max(line.below, h / 4); break;
        default: line.above = std::max(line.above, h / 2), line.below = std::max(line.below, h / 2); break;
      }
    }
    return i;
  }

 private:
  // False when the item is refused (never while it is the line's first).
  bool accept(eExpr* item, bool check, bool first, LineState& line) {
    if (!item) return true;
    if (item->isTab()) {
      if (!acceptTab(*item, first, line)) return false;
    } else {
      const LineState before = line;
      const int tabWidth = line.tab ? line.tab->box.width() : 0;
      addWidth(*item, line);
      if (check && !first && line.w > W_) {
        line = before;
        if (line.tab) line.tab->box.right = line.tab->box.left + tabWidth;
        return false;
      }
    }
    line.z = std::max(line.z, item->size);
    const int off = AlignOffset(*item, p_.verticalAlign);
    line.above = std::max(line.above, off);
    line.below = std::max(line.below, item->box.height() - off);
    return true;
  }

  bool acceptTab(eExpr& tab, bool first, LineState& line) {
    tab.box.right = tab.box.left;
    const std::uint16_t* stop = nullptr;
    for (const std::uint16_t& t : p_.tabs)
      if (scaled(TabPosition(t)) > line.w) {
        stop = &t;
        break;
      }
    if (!stop || TabPosition(*stop) >= kEmptyTabPosition) {
      if (!first) return false;
      line.tab = &tab;
      line.kind = kTabLeft;
      return true;
    }
    const int t = scaled(TabPosition(*stop)) - line.w;
    if (line.w + t > W_ && !first) return false;
    tab.box.right = tab.box.left + t;
    line.w += t;
    line.tab = &tab;
    line.kind = TabKindOf(*stop);
    return true;
  }

  // The part of the item left of the stop in force narrows the tab; the rest adds width.
  void addWidth(eExpr& item, LineState& line) {
    const int v = item.box.width();
    int d;
    if (line.kind == kTabDecimal || line.kind == kTabRelation) {
      int x = kNotInNode;
      if (line.kind == kTabDecimal) x = item.whereChar(st_, '.');
      else
        for (char c : kRelations)
          if ((x = item.whereChar(st_, c)) != kNotInNode) break;
      d = x == kNotInNode ? v : x;
      if (x != kNotInNode) line.kind = kTabLeft;
    } else {
      d = v * line.kind / 2;
    }
    if (item.isSpace()) {
      line.q += v - d;
    } else {
      line.w += line.q + (v - d);
      line.q = 0;
    }
    if (line.tab && d > 0) {
      const int left = line.tab->box.width() - d;
      if (left < 0) line.w -= left;
      line.tab->box.right = line.tab->box.left + std::max(0, left);
    } else if (!line.tab) {
      line.w += d;  // no stop in force: the whole item stands on the line
    }
  }

  eDxString& p_;
  ExprDisplayState& st_;
  int s_, r_, W_;
};

}  // namespace

eDxString::eDxString(int n, const eDxString* model, int rulerUnits) : eSimpString(n) {
  if (model) {
    verticalAlign = model->verticalAlign;
    lineAlign = model->lineAlign;
    inheritRuler = model->inheritRuler;
    width = model->width;
    tabs = model->tabs;
    colour = model->colour;
    nudgeX = model->nudgeX, nudgeY = model->nudgeY;
    return;
  }
  tabs.fill(kEmptyTabStop);
  for (int i = 0; i < 6; ++i)
    tabs[static_cast<std::size_t>(i)] = MakeTabStop(rulerUnits == 1 ? (1070 + 1063 * i) / 15 : 72 * (i + 1), kTabLeft);
}

std::unique_ptr<eDxString> NewDxString(int n, const eDxString* model, int rulerUnits) {
  auto p = std::make_unique<eDxString>(n, model, rulerUnits);
  if (model) JoinAlignRing(*p, const_cast<eDxString&>(*model));
  return p;
}

std::unique_ptr<eExpr> eDxString::cloneNode() const {
  auto c = std::unique_ptr<eDxString>(new eDxString(*this));
  c->lines_.clear();
  c->broken_ = BreakSettings{};
  c->picture_.reset();
  return c;
}

eExpr* eDxString::invalidate() {
  picture_.reset();
  return eSimpString::invalidate();
}

bool eDxString::equal(const eExpr& other, bool flag) const {
  return other.isDxString() && ChildrenEqual(*this, other, flag);
}

std::unique_ptr<eExpr> eDxString::extract(const TextSelRec& sel) {
  const int s = std::clamp(std::min(sel.start, sel.end), 0, count());
  const int e = std::clamp(std::max(sel.start, sel.end), 0, count());
  if (s == e) return nullptr;
  auto p = std::make_unique<eDxString>(e - s, this, 3);
  for (int i = s; i < e; ++i)
    if (eExpr* item = child(i)) p->setChild(i - s, item->copy());
  return p;
}

eString* eDxString::replaceRange(int start, int end, int n) {
  start = std::clamp(start, 0, count());
  end = std::clamp(end, start, count());
  n = std::max(n, 0);
  const int shift = n - (end - start);
  auto fresh = NewDxString(count() + shift, this);
  fresh->box = box;
  // The old line breaks, moved with their items, let the next measure break only the lines
  // around the range replaced.
  if (broken_.count == count()) {
    for (const ParagraphLine& l : lines_) {
      if (l.first > count()) break;
      if (l.first <= start) fresh->lines_.push_back(l);
      else if (l.first >= end) fresh->lines_.push_back({l.first + shift, l.y, l.above, l.below, l.width});
    }
    fresh->broken_ = broken_;
    fresh->broken_.count = count() + shift;
    fresh->editedFrom_ = std::min(editedFrom_, start);
    fresh->editedTo_ = std::max(editedTo_ + shift, start + n);
  }
  for (int i = 0; i < start; ++i) fresh->setChild(i, takeChild(i));
  for (int i = end; i < count(); ++i) fresh->setChild(i + shift, takeChild(i));
  eString* result = fresh.get();
  RetargetSelections(this, result);
  if (eExpr* p = parent()) p->setChild(index(), std::move(fresh));  // deletes this paragraph
  else fresh.release();  // the owner of this paragraph owns the new one
  return result;
}

void eDxString::measure(ExprDisplayState& st) {
  eExpr* grand = parent() ? parent()->parent() : nullptr;
  rulerInherited = inheritRuler && grand && grand->isDxString();
  if (rulerInherited) {
    const auto& from = static_cast<const eDxString&>(*grand);
    lineAlign = from.lineAlign, width = from.width, tabs = from.tabs;
  }
  LineBreaker lb(*this, st);
  const int s = st.measurePort->scale, pad = st.framePad, W = lb.lineWidth();
  const int ruler = st.flagC && !rulerInherited ? 2 * s : 0;
  if (count() == 0) {
    const int points = st.inherited.size > 0 ? st.inherited.size : 12;
    size = (points * s + 8) / 16;
    box = ExprBox{0, 0, lineAlign ? W : 0, size + (st.flagC ? 3 + ruler : 0), 0, 0};
    if (st.flagA) box.bottom = size / 2 + 2 * pad, box.right += 2 * pad;
    box.axis = st.flagA ? pad : box.bottom / 2;
    box.baseline = st.flagA ? size / 2 : box.bottom / 4 + box.bottom / 2;
    lines_ = {{0, box.top}, {1, box.bottom}};
    broken_ = BreakSettings{};
    setValid();
    return;
  }
  int changedFrom = std::min(editedFrom_, count()), changedTo = std::max(editedTo_, 0);
  for (int i = 0; i < count(); ++i) {
    eExpr* item = child(i);
    if (item && item->layoutValid()) {
      MeasureNode(*item, st);
      continue;
    }
    changedFrom = std::min(changedFrom, i), changedTo = std::max(changedTo, i + 1);
    if (item) MeasureNode(*item, st);
  }
  editedFrom_ = kNoEdit, editedTo_ = 0;
  breakLines(st, changedFrom, changedTo);
  int y = st.flagC ? ruler : pad;
  int M = lineAlign != 0 || (st.flagC && !grand) ? W : 0;
  int baseline = 0, lastSize = 0;
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    ParagraphLine& line = lines_[l];
    const int next = l + 1 < lines_.size() ? lines_[l + 1].first : count();
    line.y = y;
    const int w = line.width + (st.flagA ? 2 * pad : 0);
    int x = std::max(0, lineAlign * (W - w) / 2 + pad);
    baseline = 0, lastSize = 0;
    for (int i = line.first; i < next; ++i) {
      eExpr* item = child(i);
      if (!item) continue;
      PlaceChild(*item, x, y + line.above - AlignOffset(*item, verticalAlign));
      x += item->box.width();
      baseline = std::max(baseline, item->box.top + item->box.baseline);
      lastSize = std::max(lastSize, item->size);
    }
    y += line.above + line.below;
    M = std::max(M, w);
  }
  lines_.push_back({count() + 1, y});
  const int L = lineCount();
  if (L > 1) M = std::max(M, W);
  int axis = lines_[static_cast<std::size_t>(L / 2)].y;
  if (L % 2 == 1) {
    const eExpr* first = child(lines_[static_cast<std::size_t>(L / 2)].first);
    if (first) axis = first->box.top + first->box.axis;
  }
  box = ExprBox{0, 0, M + kRightMarginRoom, y + pad, axis, baseline};
  size = lastSize;
  setValid();
}

void eDxString::breakLines(ExprDisplayState& st, int changedFrom, int changedTo) {
  LineBreaker lb(*this, st);
  const BreakSettings now{lb.lineWidth(), st.ruleWidth, st.flagA ? st.framePad : 0, count(), verticalAlign, tabs};
  std::vector<ParagraphLine> old;
  if (broken_ == now && !lines_.empty()) old = std::move(lines_);
  lines_.clear();
  if (!old.empty() && old.back().first > count()) old.pop_back();  // the end entry
  if (old.empty() || old.front().first != 0) old.clear(), changedFrom = 0;
  // The lines before the one holding the first change stay, but for the last of them: the
  // changed item may fit on it now.
  std::size_t kept = 0;
  while (kept < old.size() && old[kept].first <= changedFrom) ++kept;
  kept = kept >= 2 ? kept - 2 : 0;
  lines_.assign(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(kept));
  LineState line;
  for (int f = kept < old.size() ? old[kept].first : 0; f < count();) {
    const int next = lb.breakLine(f, line);
    ++linesLaidOut;
    lines_.push_back({f, 0, line.above, line.below, line.w});
    f = next;
    if (f < changedTo) continue;
    // After the changed items a line that starts where one started before is that line
    // again, and so is every line after it.
    auto same = std::lower_bound(old.begin(), old.end(), f,
                                 [](const ParagraphLine& l, int first) { return l.first < first; });
    if (same != old.end() && same->first == f) {
      lines_.insert(lines_.end(), same, old.end());
      break;
    }
  }
  broken_ = now;
}

void eDxString::getHighlightArea(const TextSelRec& sel, ExprDisplayState& st) {
  ExprBox& z = st.zone;
  const int n = count();
  if (n == 0 || lines_.size() < 2) {
    const int x = lineAlign == 0 ? z.left + (st.flagA ? 3 : 0)
                  : lineAlign == 1 ? (z.left + z.right) / 2
                                   : z.right - 3;
    z.left = z.right = x;
    if (!st.flagA && z.height() < 6) {
      const int mid = (z.top + z.bottom) / 2;
      z.top = mid - 3, z.bottom = mid + 3;
    }
    return;
  }
  auto lineOf = [&](int i) {
    int l = 0;
    while (l + 1 < lineCount() && lines_[static_cast<std::size_t>(l + 1)].first <= i) ++l;
    return l;
  };
  auto xAt = [&](int j) {
    if (j >= n) return child(n - 1) ? child(n - 1)->box.right : 0;
    return child(std::max(j, 0)) ? child(std::max(j, 0))->box.left : 0;
  };
  const int s = std::clamp(std::min(sel.start, sel.end), 0, n), e = std::clamp(std::max(sel.start, sel.end), 0, n);
  const int ls = lineOf(s), le = lineOf(e > s ? e - 1 : e);
  auto yOf = [&](int l) { return lines_[static_cast<std::size_t>(l)].y; };
  const int left = z.left, top = z.top;
  if (ls == le) {
    z.left = left + xAt(s), z.right = left + xAt(e);
    z.top = top + yOf(ls), z.bottom = top + yOf(ls + 1);
    return;
  }
  z.top = top + yOf(ls), z.bottom = top + yOf(le + 1);
  st.firstLineLeft = xAt(s);
  st.firstLineHeight = yOf(ls + 1) - yOf(ls);
  st.lastLineRight = z.width() - xAt(e);
  st.lastLineHeight = yOf(le + 1) - yOf(le);
}

namespace {

// The position nearest x on the line holding y (-1 when no line holds it);
// forEnd picks an item's boundary by its left quarter point (an end), else by its right one.
int PositionOnLine(const eDxString& p, int x, int y, bool forEnd) {
  const auto& lines = p.lines();
  const int n = p.count();
  for (int l = 0; l + 1 < static_cast<int>(lines.size()); ++l) {
    const int top = lines[static_cast<std::size_t>(l)].y, bottom = lines[static_cast<std::size_t>(l + 1)].y;
    if (y < top || y >= bottom) continue;
    const int first = lines[static_cast<std::size_t>(l)].first;
    const int last = std::min(n, lines[static_cast<std::size_t>(l + 1)].first);
    int pos = first;
    for (int j = first; j < last; ++j) {
      const eExpr* item = p.child(j);
      if (!item) continue;
      const int edge = forEnd ? (3 * item->box.left + item->box.right) / 4 : (3 * item->box.right + item->box.left) / 4;
      if (edge < x) pos = j + 1;
    }
    return pos;
  }
  const eExpr* lastItem = n > 0 ? p.child(n - 1) : nullptr;
  if (lastItem && x > lastItem->box.right && y > lastItem->box.top) return n;
  return -1;
}

bool ClickParagraph(eDxString& p, ExprDisplayState& st, Point anchor, Point current, bool doubleClick,
                    TextSelRec& out, bool isDrag, const char* check) {
  if (p.lines().empty()) {
    CALVORA_INTERNAL_CHECK("dxsInfoNull");
    return false;
  }
  const int s = st.measurePort->scale;
  if (st.flagC && !p.rulerInherited && anchor.y < st.zone.top + 2 * s) return false;  // the ruler's own
  // An item takes the press when both points lie in it.
  for (int i = 0; i < p.count(); ++i) {
    const eExpr* item = p.child(i);
    if (!item) continue;
    const int l = st.zone.left + item->box.left, t = st.zone.top + item->box.top;
    const int r = st.zone.left + item->box.right, b = st.zone.top + item->box.bottom;
    if (current.x < l || current.x >= r || current.y < t || current.y >= b) continue;
    if (ClickChild(p, i, st, anchor, current, doubleClick && !isDrag, out)) return true;
  }
  if (doubleClick || p.count() == 0) {
    out = {&p, 0, p.count()};
    return true;
  }
  Point a{anchor.x - st.zone.left, anchor.y - st.zone.top}, c{current.x - st.zone.left, current.y - st.zone.top};
  if (a.x > c.x) std::swap(a, c);
  int start = PositionOnLine(p, a.x, a.y, false), end = PositionOnLine(p, c.x, c.y, true);
  if (start < 0 || end < 0) {
    CALVORA_INTERNAL_CHECK(check);
    if (start < 0) start = 0;
    if (end < 0) end = p.count();
  }
  out = {&p, std::min(start, end), std::max(start, end)};
  return true;
}

}  // namespace

bool eDxString::click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick, TextSelRec& out) {
  return ClickParagraph(*this, st, anchor, current, doubleClick, out, false, "DSClk");
}

bool eDxString::drag(ExprDisplayState& st, Point anchor, Point current, TextSelRec& out) {
  return ClickParagraph(*this, st, anchor, current, false, out, true, "DSRClk");
}

void DropTabStop(eDxString& p, int stop, int position, int kind) {
  if (stop < 0 || stop >= kTabStops) return;
  auto& t = p.tabs;
  t[static_cast<std::size_t>(stop)] =
      position < 0 ? kEmptyTabStop : MakeTabStop(std::clamp(position, 0, kLastTabPosition), kind);
  std::stable_sort(t.begin(), t.end(), [](std::uint16_t a, std::uint16_t b) { return TabPosition(a) < TabPosition(b); });
  p.lineAlign = 0;
  if (TabPosition(t[0]) >= kEmptyTabPosition) t[0] = MakeTabStop(kEmptyTopStop, kTabLeft);
  p.invalidatePath();
}

int FreeTabStop(const eDxString& p) {
  for (int i = 0; i < kTabStops; ++i)
    if (TabPosition(p.tabs[static_cast<std::size_t>(i)]) > p.width) return i;
  return -1;
}

int RulerPositionAt(int x, int left, int scale, int unitScale, bool doubleSize) {
  const int s = std::max(1, scale);
  int points = ((x + 6 * unitScale - left) * 16 + s / 2) / s;
  if (doubleSize) points /= 2;
  return points;
}

namespace {

int ButtonBandTop(int scale) { return 2 * scale - 9 * scale / 16; }

}  // namespace

RulerHit HitRuler(const eDxString& p, const ExprBox& zone, Point at, int scale, int unitScale) {
  RulerHit hit;
  const int s = std::max(1, scale), u = std::max(1, unitScale);
  if (at.y < zone.top || at.y > zone.top + 2 * s || at.x < zone.left) return hit;
  if (at.y - zone.top > ButtonBandTop(s)) {
    const int k = (at.x - zone.left) / std::max(1, 24 * s / 16);
    if (k >= 1 && k <= 5) {
      hit.stop = FreeTabStop(p);
      hit.what = hit.stop < 0 ? RulerHit::kNoFreeStop : RulerHit::kNewStop;
      hit.kind = k - 1;
    } else if (k >= 10 && k <= 12) {
      hit.what = RulerHit::kAlignment;
      hit.kind = k - 10;
    }
    return hit;
  }
  const int edge = zone.left + std::max(1, p.width * s / 16) + kRightMarginRoom;
  if (at.x <= edge && at.x >= edge - 6 * u) {
    hit.what = RulerHit::kMargin;
    return hit;
  }
  if (p.lineAlign != 0) return hit;
  for (int i = 0; i < kTabStops; ++i) {
    const std::uint16_t t = p.tabs[static_cast<std::size_t>(i)];
    if (TabPosition(t) >= kEmptyTabPosition) continue;
    const int marker = zone.left + (TabPosition(t) * s + 8) / 16 - 6 * u;
    if (at.x >= marker && at.x < marker + 13 * u) return {RulerHit::kStop, i, TabKindOf(t)};
  }
  return hit;
}

void ReleaseTabStop(eDxString& p, const ExprBox& zone, const RulerHit& drag, Point at, int scale, int unitScale,
                    bool doubleSize) {
  if (drag.what != RulerHit::kNewStop && drag.what != RulerHit::kStop) return;
  const bool outside = at.y < zone.top || at.y > zone.top + ButtonBandTop(std::max(1, scale)) ||
                       at.x < zone.left || at.x > zone.right;
  DropTabStop(p, drag.stop, outside ? kRemoveTabStop : RulerPositionAt(at.x, zone.left, scale, unitScale, doubleSize),
              drag.kind);
}

}  // namespace calvora
