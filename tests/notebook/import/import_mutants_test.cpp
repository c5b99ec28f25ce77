// Seeded mutants of valid box text and MTEF equations give typeset text or message 636:
// never a crash, a hang or a runaway allocation.
#include <gtest/gtest.h>

#include "fuzz/readers/box_text_reader.h"
#include "fuzz/readers/mtef_reader.h"
#include "import_fixture.h"
#include "support/mutants.h"
#include "support/test_ports.h"

namespace calvora::import_test {
namespace {

// Every tree an import gives is also laid out and drawn, as a text item would.
class ImportMutants : public ImportTest {
 protected:
  void LayOut(eExpr& tree) {
    ExprDisplayState st(port, &drawPort);
    auto root = NewHeader(WrapInSimpString(tree.copy()), 0);
    MeasureExprTree(*root, st);
    DrawExprTree(*root, st, 0, 0);
    drawPort.calls.clear();
  }
  testing::FixedMetricsPort port;
  testing::RecordingPort drawPort{Zone{0, 0, 400, 200, 0, 0}};
};

TEST_F(ImportMutants, EveryBoxTextMutantGivesTypesetText) {
  const test::MutantRun run = test::RunMutants(
      fuzz::BoxTextSeeds(), 4000,
      [&](const std::uint8_t* data, std::size_t size) {
        fuzz::ReadBoxTextBytes(data, size);
        LayOut(*ImportMathematicaText(std::string_view(reinterpret_cast<const char*>(data), size)));
      },
      11);
  EXPECT_GT(run.mutants, 0);
  EXPECT_LT(run.slowestSeconds, test::kSlowestMutantSeconds);
  EXPECT_LT(run.peakGrowthKb, test::kMutantPeakGrowthKb);
}

TEST_F(ImportMutants, EveryMtefMutantGivesTypesetTextOrARefusal) {
  const test::MutantRun run = test::RunMutants(
      fuzz::MtefSeeds(), 6000,
      [&](const std::uint8_t* data, std::size_t size) {
        fuzz::ReadMtefBytes(data, size);
        std::unique_ptr<eSimpString> row;
        RunGuarded([&] { row = ImportMtef(data, size); });
        ClearErrorFlag();
        if (row) LayOut(*row);
      },
      12);
  EXPECT_GT(run.mutants, 0);
  EXPECT_LT(run.slowestSeconds, test::kSlowestMutantSeconds);
  EXPECT_LT(run.peakGrowthKb, test::kMutantPeakGrowthKb);
}

}  // namespace
}  // namespace calvora::import_test
