// Notebooks the fuzzing of the notebook format found (tests/data/notebooks/found_*), each once saved as text that read back
// as another notebook (a graph's range with an empty start, a table's applied negation):
// read as Open reads them, graph and table records included, each now writes the same text
// twice (where lines are broken aside: typed parentheses kept in a graph move the breaks).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/user_services_overlay.h"
#include "core/nodes/block_alloc.h"
#include "core/knowledge/decl_questions.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "editing/encode_rewrites.h"
#include "graphs/file/graph_records.h"
#include "graphs/model/graph_node.h"
#include "graphs/sampling/plot_grid.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/field_reader.h"
#include "notebook/file/notebook_file.h"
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
    // As Open reads a file of these bytes (a NUL is a NUL there).
    EXPECT_EQ(RunGuarded([&] { nb = ReadNotebookFileBytes(text, keys_, ReadOptions{}, report); }), 0);
    return nb;
  }

  test::NotebookFakes fakes_;
  // A new graph's default animation names the built-in pi; the user accepts its name.
  struct AcceptingUser : test::UserServicesOverlay {
    int Answer(int dialogId, DialogArgs& args) override {
      return dialogId == kDlgPredefinedName ? 1 : UserServicesOverlay::Answer(dialogId, args);
    }
  } user_;
  EditingKeySink keys_;
};

TEST_F(FoundNotebooksTest, EachWritesTheSameTextTwice) {
  const std::filesystem::path folder = std::string(CALVORA_TEST_DATA) + "/notebooks";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("found_", 0) != 0 || name.rfind("found_refused_", 0) == 0) continue;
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

// A plot item's record after its graph's end record once went beside the graph, into the
// notebook's items: that opened, but its save did not, once the item followed another item
// (the records after typing into a block of matrix cells are read once per cell). A plot
// item outside a graph is bad data.
TEST_F(FoundNotebooksTest, PlotItemsOutsideAGraphAreRefused) {
  const std::filesystem::path folder = std::string(CALVORA_TEST_DATA) + "/notebooks";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("found_refused_", 0) != 0) continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ReadReport report;
    std::unique_ptr<Notebook> nb;
    EXPECT_EQ(RunGuarded([&] { nb = ReadNotebookFileBytes(text.str(), keys_, ReadOptions{}, report); }),
              kMsgNotebookDataError);
    EXPECT_FALSE(nb);
  }
  EXPECT_GT(files, 0);
}

// The same axes record inside the graph, before its end, still reads into the graph.
TEST_F(FoundNotebooksTest, AxesBeforeTheGraphEndReadIntoTheGraph) {
  auto nb = Open("~v360 200\n~w143 5 289 549 0 0 0 0 ~G6 6 1 3\n1 2 6 3 10\n"
                 "(?):(?):(?):(?):(10)~X2 1 (?):(?):(?)~p0\n0 ~t~p0\n0 ~e\n");
  ASSERT_TRUE(nb);
  std::vector<ObjHandle> axes;
  TraverseObj(nb->root, [](ObjHandle) {}, [&](ObjHandle n) {
    if (TypeOf(n) == kObjAxes) axes.push_back(n);
  });
  ASSERT_EQ(axes.size(), 1u);
  EXPECT_TRUE(IsGraph(ParentOf(axes[0])));
}

// A 3-D graph record of a few kilobytes with 30 surfaces at the largest sampling exponent
// once took gigabytes of grids before anything was drawn: the grids are made when the
// surfaces are drawn, so the read takes little memory and the notebook opens; the first
// draw of a surface makes its grid at the graph's resolution.
TEST_F(FoundNotebooksTest, ThirtySurfacesAtTheLargestExponentAreReadInBoundedMemory) {
  auto graph = [](int surfaces) {
    std::string text = "~v360 200\n~w143 5 289 549 0 0 0 0 ~Z1 1 208 208 0\n"
                       "1.00000 0.00000 0.00000\n0.00000 0.70711 -0.70711\n"
                       "0.00000 0.70711 0.70711\n1 4 4 12 10 0 0 ? ?\n"
                       "(x=0...1):(y=0...1):(z=0...1):(?):(?):(?)";
    for (int i = 0; i < surfaces; ++i)
      text += "~D2 4 2 16711680 255 ? ((u,v,u*v)):(u=0...1):(v=0...1):(?)~p0\n0 ";
    return text + "~t~p0\n0 ~e\n";
  };
  const std::string thirty = graph(30);
  EXPECT_LT(thirty.size(), 3000u);
  AllocBudgetScope watch(std::size_t{1} << 40, 0);
  ReadReport report;
  std::unique_ptr<Notebook> nb;
  EXPECT_EQ(RunGuarded([&] { nb = ReadNotebookText(thirty, keys_, ReadOptions{}, report); }), 0);
  ASSERT_TRUE(nb);
  EXPECT_LE(watch.peak(), std::size_t{1} << 20);
  std::vector<ObjHandle> surfaces;
  TraverseObj(nb->root, [](ObjHandle) {}, [&](ObjHandle n) {
    if (TypeOf(n) == kObjSurface) surfaces.push_back(n);
  });
  ASSERT_EQ(surfaces.size(), 30u);
  for (ObjHandle s : surfaces) EXPECT_FALSE(ItemGrid(s));
  ObjHandle grid = EnsureItemGrid(surfaces[0]);
  ASSERT_TRUE(grid);
  EXPECT_EQ(GridHeader(grid)->rows, (1 << GraphResolution(surfaces[0])) + 1);
}

}  // namespace
}  // namespace calvora

