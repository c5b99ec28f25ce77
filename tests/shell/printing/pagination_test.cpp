#include "shell/printing/pagination.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/printing/page_header.h"

namespace calvora {
namespace {

// Handles that only name items: the walk never looks inside them.
ObjHandle Fake(int n) {
  static char cells[4096];
  return ObjHandle{reinterpret_cast<ObjCell*>(&cells[n]), 1};
}

PageItem Item(char type, int n, int top, int bottom) {
  PageItem item;
  item.type = type;
  item.node = Fake(n);
  item.top = top;
  item.bottom = bottom;
  item.right = 400;
  return item;
}

PageMetricsInput Metrics() {
  PageMetricsInput m;
  m.pageHeight = 1000;
  m.pageWidth = 500;
  m.itemGap = 10;
  m.graphGap = 20;
  m.splitMarkerHeight = 30;
  return m;
}

TEST(PaginationFlow, AShortNotebookIsOnePageAndTheClosingRecord) {
  FlowResult r = PaginateFlow({Item('S', 1, 0, 100), Item('S', 2, 110, 200)}, 5, Metrics());
  ASSERT_EQ(r.table.records.size(), 2u);
  EXPECT_EQ(r.table.pageCount, 1);
  EXPECT_EQ(r.table.records[0].breakItem, Fake(2));
  EXPECT_EQ(r.table.records[0].firstItem, 5);
  EXPECT_EQ(r.table.records[1].pageNumber, 1);
  EXPECT_EQ(r.table.records[1].pageTop, 200 + 1000);  // the last page's zone runs on by H
  EXPECT_TRUE(r.splits.empty());
}

TEST(PaginationFlow, APageBreakAlwaysEndsItsPage) {
  FlowResult r = PaginateFlow(
      {Item('S', 1, 0, 100), Item('B', 2, 110, 120), Item('S', 3, 130, 200)}, 0, Metrics());
  ASSERT_EQ(r.table.pageCount, 2);
  EXPECT_EQ(r.table.records[0].breakItem, Fake(2));
  EXPECT_EQ(r.table.records[1].pageTop, 120);
  EXPECT_EQ(r.table.records[1].breakItem, Fake(3));
}

TEST(PaginationFlow, AOneLineTextItemMovesWholeAndALongOneBreaksBetweenLines) {
  PageItem one = Item('Q', 2, 960, 1060);
  one.lines = {100};
  FlowResult r = PaginateFlow({Item('S', 1, 0, 950), one}, 0, Metrics());
  ASSERT_EQ(r.table.pageCount, 2);
  EXPECT_EQ(r.table.records[0].breakItem, Fake(1));
  EXPECT_EQ(r.table.records[0].pageBottom, 950);
  EXPECT_EQ(r.table.records[1].pageTop, 950);
  EXPECT_EQ(r.table.records[1].breakItem, Fake(2));

  PageItem three = Item('Q', 2, 800, 1100);
  three.lines = {100, 100, 100};
  r = PaginateFlow({Item('S', 1, 0, 790), three}, 0, Metrics());
  ASSERT_EQ(r.table.pageCount, 2);
  EXPECT_EQ(r.table.records[0].breakItem, Fake(2));
  EXPECT_EQ(r.table.records[0].lineIndex, 1);
  EXPECT_EQ(r.table.records[1].pageTop, 900);
}

TEST(PaginationFlow, TablesNeverSplit) {
  FlowResult r = PaginateFlow({Item('S', 1, 0, 800), Item('N', 2, 810, 1300)}, 0, Metrics());
  ASSERT_EQ(r.table.pageCount, 2);
  EXPECT_EQ(r.table.records[0].breakItem, Fake(1));
  EXPECT_EQ(r.table.records[0].lineIndex, 0);
  EXPECT_EQ(r.table.records[1].pageTop, 800);
  EXPECT_EQ(r.table.records[1].breakItem, Fake(2));
}

TEST(PaginationFlow, ATallGraphIsSlicedAndAShortOneMovesWhole) {
  PageItem tall = Item('G', 1, 0, 2600);
  tall.plotShown = true;
  tall.plotHeight = 2500;
  tall.caption = 80;
  FlowResult r = PaginateFlow({tall}, 0, Metrics());
  ASSERT_EQ(r.table.pageCount, 3);
  EXPECT_EQ(r.table.records[0].graphOffset, 1000);
  EXPECT_EQ(r.table.records[1].graphOffset, 2000);
  EXPECT_EQ(r.table.records[1].pageTop, 1000);
  EXPECT_EQ(r.table.records[2].pageTop, 2000);
  EXPECT_EQ(r.table.records[2].breakItem, Fake(1));
  EXPECT_EQ(r.table.records[2].graphOffset, 2600);

  PageItem shortGraph = Item('G', 2, 710, 1210);
  shortGraph.plotShown = true;
  shortGraph.plotHeight = 400;
  shortGraph.caption = 80;
  r = PaginateFlow({Item('S', 1, 0, 700), shortGraph}, 0, Metrics());
  ASSERT_EQ(r.table.pageCount, 2);
  EXPECT_EQ(r.table.records[0].breakItem, Fake(1));
  EXPECT_EQ(r.table.records[0].graphOffset, 0);
  EXPECT_EQ(r.table.records[1].breakItem, Fake(2));
}

TEST(PaginationFlow, AnItemTallerThanAPageIsCutAtThePageHeight) {
  FlowResult r = PaginateFlow({Item('N', 1, 0, 2500)}, 0, Metrics());
  ASSERT_EQ(r.table.pageCount, 3);
  EXPECT_EQ(r.table.records[1].pageTop, 1000);
  EXPECT_EQ(r.table.records[2].pageTop, 2000);
}

TEST(PaginationFlow, TheTableGrowsPastThreeTimesTheEstimate) {
  // A notebook two pages tall with a page break after every short statement.
  std::vector<PageItem> items;
  for (int i = 0; i < 200; ++i) {
    items.push_back(Item('S', 2 * i, i * 10, i * 10 + 4));
    items.push_back(Item('B', 2 * i + 1, i * 10 + 5, i * 10 + 8));
  }
  FlowResult r = PaginateFlow(items, 0, Metrics());
  EXPECT_EQ(r.table.pageCount, 200);
  EXPECT_EQ(r.table.records.size(), 201u);
  EXPECT_EQ(r.table.records[199].breakItem, Fake(399));
}

TEST(PaginationFlow, StackedTheoryHeadersGetASplitMarker) {
  PageItem inner = Item('T', 3, 20, 1900);
  inner.headerHeight = 600;
  inner.childBase = 7;
  inner.children = {Item('S', 4, 1300, 1400)};
  PageItem innermost = Item('T', 5, 620, 1500);
  innermost.headerHeight = 600;
  inner.children.insert(inner.children.begin(), innermost);
  inner.children[0].children = {Item('S', 6, 1230, 1290)};
  PageItem outer = Item('T', 2, 0, 2000);
  outer.headerHeight = 20;
  outer.childBase = 9;
  outer.children = {inner};
  FlowResult r = PaginateFlow({outer}, 0, Metrics());
  ASSERT_EQ(r.splits.size(), 1u);
  EXPECT_EQ(r.splits[0].parent, Fake(3));
  EXPECT_EQ(r.splits[0].index, 7);
  bool recorded = false;
  for (const PageRecord& rec : r.table.records)
    if (rec.splitParent == Fake(3) && rec.splitIndex == 7) recorded = true;
  EXPECT_TRUE(recorded);
}

TEST(PaginationWide, BandsArePrintedAcrossAndFoundByPage) {
  std::vector<PageItem> items = {Item('S', 1, 0, 300), Item('S', 2, 310, 600),
                                 Item('B', 3, 610, 620), Item('S', 4, 630, 900)};
  items[1].right = 1200;  // three columns of 500
  WideResult r = PaginateWide(items, 2, 1200, Metrics());
  ASSERT_FALSE(r.midLineBreak);
  EXPECT_EQ(r.table.pagesAcross, 3);
  ASSERT_EQ(r.table.records.size(), 3u);
  EXPECT_EQ(r.table.records[0].pageNumber, 0);
  EXPECT_EQ(r.table.records[1].pageNumber, 3);
  EXPECT_EQ(r.table.records[1].firstItem, 5);
  EXPECT_EQ(r.table.records[1].pageTop, 630);
  EXPECT_EQ(r.table.pageCount, 4);
  PagePlace third = FindPageRecord(r.table, 3, true);
  EXPECT_EQ(third.record, 0);
  EXPECT_EQ(third.column, 2);
  PagePlace fourth = FindPageRecord(r.table, 4, true);
  EXPECT_EQ(fourth.record, 1);
  EXPECT_EQ(fourth.column, 0);
}

TEST(PaginationWide, APageBreakInTheMiddleOfARowStops) {
  std::vector<PageItem> items = {Item('S', 1, 0, 300), Item('B', 2, 0, 20)};
  items[1].level = 255;
  WideResult r = PaginateWide(items, 0, 400, Metrics());
  EXPECT_EQ(r.midLineBreak, Fake(2));
}

TEST(PageHeader, CodesAreExpandedByHand) {
  PageHeaderContext c;
  c.title = "Notes";
  c.pageNumber = 3;
  struct Case {
    const char* header;
    bool wide;
    int column;
    const char* expected;
  };
  const Case cases[] = {
      {"Page ?p of ?n", false, 0, "Page 3 of Notes"},
      {"??", false, 0, "?"},
      {"end?", false, 0, "end?"},
      {"?x?", false, 0, "?x?"},
      {"%s%n%d", false, 0, "%s%n%d"},  // never a format
      {"?a", false, 4, ""},
      {"?a", true, 0, "a"},
      {"?a", true, 25, "z"},
      {"?a", true, 26, "aa"},
      {"?a", true, 27, "bb"},
      {"?a", true, 129, "zzzzz"},
      {"?a", true, 130, "-131"},
  };
  for (const Case& k : cases) {
    c.wide = k.wide;
    c.column = k.column;
    EXPECT_EQ(ExpandPageHeader(k.header, c), k.expected) << k.header << " column " << k.column;
  }
}

TEST(PageHeader, ALongHeaderIsKeptWholeAndTheDateComesFromTheGivenTime) {
  PageHeaderContext c;
  std::string text(400, 'x');
  EXPECT_EQ(ExpandPageHeader(text + "?p", c), text + "1");
  c.when = 86400 * 365;
  EXPECT_FALSE(ExpandPageHeader("?d", c).empty());
  EXPECT_EQ(ExpandPageHeader("?d ?t", c), ExpandPageHeader("?d", c) + " " + ExpandPageHeader("?t", c));
}

}  // namespace
}  // namespace calvora
