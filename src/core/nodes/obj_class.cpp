#include "core/nodes/obj_class.h"

#include "core/knowledge/decl.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"

namespace calvora {
namespace {

int Constant(ObjHandle) { return kClassConstant; }
int Variable(ObjHandle) { return kClassVariable; }
int Matrix(ObjHandle) { return kClassMatrix; }

int RefClass(ObjHandle node) {
  ObjHandle decl = RefDecl(node);
  return IsLiveHandle(decl) ? DeclClassOf(decl) : kClassVariable;
}

// A subscripted name is of its base's class.
int SubscriptClass(ObjHandle node) { return GetClass(GetChild(node, 0)); }

// An application is of its argument's class: a function of constants is constant.
int ApplyClass(ObjHandle node) {
  ObjHandle arg = GetChild(node, 1);
  return arg ? GetClass(arg) : kClassVariable;
}

int ItemClass(ObjHandle) {
  CALVORA_INTERNAL_CHECK("UnClass");
  return kClassVariable;
}

constexpr ObjTypeTable<ClassFn> MakeClassTable() {
  ObjTypeTable<ClassFn> t{UnClass,
                          {{kObjInteger, Constant}, {kObjReal, Constant}, {kObjNumber, Constant},
                           {kObjUndefined, Constant}, {kObjName, Variable},
                           {kObjWildcard, Variable}, {kObjVarRef, RefClass},
                           {kObjMatrix, Matrix}, {kObjAdjoint, Matrix}, {kObjCross, Matrix},
                           {kObjSubscript, SubscriptClass}, {kObjApply, ApplyClass}}};
  for (char c = 'A'; c <= 'Z'; ++c) t.Install(c, ItemClass);
  return t;
}

constinit ObjTypeTable<ClassFn> gClassTable = MakeClassTable();

}  // namespace

int UnClass(ObjHandle node) {
  int result = kClassConstant;
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) {
    ObjHandle child = GetChild(node, i);
    if (!child) continue;
    int c = GetClass(child);
    if (c == kClassMatrix) return kClassMatrix;
    if (c != kClassConstant) result = kClassVariable;
  }
  return result;
}

int GetClass(ObjHandle node) {
  if (!node) return kClassConstant;
  int c = gClassTable[TypeOf(node)](node);
  if (c < kClassConstant || c > kClassFunction) {
    CALVORA_INTERNAL_CHECK("GetClass");
    return kClassVariable;
  }
  return c;
}

bool InstallClassHandler(char type, ClassFn fn) { return gClassTable.Install(type, fn); }

}  // namespace calvora
