#include "algebra/commands/macros/list_macros.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "algebra/commands/macros/macro_install.h"
#include "algebra/commands/manipulations/apply_to_selection.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/order.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

using Elements = std::vector<ObjHandle>;

Elements ListOrRaise(ObjHandle node) {
  Elements elements;
  if (!ListElements(node, &elements)) RaiseError(kMsgNotALists);
  return elements;
}

// The lists held side by side in the part: at least `least` of them.
std::vector<Elements> ListsOf(ObjHandle part, std::size_t least) {
  std::vector<Elements> lists;
  for (ObjHandle holder : ListOrRaise(part)) lists.push_back(ListOrRaise(holder));
  if (lists.size() < least) RaiseError(kMsgNotALists);
  return lists;
}

bool Holds(const Elements& elements, ObjHandle e) {
  return std::any_of(elements.begin(), elements.end(), [&](ObjHandle x) { return IsEqual(x, e); });
}

// Copies of the borrowed elements as a new list.
ObjHandle CopiedList(const Elements& elements) {
  std::vector<UniqueTree> copies;
  for (ObjHandle e : elements) copies.emplace_back(DupObj(e));
  return MakeListOf(std::move(copies));
}

ObjHandle Union(ObjHandle part) {
  Elements out;
  for (const Elements& list : ListsOf(part, 2))
    for (ObjHandle e : list)
      if (!Holds(out, e)) out.push_back(e);
  return CopiedList(out);
}

ObjHandle Intersect(ObjHandle part) {
  std::vector<Elements> lists = ListsOf(part, 2);
  Elements out;
  for (ObjHandle e : lists[0]) {
    if (Holds(out, e)) continue;
    bool everywhere = std::all_of(lists.begin() + 1, lists.end(),
                                  [&](const Elements& l) { return Holds(l, e); });
    if (everywhere) out.push_back(e);
  }
  return CopiedList(out);
}

ObjHandle Join(ObjHandle part) {
  Elements out;
  for (const Elements& list : ListsOf(part, 2)) out.insert(out.end(), list.begin(), list.end());
  return CopiedList(out);
}

void FlattenInto(ObjHandle list, Elements* out) {
  CheckUserAbort();
  Elements elements;
  ListElements(list, &elements);
  for (ObjHandle e : elements) {
    Elements inner;
    if (ListElements(e, &inner)) FlattenInto(e, out);
    else out->push_back(e);
  }
}

ObjHandle Flatten(ObjHandle part) {
  ListOrRaise(part);
  Elements out;
  FlattenInto(part, &out);
  return CopiedList(out);
}

// The value of an element when it calculates to a real number.
bool RealValueOf(ObjHandle e, double* value) {
  double re = 0.0, im = 0.0;
  int message = RunGuarded([&] {
    Complex z = CalcComplex(e);
    re = z.real();
    im = z.imag();
  });
  if (message == kMsgUserCancelled) RaiseError(message);
  if (message) {
    ClearErrorFlag();
    return false;
  }
  if (im != 0 || !std::isfinite(re)) return false;
  *value = re;
  return true;
}

bool SameY(ObjHandle y, ObjHandle wanted) {
  if (IsEqualNum(y, wanted)) return true;
  double a, b;
  return RealValueOf(y, &a) && RealValueOf(wanted, &b) && a == b;
}

ObjHandle XGivenY(ObjHandle part) {
  Elements holder = ListOrRaise(part);
  if (holder.size() != 3) RaiseError(kMsgNotALists);
  Elements xs = ListOrRaise(holder[0]), ys = ListOrRaise(holder[1]);
  if (xs.size() != ys.size()) RaiseError(kMsgNotALists);
  Elements out;
  for (std::size_t i = 0; i < xs.size(); ++i)
    if (SameY(ys[i], holder[2])) out.push_back(xs[i]);
  return CopiedList(out);
}

ObjHandle Select(ObjHandle part) {
  Elements holder = ListOrRaise(part);
  if (holder.size() != 2) RaiseError(kMsgNotALists);
  Elements list = ListOrRaise(holder[0]);
  ExactNum index;
  std::int32_t k32 = 0;
  if (!NumFromNode(holder[1], &index) || !index.FitsInt32(&k32)) RaiseError(kMsgNoSuchElement);
  long k = k32;
  long n = static_cast<long>(list.size());
  if (k < 0) k = n + 1 + k;
  if (k < 1 || k > n) RaiseError(kMsgNoSuchElement);
  return DupObj(list[static_cast<std::size_t>(k - 1)]);
}

ObjHandle Sort(ObjHandle part) {
  Elements list = ListOrRaise(part);
  std::vector<double> values(list.size());
  bool numeric = true;
  for (std::size_t i = 0; i < list.size() && numeric; ++i) numeric = RealValueOf(list[i], &values[i]);
  std::vector<std::size_t> order(list.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return numeric ? values[a] < values[b] : OrderLess(list[a], list[b]);
  });
  Elements sorted;
  for (std::size_t i : order) sorted.push_back(list[i]);
  return CopiedList(sorted);
}

}  // namespace

bool ListElements(ObjHandle node, std::vector<ObjHandle>* elements) {
  elements->clear();
  if (!IsNode(node)) return false;
  if (TypeOf(node) == kObjMatrix) {
    int rows, columns;
    GetMatrixDims(node, &rows, &columns);
    if (rows != 1 || columns < 1 || ChildCount(node) != columns) return false;
  } else if (TypeOf(node) != kObjList) {
    return false;
  }
  for (int i = 0; i < ChildCount(node); ++i) {
    if (!GetChild(node, i)) return false;
    elements->push_back(GetChild(node, i));
  }
  return !elements->empty();
}

ObjHandle MakeListOf(std::vector<UniqueTree> elements) {
  if (elements.empty()) RaiseError(kMsgEmptyListResult);
  ObjHandle list = MakeMatrix(1, static_cast<int>(elements.size()));
  for (std::size_t i = 0; i < elements.size(); ++i) SetChild(list, static_cast<int>(i), elements[i].release());
  return list;
}

ObjHandle UnionListsManip(ObjHandle part) { return ConsumingPart<Union>(part); }
ObjHandle IntersectListsManip(ObjHandle part) { return ConsumingPart<Intersect>(part); }
ObjHandle XGivenYListsManip(ObjHandle part) { return ConsumingPart<XGivenY>(part); }
ObjHandle JoinListsManip(ObjHandle part) { return ConsumingPart<Join>(part); }
ObjHandle FlattenListManip(ObjHandle part) { return ConsumingPart<Flatten>(part); }
ObjHandle SelectInListManip(ObjHandle part) { return ConsumingPart<Select>(part); }
ObjHandle SortListManip(ObjHandle part) { return ConsumingPart<Sort>(part); }

void DoUnionLists() { ApplyToSelection(UnionListsManip, kStepUnionLists); }
void DoIntersectLists() { ApplyToSelection(IntersectListsManip, kStepIntersectLists); }
void DoXGivenYLists() { ApplyToSelection(XGivenYListsManip, kStepXGivenYLists); }
void DoJoinLists() { ApplyToSelection(JoinListsManip, kStepJoinLists); }
void DoFlattenList() { ApplyToSelection(FlattenListManip, kStepFlattenList); }
void DoSelectInList() { ApplyToSelection(SelectInListManip, kStepSelectInList); }
void DoSortList() { ApplyToSelection(SortListManip, kStepSortList); }

}  // namespace calvora
