#include "display/objects/row.h"

#include <algorithm>

#include "core/errors.h"
#include "display/objects/text_edit.h"
#include "display/objects/word.h"
#include "ports/ports/port.h"

namespace calvora {

// ---- Rings

eString::eString(int n) { resizeChildren(n); }

eString::eString(const eString& other) : eExpr(other), ring_(this) {}

eString::~eString() { LeaveAlignRing(*this); }

void JoinAlignRing(eString& a, eString& b) {
  for (eString* s = a.ring_; s != &a; s = s->ring_)
    if (s == &b) return;
  if (&a == &b) return;
  std::swap(a.ring_, b.ring_);
}

void LeaveAlignRing(eString& s) {
  eString* before = &s;
  while (before->ring_ != &s) before = before->ring_;
  before->ring_ = s.ring_;
  s.ring_ = &s;
}

void eString::leaveAlignGroup(const eExpr* scope, bool invalidateMoved) {
  auto inside = [scope](const eExpr* n) {
    for (; n; n = n->parent())
      if (n == scope) return true;
    return false;
  };
  eString* firstOut = nullptr;
  for (eString* s = ring_; s != this;) {
    eString* next = s->ring_;
    if (!inside(s)) {
      LeaveAlignRing(*s);
      if (firstOut) JoinAlignRing(*firstOut, *s);
      else firstOut = s;
    }
    s = next;
  }
  if (firstOut && invalidateMoved) {
    firstOut->invalidate();
    invalidate();
  }
  eExpr::leaveAlignGroup(scope, invalidateMoved);
}

// ---- Measuring and drawing

void eSimpString::measure(ExprDisplayState& st) {
  const int pad = st.framePad;
  int sz = 6 * st.ruleWidth, above = 0, below = 0, width = 0;
  for (int i = 0; i < count(); ++i) {
    eExpr* item = child(i);
    if (!item) continue;
    MeasureNode(*item, st);
    width += item->box.right;
    sz = std::max(sz, item->size);
    above = std::max(above, item->box.axis);
    below = std::max(below, item->box.bottom - item->box.axis);
  }
  for (eString* other = ringNext(); other != this; other = other->ringNext())
    for (int i = 0; i < other->count(); ++i) {
      eExpr* item = other->child(i);
      if (!item) continue;
      if (!item->layoutValid()) MeasureNode(*item, st);
      sz = std::max(sz, item->size);
      above = std::max(above, item->box.axis);
      below = std::max(below, item->box.bottom - item->box.top - item->box.axis);
    }
  if (st.flagA) width += 2 * pad, above += pad, below += pad;
  int x = st.flagA ? pad : 0, baseline = 0;
  for (int i = 0; i < count(); ++i) {
    eExpr* item = child(i);
    if (!item) continue;
    PlaceChild(*item, x, above - item->box.axis);
    x = item->box.right;
    baseline = std::max(baseline, item->box.top + item->box.baseline);
  }
  box = ExprBox{0, 0, width, above + below, above, baseline};
  size = sz;
  setValid();
}

void eString::draw(ExprDisplayState& st) {
  eExpr::draw(st);
  if (!st.flagA || !st.drawPort || st.frameGap <= 0) return;
  oGraphPort& port = *st.drawPort;
  const int l = st.zone.left + st.frameGap, t = st.zone.top + st.frameGap;
  const int r = st.zone.right - st.frameOffset, b = st.zone.bottom - st.frameOffset;
  port.startDeluxeLine(st.frameGap, port.foreColor, 0, 0);
  port.moveTo(l, b);
  port.lineTo(l, t);
  port.lineTo(r, t);
  port.endLine();
  port.startDeluxeLine(st.frameGap, port.foreColor, 0, 0);
  port.moveTo(l, b);
  port.lineTo(r, b);
  port.lineTo(r, t);
  port.endLine();
}

InkExtents eString::inkExtents(ExprDisplayState& st) {
  if (count() != 1 || !child(0)) return {0, box.right, 0};
  eExpr& item = *child(0);
  InkExtents e = item.inkExtents(st);
  return {e.left + item.box.left - st.framePad, e.right + item.box.left + st.framePad, e.advance};
}

void eSimpString::getHighlightArea(const TextSelRec& sel, ExprDisplayState& st) {
  ExprBox& z = st.zone;
  if (st.flagA) z.top += st.framePad, z.bottom -= st.framePad;
  const int n = count();
  if (n == 0) {
    z.left = z.right = (z.left + z.right) / 2;
    if (!st.flagA) z.top -= 3, z.bottom += 3;
    return;
  }
  auto edge = [&](int j) {
    if (j >= n) return child(n - 1) ? child(n - 1)->box.right : 0;
    return child(std::max(j, 0)) ? child(std::max(j, 0))->box.left : 0;
  };
  const int left = z.left;
  z.right = left + edge(std::max(sel.start, sel.end));
  z.left = left + edge(std::min(sel.start, sel.end));
}

bool ClickChild(eExpr& row, int i, ExprDisplayState& st, Point anchor, Point current,
                bool doubleClick, TextSelRec& out) {
  eExpr* item = row.child(i);
  if (!item) return false;
  ExprBox z = item->box;
  z.left += st.zone.left, z.right += st.zone.left;
  z.top += st.zone.top, z.bottom += st.zone.top;
  auto outside = [&z](Point p) { return p.x < z.left || p.x >= z.right || p.y < z.top || p.y >= z.bottom; };
  if (outside(anchor) || outside(current)) return false;  // a drag out of the item is the row's
  const ExprBox saved = st.zone;
  st.zone = z;
  const bool taken = item->click(st, anchor, current, doubleClick, out);
  st.zone = saved;
  return taken;
}

bool eSimpString::click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick,
                        TextSelRec& out) {
  for (int i = 0; i < count(); ++i)
    if (ClickChild(*this, i, st, anchor, current, doubleClick, out)) return true;
  out = TextSelRec{this, 0, 0};
  const int n = count();
  if (doubleClick) {
    out.end = n;
    return true;
  }
  auto x = [&](int j) {
    if (j < 0 || n == 0) return st.zone.left;
    const eExpr* item = child(j < n ? j : n - 1);
    return st.zone.left + (item ? (j < n ? item->box.left : item->box.right) : 0);
  };
  const int lo = std::min(anchor.x, current.x), hi = std::max(anchor.x, current.x);
  for (int j = 0; j <= n; ++j) {
    if ((3 * x(j) + x(j - 1)) / 4 < lo) out.start = j;
    if ((x(j) + 3 * x(j - 1)) / 4 < hi) out.end = j;
  }
  return true;
}

bool eSimpString::drag(ExprDisplayState& st, Point anchor, Point current, TextSelRec& out) {
  return eSimpString::click(st, anchor, current, false, out);
}

// ---- Structure

std::unique_ptr<eExpr> eSimpString::cloneNode() const {
  return std::unique_ptr<eExpr>(new eSimpString(*this));
}

std::unique_ptr<eSimpString> NewSimpString(int n) { return std::make_unique<eSimpString>(std::max(n, 0)); }

std::unique_ptr<eSimpString> WrapInSimpString(std::unique_ptr<eExpr> node) {
  auto row = NewSimpString(1);
  if (node) row->colour = node->colour;
  row->setChild(0, std::move(node));
  return row;
}

std::unique_ptr<eExpr> eSimpString::extract(const TextSelRec& sel) {
  const int s = std::clamp(std::min(sel.start, sel.end), 0, count());
  const int e = std::clamp(std::max(sel.start, sel.end), 0, count());
  if (s == e) return nullptr;
  auto row = NewSimpString(e - s);
  for (int i = s; i < e; ++i)
    if (eExpr* item = child(i)) row->setChild(i - s, item->copy());
  return row;
}

eString* eSimpString::replaceRange(int start, int end, int n) {
  start = std::clamp(start, 0, count());
  end = std::clamp(end, start, count());
  n = std::max(n, 0);
  const int shift = n - (end - start);
  auto fresh = NewSimpString(count() + shift);
  fresh->box = box;
  fresh->colour = colour;
  JoinAlignRing(*fresh, *this);
  for (int i = 0; i < start; ++i) fresh->setChild(i, takeChild(i));
  for (int i = end; i < count(); ++i) fresh->setChild(i + shift, takeChild(i));
  eString* result = fresh.get();
  RetargetSelections(this, result);
  if (eExpr* p = parent()) p->setChild(index(), std::move(fresh));  // deletes this row
  else fresh.release();  // the owner of this row owns the new one
  return result;
}

eString* SpliceString(eString& row, int start, int end, std::unique_ptr<eExpr> node) {
  if (!node) return &row;
  if (!node->isString()) {
    eString* r = row.replaceRange(start, end, 1);
    r->setChild(std::clamp(start, 0, r->count() - 1), std::move(node));
    return r;
  }
  // Paragraphs spliced into plain rows come with the paragraph class; a row's items move
  // across one by one.
  const int n = node->count();
  const int at = std::clamp(start, 0, row.count());
  eString* r = row.replaceRange(start, end, n);
  for (int i = 0; i < n; ++i) r->setChild(at + i, node->takeChild(i));
  return r;
}

void InsertIntoRow(TextEditState& ed, const TextSelRec& sel, std::unique_ptr<eExpr> node, eString& target) {
  if (!node) return;
  const int start = std::clamp(std::min(sel.start, sel.end), 0, target.count());
  const int end = std::clamp(std::max(sel.start, sel.end), start, target.count());
  if (!node->isString()) {
    eString* r = target.replaceRange(start, end, 1);
    r->setChild(start, std::move(node));
    ed.inserted = {r, start, start + 1};
    return;
  }
  const int n = node->count();
  eString* r = SpliceString(target, start, end, std::move(node));
  ed.inserted = {r, start, start + n};
}

void eString::insert(TextEditState& ed, const TextSelRec& sel, std::unique_ptr<eExpr> node) {
  InsertIntoRow(ed, sel, std::move(node), *this);
}

void InsertAtSel(TextEditState& ed, std::unique_ptr<eExpr> node) {
  eExpr* owner = ed.current.owner;
  if (!owner || !node) return;
  ed.inserted = {};
  owner->insert(ed, ed.current, std::move(node));
  if (ed.inserted.owner) {
    eExpr* item = ed.inserted.owner->child(ed.inserted.end - 1);
    SetCaret(ed, item && ed.inserted.end - ed.inserted.start == 1 ? item->getEndSel()
                                                                 : TextSelRec{ed.inserted.owner, ed.inserted.end, ed.inserted.end});
  }
}

std::unique_ptr<eExpr> NewCharInInsertionStyle(TextEditState& ed) {
  dobj::StyleRecord style;
  int colour = 0;
  GetInsertionStyle(ed, &style, &colour);
  return NewCharItem(ed.key(), style, colour);
}

std::unique_ptr<eSimpString> NewPlaceholder(TextEditState& ed, int colour, bool useTypingStyle) {
  dobj::StyleRecord style = dobj::UnsetStyle();
  if (useTypingStyle && !ed.selections.empty())
    CollectSelectionStyle(ed, ed.selections.front(), style, true, true);
  return WrapInSimpString(NewWord("?", 0, style, colour));
}

// ---- Typing and backspace

void eString::keystroke(TextEditState& ed) {
  OpenEdit(ed);
  const int start = std::clamp(std::min(ed.current.start, ed.current.end), 0, count());
  const int end = std::clamp(std::max(ed.current.start, ed.current.end), start, count());
  std::unique_ptr<eExpr> item = NewCharInInsertionStyle(ed);
  eString* r = replaceRange(start, end, 1);  // this row may be gone from here on
  r->setChild(start, std::move(item));
  SetCaret(ed, r->child(start)->getEndSel());
  EndEdit(ed, r);
}

void eString::backspace(TextEditState& ed, int direction) {
  int start = std::clamp(std::min(ed.current.start, ed.current.end), 0, count());
  const int end = std::clamp(std::max(ed.current.start, ed.current.end), start, count());
  if (start == end) {
    if (direction < 0 && start == 0) {
      joinAtChild(ed, 0);
      return;
    }
    if (direction < 0) {
      eExpr* deepest = child(start - 1);
      while (deepest && deepest->count() > 0 && deepest->child(deepest->count() - 1))
        deepest = deepest->child(deepest->count() - 1);
      if (deepest) {
        const TextSelRec caret = deepest->getEndSel();
        if (caret.owner && caret.owner != this) {
          ed.current = caret;
          caret.owner->backspace(ed, direction);
          return;
        }
      }
      --start;
    } else if (end < count()) {
      ed.current = {this, start, end + 1};
      backspace(ed, direction);
      return;
    } else {
      return;
    }
  }
  OpenEdit(ed);
  eString* r = replaceRange(start, end, 0);
  SetCaret(ed, {r, start, start});
  EndEdit(ed, r);
}

void eString::joinAtChild(TextEditState& ed, int) {
  eExpr* p = parent();
  if (!p) return;
  if (index() > 0) {
    p->joinAtChild(ed, index());
    return;
  }
  eExpr* grand = p->parent();
  if (!grand || (p->isMatrix() && grand->parent() && !grand->parent()->parent())) {
    if (ed.joinWithItemBefore) ed.joinWithItemBefore(p);
    return;
  }
  bool anyItems = false;
  for (int i = 0; i < p->count(); ++i)
    if (p->child(i) && p->child(i)->count() > 0) anyItems = true;
  const TextSelRec whole = p->getWholeSel();
  if (anyItems) {
    SetCaret(ed, whole);
    return;
  }
  ed.current = whole;
  if (whole.owner) whole.owner->backspace(ed, -1);
}

void DissolveTwoFields(TextEditState& ed, eExpr& node) {
  auto* row = static_cast<eString*>(node.parent());
  const int at = node.index();
  OpenEdit(ed);
  std::unique_ptr<eExpr> first = node.takeChild(0), second = node.takeChild(1);
  const int n = first && first->isString() ? first->count() : first ? 1 : 0;
  // The node is deleted by the first splice: nothing of it is used after this line.
  eString* r = first ? SpliceString(*row, at, at + 1, std::move(first)) : row->replaceRange(at, at + 1, 0);
  r = SpliceString(*r, at + n, at + n, std::move(second));
  SetCaret(ed, {r, at + n, at + n});
  EndEdit(ed, r);
}

void eString::asianKeystroke(TextEditState& ed, std::uint16_t character) {
  InsertAtSel(ed, NewAsianChar(ed, character));
}

void AppendRowItems(std::vector<std::unique_ptr<eExpr>>& items, std::unique_ptr<eExpr> part) {
  if (!part) return;
  if (!part->isString()) {
    items.push_back(std::move(part));
    return;
  }
  for (int i = 0; i < part->count(); ++i)
    if (auto item = part->takeChild(i)) items.push_back(std::move(item));
}

}  // namespace calvora
