// Fourier transforms of tables: a known signal, the round trip, and the commands.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "graphs/graphs_fixture.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/fourier.h"

namespace calvora {
namespace {

using graphs_test::NotebookTest;
using Fourier = NotebookTest;
using Cx = std::complex<double>;

ObjHandle SignalTable(std::int32_t n, double step, double (*signal)(double t)) {
  std::vector<double> v(n);
  for (std::int32_t k = 0; k < n; ++k) v[k] = signal(k * step);
  return NewRealTable(0, step, n, v.data());
}

double TwoCycles(double t) { return std::cos(2 * std::numbers::pi * 0.5 * t); }

TEST_F(Fourier, ACosineHasTwoLinesAtItsFrequency) {
  // cos(2 pi 0.5 t) sampled 8 times, 0.5 apart: the frequency step is 1 / (8 * 0.5) = 0.25,
  // so the lines are at k = 2 (0.5) and k = 6 (-0.5), each dt * N / 2 = 2.
  ObjHandle t = SignalTable(8, 0.5, TwoCycles);
  ObjHandle f = FourierTransformTable(t, false);
  EXPECT_TRUE(IsComplexTable(f));
  EXPECT_EQ(TableCount(f), 8);
  EXPECT_DOUBLE_EQ(TableStart(f), 0);
  EXPECT_DOUBLE_EQ(TableStep(f), 0.25);
  for (int k = 0; k < 8; ++k) {
    Cx expected = (k == 2 || k == 6) ? Cx(2, 0) : Cx(0, 0);
    EXPECT_NEAR(std::abs(TableComplexValue(f, k) - expected), 0, 1e-12) << k;
  }
  DisposeObj(t);
  DisposeObj(f);
}

double Ramp(double t) { return 1 + t * t - 0.3 * t; }

TEST_F(Fourier, DirectTransformOfACountThatIsNoPowerOfTwo) {
  // A constant over 5 samples: everything in the zero frequency, N * dt.
  ObjHandle t = SignalTable(5, 0.2, [](double) { return 3.0; });
  ObjHandle f = FourierTransformTable(t, false);
  EXPECT_NEAR(std::abs(TableComplexValue(f, 0) - Cx(3, 0)), 0, 1e-12);
  for (int k = 1; k < 5; ++k) EXPECT_NEAR(std::abs(TableComplexValue(f, k)), 0, 1e-12) << k;
  EXPECT_DOUBLE_EQ(TableStep(f), 1.0);
  DisposeObj(t);
  DisposeObj(f);
}

TEST_F(Fourier, TheInverseGivesBackTheSamples) {
  for (std::int32_t n : {1, 2, 6, 16, 17}) {
    ObjHandle t = SignalTable(n, 0.125, Ramp);
    ObjHandle f = FourierTransformTable(t, false);
    ObjHandle back = FourierTransformTable(f, true);
    EXPECT_EQ(TableCount(back), n);
    EXPECT_NEAR(TableStep(back), 0.125, 1e-15) << n;
    for (std::int32_t k = 0; k < n; ++k)
      EXPECT_NEAR(std::abs(TableComplexValue(back, k) - Cx(TableValue(t, k), 0)), 0, 1e-12) << n << ":" << k;
    for (ObjHandle h : {t, f, back}) DisposeObj(h);
  }
}

TEST_F(Fourier, TablesWithoutValuesOrSpacing) {
  ObjHandle empty = NewRealTable(0, 1, 0, nullptr);
  EXPECT_EQ(Raised([&] { FourierTransformTable(empty, false); }), kMsgFourierNeedsTable);
  ObjHandle flat = NewRealTable(0, 0, 4, nullptr);
  EXPECT_EQ(Raised([&] { FourierTransformTable(flat, false); }), kMsgZeroIncrement);
  DisposeObj(empty);
  DisposeObj(flat);
}

TEST_F(Fourier, TheCommandsPutTheTransformAfterTheTable) {
  ObjHandle t = AddItem(SignalTable(8, 0.5, TwoCycles));
  AddStatement("@x");
  SelectItems({t});
  ASSERT_EQ(Raised([] { DoFourierTransform(); }), 0);
  ASSERT_EQ(ItemCount(), 3);
  ObjHandle f = ItemAt(1);
  ASSERT_TRUE(IsTable(f));
  EXPECT_NEAR(TableComplexValue(f, 2).real(), 2, 1e-12);
  EXPECT_EQ(undo_.inserted, std::vector<ObjHandle>{f});
  SelectItems({f});
  ASSERT_EQ(Raised([] { DoInverseFourierTransform(); }), 0);
  ObjHandle back = ItemAt(2);
  ASSERT_TRUE(IsTable(back));
  EXPECT_NEAR(TableComplexValue(back, 3).real(), TableValue(t, 3), 1e-12);
}

TEST_F(Fourier, ASelectionWithoutATableIsRefused) {
  ObjHandle s = AddStatement("@x");
  SelectItems({s});
  EXPECT_EQ(Raised([] { DoFourierTransform(); }), kMsgFourierNeedsTable);
  SelectItems({});
  EXPECT_EQ(Raised([] { DoInverseFourierTransform(); }), kMsgFourierNeedsTable);
  EXPECT_EQ(ItemCount(), 1);
}

}  // namespace
}  // namespace calvora
