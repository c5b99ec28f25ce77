#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "core/text/number_text.h"

namespace calvora {
namespace {

struct TextCase {
  double x;
  bool keepE;
  RealTextMode mode;
  const char* text;
};

const TextCase kTexts[] = {
    {2.5, false, RealTextMode::kFull, "2.5"},
    {0.1, false, RealTextMode::kFull, "0.10000000000000001"},
    {0.1, false, RealTextMode::kDisplay, "0.1"},
    {1e20, true, RealTextMode::kFull, "1e20"},
    {1e20, false, RealTextMode::kFull, "1\x90" "20"},
    {1.5e-7, false, RealTextMode::kFull, "1.4999999999999999\x90-7"},
    {1.5e-7, true, RealTextMode::kDisplay, "1.5e-7"},
    {-2.25e100, true, RealTextMode::kFourteen, "-2.25e100"},
    {1.0 / 3, false, RealTextMode::kFourteen, "0.33333333333333"},
    {0.999999999999999, false, RealTextMode::kDisplay, "1"},  // all nines: 14 digits
    {0.999999999999999, false, RealTextMode::kFull, "0.999999999999999"},  // kept exact
    {9.99999999999999e-5, true, RealTextMode::kDisplay, "0.0001"},
    {std::numeric_limits<double>::quiet_NaN(), false, RealTextMode::kFull, "?"},
    {INFINITY, false, RealTextMode::kFull, "\xB0"},
    {-INFINITY, false, RealTextMode::kDisplay, "-\xB0"},
    {0.0, false, RealTextMode::kFull, "0"},
    {-3.0, false, RealTextMode::kDisplay, "-3"},
};

TEST(NumberText, RealToText) {
  for (const TextCase& c : kTexts)
    EXPECT_EQ(RealToText(c.x, c.keepE, c.mode), c.text) << c.x;
}

TEST(NumberText, DisplayDigits) {
  SetDisplayDigits(4);
  EXPECT_EQ(RealToText(3.14159265, false, RealTextMode::kDisplay), "3.142");
  SetDisplayDigits(99);
  EXPECT_EQ(DisplayDigits(), 17);
  SetDisplayDigits(15);
  EXPECT_EQ(RealToText(3.14159265, false, RealTextMode::kDisplay), "3.14159265");
}

TEST(NumberText, FullPrecisionRoundTrips) {
  const double values[] = {0.1, 1.0 / 3, 2.0 / 3, M_PI, -M_E, 1e-300, 6.02214076e23, DBL_MAX,
                           DBL_MIN, 5e-324, 123456789.123456789, -0.0, 1e22, 4.35};
  for (double v : values) {
    for (bool keepE : {false, true}) {
      std::string text = RealToText(v, keepE, RealTextMode::kFull);
      EXPECT_EQ(ParseNumText(text.c_str()), v) << text;
    }
  }
  EXPECT_TRUE(std::isnan(ParseNumText(RealToText(NAN, false, RealTextMode::kFull).c_str())));
  EXPECT_EQ(ParseNumText(RealToText(-INFINITY, false, RealTextMode::kFull).c_str()), -INFINITY);
}

struct ParseCase {
  const char* text;
  double value;  // NaN: unparsable
};

const ParseCase kParses[] = {
    {"2.5", 2.5},          {".5", 0.5},           {"-.25", -0.25},     {"1\x90" "3", 1000},
    {"1e-2", 0.01},        {"1\x90-2", 0.01},     {"\xB0", INFINITY},  {"-\xB0", -INFINITY},
    {"  42  ", 42},        {"1e999", INFINITY},   {"1e-999", 0},       {"?", NAN},
    {"", NAN},             {"abc", NAN},          {"1.5x", NAN},       {"inf", NAN},
    {"nan", NAN},          {"1 2", NAN},          {"-", NAN},          {"\xB0" "1", NAN},
};

TEST(NumberText, ParseNumText) {
  for (const ParseCase& c : kParses) {
    double v = ParseNumText(c.text);
    if (std::isnan(c.value)) EXPECT_TRUE(std::isnan(v)) << c.text;
    else EXPECT_EQ(v, c.value) << c.text;
  }
  EXPECT_TRUE(std::isnan(ParseNumText(nullptr)));
}

TEST(NumberText, LongToText) {
  EXPECT_EQ(LongToText(0), "0");
  EXPECT_EQ(LongToText(-42), "-42");
  EXPECT_EQ(LongToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(NumberText, NiceStep) {
  const std::pair<double, double> table[] = {
      {1, 1},       {1.5, 1},      {2, 2},        {4.99, 2},     {5, 5},        {9.9, 5},
      {10, 10},     {19, 10},      {20, 20},      {75, 50},      {100, 100},    {-300, 200},
      {0.9, 0.5},   {0.5, 0.2},    {0.3, 0.2},    {0.2, 0.1},    {0.15, 0.1},   {0.1, 0.05},
      {0.07, 0.05}, {0.011, 0.01}, {1e-5, 5e-6},  {2e300, 2e300},
      {0, DBL_MIN}, {INFINITY, 0}, {NAN, 0},      {1e-320, 0},
  };
  for (const auto& [m, step] : table) EXPECT_EQ(NiceStep(m), step) << m;
}

}  // namespace
}  // namespace calvora
