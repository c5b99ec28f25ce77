#include "notebook/import/import_row.h"

#include <utility>

namespace calvora {

void ImportRow::append(std::unique_ptr<eExpr> item) {
  if (!item) return;
  if (dynamic_cast<eSimpString*>(item.get())) {
    for (int i = 0; i < item->count(); ++i) append(item->takeChild(i));
    return;
  }
  items_.push_back(std::move(item));
}

std::unique_ptr<eExpr> ImportRow::takeLast() {
  if (items_.empty()) return nullptr;
  std::unique_ptr<eExpr> item = std::move(items_.back());
  items_.pop_back();
  return item;
}

std::unique_ptr<eSimpString> ImportRow::take() {
  auto row = NewSimpString(static_cast<int>(items_.size()));
  for (std::size_t i = 0; i < items_.size(); ++i) row->setChild(static_cast<int>(i), std::move(items_[i]));
  items_.clear();
  return row;
}

}  // namespace calvora
