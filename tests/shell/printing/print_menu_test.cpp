// File > Print of a notebook window with statements, a graph, a table and a page break, into
// a PDF file as the print dialog chooses it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "platform/surfaces/bitmap.h"
#include "platform/dialog_host/print_dialog.h"
#include "graphs/model/graph_node.h"
#include "shell/printing/notebook_print.h"
#include "shell/printing/printer_setup.h"
#include "shell/startup/real_window_fixture.h"

namespace calvora {
namespace {

class PrintMenuTest : public test::RealWindowTest {
 protected:
  void SetUp() override {
    test::RealWindowTest::SetUp();
    char pattern[] = "/tmp/calvora-printmenu-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    NewPrinterSetup();
    platform::SetPrintDialogAnswerer([this](const platform::PrintDialogRequest&) {
      platform::PrintDialogAnswer a;
      a.accepted = true;
      a.outputFile = folder_ + "/mix.pdf";
      return a;
    });
    dialogAnswer_ = 1;  // a name the notebook uses is declared as the dialog proposes
    DocumentView* opened = nullptr;
    const int error = RunGuarded([&] {
      opened = OpenNotebookPath(PrivateCopy(std::string(CALVORA_TEST_DATA) + "/notebooks/print_mix.wqk"), false);
    });
    ASSERT_EQ(error, 0);
    view_ = Show(opened);
    ASSERT_TRUE(view_);
  }
  void TearDown() override {
    platform::SetPrintDialogAnswerer(nullptr);
    FreePrinterSetup();
    std::filesystem::remove_all(folder_);
    test::RealWindowTest::TearDown();
  }
  int Pages() {
    const std::string command = "pdfinfo '" + folder_ + "/mix.pdf' 2>/dev/null | grep '^Pages:'";
    int pages = -1;
    if (FILE* p = popen(command.c_str(), "r")) {
      char line[128] = {};
      if (std::fgets(line, sizeof line, p)) std::sscanf(line, "Pages: %d", &pages);
      pclose(p);
    }
    return pages;
  }
  std::unique_ptr<platform::Bitmap> Page(int n) {
    const std::string png = folder_ + "/page" + std::to_string(n);
    const std::string command = "pdftoppm -r 30 -png -f " + std::to_string(n) + " -l " +
                                std::to_string(n) + " -singlefile '" + folder_ + "/mix.pdf' '" + png + "'";
    if (std::system(command.c_str()) != 0) return nullptr;
    return platform::Bitmap::loadPng(png + ".png");
  }
  ObjHandle FirstOfType(char type) {
    ObjHandle root = Nb().root;
    for (int i = FirstProp(root); i < ChildCount(root); ++i)
      if (TypeOf(GetChild(root, i)) == type) return GetChild(root, i);
    return kNoObj;
  }

  std::string folder_;
};

TEST_F(PrintMenuTest, TheGraphIsLaidOutAtThePrintersScaleTheTableStaysWholeAndTheBreakEndsItsPage) {
  std::strcpy(Nb().settings.printHeader, "?n - Page ?p");
  const int children = ChildCount(Nb().root);
  ASSERT_TRUE(ChooseMenu("노트북 인쇄"));
  EXPECT_EQ(boxes_.size(), 0u) << (boxes_.empty() ? "" : boxes_.front());
  // Page 1: the statements and the graph's plot, which fits below them; page 2: the graph's
  // rows, the table and the statement before the break; page 3: the statement after it.
  ASSERT_EQ(Pages(), 3);
  EXPECT_EQ(ChildCount(Nb().root), children);
  const PageTable& table = PaginateNotebook(false);
  RemoveSplitMarkers();
  ASSERT_EQ(table.records.size(), 4u);
  ObjHandle graph = FirstOfType('G');
  EXPECT_EQ(table.records[0].breakItem, graph);
  // The plot is shorter than a page: it is never sliced, and the page ends below it (the
  // plot measured at the printer's scale, not at the screen's).
  const Zone frame = GraphFrame(graph);  // in points
  const int plot = (frame.bottom - frame.top) * CurrentPageMetrics().scale / 16;
  EXPECT_GE(table.records[0].graphOffset, plot);
  EXPECT_EQ(TypeOf(table.records[1].breakItem), 'B');
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Page(n)) << "page " << n;
}

// A printout draws for output: the graph is rendered straight into the printer's page, so
// printing neither queues it for an image nor leaves its render request standing.
TEST_F(PrintMenuTest, PrintingRendersTheGraphStraightIntoThePage) {
  ObjHandle graph = FirstOfType('G');
  ASSERT_TRUE(graph);
  while (!Nb().graphQueue.isEmpty()) Nb().graphQueue.pop();
  SetGraphFlags(graph, kGraphRenderRequested, 0);
  ASSERT_TRUE(ChooseMenu("노트북 인쇄"));
  ASSERT_EQ(Pages(), 3);
  EXPECT_TRUE(Nb().graphQueue.isEmpty());
  EXPECT_FALSE(GraphFlags(graph) & kGraphRenderRequested);
}

}  // namespace
}  // namespace calvora
