// Notebooks the fuzzing of the notebook format found (tests/data/notebooks/found_*), each once saved as text that read back
// as another notebook (a graph's range with an empty start, a table's applied negation):
// read as Open reads them, graph and table records included, each now writes the same text
// twice (where lines are broken aside: typed parentheses kept in a graph move the breaks).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/decl_questions.h"
#include "core/forwarding_core_services.h"
#include "editing/encode_rewrites.h"
#include "graphs/file/graph_records.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_reader.h"
#include "notebook/file/notebook_writer.h"
#include "notebook/file/text_writer.h"
#include "notebook/notebook_fakes.h"

namespace calvora {
namespace {

class FoundNotebooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallEncodeRewrites();
    InstallGraphRecords();
  }
  void TearDown() override { UninstallEncodeRewrites(); }
  std::unique_ptr<Notebook> Open(const std::string& text) {
    ReadReport report;
    std::unique_ptr<Notebook> nb;
    EXPECT_EQ(RunGuarded([&] { nb = ReadNotebookText(text, keys_, ReadOptions{}, report); }), 0);
    return nb;
  }

  test::NotebookFakes fakes_;
  // A new graph's default animation names the built-in pi; the user accepts its name.
  struct AcceptingCore : ForwardingCoreServices {
    explicit AcceptingCore(CoreServices& inner) : ForwardingCoreServices(inner) {}
    int AskPredefinedName(NameProposal&) override { return 1; }
  } core_{fakes_.coreServices};
  ScopedServices<CoreServices> scopedCore_{core_};
  EditingKeySink keys_;
};

TEST_F(FoundNotebooksTest, EachWritesTheSameTextTwice) {
  const std::filesystem::path folder = std::string(CALVORA_TEST_DATA) + "/notebooks";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("found_", 0) != 0) continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto nb = Open(text.str());
    ASSERT_TRUE(nb);
    const std::string first = NotebookFileText(*nb);
    auto again = Open(first);
    ASSERT_TRUE(again);
    EXPECT_EQ(WithoutLineBreaks(NotebookFileText(*again)), WithoutLineBreaks(first));
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace calvora
