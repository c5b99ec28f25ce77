// Numbers as text: the display and file forms of doubles and integers, and step sizes.
// Texts are bytes; the exponent mark shown in typeset numbers is the byte 0x90 and the
// infinity sign the byte 0xB0.
#pragma once
#include <cstdint>
#include <string>

namespace calvora {

inline constexpr char kExponentMark = '\x90';
inline constexpr char kInfinitySign = '\xB0';

enum class RealTextMode {
  kDisplay = 0,   // the display digit count ("%-1.*g")
  kFull = 1,      // full precision ("%-1.17lg")
  kFourteen = 2,  // 14 significant digits
};

// The text of a double. A mantissa of nothing but nines is printed again with 14 digits
// (0.999999999999999 shows as 1), at full precision only when the shorter text reads back
// as the same double. The exponent loses its '+' and leading zeros; its
// letter becomes the exponent mark unless keepE. NaN gives "?", an infinity the infinity
// sign (after '-' when negative).
std::string RealToText(double x, bool keepE, RealTextMode mode);

// Digit count of RealTextMode::kDisplay (1-17; 15 until the current notebook sets its own).
void SetDisplayDigits(int digits);
int DisplayDigits();

// The value of a number text: "?" is NaN; the infinity sign (after '-' minus) infinity; the
// exponent mark or 'e' starts the exponent; a leading '.' reads as "0."; blanks around the
// number are allowed; anything else unparsable is NaN.
double ParseNumText(const char* text);

// The decimal text of a 32-bit integer.
std::string LongToText(std::int32_t value);

// A step of 1, 2 or 5 times a power of ten for a magnitude m: for |m| >= 1 the largest
// such step <= |m|; for 0 < |m| < 1 the largest strictly below |m|; the smallest normal
// double for 0; 0 when the scan leaves the double range (and for infinities and NaN).
double NiceStep(double m);

}  // namespace calvora
