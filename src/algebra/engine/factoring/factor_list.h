// A product being assembled: a number and factors with whole (possibly negative) powers.
// Negations and numbers go into the number, products and quotients are taken apart, equal
// factors merge; the tree comes out as the simplifier writes a product: the number first, a
// fraction's denominator below, the sign outside.
#pragma once
#include <vector>

#include "algebra/engine/numbers/exact_number.h"
#include "core/handle.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

class FactorList {
 public:
  FactorList() = default;
  FactorList(const FactorList&) = delete;
  FactorList& operator=(const FactorList&) = delete;

  // Takes the tree, to the power m.
  void Add(UniqueTree factor, int m);
  void Scale(const ExactNum& number);
  // Cancels the factors that stand both above and below.
  void Cancel();
  // The product (the list is emptied).
  UniqueTree Build();

 private:
  struct Item {
    UniqueTree tree;
    int power;
  };
  void Push(UniqueTree factor, int m);
  ExactNum unit_ = ExactNum::Integer(1);
  std::vector<Item> items_;
};

}  // namespace calvora
