#include "display/objects/word.h"

#include <algorithm>
#include <cstring>

#include "core/errors.h"
#include "core/user_abort.h"
#include "display/objects/row.h"
#include "display/objects/style_table.h"
#include "display/objects/text_edit.h"
#include "ports/ports/fonts.h"
#include "ports/ports/port.h"

namespace calvora {

bool IsPairLead(std::string_view text, int i) {
  // Scanning from the start: a lead byte whose trail byte exists makes a pair.
  for (int j = 0; j < static_cast<int>(text.size());) {
    const bool lead = IsLeadByte(static_cast<unsigned char>(text[static_cast<std::size_t>(j)])) &&
                      j + 1 < static_cast<int>(text.size());
    if (j == i) return lead;
    if (j > i) return false;
    j += lead ? 2 : 1;
  }
  return false;
}

namespace {

// The largest cut of at most n bytes that keeps pairs whole.
int PairSafeCut(std::string_view text, int n) {
  int j = 0;
  while (j < static_cast<int>(text.size())) {
    const int step = IsLeadByte(static_cast<unsigned char>(text[static_cast<std::size_t>(j)])) &&
                             j + 1 < static_cast<int>(text.size())
                         ? 2
                         : 1;
    if (j + step > n) break;
    j += step;
  }
  return j;
}

int Capacity(int given, int length) { return std::clamp(std::max(given, length + 1), 1, kMaxWordCapacity); }

eString* RowOf(eExpr& node) {
  eExpr* p = node.parent();
  return p && p->isString() ? static_cast<eString*>(p) : nullptr;
}

}  // namespace

// ---- eWord

eWord::eWord(std::string_view text, int capacity, const dobj::StyleRecord& style, int colour)
    : eChar(style, colour), text_(text.substr(0, kMaxWordBytes)), capacity_(Capacity(capacity, length())) {}

std::unique_ptr<eExpr> eWord::cloneNode() const { return std::unique_ptr<eExpr>(new eWord(*this)); }

std::unique_ptr<eWord> eWord::sameKind(std::string_view text, int capacity, const dobj::StyleRecord& style,
                                       int colour) const {
  return NewWord(text, capacity, style, colour);
}

bool eWord::charClass() const { return !text_.empty() && CharClassOf(static_cast<unsigned char>(text_[0])) == 0; }

bool eWord::isVariable(const ExprDisplayState& st) const {
  if (text_.empty() || !st.isDeclaredVariable) return false;
  if (text_.find_first_not_of('\'', 1) != std::string::npos) return false;
  return st.isDeclaredVariable(text_.data(), 1);
}

void eWord::measure(ExprDisplayState& st) {
  measureLeaf(st);
  oMeasurePort& port = *st.measurePort;
  xOffset = 0;
  if (squeezeValue == 0) {
    boxFromFont();
    box.right = port.stringWidth(text_, fontIndex);
  } else {
    Zone ink;
    port.stringSize(text_, fontIndex, &ink);
    xOffset = ink.left < 0 ? -ink.left : 0;
    box = ExprBox{0, 0, ink.right + xOffset, ink.bottom - ink.top, ink.baseline - ink.top,
                  ink.extra - ink.top};
  }
  // A prime after an "f" keeps clear of the f's overhang.
  if (!text_.empty() && text_[0] == '\'' && parent() && index() > 0)
    if (eExpr* before = parent()->child(index() - 1); before && before->isWord())
      if (const std::string_view t = static_cast<eWord*>(before)->text(); !t.empty() && t[0] == 'f') {
        const int prime = port.stringWidth("'", fontIndex);
        xOffset += prime;
        box.right += prime;
      }
}

void eWord::draw(ExprDisplayState& st) {
  if (fontIndex == kUnmeasuredFont || !st.drawPort) return;
  st.drawPort->drawString(text_, fontIndex, st.zone.left + xOffset, st.zone.top + box.baseline);
}

InkExtents eWord::inkExtents(ExprDisplayState& st) {
  int left = 0, right = 0, italic = 0;
  italic = st.measurePort->stringMetrics(text_, fontIndex, &left, &right, &italic);
  return {left + xOffset, right + xOffset, italic + xOffset};
}

int eWord::charX(ExprDisplayState& st, int i) {
  if (i <= 0) return st.zone.left;
  if (i >= length()) return st.zone.right;
  if (IsPairLead(text_, i - 1)) ++i;
  return st.zone.left + xOffset + st.measurePort->stringWidth(std::string_view(text_).substr(0, i), fontIndex);
}

void eWord::getHighlightArea(const TextSelRec& sel, ExprDisplayState& st) {
  const int a = charX(st, std::min(sel.start, sel.end)), b = charX(st, std::max(sel.start, sel.end));
  st.zone.left = a;
  st.zone.right = b;
}

int eWord::roundDown(int i) const {
  i = std::clamp(i, 0, length());
  return i > 0 && IsPairLead(text_, i - 1) ? i - 1 : i;
}

int eWord::roundUp(int i) const {
  i = std::clamp(i, 0, length());
  return i > 0 && IsPairLead(text_, i - 1) ? i + 1 : i;
}

int eWord::fitBytes(ExprDisplayState& st, int w) const {
  int n = 0;
  while (n < length()) {
    const int next = IsPairLead(text_, n) ? n + 2 : n + 1;
    if (st.measurePort->stringWidth(std::string_view(text_).substr(0, next), fontIndex) > w) break;
    n = next;
  }
  return n;
}

int eWord::clickFromSel(ExprDisplayState& st, Point anchor, Point current, bool doubleClick,
                        TextSelRec& out) {
  out = TextSelRec{this, 0, length()};
  if (doubleClick) return 1;
  const int origin = st.zone.left + xOffset, slack = size / 16;
  const int lo = std::min(anchor.x, current.x) - origin, hi = std::max(anchor.x, current.x) - origin;
  out.start = roundDown(fitBytes(st, lo - slack));
  out.end = roundUp(fitBytes(st, hi + slack));
  return 1;
}

bool eWord::click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick, TextSelRec& out) {
  return clickFromSel(st, anchor, current, doubleClick, out) != 0;
}

bool eWord::drag(ExprDisplayState& st, Point anchor, Point current, TextSelRec& out) {
  return clickFromSel(st, anchor, current, false, out) != 0;
}

std::unique_ptr<eExpr> eWord::extract(const TextSelRec& sel) {
  const int s = roundDown(std::min(sel.start, sel.end)), e = roundUp(std::max(sel.start, sel.end));
  if (s >= e) return nullptr;
  return sameKind(std::string_view(text_).substr(static_cast<std::size_t>(s), static_cast<std::size_t>(e - s)),
                  0, ownStyle(), colour);
}

eWord* eWord::replaceText(int start, int end, std::string_view text) {
  start = std::clamp(start, 0, length());
  end = std::clamp(end, start, length());
  std::string fresh = text_.substr(0, static_cast<std::size_t>(start));
  fresh.append(text);
  fresh.append(text_, static_cast<std::size_t>(end));
  if (static_cast<int>(fresh.size()) < capacity_) {
    text_ = std::move(fresh);
    invalidate();
    return this;
  }
  // Beyond one word's 255 bytes the rest goes into words after the new one.
  const int keep = PairSafeCut(fresh, kMaxWordBytes);
  const std::string rest = fresh.substr(static_cast<std::size_t>(keep));
  fresh.resize(static_cast<std::size_t>(keep));
  std::unique_ptr<eWord> word = sameKind(fresh, std::min(2 * length(), kMaxWordCapacity), ownStyle(), colour);
  word->nudgeX = nudgeX, word->nudgeY = nudgeY;
  eWord* result = word.get();
  RetargetSelections(this, result);
  eString* row = RowOf(*this);
  const int at = index();
  if (eExpr* p = parent()) p->setChild(at, std::move(word));  // deletes this word
  else word.release();  // the owner of this word owns the new one
  if (!rest.empty()) {
    std::vector<std::unique_ptr<eWord>> more = NewWords(rest, result->ownStyle(), result->colour);
    if (!row) {
      CALVORA_INTERNAL_CHECK("eWord::replaceText(long)");
      return result;
    }
    eString* r = row->replaceRange(at + 1, at + 1, static_cast<int>(more.size()));
    for (std::size_t i = 0; i < more.size(); ++i) r->setChild(at + 1 + static_cast<int>(i), std::move(more[i]));
  }
  return result;
}

namespace {

// The items put where the word was (it is empty) or after it; the row that holds them.
eString* PlaceAfterOrReplace(eWord& word, eString& row, std::vector<std::unique_ptr<eExpr>> items,
                             int* first) {
  const int at = word.index();
  const bool replace = word.length() == 0;
  *first = replace ? at : at + 1;
  eString* r = row.replaceRange(*first, replace ? at + 1 : at + 1, static_cast<int>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) r->setChild(*first + static_cast<int>(i), std::move(items[i]));
  return r;
}

}  // namespace

void eWord::keystroke(TextEditState& ed) {
  OpenEdit(ed);
  dobj::StyleRecord typing;
  int typingColour = 0;
  GetInsertionStyle(ed, &typing, &typingColour);
  const dobj::StyleRecord own = ownStyle();
  const unsigned char key = ed.key();
  const int start = roundDown(std::min(ed.current.start, ed.current.end));
  const int end = roundUp(std::max(ed.current.start, ed.current.end));
  const int keyClass = CharClassOf(key);
  const int wordClass = text_.empty() ? keyClass : CharClassOf(static_cast<unsigned char>(text_[0]));
  const bool differs = !dobj::EqualStyle(typing, own) || keyClass != wordClass || keyClass == 3 ||
                       typingColour != colour;
  eString* row = RowOf(*this);
  if (!differs && length() <= kWordTypingLength) {
    const char k = static_cast<char>(key);
    eWord* w = replaceText(start, end, std::string_view(&k, 1));
    SetCaret(ed, {w, start + 1, start + 1});
    EndEdit(ed, w);
    return;
  }
  if (!row) {
    CALVORA_INTERNAL_CHECK("eWord::keystroke");
    return;
  }
  const std::string tail = text_.substr(static_cast<std::size_t>(end));
  text_.resize(static_cast<std::size_t>(start));
  invalidate();
  std::vector<std::unique_ptr<eExpr>> items;
  TextSelRec caret;
  int first = 0;
  eString* r = nullptr;
  if (tail.empty() || differs) {
    items.push_back(NewCharItem(key, typing, typingColour));
    if (!tail.empty()) items.push_back(sameKind(tail, 0, own, colour));
    r = PlaceAfterOrReplace(*this, *row, std::move(items), &first);
    caret = r->child(first)->getEndSel();
  } else {
    // Only the length forced the split: the key starts a word with the tail.
    const std::string text = std::string(1, static_cast<char>(key)) + tail;
    items.push_back(sameKind(text, 0, own, typingColour));
    r = PlaceAfterOrReplace(*this, *row, std::move(items), &first);
    caret = {r->child(first), 1, 1};
  }
  SetCaret(ed, caret);
  EndEdit(ed, r);
}

void eWord::backspace(TextEditState& ed, int direction) {
  int start = roundDown(std::min(ed.current.start, ed.current.end));
  int end = roundUp(std::max(ed.current.start, ed.current.end));
  eString* row = RowOf(*this);
  if (start == end) {
    if (direction < 0) {
      start = start > 0 ? roundDown(start - 1) : -1;
    } else {
      end = end < length() ? roundUp(end + 1) : length() + 1;
    }
    if (start < 0 || end > length()) {
      if (!row) return;
      const int at = index() + (start < 0 ? 0 : 1);
      ed.current = {row, at, at};
      row->backspace(ed, direction);
      return;
    }
  }
  OpenEdit(ed);
  if (length() - (end - start) > 0 || !row) {
    eWord* w = replaceText(start, end, {});
    SetCaret(ed, {w, start, start});
    EndEdit(ed, w);
    return;
  }
  const int at = index();
  eString* r = row->replaceRange(at, at + 1, 0);  // deletes this word
  SetCaret(ed, {r, at, at});
  EndEdit(ed, r);
}

void eWord::insert(TextEditState& ed, const TextSelRec& sel, std::unique_ptr<eExpr> node) {
  const int start = roundDown(std::min(sel.start, sel.end)), end = roundUp(std::max(sel.start, sel.end));
  if (end > start) replaceText(start, end, {});  // shorter: stays in place
  eString* row = RowOf(*this);
  const int at = index();
  const char* where = start == 0 ? "eWord::insert(left)"
                      : start >= length() ? "eWord::insert(right)"
                                          : "eWord::insert(middle)";
  if (!row) {
    CALVORA_INTERNAL_CHECK(where);
    return;
  }
  if (length() == 0) {
    eString* r = row->replaceRange(at, at + 1, 0);  // deletes this word
    r->insert(ed, {r, at, at}, std::move(node));
  } else if (start == 0) {
    row->insert(ed, {row, at, at}, std::move(node));
  } else if (start >= length()) {
    row->insert(ed, {row, at + 1, at + 1}, std::move(node));
  } else {
    std::unique_ptr<eWord> tail = sameKind(std::string_view(text_).substr(static_cast<std::size_t>(start)), 0,
                                           ownStyle(), colour);
    text_.resize(static_cast<std::size_t>(start));
    invalidate();
    eString* r = row->replaceRange(at + 1, at + 1, 1);
    r->setChild(at + 1, std::move(tail));
    r->insert(ed, {r, at + 1, at + 1}, std::move(node));
  }
}

void eWord::asianKeystroke(TextEditState& ed, std::uint16_t character) {
  InsertAtSel(ed, NewAsianChar(ed, character));
}

// ---- eAsian

eAsian::eAsian(std::string_view text, int capacity, const dobj::StyleRecord& style, int colour)
    : eWord(text.substr(0, text.size() & ~std::size_t{1}), capacity, style, colour) {}

std::unique_ptr<eExpr> eAsian::cloneNode() const { return std::unique_ptr<eExpr>(new eAsian(*this)); }

std::unique_ptr<eWord> eAsian::sameKind(std::string_view text, int capacity, const dobj::StyleRecord& style,
                                        int colour) const {
  return NewAsian(text, capacity, style, colour);
}

void eAsian::draw(ExprDisplayState& st) {
  if (fontIndex == kUnmeasuredFont || !st.drawPort) return;
  st.drawPort->drawAsianString(text_, fontIndex, st.zone.left + xOffset, st.zone.top + box.baseline,
                               st.drawPort->foreColor, 0, 0);
}

eWord* eAsian::replaceText(int start, int end, std::string_view text) {
  // Offsets and lengths of double-byte text are even: an odd one is reported and rounded.
  // An empty range stays empty: it never grows over a character.
  const bool empty = end <= start;
  if (start & 1) CALVORA_INTERNAL_CHECK("OdAS"), start &= ~1;
  if (end & 1) CALVORA_INTERNAL_CHECK("OdAE"), end = (end + 1) & ~1;
  if (empty) end = start;
  if (text.size() & 1) CALVORA_INTERNAL_CHECK("OdAN"), text = text.substr(0, text.size() - 1);
  return eWord::replaceText(start, end, text);
}

void eAsian::keystroke(TextEditState& ed) { InsertAtSel(ed, NewCharInInsertionStyle(ed)); }

void eAsian::backspace(TextEditState& ed, int direction) { eWord::backspace(ed, direction); }

void eAsian::asianKeystroke(TextEditState& ed, std::uint16_t character) {
  std::unique_ptr<eAsian> typed = NewAsianChar(ed, character);
  const dobj::StyleRecord own = ownStyle();
  const dobj::StyleRecord typing = typed->ownStyle();
  const char pair[2] = {static_cast<char>(character >> 8), static_cast<char>(character & 0xFF)};
  const int start = roundDown(std::min(ed.current.start, ed.current.end));
  const int end = roundUp(std::max(ed.current.start, ed.current.end));
  const bool same = dobj::EqualStyle(typing, own) && typed->colour == colour;
  OpenEdit(ed);
  if (length() <= 250 && same) {
    eWord* w = replaceText(start, end, std::string_view(pair, 2));
    SetCaret(ed, {w, start + 2, start + 2});
    EndEdit(ed, w);
    return;
  }
  eString* row = RowOf(*this);
  if (!row) {
    CALVORA_INTERNAL_CHECK("eAsian::asianKeystroke");
    return;
  }
  const std::string tail = text_.substr(static_cast<std::size_t>(end));
  text_.resize(static_cast<std::size_t>(start));
  invalidate();
  std::vector<std::unique_ptr<eExpr>> items;
  int first = 0;
  TextSelRec caret;
  eString* r = nullptr;
  if (!tail.empty() && same) {
    items.push_back(NewAsian(std::string(pair, 2) + tail, 0, own, colour));
    r = PlaceAfterOrReplace(*this, *row, std::move(items), &first);
    caret = {r->child(first), 2, 2};
  } else {
    items.push_back(std::move(typed));
    if (!tail.empty()) items.push_back(NewAsian(tail, 0, own, colour));
    r = PlaceAfterOrReplace(*this, *row, std::move(items), &first);
    caret = {r->child(first), 2, 2};
  }
  SetCaret(ed, caret);
  EndEdit(ed, r);
}

// ---- Factories

std::unique_ptr<eWord> NewWord(std::string_view text, int capacity, const dobj::StyleRecord& style, int colour) {
  if (static_cast<int>(text.size()) > kMaxWordBytes) {
    CALVORA_INTERNAL_CHECK("NewWord(long)");
    text = text.substr(0, static_cast<std::size_t>(PairSafeCut(text, kMaxWordBytes)));
  }
  return std::make_unique<eWord>(text, capacity, style, colour);
}

std::unique_ptr<eAsian> NewAsian(std::string_view text, int capacity, const dobj::StyleRecord& style, int colour) {
  if (static_cast<int>(text.size()) > kMaxWordBytes - 1) {
    CALVORA_INTERNAL_CHECK("NewAsian(long)");
    text = text.substr(0, kMaxWordBytes - 1);
  }
  return std::make_unique<eAsian>(text, capacity, style, colour);
}

std::vector<std::unique_ptr<eWord>> NewWords(std::string_view text, const dobj::StyleRecord& style, int colour) {
  std::vector<std::unique_ptr<eWord>> words;
  while (!text.empty()) {
    const int n = std::max(PairSafeCut(text, kMaxWordBytes), 1);
    words.push_back(std::make_unique<eWord>(text.substr(0, static_cast<std::size_t>(n)), 0, style, colour));
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return words;
}

std::unique_ptr<eAsian> NewAsianChar(TextEditState& ed, std::uint16_t character) {
  dobj::StyleRecord style;
  int colour = 0;
  GetInsertionStyle(ed, &style, &colour);
  const std::string face(style.face());
  if (FontKindOfName(face.c_str()) != 'f') {
    StyleRecord farEast;
    GetFontStyle(FontForKind('f'), &farEast);
    style.setFamily(farEast.face);
  }
  const char pair[2] = {static_cast<char>(character >> 8), static_cast<char>(character & 0xFF)};
  return NewAsian(std::string_view(pair, 2), 0, style, colour);
}

// ---- Merging

bool CanMergeWords(const eWord& a, const eWord& b) {
  if (a.nudgeX != b.nudgeX || a.nudgeY != b.nudgeY || a.colour != b.colour || a.isAsian() != b.isAsian())
    return false;
  dobj::StyleRecord ea = dobj::StyleEntry(dobj::kBaseTextStyle), eb = ea;
  dobj::ApplyStyle(ea, a.ownStyle());
  dobj::ApplyStyle(eb, b.ownStyle());
  if (!dobj::EqualStyle(ea, eb)) return false;
  if (a.text().empty() || b.text().empty()) return false;
  if (CharClassOf(static_cast<unsigned char>(a.text()[0])) != CharClassOf(static_cast<unsigned char>(b.text()[0])))
    return false;
  return a.length() + b.length() < kWordTypingLength;
}

namespace {

// A record of the row when item i (the second of a merged pair of lengths n and m) goes.
void AdjustRowRecord(TextSelRec& r, eExpr* row, int i, eWord* merged, int n, int m) {
  if (r.owner != row) return;
  auto in = [i](int p) { return p >= i - 1 && p <= i + 1; };
  if (in(r.start) && in(r.end)) {
    auto map = [i, n, m](int p) { return p == i - 1 ? 0 : p == i ? n : n + m; };
    r = {merged, map(r.start), map(r.end)};
    return;
  }
  if (r.start >= i) --r.start;
  if (r.end > i) --r.end;
}

}  // namespace

eExpr* MergeWordsInRow(TextEditState& ed, eExpr& start) {
  if (!start.isString()) return &start;
  eString* row = static_cast<eString*>(&start);
  for (int i = 1; i < row->count();) {
    eExpr* a = row->child(i - 1);
    eExpr* b = row->child(i);
    if (!a || !b || !a->isWord() || !b->isWord() ||
        !CanMergeWords(*static_cast<eWord*>(a), *static_cast<eWord*>(b))) {
      ++i;
      continue;
    }
    auto* first = static_cast<eWord*>(a);
    auto* second = static_cast<eWord*>(b);
    const int n = first->length(), m = second->length();
    eWord* merged = first->replaceText(n, n, second->text());
    RetargetSelections(second, merged, n);
    for (auto* list : {&ed.selections, &ed.snapshot})
      for (TextSelRec& r : *list) AdjustRowRecord(r, row, i, merged, n, m);
    AdjustRowRecord(ed.current, row, i, merged, n, m);
    row = row->replaceRange(i, i + 1, 0);
    RelayoutAfterTextEdit(ed, row);
  }
  return row;
}

void MergeSelectedWords(TextEditState& ed) {
  ed.snapshot = std::move(ed.selections);
  ed.selections.clear();
  for (std::size_t k = 0; k < ed.snapshot.size(); ++k) {
    eExpr* owner = ed.snapshot[k].owner;
    if (!owner) continue;
    eExpr* row = owner->isString() ? owner : owner->parent();
    if (row) MergeWordsInRow(ed, *row);
  }
  for (const TextSelRec& r : ed.snapshot)
    if (r.owner) ed.selections.push_back(r);
  ed.snapshot.clear();
}

void AsianKeystrokeToSelections(TextEditState& ed, std::uint16_t character) {
  OpenEdit(ed);
  std::vector<TextSelRec> records = std::move(ed.selections);
  ed.selections.clear();
  ed.snapshot = records;
  for (std::size_t k = 0; k < ed.snapshot.size(); ++k) {
    const TextSelRec sel = ed.snapshot[k];
    if (!sel.owner) continue;
    ed.current = sel;
    sel.owner->asianKeystroke(ed, character);
    CheckUserAbort();
  }
  ed.snapshot.clear();
  if (!ed.batch) MergeSelectedWords(ed);
  EndEdit(ed, ed.current.owner);
}

}  // namespace calvora
