// Rows: horizontal runs of display objects on a common axis. Every field of a template, every
// cell of a matrix and the typed text of a text item is a row. A row is never changed in
// place by a structural edit: replaceRange makes a new row that takes the old one's place in
// its parent and its selections, and callers continue with the row returned.
//
// Rows of one alignment group (a ring) are measured with a common height above and below
// the axis.
#pragma once
#include <memory>
#include <vector>

#include "display/objects/expr.h"

namespace calvora {

class eString : public eExpr {
 public:
  ~eString() override;
  void draw(ExprDisplayState& st) override;
  InkExtents inkExtents(ExprDisplayState& st) override;
  void insert(TextEditState& ed, const TextSelRec& sel, std::unique_ptr<eExpr> node) override;
  void keystroke(TextEditState& ed) override;
  void backspace(TextEditState& ed, int direction) override;
  void joinAtChild(TextEditState& ed, int i) override;
  void asianKeystroke(TextEditState& ed, std::uint16_t character) override;
  void leaveAlignGroup(const eExpr* scope, bool invalidateMoved) override;
  TextSelRec getEndSel() override { return {this, count(), count()}; }
  void traverseSel(TextEditState& ed, const TextSelRec& sel, bool split, bool recursive, const ExprVisit& visit,
                   const ExprVisit& visitLeaf, const CaretVisit& onCaret) override;
  void splitSel(TextEditState& ed, const TextSelRec& sel) override;
  void widenSel(TextEditState& ed, const TextSelRec& sel) override;
  void narrowSel(TextEditState& ed, const TextSelRec& sel) override;
  void exitToParent(TextEditState& ed, const TextSelRec& sel) override;
  void nextField(TextEditState& ed, const TextSelRec& sel) override;
  void moveLeft(TextEditState& ed, const TextSelRec& sel, const TextSelRec& extend) override;
  void moveRight(TextEditState& ed, const TextSelRec& sel, const TextSelRec& extend) override;
  TextSelRec getWholeSel() override { return {this, 0, count()}; }
  bool isString() const override { return true; }

  // Items [start, end) give way to n empty slots in a new row, which is returned. The items
  // of the range stay in this row. A row with a parent is replaced there (and deleted with
  // the items of the range); a row without one is left to its owner, who also owns the new
  // row returned.
  virtual eString* replaceRange(int start, int end, int n) = 0;

  eString* ringNext() const { return ring_; }

 protected:
  explicit eString(int n);
  eString(const eString& other);  // a copied row is a ring of one

 private:
  friend void JoinAlignRing(eString& a, eString& b);
  friend void LeaveAlignRing(eString& s);
  eString* ring_ = this;
};

class eSimpString : public eString {
 public:
  explicit eSimpString(int n) : eString(n) {}
  void measure(ExprDisplayState& st) override;
  void getHighlightArea(const TextSelRec& sel, ExprDisplayState& st) override;
  bool click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick,
             TextSelRec& out) override;
  bool drag(ExprDisplayState& st, Point anchor, Point current, TextSelRec& out) override;
  std::unique_ptr<eExpr> extract(const TextSelRec& sel) override;
  eString* replaceRange(int start, int end, int n) override;
  bool equal(const eExpr& other, bool flag) const override;

 protected:
  eSimpString(const eSimpString&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;
};

std::unique_ptr<eSimpString> NewSimpString(int n);
inline std::unique_ptr<eSimpString> NewEmptySimpString() { return NewSimpString(0); }
// A one-item row holding the node, in the node's colour.
std::unique_ptr<eSimpString> WrapInSimpString(std::unique_ptr<eExpr> node);
// A row holding "?" in the typing style of the first selection (or inheriting everything).
std::unique_ptr<eSimpString> NewPlaceholder(TextEditState& ed, int colour, bool useTypingStyle);

// Items [start, end) of the row replaced by the node, or by the node's items when it is a
// row; returns the row that holds the result. A null node leaves the row as it is.
eString* SpliceString(eString& row, int start, int end, std::unique_ptr<eExpr> node);
// The node inserted at the selection of the target row; the edit state's inserted range
// tells what was put in.
void InsertIntoRow(TextEditState& ed, const TextSelRec& sel, std::unique_ptr<eExpr> node, eString& target);
// The node inserted at the current selection (its owner's insert); the caret goes after it.
void InsertAtSel(TextEditState& ed, std::unique_ptr<eExpr> node);
// A character in the insertion style and colour for the key being typed.
std::unique_ptr<eExpr> NewCharInInsertionStyle(TextEditState& ed);

// Backspace at the start of the second field of a two-field node in a row: the first
// field's items and then the second's take the node's place; the caret goes between them.
void DissolveTwoFields(TextEditState& ed, eExpr& node);

void JoinAlignRing(eString& a, eString& b);
void LeaveAlignRing(eString& s);

// The row's item at i asked to take a click or drag at the points (st.zone is the row's
// zone); false when the points are not in it.
bool ClickChild(eExpr& row, int i, ExprDisplayState& st, Point anchor, Point current,
                bool doubleClick, TextSelRec& out);

// Appends a copied part to a list of row items: a row gives its items, anything else goes
// in whole.
void AppendRowItems(std::vector<std::unique_ptr<eExpr>>& items, std::unique_ptr<eExpr> part);

}  // namespace calvora
