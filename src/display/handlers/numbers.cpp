#include "display/handlers/numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/text/number_text.h"
#include "display/handlers/handler_support.h"
#include "display/text/symbol_text.h"

namespace calvora {

namespace {

std::string NumberText(ObjHandle node) {
  switch (TypeOf(node)) {
    case kObjInteger: return LongToText(IntValue(node));
    case kObjReal: return RealToText(RealValue(node), false, RealTextMode::kDisplay);
    default: return LeafText(node);
  }
}

// The mantissa (with the exponent mark) and the exponent, with their text boxes relative
// to the number's box.
struct NumberLayout {
  std::string mantissa;
  std::string exponent;
  Zone mantissaBox;
  Zone exponentBox;
  Zone box;
};

NumberLayout LayOutNumber(DisplayContext& ctx, ObjHandle node) {
  NumberLayout n;
  std::string text = NumberText(node);
  std::size_t mark = text.find(kExponentMark);
  n.mantissa = mark == std::string::npos ? text : text.substr(0, mark + 1);
  if (mark != std::string::npos) n.exponent = text.substr(mark + 1);
  SizeSymText(ctx, ctx.level, kPlainFonts, n.mantissa, n.mantissaBox);
  const Zone& m = n.mantissaBox;
  n.box = m;
  if (mark != std::string::npos) {
    Zone& e = n.exponentBox;
    e.left = m.right;
    SizeSymText(ctx, 2, kPlainFonts, n.exponent, e);
    OffsetZone(e, 0, m.top + m.baseline / 2 - (e.top + e.baseline));
    n.box.right = e.right;
    n.box.top = std::min(m.top, e.top);
    n.box.bottom = std::max(m.bottom, e.bottom);
  }
  n.box.baseline = m.top + m.baseline - n.box.top;
  n.box.extra = m.top + m.extra - n.box.top;
  if (!ctx.settings().tallDigits) n.box.bottom = n.box.top + n.box.extra;
  return n;
}

}  // namespace

LayoutSize SizeNumber(DisplayContext& ctx, ObjHandle node) {
  const Zone b = LayOutNumber(ctx, node).box;
  return LayoutSize{b.right - b.left, b.bottom - b.top, b.baseline};
}

void DrawNumber(DisplayContext& ctx, ObjHandle node) {
  const Zone& z = ctx.current;
  std::string text = NumberText(node);
  // A number without an exponent is one text on the stored box's baseline; only an exponent
  // needs the mantissa's width to be placed.
  if (text.find(kExponentMark) == std::string::npos) {
    DrawSymText(ctx, ctx.level, kPlainFonts, text, z);
    return;
  }
  NumberLayout n = LayOutNumber(ctx, node);
  DrawSymText(ctx, ctx.level, kPlainFonts, n.mantissa, z);
  if (n.exponent.empty()) return;
  Zone e = n.exponentBox;
  OffsetZone(e, z.left - n.box.left, z.top - n.box.top);
  DrawSymText(ctx, 2, kPlainFonts, n.exponent, e);
}

int DigitsForRange(double a, double b, double c) {
  const double x = a / (std::fabs(b) + std::fabs(c));
  int e = 3;
  if (x != 0 && std::isfinite(x)) std::frexp(x, &e);
  const int digits = ((1 - e) * 77) >> 8;
  return std::clamp(digits, 1, DisplayDigits());
}

}  // namespace calvora
