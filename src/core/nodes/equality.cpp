#include "core/nodes/equality.h"

#include <cstring>

#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"

namespace calvora {
namespace {

constinit ObjTypeTable<EqualFn> gEqualTable{UnEqual};

bool IsMathType(char type) { return type >= 'a' && type <= '~'; }

// An integer against a real of the same value, for IsEqualNum.
bool NumbersMatch(ObjHandle a, ObjHandle b) {
  char ta = TypeOf(a), tb = TypeOf(b);
  double x = ta == kObjInteger ? IntValue(a) : RealValue(a);
  double y = tb == kObjInteger ? IntValue(b) : RealValue(b);
  return x == y;
}

bool IsIntOrReal(char t) { return t == kObjInteger || t == kObjReal; }

bool LeavesEqual(ObjHandle a, ObjHandle b) {
  switch (TypeOf(a)) {
    case kObjInteger: return IntValue(a) == IntValue(b);
    case kObjReal: return RealValue(a) == RealValue(b);
    case kObjVarRef: return RefDecl(a) == RefDecl(b);
    default: break;
  }
  if (IsTextLeaf(a)) return std::strcmp(LeafText(a), LeafText(b)) == 0;
  Obj* oa = ObjPtr(a);
  Obj* ob = ObjPtr(b);
  return oa->payloadBytes == ob->payloadBytes &&
         std::memcmp(PayloadOf(oa), PayloadOf(ob), oa->payloadBytes) == 0;
}

bool TailsEqual(ObjHandle a, ObjHandle b) {
  Obj* oa = ObjPtr(a);
  Obj* ob = ObjPtr(b);
  std::size_t n = TailBytesOf(oa);
  return n == TailBytesOf(ob) && std::memcmp(TailOf(oa), TailOf(ob), n) == 0;
}

}  // namespace

bool UnEqual(ObjHandle a, ObjHandle b, bool numeric) {
  if (TypeOf(a) != TypeOf(b) || ChildCount(a) != ChildCount(b)) return false;
  if (IsLeaf(a)) return LeavesEqual(a, b);
  // Items carry layout and settings after their operands; only expressions compare them.
  if (IsMathType(TypeOf(a)) && !TailsEqual(a, b)) return false;
  for (int i = FirstChildIndex(a); i < ChildCount(a); ++i)
    if (!EqualTrees(GetChild(a, i), GetChild(b, i), numeric)) return false;
  return true;
}

bool EqualTrees(ObjHandle a, ObjHandle b, bool numeric) {
  if (!a || !b) return !a && !b;
  if (a == b) return true;
  if (!IsNode(a) || !IsNode(b)) return false;
  if (numeric && IsIntOrReal(TypeOf(a)) && IsIntOrReal(TypeOf(b))) return NumbersMatch(a, b);
  return gEqualTable[TypeOf(a)](a, b, numeric);
}

bool IsEqual(ObjHandle a, ObjHandle b) { return EqualTrees(a, b, false); }
bool IsEqualNum(ObjHandle a, ObjHandle b) { return EqualTrees(a, b, true); }
bool InstallEqualHandler(char type, EqualFn fn) { return gEqualTable.Install(type, fn); }

}  // namespace calvora
