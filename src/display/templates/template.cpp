#include "core/user_services.h"
#include "display//templates/template.h"

#include <utility>

#include "core/errors.h"
#include "display/display_services.h"
#include "display/objects/text_edit.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/port.h"

namespace calvora {

eTemplate::eTemplate(int count) { resizeChildren(count); }

void eTemplate::record() {
  for (int i = 0; i < kRecorded; ++i) {
    TemplateChild& k = kids_[static_cast<std::size_t>(i)];
    const eExpr* c = child(i);
    k = c ? TemplateChild{c->box, c->box.width(), c->box.height(), c->size} : TemplateChild{};
  }
}

void eTemplate::measure(ExprDisplayState& st) {
  for (int i = 0; i < count(); ++i)
    if (eExpr* c = child(i)) MeasureNode(*c, st);
  record();
  setValid();
  box.moveTo(0, 0);
  size = child(0) ? child(0)->size : st.inherited.size;
}

void eTemplate::place(int i, int x, int y) {
  if (eExpr* c = child(i)) PlaceChild(*c, x, y);
}

void eTemplate::setBox(int right, int bottom, int axis, int baseline) {
  box = ExprBox{0, 0, right, bottom, axis, baseline};
}

void eTemplate::draw(ExprDisplayState& st) {
  eExpr::draw(st);
  record();
  oGraphPort* port = st.drawPort;
  if (!port) return;
  savedFore_ = port->foreColor;
  savedBack_ = port->backColor;
  const Rgba fore = colour == 0 ? kOpaqueBlack : occExpand332(colour);
  const Rgba back = port->backColor;
  port->setColors(&fore, &back);
}

void eTemplate::setPen(ExprDisplayState& st) const {
  if (st.drawPort) st.drawPort->setColors(&savedFore_, &savedBack_);
}

TemplateCode eTemplate::templateCode() const {
  CALVORA_INTERNAL_CHECK("TmgTC");
  return 0;
}

namespace {

bool Inside(const ExprBox& z, Point p) {
  return p.x >= z.left && p.x < z.right && p.y >= z.top && p.y < z.bottom;
}

// Child i takes the click or drag itself when both points lie in its absolute box.
bool OfferChild(eExpr& parent, int i, ExprDisplayState& st, Point anchor, Point current,
                bool doubleClick, bool isDrag, TextSelRec& out) {
  eExpr* c = parent.child(i);
  if (!c) return false;
  ExprBox z = c->box;
  z.left += st.zone.left, z.right += st.zone.left;
  z.top += st.zone.top, z.bottom += st.zone.top;
  if (!Inside(z, anchor) || !Inside(z, current)) return false;
  const ExprBox saved = st.zone;
  st.zone = z;
  const bool taken = isDrag ? c->drag(st, anchor, current, out) : c->click(st, anchor, current, doubleClick, out);
  st.zone = saved;
  return taken;
}

// The whole template, or the insertion point before or after it when both points lie in
// its outer quarters.
void SelectTemplate(const eExpr& t, const ExprBox& z, Point p, Point q, TextSelRec& out) {
  const int i = t.index();
  out = TextSelRec{t.parent(), i, i + 1};
  const int first = (3 * z.left + z.right) / 4, third = (3 * z.right + z.left) / 4;
  if (p.x < first && q.x < first) out.end = i;
  else if (p.x > third && q.x > third) out.start = i + 1;
}

}  // namespace

bool eTemplate::click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick,
                      TextSelRec& out) {
  for (int i = 0; i < count(); ++i)
    if (OfferChild(*this, i, st, anchor, current, doubleClick, false, out)) return true;
  SelectTemplate(*this, st.zone, anchor, current, out);
  return true;
}

bool eTemplate::drag(ExprDisplayState& st, Point anchor, Point current, TextSelRec& out) {
  for (int i = 0; i < count(); ++i)
    if (OfferChild(*this, i, st, anchor, current, false, true, out)) return true;
  SelectTemplate(*this, st.zone, anchor, current, out);
  return true;
}

void eTemplate::setOption(TextEditState& ed, bool on, int) {
  // The request goes to the nearest template above, naming the child on the way to it.
  const eExpr* from = this;
  for (eExpr* p = parent(); p; from = p, p = p->parent())
    if (p->isTemplate()) {
      static_cast<eTemplate*>(p)->setOption(ed, on, from->index());
      return;
    }
  GetUserServices().Beep();
}

void eExpandable::setOption(TextEditState& ed, bool on, int i) {
  if (i == 0 && parent()) {
    eTemplate::setOption(ed, on, i);
    return;
  }
  if (i < 0 || i >= 32) return;
  OpenEdit(ed);
  const std::uint32_t bit = 1u << i;
  subtype = on ? subtype | bit : subtype & ~bit;
  invalidatePath();
  SetCaret(ed, ed.current);
  EndEdit(ed, this);
}

void eHeader::measure(ExprDisplayState& st) {
  eTemplate::measure(st);
  place(0, 0, 0);
  if (const eExpr* c = child(0)) box = c->box;
  else setBox(0, 0, 0, 0);
}

std::unique_ptr<eExpr> eHeader::cloneNode() const { return std::unique_ptr<eExpr>(new eHeader(*this)); }

std::unique_ptr<eHeader> NewHeader(std::unique_ptr<eExpr> child, std::uint32_t item) {
  auto h = std::make_unique<eHeader>();
  h->setChild(0, std::move(child));
  h->item = item;
  return h;
}

}  // namespace calvora
