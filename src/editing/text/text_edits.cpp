#include "editing/text/text_edits.h"

#include <utility>

#include "display/objects/highlight.h"
#include "display/objects/text_selection.h"

namespace calvora {

namespace {

bool TakenFrom(const TextTreeCopy& c, const TextEditSession& s) {
  return c.tree && c.from == s.root && s.root && c.fromTree == s.root->get();
}

// The child indices from the root down to the node; false when it is not under the root.
bool PathTo(const eExpr* root, const eExpr* node, std::vector<int>& path) {
  path.clear();
  for (; node && node != root; node = node->parent()) path.insert(path.begin(), node->index());
  return node == root;
}

eExpr* Follow(eExpr* root, const std::vector<int>& path) {
  for (int i : path)
    if (root) root = root->child(i);
  return root;
}

TextSelRec Mapped(const TextSelRec& r, const eExpr* from, eExpr* to) {
  std::vector<int> path;
  TextSelRec m = r;
  m.owner = PathTo(from, r.owner, path) ? Follow(to, path) : nullptr;
  return m;
}

constexpr int kDeferAtRecords = 4;

}  // namespace

TextTreeCopy CopyTextTree(const TextEditSession& s) {
  TextTreeCopy c;
  if (!s.root || !*s.root) return c;
  c.from = s.root;
  c.fromTree = s.root->get();
  c.tree = (*s.root)->copy();
  for (const TextSelRec& r : s.ed.selections) c.records.push_back(Mapped(r, s.root->get(), c.tree.get()));
  return c;
}

void RestoreTextTree(TextEditSession& s, TextTreeCopy copy) {
  if (!s.root || !copy.tree) return;
  s.ed.selections.clear();
  s.ed.current = s.ed.inserted = {};
  const eExpr* old = s.root->get();
  if (s.giveRoot) {
    eExpr* fresh = copy.tree.get();
    s.root->release();                  // the owner deletes the old tree, and its records
    s.giveRoot(std::move(copy.tree));
    s.root->reset(fresh);
  } else {
    *s.root = std::move(copy.tree);  // the old tree's records go with it
  }
  // An edit put back after an error keeps the undo snapshot taken before it.
  TextTreeCopy& snapshot = TextEdits().snapshot;
  if (snapshot.from == s.root && snapshot.fromTree == old) snapshot.fromTree = s.root->get();
  s.ed.selections.clear();
  for (const TextSelRec& r : copy.records) AddSelectionRecord(s.ed, r);
  if (!s.ed.selections.empty()) s.ed.current = s.ed.selections.front();
  RelayoutAfterTextEdit(s.ed, s.root->get());
}

TextEditGlobals& TextEdits() {
  static TextEditGlobals g;
  return g;
}

void BeginTextEditState(TextEditSession& s, int kind) {
  TextEditGlobals& g = TextEdits();
  if (kind != 0 && kind == g.snapshotKind && TakenFrom(g.snapshot, s)) return;
  g.snapshot = CopyTextTree(s);
  g.snapshotKind = kind;
}

bool UndoTextEdit(TextEditSession& s) {
  TextEditGlobals& g = TextEdits();
  if (!TakenFrom(g.snapshot, s)) return false;
  TextTreeCopy copy = std::exchange(g.snapshot, {});
  g.snapshotKind = -1;
  RestoreTextTree(s, std::move(copy));
  return true;
}

void DiscardTextSnapshot() {
  TextEditGlobals& g = TextEdits();
  g.snapshot = {};
  g.snapshotKind = -1;
}

void BeginTextEdit(TextEditSession& s, int kind) {
  TextEditGlobals& g = TextEdits();
  const bool outermost = s.ed.openEdits == 0;
  OpenEdit(s.ed);
  if (g.batchEditOpen || !outermost) return;
  BeginTextEditState(s, kind);
  if (s.shown) HideTextSelection(s.ed, *s.shown);
  if (static_cast<int>(s.ed.selections.size()) >= kDeferAtRecords) {
    g.deferRedraw = true;
  } else if (g.inputPending && g.inputPending()) {
    g.deferRedraw = ++g.pendingEdits % 4 != 0;
  } else {
    g.deferRedraw = false;
  }
}

void EndTextEdit(TextEditSession& s, eExpr* node) {
  EndEdit(s.ed, node);  // lays the item out again around the node
}

void BeginBatchTextEdit(TextEditSession& s) {
  BeginTextEdit(s, 0);
  TextEdits().batchEditOpen = true;
  s.ed.batch = true;
}

void EndBatchTextEdit(TextEditSession& s) {
  TextEdits().batchEditOpen = false;
  s.ed.batch = false;
  EndEdit(s.ed, s.root ? s.root->get() : nullptr);
}

TextEditBracket::TextEditBracket(TextEditSession& s, int kind)
    : s_(s), saved_(CopyTextTree(s)), savedGlobals_(), savedOpenEdits_(s.ed.openEdits) {
  TextEditGlobals& g = TextEdits();
  savedGlobals_.batchEditOpen = g.batchEditOpen;
  savedGlobals_.deferRedraw = g.deferRedraw;
  savedGlobals_.pendingEdits = g.pendingEdits;
  BeginTextEdit(s, kind);
}

void TextEditBracket::finish(eExpr* node) {
  if (finished_) return;
  finished_ = true;
  EndTextEdit(s_, node);
}

TextEditBracket::~TextEditBracket() {
  if (finished_) return;
  TextEditGlobals& g = TextEdits();
  g.batchEditOpen = savedGlobals_.batchEditOpen;
  g.deferRedraw = savedGlobals_.deferRedraw;
  g.pendingEdits = savedGlobals_.pendingEdits;
  s_.ed.batch = g.batchEditOpen;
  RestoreTextTree(s_, std::move(saved_));
  s_.ed.openEdits = savedOpenEdits_;
}

eExpr* InvalidateUp(eExpr* node) {
  eExpr* top = node;
  for (eExpr* n = node; n; n = n->parent()) {
    n->invalidate();
    top = n;
  }
  return top;
}

void InvalidateParents(eExpr* node) {
  if (node) InvalidateUp(node->parent());
}

void InvalidateDisplayTree(eExpr* node) {
  if (!node) return;
  node->invalidate();
  for (int i = 0; i < node->count(); ++i) InvalidateDisplayTree(node->child(i));
}

}  // namespace calvora
