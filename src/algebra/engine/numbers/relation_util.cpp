#include "algebra/engine/numbers/relation_util.h"

#include "algebra/engine/numbers/number_form.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"

namespace calvora {

char MirroredRelation(char type) {
  switch (type) {
    case kObjLess: return kObjGreater;
    case kObjGreater: return kObjLess;
    case kObjLessEqual: return kObjGreaterEqual;
    case kObjGreaterEqual: return kObjLessEqual;
    default: return type;
  }
}

bool IsOrderRelation(char type) {
  return type == kObjLess || type == kObjGreater || type == kObjLessEqual ||
         type == kObjGreaterEqual;
}

ObjHandle NegatedTerm(ObjHandle e) {
  if (TypeOf(e) == kObjNegate && ChildCount(e) == 1) {
    ObjHandle u = TakeChild(e, 0);
    DisposeObj(e);
    return u;
  }
  return MakeNegate(e);
}

ObjHandle MinusTerm(ObjHandle a, ObjHandle b) {
  ExactNum v;
  if (NumFromNode(b, &v) && v.IsZero()) {
    DisposeObj(b);
    return a;
  }
  return MakeSum(a, NegatedTerm(b));
}

ObjHandle DividedBy(ObjHandle a, ObjHandle b) {
  ExactNum v;
  if (NumFromNode(b, &v) && v.IsOne()) {
    DisposeObj(b);
    return a;
  }
  return MakeQuotient(a, b);
}

ObjHandle TimesBy(ObjHandle a, ObjHandle b) {
  ExactNum v;
  if (NumFromNode(b, &v) && v.IsOne()) {
    DisposeObj(b);
    return a;
  }
  return MakeProduct(a, b);
}

ObjHandle WithoutOperand(ObjHandle node, int i, ObjHandle* removed) {
  *removed = TakeChild(node, i);
  DeleteChildRange(node, i, i + 1);
  if (ChildCount(node) == 0) {  // nothing left: the neutral element
    bool product = TypeOf(node) == kObjProduct;
    DisposeObj(node);
    return product ? MakeOne() : MakeZero();
  }
  if (ChildCount(node) != 1) return node;
  ObjHandle only = TakeChild(node, 0);
  DisposeObj(node);
  return only;
}

int NumberSign(ObjHandle e) {
  ExactNum v;
  if (!NumFromNode(e, &v)) return 0;
  return v.Sign();
}

}  // namespace calvora
