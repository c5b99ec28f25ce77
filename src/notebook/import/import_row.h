// The rows the importers of other programs' equations fill: items are collected in order
// and become one simple string when the row is taken. A row that is appended is taken apart
// item by item, so that imported text never nests rows inside rows.
#pragma once
#include <memory>
#include <vector>

#include "display/objects/row.h"

namespace calvora {

class ImportRow {
 public:
  // A null item is ignored; a simple string gives its items.
  void append(std::unique_ptr<eExpr> item);
  bool empty() const { return items_.empty(); }
  int size() const { return static_cast<int>(items_.size()); }
  eExpr* last() const { return items_.empty() ? nullptr : items_.back().get(); }
  // The last item, taken out of the row (null when the row is empty).
  std::unique_ptr<eExpr> takeLast();
  // The items as a new simple string; the row is empty afterwards.
  std::unique_ptr<eSimpString> take();

 private:
  std::vector<std::unique_ptr<eExpr>> items_;
};

}  // namespace calvora
