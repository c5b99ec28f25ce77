#include "core/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace calvora {
namespace {

int gDisplayDigits = 15;

std::string FormatG(double x, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%-1.*g", digits, x);
  return buf;
}

// Whether every significant digit of the mantissa (before any exponent) is a 9.
bool MantissaAllNines(const std::string& text) {
  bool any = false;
  for (char c : text) {
    if (c == 'e') break;
    if (c == '0' && !any) continue;  // leading zeros are not significant
    if (c >= '0' && c <= '9') {
      if (c != '9') return false;
      any = true;
    }
  }
  return any;
}

// The all-nines text again with 14 digits. At full precision (files) only when that still
// reads back as the same double, so that writing a number never changes it.
std::string FourteenDigitsForNines(double x, const std::string& text, RealTextMode mode) {
  if (!MantissaAllNines(text)) return text;
  std::string shorter = FormatG(x, 14);
  if (mode == RealTextMode::kFull && std::strtod(shorter.c_str(), nullptr) != x) return text;
  return shorter;
}

// "1e+05" -> "1" mark "5"; "2e-07" -> "2" mark "-7".
std::string TidyExponent(const std::string& text, bool keepE) {
  std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  std::string out = text.substr(0, e);
  out += keepE ? 'e' : kExponentMark;
  std::size_t i = e + 1;
  if (text[i] == '+') ++i;
  if (text[i] == '-') out += text[i++];
  while (i + 1 < text.size() && text[i] == '0') ++i;
  out += text.substr(i);
  return out;
}

int DigitsFor(RealTextMode mode) {
  switch (mode) {
    case RealTextMode::kFull: return 17;
    case RealTextMode::kFourteen: return 14;
    default: return gDisplayDigits;
  }
}

const char* SkipBlanks(const char* s) {
  while (*s == ' ' || *s == '\t') ++s;
  return s;
}

bool OnlyBlanks(const char* s) { return *SkipBlanks(s) == 0; }

// The number characters of text in strtod form: mark -> 'e', a leading '.' gets its 0.
bool NormaliseNumber(const char* s, std::string* out) {
  if (*s == '.') *out += '0';
  for (; *s && *s != ' ' && *s != '\t'; ++s) {
    char c = *s == kExponentMark ? 'e' : *s;
    if (!std::strchr("0123456789.eE+-", c)) return false;
    *out += c;
  }
  return OnlyBlanks(s) && !out->empty();
}

double Pow10(int k) {
  static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  return k >= 0 && k <= 22 ? kExact[k] : std::pow(10.0, k);
}

// d * 10^k, exact for the powers a double holds exactly.
double StepValue(int d, int k) { return k >= 0 ? d * Pow10(k) : d / Pow10(-k); }

double NiceStepAtLeastOne(double m) {
  static constexpr int kDigits[] = {1, 2, 5};
  double best = 1;
  for (int k = 0;; ++k) {
    for (int d : kDigits) {
      double s = StepValue(d, k);
      if (std::isinf(s) || s > m) return best;
      best = s;
    }
  }
}

double NiceStepBelowOne(double m) {
  static constexpr int kDigits[] = {5, 2, 1};
  for (int k = 1;; ++k) {
    for (int d : kDigits) {
      double s = StepValue(d, -k);
      if (s < std::numeric_limits<double>::min()) return 0;
      if (s < m) return s;
    }
  }
}

}  // namespace

void SetDisplayDigits(int digits) { gDisplayDigits = digits < 1 ? 1 : digits > 17 ? 17 : digits; }
int DisplayDigits() { return gDisplayDigits; }

std::string RealToText(double x, bool keepE, RealTextMode mode) {
  if (std::isnan(x)) return "?";
  if (std::isinf(x)) return x < 0 ? std::string("-") + kInfinitySign : std::string(1, kInfinitySign);
  std::string text = FourteenDigitsForNines(x, FormatG(x, DigitsFor(mode)), mode);
  return TidyExponent(text, keepE);
}

double ParseNumText(const char* text) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  if (!text) return kNaN;
  const char* s = SkipBlanks(text);
  if (s[0] == '?' && OnlyBlanks(s + 1)) return kNaN;
  bool negative = *s == '-';
  if (s[negative] == kInfinitySign && OnlyBlanks(s + negative + 1))
    return negative ? -INFINITY : INFINITY;
  std::string number = negative ? "-" : "";
  if (!NormaliseNumber(s + negative, &number)) return kNaN;
  double value = kNaN;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (end != number.data() + number.size()) return kNaN;
  // Too large or too small for a double: strtod gives the infinity or the zero.
  if (ec == std::errc::result_out_of_range) return std::strtod(number.c_str(), nullptr);
  return ec == std::errc() ? value : kNaN;
}

std::string LongToText(std::int32_t value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%-1ld", static_cast<long>(value));
  return buf;
}

double NiceStep(double m) {
  m = std::fabs(m);
  if (std::isnan(m) || std::isinf(m)) return 0;
  if (m == 0) return std::numeric_limits<double>::min();
  return m >= 1 ? NiceStepAtLeastOne(m) : NiceStepBelowOne(m);
}

}  // namespace calvora
