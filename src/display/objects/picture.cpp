// The picture leaf: a foreign object among the characters, measured and drawn through the
// foreign object's own players.
#include <cmath>

#include "display/objects/foreign_object.h"
#include "display/objects/leaf.h"
#include "display/objects/text_edit.h"
#include "ports/ports/port.h"

namespace calvora {

eUFO::eUFO(WinUfo* picture, const dobj::StyleRecord& style, int colour)
    : eChar(style, colour), picture_(picture) {}

eUFO::eUFO(const eUFO& other) : eChar(other), picture_(DupUfo(other.picture_)) {}

eUFO::~eUFO() { DisposeUfo(picture_); }

std::unique_ptr<eExpr> eUFO::cloneNode() const { return std::unique_ptr<eExpr>(new eUFO(*this)); }

void eUFO::measure(ExprDisplayState& st) {
  measureLeaf(st);
  int width = 0, height = 0, ascent = 0, scale = 0;
  GetUfoSize(picture_, &width, &height, &ascent, &scale, nullptr);
  // The picture's resolution as a port scale; an unknown one is taken as the port's.
  double f = scale > 0 ? static_cast<double>(st.measurePort->scale) / scale : 1.0;
  if (st.flagB) f *= 2;
  if (std::fabs(f - 1) > 0.0001) {
    width = static_cast<int>(width * f);
    height = static_cast<int>(height * f);
    ascent = static_cast<int>(ascent * f);
  }
  box = ExprBox{0, 0, width, height, ascent - size / 4, ascent};
}

void eUFO::draw(ExprDisplayState& st) {
  if (st.drawPort) DrawUfo(picture_, *st.drawPort, st.zone.left, st.zone.top, st.flagB);
}

bool eUFO::click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick, TextSelRec& out) {
  if (doubleClick && picture_ && picture_->doubleClick()) return true;  // the picture took it
  return eChar::click(st, anchor, current, doubleClick, out);
}

std::unique_ptr<eUFO> NewUFO(WinUfo* picture, const dobj::StyleRecord* style, int colour) {
  return std::make_unique<eUFO>(picture, style ? *style : dobj::UnsetStyle(), colour);
}

}  // namespace calvora
