// Products and applications: a function followed by a non-function is applied to it, and an
// application whose first operand is not a function (or whose argument is one) is a product.
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_tree.h"
#include "editing/encode_handlers.h"
#include "editing/undo_buffer.h"

namespace calvora {
namespace {

bool IsFunction(ObjHandle node) { return GetClass(node) == kClassFunction; }

// Factor i is a function and factor i + 1 is not.
bool AppliesTo(ObjHandle product, int i) {
  ObjHandle f = GetChild(product, i);
  ObjHandle a = GetChild(product, i + 1);
  return f && a && IsFunction(f) && !IsFunction(a);
}

// Factors i and i + 1 become the application in factor i's place.
void JoinFactors(ObjHandle product, int i) {
  ObjHandle fn = TakeChild(product, i);
  ObjHandle arg = TakeChild(product, i + 1);
  DeleteChildRange(product, i + 1, i + 2);
  SetChild(product, i, MakeBinary(kObjApply, fn, arg));
}

// The application's two operands take its place among the factors of its parent product.
void SpliceIntoParent(ObjHandle apply) {
  ObjHandle parent = ParentOf(apply);
  const int at = IndexInParent(apply);
  ObjHandle first = TakeChild(apply, 0);
  ObjHandle second = TakeChild(apply, 1);
  InsertChild(parent, at, first);
  SetChild(parent, at + 1, second);  // frees the emptied application
}

}  // namespace

// From the last pair of factors to the first, so that f g x becomes f(g(x)).
void EncodeProduct(ObjHandle product) {
  EncodeOperands(product);
  bool changed = false;
  for (int i = ChildCount(product) - 2; i >= 0; --i) {
    if (!AppliesTo(product, i)) continue;
    UndoWidenSaved(product);
    changed = true;
    if (ChildCount(product) == 2) {
      ObjPtr(product)->type = kObjApply;
      break;
    }
    JoinFactors(product, i);
  }
  if (changed) RelayoutRewritten(product);
}

void EncodeApply(ObjHandle apply) {
  EncodeOperands(apply);
  if (ChildCount(apply) != 2) return;
  ObjHandle fn = GetChild(apply, 0);
  ObjHandle arg = GetChild(apply, 1);
  if (!fn || !arg || (IsFunction(fn) && !IsFunction(arg))) return;
  ObjHandle parent = ParentOf(apply);
  if (TypeOf(parent) == kObjProduct) {
    UndoWidenSaved(parent);
    SpliceIntoParent(apply);
    RelayoutRewritten(parent);
    return;
  }
  UndoWidenSaved(apply);
  ObjPtr(apply)->type = kObjProduct;
  RelayoutRewritten(apply);
}

}  // namespace calvora
