// Traversal of display trees and of their selected parts, the position of a character in a
// node and structural equality.
#include <algorithm>
#include <string_view>

#include "core/errors.h"
#include "display/objects/leaf.h"
#include "display/objects/row.h"
#include "display/objects/text_edit.h"
#include "display/objects/word.h"
#include "ports/ports/port.h"

namespace calvora {

// ---- Traversal

void eExpr::traverse(bool split, bool recursive, const ExprVisit& visit, const ExprVisit& visitLeaf) {
  if (visit) visit(*this);
  if (!recursive) return;
  for (int i = 0; i < count(); ++i)
    if (eExpr* k = child(i)) k->traverse(split, true, visit, visitLeaf);
}

void eChar::traverse(bool, bool, const ExprVisit& visit, const ExprVisit& visitLeaf) {
  if (visit) visit(*this);
  if (visitLeaf) visitLeaf(*this);
}

void eExpr::traverseSel(TextEditState&, const TextSelRec&, bool, bool, const ExprVisit&, const ExprVisit&,
                        const CaretVisit&) {
  CALVORA_INTERNAL_CHECK("eExpr::traverseSel");
}

void eChar::traverseSel(TextEditState&, const TextSelRec&, bool, bool, const ExprVisit&, const ExprVisit&,
                        const CaretVisit&) {
  CALVORA_INTERNAL_CHECK("eChar::traverseSel");
}

void eWord::traverseSel(TextEditState& ed, const TextSelRec& sel, bool split, bool recursive,
                        const ExprVisit& visit, const ExprVisit& visitLeaf, const CaretVisit& onCaret) {
  const int s = roundDown(std::min(sel.start, sel.end)), e = roundUp(std::max(sel.start, sel.end));
  ed.inserted = sel;
  const bool whole = s <= 0 && e >= length();
  if (split && s < e && !whole) {
    std::unique_ptr<eExpr> part = extract(sel);
    if (!part) return;
    part->traverse(true, recursive, visit, visitLeaf);
    OpenEdit(ed);
    insert(ed, {this, s, e}, std::move(part));  // cuts this word around the new one
    EndEdit(ed, ed.inserted.owner);
    return;
  }
  if (!split || whole) {
    if (visit) visit(*this);
    if (visitLeaf) visitLeaf(*this);
  }
  if (s == e && onCaret) onCaret(sel);
}

void eString::traverseSel(TextEditState& ed, const TextSelRec& sel, bool split, bool recursive,
                          const ExprVisit& visit, const ExprVisit& visitLeaf, const CaretVisit& onCaret) {
  ed.inserted = sel;
  const int s = std::max(0, std::min(sel.start, sel.end)), e = std::min(count(), std::max(sel.start, sel.end));
  if (sel.start == sel.end) {
    if (onCaret) onCaret(sel);
    return;
  }
  if (s == 0 && e == count()) {
    traverse(split, recursive, visit, visitLeaf);
    return;
  }
  for (int i = s; i < e; ++i)
    if (eExpr* k = child(i)) k->traverse(split, recursive, visit, visitLeaf);
}

// ---- The position of a character

int eExpr::whereChar(ExprDisplayState& st, char character) {
  for (int i = 0; i < count(); ++i) {
    eExpr* k = child(i);
    if (!k) continue;
    const int x = k->whereChar(st, character);
    if (x != kNotInNode) return x + k->box.left;
  }
  return kNotInNode;
}

int eChar::whereChar(ExprDisplayState&, char) {
  CALVORA_INTERNAL_CHECK("eChar::whereChar");
  return 0;
}

int eWord::whereChar(ExprDisplayState& st, char character) {
  const std::size_t i = text_.find(character);
  if (i == std::string::npos) return kNotInNode;
  const int rest = fontIndex == kUnmeasuredFont
                       ? 0
                       : st.measurePort->stringWidth(std::string_view(text_).substr(i), fontIndex);
  return box.width() - rest;
}

int ePseudo::whereChar(ExprDisplayState&, char character) {
  if ((code_ == 'h' || code_ == 'l') && character == code_) return 0;
  if (isSpace() && character == ' ') return 0;
  return kNotInNode;
}

int WhereCharOrMiddle(eExpr& node, ExprDisplayState& st, char character) {
  const int x = node.whereChar(st, character);
  return x != kNotInNode ? x : node.box.width() / 2;
}

// ---- Equality

bool eExpr::equal(const eExpr&, bool) const { return false; }

bool eWord::equal(const eExpr& other, bool) const {
  if (!other.isWord()) return false;
  const auto& w = static_cast<const eWord&>(other);
  return w.isAsian() == isAsian() && w.text_ == text_;
}

bool ePseudo::equal(const eExpr& other, bool) const {
  if (other.count() != 0 || other.isWord()) return false;
  const auto* p = dynamic_cast<const ePseudo*>(&other);
  return p && p->code_ == code_;
}

bool ChildrenEqual(const eExpr& a, const eExpr& b, bool flag) {
  if (a.count() != b.count()) return false;
  for (int i = 0; i < a.count(); ++i) {
    const eExpr *x = a.child(i), *y = b.child(i);
    if (!x || !y ? x != y : !x->equal(*y, flag)) return false;
  }
  return true;
}

bool eSimpString::equal(const eExpr& other, bool flag) const {
  return other.isString() && !other.isDxString() && ChildrenEqual(*this, other, flag);
}

}  // namespace calvora
