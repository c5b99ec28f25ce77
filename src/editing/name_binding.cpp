#include "editing/name_binding.h"

#include <cstring>
#include <string>

#include "core/equality.h"
#include "core/obj.h"
#include "core/obj_types.h"

namespace calvora {
namespace {

// The declaration's name as a plain name node in place of the reference.
void DefaultUnbind(ObjHandle ref) {
  if (TypeOf(ref) != kObjVarRef) return;
  ObjHandle decl = RefDecl(ref);
  ObjHandle name = IsNode(decl) ? GetChild(decl, 0) : kNoObj;
  if (TypeOf(name) != kObjName) {
    RetypeLeaf(ref, kObjUndefined, 0);
    return;
  }
  std::string text = LeafText(name);
  RetypeLeaf(ref, kObjName, text.size() + 1);
  std::memcpy(PayloadOf(ObjPtr(ref)), text.data(), text.size());
}

// Without the knowledge tables a name stays a name.
char DefaultBind(ObjHandle name) { return TypeOf(name); }

// Two different variables are independent; a variable depends on itself.
bool DefaultIndependent(ObjHandle v, ObjHandle x) { return !IsEqual(v, x); }

NameBindingOps gOps{DefaultUnbind, DefaultBind, DefaultIndependent};

}  // namespace

void SetNameBindingOps(const NameBindingOps& ops) {
  gOps.unbindVarRef = ops.unbindVarRef ? ops.unbindVarRef : DefaultUnbind;
  gOps.bindVarName = ops.bindVarName ? ops.bindVarName : DefaultBind;
  gOps.areIndependent = ops.areIndependent ? ops.areIndependent : DefaultIndependent;
}

void SelUnbindVarRef(ObjHandle ref) { gOps.unbindVarRef(ref); }
char SelBindVarName(ObjHandle name) { return gOps.bindVarName(name); }
bool SelAreIndependent(ObjHandle v, ObjHandle x) { return gOps.areIndependent(v, x); }

}  // namespace calvora
