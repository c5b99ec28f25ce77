// The canonical order of expressions: a total order, the same everywhere. Numbers come
// first (by value); a power is placed by its base and then by its exponent, so that x, x^2
// and x^3 stand next to each other; names go by their text; other nodes by a rank of their
// type and then by their operands. Terms of a sum go by falling degree and then by this
// order of their factors (x^2, x*y, y^2, x, y, then the number).
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/handle.h"
#include "core/nodes/obj_types.h"

namespace calvora {

enum OrderResult : int { kOrderLess = 1, kOrderGreater = 2, kOrderEqual = 3 };

// Where a stands against b in the canonical order.
OrderResult CompareObj(ObjHandle a, ObjHandle b);
inline bool OrderLess(ObjHandle a, ObjHandle b) { return CompareObj(a, b) == kOrderLess; }

// Where term a of a sum stands against term b.
OrderResult CompareTerms(ObjHandle a, ObjHandle b);

// Sorts nodes stably by `less`. A list already in order, or strictly in reverse order (as a
// chain rule or a repeated pass leaves its factors), costs one or two passes of comparisons
// instead of a full sort: a comparison of deep operands walks them, so on n nested factors
// this saves the log n of the sort on an n^2 walk. The result is the one the sort gives.
template <class Less>
void SortInOrder(std::vector<ObjHandle>& nodes, Less less) {
  std::size_t n = nodes.size();
  std::size_t i = 1;
  while (i < n && !less(nodes[i], nodes[i - 1])) ++i;
  if (i >= n) return;
  if (i == 1) {
    std::size_t j = 1;
    while (j < n && less(nodes[j], nodes[j - 1])) ++j;
    if (j >= n) {
      std::reverse(nodes.begin(), nodes.end());
      return;
    }
  }
  std::stable_sort(nodes.begin(), nodes.end(), less);
}

// The per-type order table: an entry compares two nodes of its type (a's type) of the same
// rank, after numbers, bases and exponents have been compared.
using OrderFn = OrderResult (*)(ObjHandle a, ObjHandle b);
// The default: leaf payload, then the operands in turn, then their count, then the tail.
OrderResult UnOrder(ObjHandle a, ObjHandle b);
bool InstallOrderHandler(char type, OrderFn fn);

}  // namespace calvora
