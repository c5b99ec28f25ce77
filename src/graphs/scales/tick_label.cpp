#include "graphs/scales/tick_label.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/zone.h"
#include "graphs/graph_draw_context.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// "1234567" -> "1 234 567" (integer digits, grouped from the right).
std::string GroupFromRight(std::string_view digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
    out += digits[i];
  }
  return out;
}

// "891234" -> "891 234" (fraction digits, grouped from the left).
std::string GroupFromLeft(std::string_view digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && i % 3 == 0) out += ' ';
    out += digits[i];
  }
  return out;
}

std::size_t DigitRunEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && IsDigit(text[from])) ++from;
  return from;
}

}  // namespace

std::string GroupDigits(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && !IsDigit(text[first]) && text[first] != '.') ++first;
  if (text.find_first_of("0123456789") == std::string_view::npos) {
    CALVORA_INTERNAL_CHECK("firstDigit != NULL");
    return std::string(text);
  }
  std::size_t intEnd = DigitRunEnd(text, first);
  std::string out(text.substr(0, first));
  out += GroupFromRight(text.substr(first, intEnd - first));
  std::size_t rest = intEnd;
  if (rest < text.size() && text[rest] == '.') {
    std::size_t fracEnd = DigitRunEnd(text, rest + 1);
    out += '.';
    out += GroupFromLeft(text.substr(rest + 1, fracEnd - rest - 1));
    rest = fracEnd;
  }
  out += text.substr(rest);
  return out;
}

TickLabelText TickLabelFor(double value, int precision) {
  TickLabelText label;
  if (std::isinf(value)) {
    label.mantissa = value < 0 ? std::string("-") + kInfinitySign : std::string(1, kInfinitySign);
    return label;
  }
  if (std::isnan(value)) {
    label.mantissa = "?";
    return label;
  }
  if (std::fabs(value) < DBL_MIN) {
    label.mantissa = "0";
    return label;
  }
  int digits = precision < 1 ? 1 : precision > 17 ? 17 : precision;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%-1.*g", digits, value);
  std::string text(buffer);
  std::size_t e = text.find('e');
  if (e == std::string::npos) {
    label.mantissa = GroupDigits(text);
    return label;
  }
  label.mantissa = GroupDigits(text.substr(0, e)) + "x10";
  label.exponent = text.substr(e + 1);
  return label;
}

namespace {

// The gap kept between two labels.
constexpr int kLabelGap = 2;

bool TouchesPlaced(const std::vector<Zone>& placed, const Zone& box) {
  for (const Zone& z : placed)
    if (box.left < z.right + kLabelGap && z.left < box.right + kLabelGap &&
        box.top < z.bottom + kLabelGap && z.top < box.bottom + kLabelGap)
      return true;
  return false;
}

}  // namespace

void ReserveTickLabelBox(const GraphDrawContext& ctx, const Zone& box) {
  if (ctx.labelBoxes) ctx.labelBoxes->push_back(box);
}

bool DrawTickLabel(const GraphDrawContext& ctx, const TickLabelFont& font, double value, int x,
                   int y, int ax, int ay, int precision) {
  oGraphPort& port = ctx.port;
  TickLabelText label = TickLabelFor(value, precision);
  int mantissaWidth = port.stringWidth(label.mantissa, font.font);
  int textWidth = mantissaWidth;
  if (label.hasExponent()) textWidth += port.stringWidth(label.exponent, font.font);
  int width = textWidth + 2;
  int height = font.size * 3 / 4 + 2 + (label.hasExponent() ? 3 : 0);
  Zone box;
  box.left = x - width * (ax + 1) / 2;
  box.top = y - height * (ay + 1) / 2;
  box.right = box.left + width;
  box.bottom = box.top + height;
  if (ctx.labelBoxes) {
    if (TouchesPlaced(*ctx.labelBoxes, box)) return false;
    ctx.labelBoxes->push_back(box);
  }
  port.eraseZone(box);
  port.drawString(label.mantissa, font.font, box.left + 1, box.bottom - 1);
  if (label.hasExponent())
    port.drawString(label.exponent, font.font, box.left + 1 + mantissaWidth, box.bottom - 4);
  return true;
}

}  // namespace calvora
