#include "shell/printing/pagination.h"

#include <algorithm>

namespace calvora {
namespace {

bool IsGraph(char t) { return t == 'G' || t == 'Z'; }
bool IsTheory(char t) { return t == 'M' || t == 'T'; }
bool BreaksBetweenLines(char t) {
  switch (t) {
    case 'Q': case 'D': case 'F': case 'H': case 'L': case 'O': case 'R': case 'S': case 'X':
    case 'Y':
      return true;
    default:
      return false;
  }
}

// The flow walk: one page after the other, down the items in order. `used` is the height of
// the current page taken so far; every close moves the page top down by it.
class FlowWalk {
 public:
  FlowWalk(int rootFirst, const PageMetricsInput& m)
      : first_(rootFirst), m_(m), h_(std::max(1, m.pageHeight)) {}

  void items(const std::vector<PageItem>& list, ObjHandle parent, int childBase) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const PageItem& item = list[i];
      if (item.hidden) continue;
      if (i == 0 && item.type == 'T' && parent) stackHeader(item, parent, childBase);
      walk(item);
    }
  }

  FlowResult finish() {
    if (used_ > 0 || breakItem_ || result_.table.records.empty()) close(false);
    PageTable& t = result_.table;
    t.pageCount = static_cast<int>(t.records.size());
    PageRecord closing;
    closing.firstItem = first_;
    closing.pageNumber = t.pageCount;
    closing.pageTop = pageTop_ + h_;
    t.records.push_back(closing);
    t.pagesAcross = 1;
    return std::move(result_);
  }

 private:
  int rel(int y) const { return y + markers_ - pageTop_; }

  void close(bool full) {
    PageRecord r;
    r.firstItem = first_;
    r.pageNumber = static_cast<int>(result_.table.records.size());
    r.pageTop = pageTop_;
    r.splitParent = splitParent_;
    r.splitIndex = splitIndex_;
    r.pageBottom = full ? 0 : used_;
    r.breakItem = breakItem_;
    r.lineIndex = lineIndex_;
    r.graphOffset = graphOffset_;
    result_.table.records.push_back(r);  // the table grows as far as the notebook needs
    pageTop_ += used_;
    used_ = 0;
    splitParent_ = kNoObj;
    splitIndex_ = 0;
    breakItem_ = kNoObj;
    lineIndex_ = 0;
    graphOffset_ = 0;
  }

  bool fits(const PageItem& item) {
    const int bottom = rel(item.bottom);
    if (bottom >= h_) return false;
    used_ = std::max(used_, bottom);
    breakItem_ = item.node;
    lineIndex_ = 0;
    graphOffset_ = 0;
    headerTotal_ = 0;
    return true;
  }

  // Fits the item, else closes the page and tries again; an item taller than a whole page is
  // cut at the page height, page after page.
  void place(const PageItem& item) {
    while (!fits(item)) {
      if (used_ == 0 && !breakItem_) {
        used_ = h_;
        breakItem_ = item.node;
        close(true);
      } else {
        close(false);
      }
    }
  }

  void walk(const PageItem& item) {
    if (item.type == 'B') {  // a page break ends its page, whether it fits or not
      fits(item);
      close(false);
      return;
    }
    if (IsGraph(item.type) && item.plotShown) return graph(item);
    if (IsTheory(item.type)) return theory(item);
    if (BreaksBetweenLines(item.type) && item.lines.size() > 1) return lines(item);
    place(item);  // tables and single-line text move whole
  }

  void lines(const PageItem& item) {
    if (fits(item)) return;
    int acc = rel(item.top);
    if (acc + item.lines[0] >= h_ && (used_ > 0 || breakItem_)) {
      close(false);
      acc = rel(item.top);
    }
    for (std::size_t i = 0; i < item.lines.size(); ++i) {
      const int lh = item.lines[i];
      if (i > 0 && acc > 0 && acc + lh >= h_) {
        used_ = acc;
        breakItem_ = item.node;
        lineIndex_ = static_cast<int>(i);
        close(false);
        acc = 0;
      }
      acc += lh;
    }
    place(item);
  }

  // Adds a part of a graph below what is placed of it, on the next page when it does not fit.
  void graphPart(const PageItem& item, int height, int& offset) {
    if (height <= 0) return;
    offset += height;
    if (used_ + height < h_) {
      used_ += height;
    } else {
      close(false);
      used_ = std::min(height, h_ - 1);
    }
    breakItem_ = item.node;
    graphOffset_ = offset;
  }

  void graph(const PageItem& item) {
    if (fits(item)) return;
    const int g = m_.graphGap;
    const int p = item.plotHeight;
    if (used_ + g + p >= h_ && g + p < h_ && (used_ > 0 || breakItem_)) {
      close(false);
      if (fits(item)) return;
    }
    int offset = 0;
    if (used_ + g + p < h_) {
      offset = p + g;
      used_ += p + g;
    } else {
      // The plot is cut into slices: the first fills the rest of the page.
      int remaining = p + g;
      int slice = std::max(1, h_ - used_);
      while (remaining >= slice) {
        offset += slice;
        remaining -= slice;
        used_ = h_;
        breakItem_ = item.node;
        graphOffset_ = offset;
        close(true);
        slice = h_;
      }
      offset += remaining;
      used_ = remaining;
    }
    breakItem_ = item.node;
    graphOffset_ = offset;
    graphPart(item, item.animationLine, offset);
    graphPart(item, item.caption, offset);
    for (const PageItem& child : item.children) {
      if (child.hidden) continue;
      walk(child);
      graphOffset_ = 0;
    }
    gap();
  }

  void theory(const PageItem& item) {
    if (fits(item)) return;
    items(item.children, item.node, item.childBase);
    gap();
  }

  // A case theory that opens with another: their headers stack up with nothing to break
  // between them; once they fill a page a split marker goes before the inner one.
  void stackHeader(const PageItem& inner, ObjHandle parent, int childBase) {
    headerTotal_ += inner.headerHeight + m_.itemGap;
    if (headerTotal_ < h_) return;
    result_.splits.push_back(SplitRequest{parent, childBase});
    markers_ += m_.splitMarkerHeight;
    used_ = std::max(used_, 1);
    close(false);
    // The record of the page that the marker ends names where the marker went.
    result_.table.records.back().splitParent = parent;
    result_.table.records.back().splitIndex = childBase;
    headerTotal_ = 0;
  }

  void gap() {
    if (used_ + m_.itemGap < h_) used_ += m_.itemGap;
    else close(false);
  }

  int first_;
  PageMetricsInput m_;
  int h_;
  FlowResult result_;
  int pageTop_ = 0;
  int used_ = 0;
  int markers_ = 0;
  int headerTotal_ = 0;
  ObjHandle splitParent_;
  int splitIndex_ = 0;
  ObjHandle breakItem_;
  int lineIndex_ = 0;
  int graphOffset_ = 0;
};

// Columns a band needs: one, and one more for every page width that a shown item of the
// band reaches past.
int BandColumns(const std::vector<PageItem>& items, std::size_t from, std::size_t to, int w) {
  int columns = 1;
  bool wider = true;
  while (wider) {
    wider = false;
    for (std::size_t k = from; k < to; ++k)
      if (!items[k].hidden && items[k].right > columns * w) wider = true;
    if (wider) ++columns;
  }
  return columns;
}

}  // namespace

FlowResult PaginateFlow(const std::vector<PageItem>& rootItems, int rootFirstIndex,
                        const PageMetricsInput& m) {
  FlowWalk walk(rootFirstIndex, m);
  walk.items(rootItems, kNoObj, rootFirstIndex);
  return walk.finish();
}

WideResult PaginateWide(const std::vector<PageItem>& items, int rootFirstIndex, int rootWidth,
                        const PageMetricsInput& m) {
  WideResult out;
  const int h = std::max(1, m.pageHeight);
  const int w = std::max(1, m.pageWidth);
  PageTable& t = out.table;
  t.pagesAcross = std::max(1, (rootWidth + w - 1) / w);
  int pageNumber = 0;
  int top = 0;
  std::size_t i = 0;
  while (i < items.size()) {
    const int bandTop = items[i].top;
    int bandHeight = 0;
    std::size_t j = i;
    while (j < items.size()) {
      const PageItem& item = items[j];
      if (j > i && item.top - bandTop >= h) break;
      ++j;
      if (!item.hidden) bandHeight = std::max(bandHeight, item.bottom - bandTop);
      if (item.type == 'B') {
        if (item.level == 255) {
          out.midLineBreak = item.node;
          return out;
        }
        break;
      }
    }
    const int columns = BandColumns(items, i, j, w);
    top = bandTop;
    int left = bandHeight;
    do {
      PageRecord r;
      r.firstItem = rootFirstIndex + static_cast<int>(i);
      r.pageNumber = pageNumber;
      r.pageTop = top;
      t.records.push_back(r);
      pageNumber += columns;
      top += h;
      left -= h;
    } while (left > 0);
    i = j;
  }
  if (t.records.empty()) {
    PageRecord only;
    only.firstItem = rootFirstIndex;
    t.records.push_back(only);
  }
  if (pageNumber == 0) pageNumber = 1;
  PageRecord closing;
  closing.firstItem = rootFirstIndex + static_cast<int>(items.size());
  closing.pageNumber = pageNumber;
  closing.pageTop = std::max(top, t.records.back().pageTop + h);
  t.records.push_back(closing);
  t.pageCount = pageNumber;
  return out;
}

PagePlace FindPageRecord(const PageTable& table, int page, bool wide) {
  const int last = static_cast<int>(table.records.size()) - 2;  // the closing record excluded
  if (last < 0) return PagePlace{};
  if (!wide) return PagePlace{std::clamp(page - 1, 0, last), 0};
  int lo = 0, hi = last;
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (table.records[mid].pageNumber <= page - 1) lo = mid;
    else hi = mid - 1;
  }
  return PagePlace{lo, (page - 1) - table.records[lo].pageNumber};
}

}  // namespace calvora
