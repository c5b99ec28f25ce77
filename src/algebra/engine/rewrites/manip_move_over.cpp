#include "algebra/engine/numbers/relation_util.h"
#include "algebra/engine/rewrites/manip.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// The operand of the relation that holds the node (its side), or none.
ObjHandle SideOf(ObjHandle relation, ObjHandle node) {
  for (ObjHandle n = node; n; n = ParentOf(n))
    if (ParentOf(n) == relation) return n;
  return kNoObj;
}

// Divides or multiplies the other side by a factor; an order relation needs the factor's
// sign and turns round for a negative one.
void ScaleOtherSide(ObjHandle relation, int other, UniqueTree factor, bool divide) {
  char type = TypeOf(relation);
  if (IsOrderRelation(type)) {
    int sign = NumberSign(factor.get());
    if (sign == 0) RaiseError(kMsgCannotMoveOver);
    if (sign < 0) ObjPtr(relation)->type = MirroredRelation(type);
  }
  ObjHandle o = TakeChild(relation, other);
  SetChild(relation, other, divide ? DividedBy(o, factor.release()) : TimesBy(o, factor.release()));
}

}  // namespace

ObjHandle MoveOver(ObjHandle relation, ObjHandle selected) {
  UniqueTree owned(relation);
  if (!IsRelation(relation)) RaiseError(kMsgCannotMoveOver);
  ObjHandle sideRoot = SideOf(relation, selected);
  if (!sideRoot) RaiseError(kMsgCannotMoveOver);
  int side = IndexInParent(sideRoot);
  int other = 1 - side;
  if (selected == sideRoot) {
    ObjHandle moved = TakeChild(relation, side);
    SetChild(relation, side, MakeZero());
    SetChild(relation, other, MinusTerm(TakeChild(relation, other), moved));
    return owned.release();
  }
  ObjHandle term = selected;
  if (TypeOf(ParentOf(term)) == kObjNegate && TypeOf(ParentOf(ParentOf(term))) == kObjSum)
    term = ParentOf(term);
  ObjHandle parent = ParentOf(term);
  int at = IndexInParent(term);
  if (parent != sideRoot) RaiseError(kMsgCannotMoveOver);
  ObjHandle removed;
  switch (TypeOf(parent)) {
    case kObjSum: {
      SetChild(relation, side, WithoutOperand(TakeChild(relation, side), at, &removed));
      SetChild(relation, other, MinusTerm(TakeChild(relation, other), removed));
      return owned.release();
    }
    case kObjProduct: {
      SetChild(relation, side, WithoutOperand(TakeChild(relation, side), at, &removed));
      ScaleOtherSide(relation, other, UniqueTree(removed), true);
      return owned.release();
    }
    case kObjQuotient: {
      if (at != 1) RaiseError(kMsgCannotMoveOver);
      ObjHandle quotient = TakeChild(relation, side);
      removed = TakeChild(quotient, 1);
      SetChild(relation, side, TakeChild(quotient, 0));
      DisposeObj(quotient);
      ScaleOtherSide(relation, other, UniqueTree(removed), false);
      return owned.release();
    }
    default:
      RaiseError(kMsgCannotMoveOver);
  }
}

}  // namespace calvora
