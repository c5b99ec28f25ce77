// Printing a notebook through the program's own wiring: the Print menu command, the print
// dialog (answered with a PDF file), the pagination and the pages.
#include "shell/printing/notebook_print.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "notebook/notebook.h"
#include "platform/dialog_host/message_box.h"
#include "platform/dialog_host/print_dialog.h"
#include "shell/errors/crash_reporter.h"
#include "shell/errors/error_env.h"
#include "shell/menus/dispatch.h"
#include "shell/printing/key_chart.h"
#include "shell/printing/printer_setup.h"
#include "shell/startup/wired_notebook_fixture.h"
#include "support/golden_image.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

constexpr std::uint32_t kPrintCommand = 269;

class NotebookPrintTest : public test::WiredNotebookTest {
 protected:
  void SetUp() override {
    test::WiredNotebookTest::SetUp();
    char pattern[] = "/tmp/calvora-nbprint-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    ASSERT_TRUE(InitCrashReporter({false, folder_}));
    InitErrorEnv();
    NewPrinterSetup();
    path_ = folder_ + "/notebook.pdf";
    platform::SetPrintDialogAnswerer([this](const platform::PrintDialogRequest&) {
      ++asked_;
      platform::PrintDialogAnswer a;
      a.accepted = accept_;
      a.outputFile = path_;
      return a;
    });
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes_ += r.text;
      return platform::kIdOk;
    });
  }
  void TearDown() override {
    platform::SetBoxAnswerer(nullptr);
    platform::SetPrintDialogAnswerer(nullptr);
    FreePrinterSetup();
    DisposeErrorEnv();
    DisposeCrashReporter();
    std::filesystem::remove_all(folder_);
    test::WiredNotebookTest::TearDown();
  }
  void Add(ObjHandle item) { AppendProp(item, nb_.root); }
  void AddStatement(const char* tree) { Add(NewProp(test::BuildTree(tree))); }
  int Pages() {
    const std::string command = "pdfinfo '" + path_ + "' 2>/dev/null | grep '^Pages:'";
    int pages = -1;
    if (FILE* p = popen(command.c_str(), "r")) {
      char line[128] = {};
      if (std::fgets(line, sizeof line, p)) std::sscanf(line, "Pages: %d", &pages);
      pclose(p);
    }
    return pages;
  }

  std::string folder_;
  std::string path_;
  std::string boxes_;
  bool accept_ = true;
  int asked_ = 0;
};

TEST_F(NotebookPrintTest, PrintFromTheMenuMakesAPdfWithTheHeaderAndThePageBreak) {
  std::strcpy(nb_.settings.printHeader, "Page ?p of ?n");
  AddStatement("=(+(x, 1), 2)");
  AddStatement("=(*(2, y), 8)");
  Add(NewObj('B', 0));
  AddStatement("=(-(z, 3), 4)");
  const int children = ChildCount(nb_.root);
  EXPECT_TRUE(DispatchMenuCommand(kPrintCommand));
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(boxes_, "");
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(ChildCount(nb_.root), children);  // no split marker is left behind
  const std::string png = folder_ + "/page";
  const std::string command = "pdftoppm -r 30 -png -f 1 -l 1 -singlefile '" + path_ + "' '" + png + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  auto page = platform::Bitmap::loadPng(png + ".png");
  ASSERT_TRUE(page);
  EXPECT_TRUE(calvora::testing::MatchesGoldenImage(*page, "shell/printed_notebook_page1.png", 60));
}

TEST_F(NotebookPrintTest, ACancelledPrintDialogPrintsNothingAndLeavesTheNotebookAsItWas) {
  accept_ = false;
  AddStatement("=(+(x, 1), 2)");
  const int children = ChildCount(nb_.root);
  EXPECT_TRUE(DispatchMenuCommand(kPrintCommand));
  EXPECT_EQ(asked_, 1);
  EXPECT_FALSE(std::filesystem::exists(path_));
  EXPECT_EQ(ChildCount(nb_.root), children);
  EXPECT_EQ(SplitMarkerCount(), 0);
}

TEST_F(NotebookPrintTest, SplitMarkersGoOnceAndOnlyTheirOwn) {
  // Case theories whose headers fill a page get a split marker; taking the markers out twice
  // removes nothing else.
  ObjHandle outer = NewCaseTheory();
  Add(outer);
  ObjHandle inner = outer;
  for (int i = 0; i < 80; ++i) {
    ObjHandle next = NewCaseTheory();
    AppendProp(next, inner);
    inner = next;
  }
  AppendProp(NewProp(test::BuildTree("=(x, 1)")), inner);
  const PageTable& table = PaginateNotebook(false);
  EXPECT_GE(table.pageCount, 1);
  const int markers = SplitMarkerCount();
  RemoveSplitMarkers();
  RemoveSplitMarkers();
  EXPECT_EQ(SplitMarkerCount(), 0);
  ObjHandle walk = outer;
  for (int i = 0; i < 80; ++i) {
    ASSERT_EQ(ChildCount(walk) - FirstProp(walk), 1) << "level " << i << " of " << markers;
    walk = GetChild(walk, FirstProp(walk));
    ASSERT_EQ(TypeOf(walk), 'T');
  }
}

TEST(KeyChart, TheDefaultKeyMapHasNothingToListAndChangedKeysAreSorted) {
  std::vector<std::uint32_t> table(2048);
  for (int i = 0; i < 2048; ++i) table[i] = DefaultKeyCommand(i);
  EXPECT_TRUE(BuildKeyChart(table.data()).empty());
  KeyChartLayout one = KeyChartLayoutFor(2150, 3000, 300, 50, 0);
  EXPECT_EQ(one.pages, 1);
  struct Case {
    const char* a;
    const char* b;
    bool less;
  };
  const Case names[] = {
      {"F1", "ctrl F1", true},          // a name without a modifier word comes first
      {"ctrl A", "ctrl B", true},       // same first word: the rest decides
      {"ctrl B", "ctrl A", false},
      {"alt A", "alt+sh A", true},      // the shorter first part first
      {"alt Z", "ctrl A", true},
  };
  for (const Case& c : names) EXPECT_EQ(KeyChartNameLess(c.a, c.b), c.less) << c.a << " / " << c.b;
  table[65] = 0x7564;  // a changed key
  std::vector<KeyChartEntry> entries = BuildKeyChart(table.data());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].code, 0x7564u);
}

TEST(KeyChart, CellsRunDownTheColumnsPageAfterPage) {
  KeyChartLayout l = KeyChartLayoutFor(2150, 3000, 300, 50, 500);
  EXPECT_EQ(l.rows, (3000 - 300) / 75);
  EXPECT_EQ(l.columns, 2150 / 525);
  EXPECT_EQ(KeyChartCell(l, 1, 1, 0), 1);
  EXPECT_EQ(KeyChartCell(l, 1, 0, 1), l.rows);
  EXPECT_EQ(KeyChartCell(l, 2, 0, 0), l.cellsPerPage);
  EXPECT_EQ(l.pages, (500 + l.cellsPerPage - 1) / l.cellsPerPage);
}

}  // namespace
}  // namespace calvora
