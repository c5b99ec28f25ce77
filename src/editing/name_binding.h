// The name binding that cutting a run out of a variable reference needs: a reference turned
// back into a plain name and a name bound again, and whether two variables are independent.
#pragma once
#include "core/handle.h"

namespace calvora {

struct NameBindingOps {
  // A reference 'v' becomes, in place, the name of its declaration ('?' when it has none).
  void (*unbindVarRef)(ObjHandle ref) = nullptr;
  // Binds a name node to its declaration, turning it into a reference; returns its type.
  char (*bindVarName)(ObjHandle name) = nullptr;
  // Whether the derivative of x with respect to v is 0.
  bool (*areIndependent)(ObjHandle v, ObjHandle x) = nullptr;
};
// Installs the operations (members left null keep the defaults).
void SetNameBindingOps(const NameBindingOps& ops);

void SelUnbindVarRef(ObjHandle ref);
char SelBindVarName(ObjHandle name);
bool SelAreIndependent(ObjHandle v, ObjHandle x);

}  // namespace calvora
