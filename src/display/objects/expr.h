// Display objects: the typeset trees of text items, palette labels and the display-object
// encoding. Every node is an eExpr with owned children; it measures into its stored box
// against the measuring port of the state passed in, and draws from that box through the
// state's draw port (drawing never measures again).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/zone.h"
#include "display/objects/style_record.h"

namespace calvora {

class oMeasurePort;
class oGraphPort;
class eExpr;
struct TextEditState;

// Left, top, right, bottom (relative to the parent once placed), then the axis (the line a
// row aligns its items on) and the text baseline, both measured from the top.
struct ExprBox {
  int left = 0, top = 0, right = 0, bottom = 0, axis = 0, baseline = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  void moveTo(int x, int y) {
    right += x - left, bottom += y - top;
    left = x, top = y;
  }
};

// A selection in a display tree: the owner and a range of its items (or bytes, in a word);
// the rows count only in a matrix. A record with start == end is a caret.
struct TextSelRec {
  eExpr* owner = nullptr;
  int start = 0;
  int end = 0;
  int startRow = 0;
  int endRow = 0;
  bool operator==(const TextSelRec&) const = default;
};

// Ink extents of a node: left and right of its ink and the italic advance.
struct InkExtents {
  int left = 0, right = 0, advance = 0;
};

// What a measure or draw pass works with: the ports, the display flags, the style in force,
// the zone of the node being drawn and the counters the tests and the timings read.
class ExprDisplayState {
 public:
  explicit ExprDisplayState(oMeasurePort& measure, oGraphPort* draw = nullptr);

  // Flags: A structure frames, B double size, C invisible marks and rulers, D stored.
  void setFlags(bool a, bool b, bool c, bool d);

  oMeasurePort* measurePort;
  oGraphPort* drawPort;
  ExprBox zone;                // absolute box of the node being drawn or asked about
  int clipWidth = 0, clipHeight = 0;
  int currentColour = 0;
  dobj::StyleRecord inherited;  // the style in force for the node being measured
  bool flagA = false, flagB = false, flagC = false, flagD = false;
  int frameGap = 0, frameOffset = 0, framePad = 0, ruleWidth = 1;
  int ratioNum = 72, ratioDen = 72;  // the rescale ratio
  int rulerUnits = 3;  // of paragraph rulers: 0 inches, 1 centimetres, 2 points, 3 picas
  // Paragraphs keep a picture of their drawing and copy it while it stays valid (drawing on
  // the screen only: copies, exports and printouts draw every item).
  bool cachePictures = false;
  Point editOrigin;
  // True for a word that is a one-letter name declared as a variable where the text is laid
  // out (the text item's theory); unset while a text is written or read.
  bool (*isDeclaredVariable)(const char* text, int length) = nullptr;
  long nodesMeasured = 0;
  long nodesDrawn = 0;
  // The absolute origins of the parent before and after a rescale.
  Point rescaleFrom, rescaleTo;
  // Set with the zone by a highlight area that spans lines: the first line starts this far
  // in and is this tall; the last line ends this far before the right and is this tall.
  int firstLineLeft = 0, firstLineHeight = 0, lastLineRight = 0, lastLineHeight = 0;
};

// Reported by a class that has no such child or operation.
inline constexpr int kNotInNode = -7777;

// Callbacks of a traversal: a node visited, and a caret met where a range was expected.
using ExprVisit = std::function<void(eExpr&)>;
using CaretVisit = std::function<void(const TextSelRec&)>;

class eExpr {
 public:
  virtual ~eExpr();
  eExpr& operator=(const eExpr&) = delete;

  // A deep copy: a detached root with copies of every child (polls Escape).
  virtual std::unique_ptr<eExpr> copy() const;

  int count() const { return static_cast<int>(children_.size()); }
  // Child i, or null (also for an index out of range).
  virtual eExpr* child(int i) const;
  // Child i detached (its slot left empty); null when there is none.
  virtual std::unique_ptr<eExpr> takeChild(int i);
  // Puts the node at i (deleting one already there); a null node empties the slot.
  virtual void setChild(int i, std::unique_ptr<eExpr> node);

  virtual void measure(ExprDisplayState& st);
  virtual void rescale(ExprDisplayState& st);
  virtual void draw(ExprDisplayState& st);
  virtual void getHighlightArea(const TextSelRec& sel, ExprDisplayState& st);
  virtual InkExtents inkExtents(ExprDisplayState& st);
  // A click (or a drag from anchor to current) in the node's zone (st.zone, port
  // coordinates); false when the node does not take it.
  virtual bool click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick,
                     TextSelRec& out);
  virtual bool drag(ExprDisplayState& st, Point anchor, Point current, TextSelRec& out);
  // Size steps of child i relative to this node (negative: smaller).
  virtual int childSizeStep(int i) const;
  virtual TextSelRec getEndSel();
  virtual TextSelRec getWholeSel();
  virtual eExpr* invalidate();
  // A new tree of the selected part (the whole node by default).
  virtual std::unique_ptr<eExpr> extract(const TextSelRec& sel);
  virtual void insert(TextEditState& ed, const TextSelRec& sel, std::unique_ptr<eExpr> node);
  virtual void keystroke(TextEditState& ed);
  virtual void backspace(TextEditState& ed, int direction);
  virtual void joinAtChild(TextEditState& ed, int i);
  virtual void asianKeystroke(TextEditState& ed, std::uint16_t character);
  virtual void leaveAlignGroup(const eExpr* scope, bool invalidateMoved);
  // Visits the node (visit) and, when recursive, every descendant in order; a leaf also
  // goes to visitLeaf. Empty callbacks are skipped.
  virtual void traverse(bool split, bool recursive, const ExprVisit& visit, const ExprVisit& visitLeaf);
  // Visits the part of the node a selection record covers; a word split at the record's
  // ends when split is set. ed.inserted is left on what was visited.
  virtual void traverseSel(TextEditState& ed, const TextSelRec& sel, bool split, bool recursive,
                           const ExprVisit& visit, const ExprVisit& visitLeaf, const CaretVisit& onCaret);
  // The distance from the node's left to the first occurrence of the character, or
  // kNotInNode (the node must be measured).
  virtual int whereChar(ExprDisplayState& st, char character);
  // Equal structure and text; colour, style and nudges are never compared.
  virtual bool equal(const eExpr& other, bool flag) const;
  // Selection and navigation: each takes the record acted on and leaves its result in the
  // edit state's selection set. `extend` is the record a Shift move extends.
  virtual void splitSel(TextEditState& ed, const TextSelRec& sel);
  virtual void widenSel(TextEditState& ed, const TextSelRec& sel);
  virtual void narrowSel(TextEditState& ed, const TextSelRec& sel);
  virtual void exitToParent(TextEditState& ed, const TextSelRec& sel);
  virtual void nextField(TextEditState& ed, const TextSelRec& sel);
  virtual void moveLeft(TextEditState& ed, const TextSelRec& sel, const TextSelRec& extend);
  virtual void moveRight(TextEditState& ed, const TextSelRec& sel, const TextSelRec& extend);
  virtual void moveUp(TextEditState& ed, const TextSelRec& sel);
  virtual void moveDown(TextEditState& ed, const TextSelRec& sel);
  virtual void enterAtStart(TextEditState& ed, const TextSelRec& extend);
  virtual void enterAtEnd(TextEditState& ed, const TextSelRec& extend);
  virtual bool isWord() const { return false; }
  virtual bool isSpace() const { return false; }
  virtual bool isClosePunct() const { return false; }
  virtual bool isTab() const { return false; }
  virtual bool isUFO() const { return false; }
  virtual bool isString() const { return false; }
  virtual bool isMatrix() const { return false; }
  virtual bool isTemplate() const { return false; }
  virtual bool isDxMatrix() const { return false; }
  virtual bool isDxString() const { return false; }

  eExpr* parent() const { return parent_; }
  int index() const { return index_; }
  bool layoutValid() const { return (flags & kLayoutValid) != 0; }
  // The node and every ancestor lose their layout.
  void invalidatePath();

  ExprBox box;
  int size = 0;  // font size in device units at the last measure
  std::uint8_t flags = 0;
  std::uint8_t colour = 0;
  int nudgeX = 0, nudgeY = 0;  // in 1/64 of the node's size
  static constexpr std::uint8_t kLayoutValid = 1;
  static constexpr std::uint8_t kMeasured = 2;

 protected:
  eExpr() = default;
  // Copies the node's own fields: no parent, no children, layout invalid.
  eExpr(const eExpr& other);
  // The node alone, without children.
  virtual std::unique_ptr<eExpr> cloneNode() const = 0;
  void resizeChildren(int n) { children_.resize(static_cast<std::size_t>(n)); }
  void setValid() { flags |= kLayoutValid | kMeasured; }
  // Moves the children (slot by slot) to another node.
  std::vector<std::unique_ptr<eExpr>> releaseChildren();
  void adoptChildren(std::vector<std::unique_ptr<eExpr>> kids);
  // The child slot i itself (bounds-checked; null for an index out of range).
  std::unique_ptr<eExpr>* slot(int i);

 private:
  friend void AttachChild(eExpr& parent, int i, eExpr* node);
  eExpr* parent_ = nullptr;
  int index_ = 0;
  std::vector<std::unique_ptr<eExpr>> children_;
};

// ---- The measuring and drawing protocol.

// Measures a child in its parent's context (or only moves a valid box back to the origin).
void MeasureNode(eExpr& node, ExprDisplayState& st);
// Draws a child with its colour, clipped to the draw port's clip rectangle.
void DrawNode(eExpr& node, ExprDisplayState& st);
// Places a measured child with its top-left at (x, y) plus its nudge.
void PlaceChild(eExpr& node, int x, int y);
// The node's absolute box into st.zone (measuring the tree first when needed); its axis.
int GetExprAbsZone(eExpr& node, ExprDisplayState& st);
// The base text style stepped by the child size steps of every ancestor.
dobj::StyleRecord InheritedStyleOf(const eExpr& node);
void SetInheritedStyle(const eExpr& node, ExprDisplayState& st);
void MeasureExprTree(eExpr& root, ExprDisplayState& st);
// Invalidates the whole tree and measures it again with every display flag clear.
void RelayoutExprTree(eExpr& root, ExprDisplayState& st);
// Draws a measured tree with its top-left at (x, y).
void DrawExprTree(eExpr& root, ExprDisplayState& st, int x, int y);
// Rescales a measured tree by num / den (the axis lines stay fixed points).
void RescaleExprTree(eExpr& root, ExprDisplayState& st, int num, int den);
// The whole tree loses its layout.
void InvalidateTree(eExpr& root);
// whereChar, or half the node's width when the character is not in it.
int WhereCharOrMiddle(eExpr& node, ExprDisplayState& st, char character);
// The same number of children, equal position by position (two empty slots are equal).
bool ChildrenEqual(const eExpr& a, const eExpr& b, bool flag);

}  // namespace calvora
