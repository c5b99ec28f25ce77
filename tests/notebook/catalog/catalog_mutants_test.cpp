// Mutants of the shipped catalogue files read as a catalogue or give the data error, and the
// text written through what was read never reaches outside it.
#include <gtest/gtest.h>

#include "fuzz/readers/catalog_reader.h"
#include "support/mutants.h"
#include "catalog_text_fixture.h"

namespace calvora {
namespace {

using CatalogMutants = test::CatalogTest;

TEST_F(CatalogMutants, EveryMutantReadsOrGivesTheDataError) {
  const std::vector<fuzz::Bytes> seeds = fuzz::CatalogSeeds(std::string(CALVORA_TEST_DATA) + "/../../data");
  ASSERT_GT(seeds.size(), 3u);
  const test::MutantRun run = test::RunMutants(seeds, 3000, fuzz::ReadCatalogBytes, 49);
  EXPECT_LT(run.slowestSeconds, test::kSlowestMutantSeconds);
  EXPECT_LT(run.peakGrowthKb, test::kMutantPeakGrowthKb);
}

// A catalogue that names a child many times in every template stops at a bounded size.
TEST_F(CatalogMutants, TemplatesThatRepeatTheirChildrenStopWithTheDataError) {
  std::map<int, std::string> block0{{127, "?a"}};
  for (int n = 0; n < 32; ++n) block0[n] = std::string(200, 'x') + "?a?a?a?a?a?a?a?a?b?b?b?b";
  ASSERT_EQ(Read(test::BlockText(0, block0, 200000)), 0);
  std::unique_ptr<eExpr> tree = fuzz::CatalogWordRow("x");
  for (int depth = 0; depth < 12; ++depth) {
    std::unique_ptr<eExpr> f = NewTemplateFromCode(0x0012);
    f->setChild(0, std::move(tree));
    f->setChild(1, fuzz::CatalogWordRow("y"));
    tree = WrapInSimpString(std::move(f));
  }
  EXPECT_EQ(RunGuarded([&] { GenerateCatalogText(*tree, {}, true); }), kMsgNotebookDataError);
}

}  // namespace
}  // namespace calvora
