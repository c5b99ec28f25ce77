#include "graphs/sampling/contour_levels.h"

#include <algorithm>
#include <cmath>

#include "core/text/number_text.h"

namespace calvora {
namespace {

constexpr int kOutsideSteps = 16;
constexpr int kDigitLimit = 15;
constexpr std::uint16_t kHighestCode = 0xFFFE;

}  // namespace

ContourLevels ChooseContourLevels(double min, double max, int spacing, bool spanGiven,
                                  double low, double high) {
  ContourLevels levels;
  if (spanGiven && spacing != 1) {
    min = std::min(low, high);
    max = std::max(low, high);
  }
  if (spacing <= 1) {
    const double w = 1.1 * std::max(std::fabs(min), std::fabs(max));
    levels.first = -w;
    levels.step = w;
    levels.max = max;
    return levels;
  }
  double step = (max - min) / std::ldexp(1.0, spacing - 1);
  if (step > 0) {
    step = NiceStep(step);
    min = step * std::floor(min / step);
    max = step * std::ceil(max / step);
  }
  levels.first = min;
  levels.step = step;
  levels.max = max;
  return levels;
}

std::uint16_t ContourLevelCode(double value, const ContourLevels& levels) {
  const double step = levels.step;
  if (!std::isfinite(value)) return kNoLevel;
  // Without a spacing (a constant function, or no finite sample at all) every value lies
  // in the first band, and no line is drawn.
  if (!(step > 0) || !std::isfinite(step)) return kLevelCodeBase;
  if (value < levels.first - kOutsideSteps * step || value > levels.max + kOutsideSteps * step)
    return kNoLevel;
  const double code = std::trunc((value - levels.first) * 256 / step) + kLevelCodeBase;
  return static_cast<std::uint16_t>(std::clamp(code, 0.0, static_cast<double>(kHighestCode)));
}

double ContourLevelValue(int level, const ContourLevels& levels) {
  const double value = (level - kLevelIndexBase) * levels.step + levels.first;
  return std::fabs(value) * 100 < levels.step ? 0.0 : value;
}

int DigitsForSpan(double a, double b, double c) {
  const double x = a / (std::fabs(b) + std::fabs(c));
  int e = 3;
  if (x != 0 && std::isfinite(x)) std::frexp(x, &e);
  const int digits = ((1 - e) * 77) >> 8;
  return std::clamp(digits, 1, kDigitLimit);
}

int ContourLabelPrecision(const ContourLevels& levels) {
  return DigitsForSpan(levels.step, levels.first, 10 * levels.step) + 3;
}

}  // namespace calvora
