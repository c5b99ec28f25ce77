// The list macros. A list is a one-row matrix [a b c] (a list node a, b, c is read as one
// too); results are one-row matrices. Macros that combine lists act on one selected part
// that holds them side by side: a list whose elements are the lists (and, where a macro
// needs one, a last element that is a number or a value). Elements compare as sets by
// structural equality (IsEqual). Each manipulation consumes the part and raises its message,
// never giving a wrong list.
#pragma once
#include <vector>

#include "core/handle.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

// The elements of a list (borrowed), or false when the node is no list.
bool ListElements(ObjHandle node, std::vector<ObjHandle>* elements);
// A one-row matrix of the elements, which pass into it (or are freed when it raises); an
// empty list raises kMsgEmptyListResult.
ObjHandle MakeListOf(std::vector<UniqueTree> elements);

// [L1 L2 ...] -> the elements of L1, then those of the later lists not yet there; a repeat
// is kept once.
ObjHandle UnionListsManip(ObjHandle part);
// [L1 L2 ...] -> the elements of L1 (each once) that every other list holds.
ObjHandle IntersectListsManip(ObjHandle part);
// [X Y y] -> the elements of X whose partner in Y (same position) equals y: structurally, or
// by value when both calculate to the same real number. X and Y must be as long.
ObjHandle XGivenYListsManip(ObjHandle part);
// [L1 L2 ...] -> L1 followed by L2 ...
ObjHandle JoinListsManip(ObjHandle part);
// L -> every element that is not a list, in order, lists inside lists opened at any depth.
ObjHandle FlattenListManip(ObjHandle part);
// [L k] -> element k of L (1 first; a negative k counts from the end).
ObjHandle SelectInListManip(ObjHandle part);
// L -> the elements in increasing order: by value when every element calculates to a real
// number, else in the canonical order of expressions. Equal elements keep their order.
ObjHandle SortListManip(ObjHandle part);

void DoUnionLists();
void DoIntersectLists();
void DoXGivenYLists();
void DoJoinLists();
void DoFlattenList();
void DoSelectInList();
void DoSortList();

}  // namespace calvora
