// Floating-point environment and constants, stepping a double to its neighbour, the stack
// guard against runaway recursion, and small character and string helpers.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace calvora {

// The exponent bits of a double.
inline constexpr std::uint64_t kDoubleExponentMask = 0x7FF0000000000000ull;

inline constexpr double PlusInfinity = std::numeric_limits<double>::infinity();
inline constexpr double MinusInfinity = -std::numeric_limits<double>::infinity();
// Sign 0, exponent all ones, every fraction bit set: a quiet NaN.
inline constexpr double NotANumber = std::bit_cast<double>(std::uint64_t{0x7FFFFFFFFFFFFFFFull});
// What StepUp and StepDown make of a value that is not finite: the smallest positive normal.
inline constexpr double kStepDefault = std::numeric_limits<double>::min();

// Masks every floating-point exception (invalid, denormal, zero-divide, overflow, underflow,
// inexact) so that arithmetic yields infinities and NaNs instead of traps, and clears the
// pending flags. Start-up calls it; the idle work calls it again each time.
void InitFloatingPoint();

// NaN of either kind (quiet or signalling), whatever the sign.
bool IsNaN(double x);
// Plus or minus infinity.
bool IsInfinite(double x);
// Infinity or NaN.
bool IsNotFinite(double x);

// x becomes its neighbour above (StepUp) or below (StepDown), which turns a closed range
// bound into an open one; this holds for every finite x, large ones included. The largest
// finite doubles stay as they are (there is no finite neighbour beyond them), and a value
// that is not finite becomes kStepDefault.
double& StepUp(double& x);
double& StepDown(double& x);

// How far the stack may grow below the point of the first IsStackDeep call before deeply
// recursive operations give up with an error.
inline constexpr std::uintptr_t kStackDepthLimit = 200000;
// The first call on a thread records the stack position as the base and answers false
// (start-up makes that call on the user-interface thread); later calls answer true when the
// stack has grown by more than kStackDepthLimit bytes below the base.
bool IsStackDeep();
// The rule itself: true when `here` lies more than kStackDepthLimit bytes below `base`.
bool StackGrownTooDeep(std::uintptr_t base, std::uintptr_t here);

// The number of pixels that 16 points take at `dpi` dots per inch, to the nearest pixel,
// and at least 16: the size of one point in sixteenths of a device pixel.
int ScaleFromDpi(int dpi);

// The base letter of an accented Windows-1252 vowel (0xC0-0xC5 -> 'A', 0xE8-0xEB -> 'e',
// 0xDD -> 'Y' ...); every other character comes back unchanged. A negative value is taken
// as the byte of a signed char.
int FoldAccentedVowel(int c);

// Copies source with its terminator when that fits in n bytes, otherwise its first n bytes
// (then without a terminator). True when the copy ends with the terminator.
bool CopyStringN(char* destination, const char* source, std::size_t n);

// The debug trace: takes a printf-style format and its arguments and prints nothing.
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace calvora
