// Dividing a notebook into printed pages. The walk works on a plain description of the laid-out
// notebook (every item's type and box at the printer's scale, the line heights of items that
// break between lines, the parts of graphs), so that it is the same for a real notebook and
// for a test's made-up heights. It produces the page table that printing and the page-break
// marks read.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/handle.h"

namespace calvora {

// One item as the walk sees it. Tops and bottoms are notebook y in printer units.
struct PageItem {
  char type = 'S';
  ObjHandle node;
  int top = 0;
  int bottom = 0;
  std::uint8_t level = 0;   // outline level; 255 continues the row of the item before
  bool hidden = false;      // a hidden row (under a collapsed head)
  int right = 0;            // right edge (wide pagination's columns)
  std::vector<int> lines;   // line heights of items that break between lines
  // Graphs: whether the plot is shown, its height, the animation line's height (0: none)
  // and the caption between the plot and the graph's own items.
  bool plotShown = false;
  int plotHeight = 0;
  int animationLine = 0;
  int caption = 0;
  // Theories and graphs: their own items; for a case theory the height of its header (from
  // its top to its first item).
  std::vector<PageItem> children;
  int childBase = 0;        // the container's child index of children[0]
  int headerHeight = 0;
};

struct PageRecord {
  std::int32_t firstItem = 0;
  std::int32_t pageNumber = 0;   // printed pages before this record
  std::int32_t pageTop = 0;
  ObjHandle splitParent;         // container a split marker was put into, or none
  std::int32_t splitIndex = 0;
  std::int32_t pageBottom = 0;   // used height when the page ended early; 0 = full
  ObjHandle breakItem;
  std::int32_t lineIndex = 0;
  std::int32_t graphOffset = 0;  // height of the broken graph above the page's end
};

struct PageTable {
  std::vector<PageRecord> records;  // one per page and the closing record
  int pageCount = 0;                // printed pages (wide mode: bands x columns)
  int pagesAcross = 1;
};

struct PageMetricsInput {
  int pageHeight = 0;     // H: content height of a page
  int pageWidth = 0;      // W
  int itemGap = 0;
  int graphGap = 0;
  int splitMarkerHeight = 0;
};

// A split marker the walk wants in a theory: before the child at index, to be inserted by
// the caller after the walk (the walk already counts its height).
struct SplitRequest {
  ObjHandle parent;
  int index = 0;
};

struct FlowResult {
  PageTable table;
  std::vector<SplitRequest> splits;
};

// Flow pagination of the root's items (down only). Never fails; the table grows as needed.
FlowResult PaginateFlow(const std::vector<PageItem>& rootItems, int rootFirstIndex,
                        const PageMetricsInput& m);

// Wide pagination: bands of root items cut into pages down and across. A page break in the
// middle of a row stops it: the answer names that break (node) and the table is not usable.
struct WideResult {
  PageTable table;
  ObjHandle midLineBreak;
};
WideResult PaginateWide(const std::vector<PageItem>& rootItems, int rootFirstIndex,
                        int rootWidth, const PageMetricsInput& m);

// The record of a printed page (1-based) and its column in wide mode.
struct PagePlace {
  int record = 0;
  int column = 0;
};
PagePlace FindPageRecord(const PageTable& table, int page, bool wide);

}  // namespace calvora
