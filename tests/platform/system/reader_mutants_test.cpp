// Mutants of the settings store, the preferences file and the hand-off records: each is read
// (and written back) without a crash, a hang or a huge allocation.
#include <gtest/gtest.h>

#include "fuzz/readers/hand_off_reader.h"
#include "fuzz/readers/settings_reader.h"
#include "support/mutants.h"

namespace calvora {
namespace {

void ExpectSound(const test::MutantRun& run) {
  EXPECT_LT(run.slowestSeconds, test::kSlowestMutantSeconds);
  EXPECT_LT(run.peakGrowthKb, test::kMutantPeakGrowthKb);
}

TEST(ReaderMutants, SettingsAndPreferencesFilesAreRead) {
  const auto seeds = fuzz::SettingsSeeds();
  for (const auto& s : seeds) ASSERT_GT(s.size(), 10u) << "the writers made the seeds";
  ExpectSound(test::RunMutants(seeds, 1500, fuzz::ReadSettingsBytes, 3));
  platform::SetSettingsFoldersForTest("", "");
}

TEST(ReaderMutants, HandOffRecordsAreTakenOrRefused) {
  ExpectSound(test::RunMutants(fuzz::HandOffSeeds(), 4000, fuzz::ReadHandOffBytes, 4));
}

}  // namespace
}  // namespace calvora
