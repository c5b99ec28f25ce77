#include "core/knowledge/decl.h"

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"

namespace calvora {

ObjHandle MakeVarDecl(ObjHandle name, int declClass) {
  ObjHandle decl = NewOperator(kObjDeclaration, 1, sizeof(VarDeclData));
  VarDeclData* data = TailRecord<VarDeclData>(decl);
  *data = VarDeclData{};
  data->builtinButton.menu = kMenuBuiltin;  // value 0: no built-in
  SetChild(decl, 0, name);
  SetDeclClass(decl, declClass);
  return decl;
}

VarDeclData* DeclData(ObjHandle decl) {
  if (TypeOf(decl) != kObjDeclaration) {
    CALVORA_INTERNAL_CHECK("DeclData");
    return nullptr;
  }
  return TailRecord<VarDeclData>(decl);
}

int DeclClassOf(ObjHandle decl) {
  VarDeclData* d = DeclData(decl);
  return d ? d->declClass : 0;
}

void SetDeclClass(ObjHandle decl, int declClass) {
  if (VarDeclData* d = DeclData(decl)) {
    d->declClass = declClass;
    d->classButton = MakeMenuButton(kMenuDeclClass, declClass, declClass);
  }
}

int DeclBuiltinCode(ObjHandle decl) {
  VarDeclData* d = DeclData(decl);
  if (!d) return 0;
  std::int32_t code = d->builtinButton.value;
  return code == 1023 || code < 0 ? 0 : code;
}

}  // namespace calvora
