#include "editing/text/text_insert.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/text/resstrings.h"
#include "core/user_services.h"
#include "display//objects/leaf.h"
#include "display/objects/row.h"
#include "display/objects/text_selection.h"
#include "display/objects/word.h"
#include "editing/editing_services.h"

namespace calvora {

namespace {

// The record an insertion acts on: the first of the snapshot, taken here when the caller
// holds none (the other records then go back to the set).
class FirstRecord {
 public:
  explicit FirstRecord(TextEditState& ed) : ed_(ed), own_(!ed.snapshotTaken) {
    if (own_) SnapshotSelections(ed);
    if (!ed.snapshot.empty()) record = ed.snapshot.front();
  }
  ~FirstRecord() {
    if (!own_) return;
    for (std::size_t i = 1; i < ed_.snapshot.size(); ++i) AddSelectionRecord(ed_, ed_.snapshot[i]);
    FreeSelectionSnapshot(ed_);
  }
  FirstRecord(const FirstRecord&) = delete;
  FirstRecord& operator=(const FirstRecord&) = delete;
  TextSelRec record;

 private:
  TextEditState& ed_;
  bool own_;
};

// A detached row held in a parent for the time of an edit, so that a replaced row takes
// its place there.
struct Holder {
  explicit Holder(std::unique_ptr<eExpr> node) : row(NewSimpString(1)) { row->setChild(0, std::move(node)); }
  eExpr* node() const { return row->child(0); }
  std::unique_ptr<eExpr> take() { return row->takeChild(0); }
  std::unique_ptr<eSimpString> row;
};

std::unique_ptr<eExpr> AsRow(std::unique_ptr<eExpr> node) {
  if (!node || node->isString()) return node;
  return WrapInSimpString(std::move(node));
}

// An extracted part of nothing but spaces and tabs.
bool OnlyBlanks(const eExpr& part) {
  if (!part.isString()) return false;
  for (int i = 0; i < part.count(); ++i)
    if (const eExpr* k = part.child(i); k && !k->isSpace() && !k->isTab()) return false;
  return true;
}

void PlaceCaretAfterInserted(TextEditState& ed) {
  const TextSelRec r = ed.inserted;
  if (r.owner) AddSelection(ed, r.owner, r.end, r.end);
}

void InsertNode(TextEditSession& s, std::unique_ptr<eExpr> node, bool wrapSelection, bool findPlaceholder) {
  TextEditState& ed = s.ed;
  TextEditBracket bracket(s, 0);  // before the snapshot: an error puts the whole set back
  FirstRecord first(ed);
  const TextSelRec R = first.record;
  if (!R.owner || !node) return bracket.finish(nullptr);
  Holder held(AsRow(std::move(node)));
  std::unique_ptr<eExpr> part = wrapSelection ? R.owner->extract(R) : nullptr;
  // Blanks wrap nothing (a new text item's lone space is selected): the placeholder stays.
  if (part && OnlyBlanks(*part)) part.reset();
  if (part) {
    TextSelRec ph = held.node()->getWholeSel();
    if (FindPlaceholderSel(ed, ph)) ph.owner->insert(ed, ph, std::move(part));
  }
  ed.inserted = {};
  R.owner->insert(ed, R, held.take());
  TextSelRec result = ed.inserted;
  if (findPlaceholder && result.owner && FindPlaceholderSel(ed, result)) AddSelectionRecord(ed, result);
  else PlaceCaretAfterInserted(ed);
  if (!ed.selections.empty()) ed.current = ed.selections.back();
  bracket.finish(ed.inserted.owner ? ed.inserted.owner : R.owner);
}

}  // namespace

bool FindPlaceholderSel(TextEditState& ed, TextSelRec& record) {
  if (!record.owner) return false;
  const TextSelRec savedInserted = ed.inserted;
  TextSelRec found;
  auto visit = [&found](eExpr& n) {
    if (found.owner || !n.isWord()) return;
    const std::string_view text = static_cast<eWord&>(n).text();
    const std::size_t at = text.rfind('?');
    if (at != std::string_view::npos) found = {&n, static_cast<int>(at), static_cast<int>(at) + 1};
  };
  if (record.owner->isWord() || record.owner->isString())
    record.owner->traverseSel(ed, record, false, true, visit, nullptr, nullptr);
  else
    record.owner->traverse(false, true, visit, nullptr);
  ed.inserted = savedInserted;
  if (!found.owner) return false;
  record = found;
  return true;
}

void InsertAtSel(TextEditSession& s, std::unique_ptr<eExpr> node, bool wrapSelection) {
  InsertNode(s, std::move(node), wrapSelection, true);
}

void PasteAtSel(TextEditSession& s, std::unique_ptr<eExpr> row) { InsertNode(s, std::move(row), false, false); }

// ---- Unmark

namespace {

struct UnmarkEntry {
  TextSelRec record;
  eExpr* compound = nullptr;
  std::vector<int> path;  // child indices from the root to the record's owner
};

eExpr* CompoundOf(const TextSelRec& r) {
  eExpr* o = r.owner;
  if (o->isWord()) return o->parent() ? o->parent()->parent() : nullptr;
  if (o->isString()) return o->parent();
  CALVORA_INTERNAL_CHECK("DoUnmark");
  return nullptr;
}

bool Encloses(const eExpr* outer, const eExpr* inner) {
  for (inner = inner ? inner->parent() : nullptr; inner; inner = inner->parent())
    if (inner == outer) return true;
  return false;
}

std::vector<int> PathOf(const eExpr* n) {
  std::vector<int> path;
  for (; n && n->parent(); n = n->parent()) path.insert(path.begin(), n->index());
  return path;
}

// Copies of the selected parts of a group, item by item.
std::vector<std::unique_ptr<eExpr>> PartsOf(const std::vector<UnmarkEntry>& group) {
  std::vector<std::unique_ptr<eExpr>> items;
  for (const UnmarkEntry& e : group) {
    AppendRowItems(items, e.record.owner->extract(e.record));
  }
  return items;
}

// Items [start, end) of the row give way to the items; the row taking its place (also when
// it is the item's root) is returned.
eString* ReplaceItems(TextEditSession& s, eString& row, int start, int end,
                      std::vector<std::unique_ptr<eExpr>> items) {
  const bool isRoot = s.root && s.root->get() == &row;
  eString* fresh = row.replaceRange(start, end, static_cast<int>(items.size()));
  if (isRoot && fresh != &row) s.root->reset(fresh);  // the old row goes, with the range
  for (std::size_t i = 0; i < items.size(); ++i) fresh->setChild(start + static_cast<int>(i), std::move(items[i]));
  return fresh;
}

void UnmarkGroup(TextEditSession& s, eExpr* compound, const std::vector<UnmarkEntry>& group) {
  auto* row = dynamic_cast<eString*>(compound->parent());
  if (!row) return;
  const int d = compound->index();
  std::vector<std::unique_ptr<eExpr>> items = PartsOf(group);
  const int n = static_cast<int>(items.size());
  eString* fresh = ReplaceItems(s, *row, d, d + 1, std::move(items));
  AddSelection(s.ed, fresh, d, d + n);
  RelayoutAfterTextEdit(s.ed, fresh);
}

}  // namespace

void DoUnmark(TextEditSession& s) {
  TextEditState& ed = s.ed;
  TextEditBracket bracket(s, 0);
  SnapshotSelections(ed);
  std::vector<UnmarkEntry> entries;
  bool withoutParent = false;
  for (const TextSelRec& r : ed.snapshot) {
    if (!r.owner) continue;
    eExpr* c = CompoundOf(r);
    if (!c) continue;  // a record that gives no compound is dropped
    if (!c->parent()) {
      withoutParent = true;
      continue;
    }
    entries.push_back({r, c, PathOf(r.owner)});
  }
  // Parts inside one compound share the outermost compound selected around them.
  for (auto& e : entries)
    for (const auto& other : entries)
      if (Encloses(other.compound, e.compound)) e.compound = other.compound;
  std::stable_sort(entries.begin(), entries.end(),
                   [](const UnmarkEntry& a, const UnmarkEntry& b) { return a.path < b.path; });
  while (!entries.empty()) {
    eExpr* c = entries.front().compound;
    std::vector<UnmarkEntry> group, rest;
    for (auto& e : entries) (e.compound == c ? group : rest).push_back(e);
    entries = std::move(rest);
    UnmarkGroup(s, c, group);  // deletes c and every record inside it
    for (auto& e : entries) e.path = PathOf(e.record.owner);
  }
  FreeSelectionSnapshot(ed);
  bracket.finish(s.root ? s.root->get() : nullptr);
  if (withoutParent) GetUserServices().ShowError(kMsgUnmarkNeedsCompound);
}

// ---- Colour

void SetSelColor(TextEditSession& s, const TextSelRec& record, int colour) {
  if (!record.owner) return;
  TextEditBracket bracket(s, 0);
  const auto paint = [colour](eExpr& n) {
    n.colour = static_cast<std::uint8_t>(colour);
    if (n.isDxString()) InvalidateUp(&n);
  };
  if (record.owner->isWord() || record.owner->isString())
    record.owner->traverseSel(s.ed, record, true, true, paint, nullptr, nullptr);
  else
    record.owner->traverse(true, true, paint, nullptr);
  AddSelectionRecord(s.ed, s.ed.inserted.owner ? s.ed.inserted : record);
  bracket.finish(s.ed.inserted.owner ? s.ed.inserted.owner : record.owner);
}

int GetSelColor(TextEditState& ed, const TextSelRec& record) {
  if (ed.typingColour >= 0) return ed.typingColour;
  eExpr* o = record.owner;
  if (!o) return 0;
  if (record.start == record.end) {
    if (o->isString()) {
      eExpr* item = o->child(record.start > 0 ? record.start - 1 : 0);
      return item ? item->colour : 0;
    }
    if (o->isWord() && record.start == 0 && o->parent())
      return GetSelColor(ed, {o->parent(), o->index(), o->index()});
    return o->colour;
  }
  const TextSelRec savedInserted = ed.inserted;
  int found = -1;
  const auto first = [&found](eExpr& n) {
    if (found < 0) found = n.colour;
  };
  if (o->isWord() || o->isString()) o->traverseSel(ed, record, false, true, first, nullptr, nullptr);
  else o->traverse(false, true, first, nullptr);
  ed.inserted = savedInserted;
  return found < 0 ? 0 : found;
}

// ---- The typing-style label

std::string ShortFontName(std::string_view face) {
  if (face == "*" || face == "?") return {};
  constexpr std::size_t kLongest = 15;
  if (face.size() <= kLongest) return std::string(face);
  const std::size_t tail = (face.size() - 5) & ~std::size_t{1};
  return std::string(face.substr(0, 6)) + ".." + std::string(face.substr(tail));
}

std::string StyleMarks(const dobj::StyleRecord& style) {
  const char* marks = GetResString(kStrStyleMarks);
  const std::size_t n = marks ? std::strlen(marks) : 0;
  std::string out;
  const auto mark = [&](std::size_t i) {
    if (i < n) out += marks[i];
  };
  if (style.bold == 1) mark(0);
  switch (style.kindByte() & 0x0F) {
    case 1: mark(1); break;
    case 3: mark(8); break;
    case 4: mark(7); break;
    default: break;
  }
  if (style.underline == 1) mark(2);
  if ((style.kindByte() >> 4 & 0x07) == 1) mark(10);
  return out;
}

}  // namespace calvora
