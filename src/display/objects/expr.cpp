#include "display/objects/expr.h"

#include <utility>

#include "core/errors.h"
#include "core/user_abort.h"
#include "display/display_context.h"
#include "display/objects/row.h"
#include "display/objects/style_table.h"
#include "display/objects/text_edit.h"
#include "ports/ports/color.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/port.h"

namespace calvora {

ExprDisplayState::ExprDisplayState(oMeasurePort& measure, oGraphPort* draw)
    : measurePort(&measure), drawPort(draw), inherited(dobj::StyleEntry(dobj::kBaseTextStyle)) {
  NoteLayoutContext();
}

void ExprDisplayState::setFlags(bool a, bool b, bool c, bool d) {
  flagA = a, flagB = b, flagC = c, flagD = d;
  frameGap = a ? 2 : 0;
  frameOffset = a ? 4 : 0;
  framePad = a ? 6 : 0;
  ruleWidth = b ? 2 : 1;
}

// ---- eExpr

eExpr::eExpr(const eExpr& o)
    : box(o.box), size(o.size), flags(0), colour(o.colour), nudgeX(o.nudgeX), nudgeY(o.nudgeY) {}

eExpr::~eExpr() { RetargetSelections(this, nullptr); }

void AttachChild(eExpr& parent, int i, eExpr* node) {
  if (!node) return;
  node->parent_ = &parent;
  node->index_ = i;
}

std::unique_ptr<eExpr>* eExpr::slot(int i) {
  return i >= 0 && i < count() ? &children_[static_cast<std::size_t>(i)] : nullptr;
}

std::vector<std::unique_ptr<eExpr>> eExpr::releaseChildren() {
  std::vector<std::unique_ptr<eExpr>> kids = std::move(children_);
  children_.clear();
  for (auto& k : kids)
    if (k) k->parent_ = nullptr;
  return kids;
}

void eExpr::adoptChildren(std::vector<std::unique_ptr<eExpr>> kids) {
  children_ = std::move(kids);
  for (int i = 0; i < count(); ++i) AttachChild(*this, i, children_[static_cast<std::size_t>(i)].get());
}

std::unique_ptr<eExpr> eExpr::copy() const {
  std::unique_ptr<eExpr> c = cloneNode();
  c->resizeChildren(count());
  for (int i = 0; i < count(); ++i)
    if (const eExpr* k = children_[static_cast<std::size_t>(i)].get()) c->setChild(i, k->copy());
  CheckUserAbort();
  return c;
}

eExpr* eExpr::child(int i) const {
  return i >= 0 && i < count() ? children_[static_cast<std::size_t>(i)].get() : nullptr;
}

std::unique_ptr<eExpr> eExpr::takeChild(int i) {
  std::unique_ptr<eExpr>* s = slot(i);
  if (!s) {
    if (count() == 0) CALVORA_INTERNAL_CHECK("ExT");
    return nullptr;
  }
  std::unique_ptr<eExpr> node = std::move(*s);
  if (node) node->parent_ = nullptr;
  return node;
}

void eExpr::setChild(int i, std::unique_ptr<eExpr> node) {
  std::unique_ptr<eExpr>* s = slot(i);
  if (!s) {
    CALVORA_INTERNAL_CHECK("ExS");
    return;  // the node given is deleted: it belongs to no tree
  }
  AttachChild(*this, i, node.get());
  *s = std::move(node);  // deletes the node that was there
}

void eExpr::measure(ExprDisplayState& st) {
  if (count() > 0) CheckUserAbort();
  for (auto& k : children_)
    if (k) MeasureNode(*k, st);
  box.moveTo(0, 0);
  setValid();
}

void eExpr::rescale(ExprDisplayState& st) {
  const int n = st.ratioNum, d = st.ratioDen > 0 ? st.ratioDen : 1, h = d / 2;
  ExprBox b = box;
  const int oldLeft = b.left + st.rescaleFrom.x, oldTop = b.top + st.rescaleFrom.y;
  const int t = oldTop, a = b.axis;
  const int m = (h + (t + a) * n) / d;
  const int bottom = m + (h + (b.bottom + st.rescaleFrom.y - t - a) * n) / d;
  const int a2 = (h + a * n) / d;
  const int top = m - a2;
  box.baseline = a2 + (h + (b.baseline - a) * n) / d;
  box.axis = a2;
  const int left = (h + oldLeft * n) / d, right = (h + (b.right + st.rescaleFrom.x) * n) / d;
  size = (h + size * n) / d;
  box.left = left - st.rescaleTo.x;
  box.right = right - st.rescaleTo.x;
  box.top = top - st.rescaleTo.y;
  box.bottom = bottom - st.rescaleTo.y;
  const Point from = st.rescaleFrom, to = st.rescaleTo;
  st.rescaleFrom = {oldLeft, oldTop};
  st.rescaleTo = {left, top};
  for (auto& k : children_)
    if (k) k->rescale(st);
  st.rescaleFrom = from;
  st.rescaleTo = to;
}

void eExpr::draw(ExprDisplayState& st) {
  for (auto& k : children_)
    if (k) DrawNode(*k, st);
}

void eExpr::getHighlightArea(const TextSelRec&, ExprDisplayState&) {}

InkExtents eExpr::inkExtents(ExprDisplayState&) { return {0, box.right, 0}; }

bool eExpr::click(ExprDisplayState&, Point, Point, bool, TextSelRec&) { return false; }
bool eExpr::drag(ExprDisplayState&, Point, Point, TextSelRec&) { return false; }

int eExpr::childSizeStep(int) const { return 0; }

TextSelRec eExpr::getEndSel() {
  return parent_ ? TextSelRec{parent_, index_ + 1, index_ + 1} : TextSelRec{this, count(), count()};
}

TextSelRec eExpr::getWholeSel() { return {parent_, index_, index_ + 1}; }

eExpr* eExpr::invalidate() {
  flags &= static_cast<std::uint8_t>(~kLayoutValid);
  return this;
}

void eExpr::invalidatePath() {
  for (eExpr* n = this; n; n = n->parent_) n->invalidate();
}

std::unique_ptr<eExpr> eExpr::extract(const TextSelRec&) { return copy(); }

void eExpr::insert(TextEditState&, const TextSelRec&, std::unique_ptr<eExpr>) {}

void eExpr::keystroke(TextEditState&) { CALVORA_INTERNAL_CHECK("eExpr::keystroke"); }

void eExpr::backspace(TextEditState&, int) {}

void eExpr::asianKeystroke(TextEditState&, std::uint16_t) { CALVORA_INTERNAL_CHECK("eExprAK"); }

void eExpr::joinAtChild(TextEditState& ed, int i) {
  // Containers: backspace at the start of child i goes to the end of child i - 1; at the
  // start of the first child the whole node is selected. (Templates of two fields dissolve;
  // their own class does that.)
  if (i <= 0) {
    SetCaret(ed, getWholeSel());
    return;
  }
  if (count() == 2 && parent() && parent()->isString()) {
    DissolveTwoFields(ed, *this);
    return;
  }
  eExpr* before = child(i - 1);
  if (!before) return;
  ed.current = before->getEndSel();
  before->backspace(ed, -1);
}

void eExpr::leaveAlignGroup(const eExpr* scope, bool invalidateMoved) {
  for (auto& k : children_)
    if (k) k->leaveAlignGroup(scope, invalidateMoved);
}

// ---- The protocol.

void MeasureNode(eExpr& node, ExprDisplayState& st) {
  if (node.layoutValid()) {
    node.box.moveTo(0, 0);
    return;
  }
  const std::int32_t saved = st.inherited.size;
  if (eExpr* p = node.parent())
    if (int steps = p->childSizeStep(node.index()); steps != 0 && st.inherited.size > 0)
      st.inherited.size = dobj::StepSize(st.inherited.size, steps);
  ++st.nodesMeasured;
  node.measure(st);
  st.inherited.size = saved;
}

namespace {

void SetPortColour(ExprDisplayState& st, int index) {
  if (!st.drawPort) return;
  const Rgba fore = index == 0 ? kOpaqueBlack : occExpand332(static_cast<std::uint8_t>(index));
  const Rgba back = st.drawPort->backColor;
  st.drawPort->setColors(&fore, &back);
  st.currentColour = index;
}

}  // namespace

void DrawNode(eExpr& node, ExprDisplayState& st) {
  const int before = st.currentColour;
  if (!st.flagA && node.colour != st.currentColour) SetPortColour(st, node.colour);
  const ExprBox savedZone = st.zone;
  const int savedW = st.clipWidth, savedH = st.clipHeight;
  ExprBox z = node.box;
  z.left += savedZone.left, z.right += savedZone.left;
  z.top += savedZone.top, z.bottom += savedZone.top;
  st.zone = z;
  const Zone clip = st.drawPort ? st.drawPort->clip : Zone{};
  if (z.left < z.right && z.top < z.bottom && z.left < clip.right && clip.left < z.right &&
      z.top < clip.bottom && clip.top < z.bottom) {
    st.clipWidth = z.width();
    st.clipHeight = z.height();
    ++st.nodesDrawn;
    node.draw(st);
  }
  st.zone = savedZone;
  st.clipWidth = savedW, st.clipHeight = savedH;
  if (!st.flagA && st.currentColour != before) SetPortColour(st, before);
}

void PlaceChild(eExpr& node, int x, int y) {
  node.box.moveTo(x + node.nudgeX * node.size / 64, y + node.nudgeY * node.size / 64);
}

namespace {

eExpr& RootOf(eExpr& node) {
  eExpr* n = &node;
  while (n->parent()) n = n->parent();
  return *n;
}

}  // namespace

int GetExprAbsZone(eExpr& node, ExprDisplayState& st) {
  bool valid = true;
  for (eExpr* n = &node; n; n = n->parent()) valid = valid && n->layoutValid();
  if (!valid) MeasureExprTree(RootOf(node), st);
  ExprBox z = node.box;
  z.moveTo(st.editOrigin.x, st.editOrigin.y);
  for (eExpr* n = &node; n; n = n->parent()) {
    z.left += n->box.left, z.right += n->box.left;
    z.top += n->box.top, z.bottom += n->box.top;
  }
  st.zone = z;
  return z.axis;
}

dobj::StyleRecord InheritedStyleOf(const eExpr& node) {
  dobj::StyleRecord s = dobj::StyleEntry(dobj::kBaseTextStyle);
  int steps = 0;
  for (const eExpr* n = &node; n->parent(); n = n->parent()) steps += n->parent()->childSizeStep(n->index());
  if (steps != 0 && s.size > 0) s.size = dobj::StepSize(s.size, steps);
  return s;
}

void SetInheritedStyle(const eExpr& node, ExprDisplayState& st) { st.inherited = InheritedStyleOf(node); }

void MeasureExprTree(eExpr& root, ExprDisplayState& st) {
  SetInheritedStyle(root, st);
  MeasureNode(root, st);
}

void InvalidateTree(eExpr& root) {
  root.invalidate();
  for (int i = 0; i < root.count(); ++i)
    if (eExpr* k = root.child(i)) InvalidateTree(*k);
}

void RelayoutExprTree(eExpr& root, ExprDisplayState& st) {
  InvalidateTree(root);
  st.setFlags(false, false, false, false);
  MeasureExprTree(root, st);
}

void DrawExprTree(eExpr& root, ExprDisplayState& st, int x, int y) {
  st.currentColour = 0;
  st.zone = ExprBox{x, y, x, y, 0, 0};
  DrawNode(root, st);
}

void RescaleExprTree(eExpr& root, ExprDisplayState& st, int num, int den) {
  st.ratioNum = num;
  st.ratioDen = den;
  st.rescaleFrom = st.rescaleTo = {0, 0};
  root.rescale(st);
}

}  // namespace calvora
