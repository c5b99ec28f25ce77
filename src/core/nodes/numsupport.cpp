#include "core/nodes/numsupport.h"

#include <cfenv>
#include <cmath>
#include <cstring>

namespace calvora {

void InitFloatingPoint() {
  std::feclearexcept(FE_ALL_EXCEPT);
  // Trapping is off unless enabled; this turns off any trap a library may have enabled.
  fedisableexcept(FE_ALL_EXCEPT);
}

bool IsNaN(double x) { return std::isnan(x); }
bool IsInfinite(double x) { return std::isinf(x); }
bool IsNotFinite(double x) { return !std::isfinite(x); }

// Stepping towards the largest finite value of the same direction moves every other finite
// value by one unit in the last place, however large it is.
double& StepUp(double& x) {
  x = std::isfinite(x) ? std::nextafter(x, std::numeric_limits<double>::max()) : kStepDefault;
  return x;
}

double& StepDown(double& x) {
  x = std::isfinite(x) ? std::nextafter(x, std::numeric_limits<double>::lowest()) : kStepDefault;
  return x;
}

bool StackGrownTooDeep(std::uintptr_t base, std::uintptr_t here) {
  return here < base && base - here > kStackDepthLimit;
}

bool IsStackDeep() {
  thread_local std::uintptr_t base = 0;
  // The frame address is the real stack, also where a sanitizer keeps locals elsewhere.
  const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  if (base == 0) {
    base = here;
    return false;
  }
  return StackGrownTooDeep(base, here);
}

int ScaleFromDpi(int dpi) {
  const int scale = (2 * dpi + 4) / 9;
  return scale < 16 ? 16 : scale;
}

int FoldAccentedVowel(int c) {
  if (c < -128 || c > 255) return c;
  const int b = c & 0xFF;
  struct Run {
    int first, last;
    char base;
  };
  static constexpr Run kRuns[] = {
      {0xC0, 0xC5, 'A'}, {0xE0, 0xE5, 'a'}, {0xC8, 0xCB, 'E'}, {0xE8, 0xEB, 'e'},
      {0xCC, 0xCF, 'I'}, {0xEC, 0xEF, 'i'}, {0xD2, 0xD6, 'O'}, {0xF2, 0xF6, 'o'},
      {0xD9, 0xDC, 'U'}, {0xF9, 0xFC, 'u'}, {0xDD, 0xDD, 'Y'},
  };
  for (const Run& r : kRuns)
    if (b >= r.first && b <= r.last) return r.base;
  return c;
}

bool CopyStringN(char* destination, const char* source, std::size_t n) {
  const std::size_t needed = std::strlen(source) + 1;
  if (needed <= n) {
    std::memcpy(destination, source, needed);
    return true;
  }
  std::memcpy(destination, source, n);
  return false;
}

void DebugLog(const char*, ...) {}

}  // namespace calvora
