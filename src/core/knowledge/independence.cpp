#include "core/knowledge/independence.h"

#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/knowledge/decl.h"
#include "core/nodes/equality.h"
#include "core/nodes/items.h"
#include "core/knowledge/knowledge.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"

namespace calvora {
namespace {

constexpr int kIndependentOfAll = 2;

int BuiltinKindOf(ObjHandle ref) {
  const BuiltinDef* row = FindBuiltinDef(BuiltinCodeOf(ref));
  return row ? row->kind : 0;
}

bool IsConstantRef(ObjHandle ref) {
  ObjHandle decl = getvardef(ref);
  if (!decl) return false;
  if (DeclBuiltinCode(decl) != 0) return BuiltinKindOf(ref) == kBuiltinKindConstant;
  return DeclClassOf(decl) == kClassConstant;
}

bool IsFunctionRef(ObjHandle f) {
  ObjHandle decl = getvardef(f);
  if (!decl) return false;
  if (DeclBuiltinCode(decl) != 0) return BuiltinKindOf(f) == kBuiltinKindFunction;
  return DeclClassOf(decl) == kClassFunction;
}

int IndependenceKind(ObjHandle decl) {
  MenuButton* button = IndependenceKindButton(decl);
  return button ? button->value : 0;
}

ObjHandle VariableBase(ObjHandle v) { return TypeOf(v) == kObjSubscript ? GetChild(v, 0) : v; }

}  // namespace

bool IsIndependentConstant(ObjHandle e) {
  switch (TypeOf(e)) {
    case kObjInteger: case kObjReal: case kObjNumber: return true;
    case kObjVarRef: return IsConstantRef(e);
    case kObjApply:
      return (IsFunctionRef(GetChild(e, 0)) || IsIndependentConstant(GetChild(e, 0))) &&
             IsIndependentConstant(GetChild(e, 1));
    default: break;
  }
  if (!e || IsLeaf(e) || IsProp(e) || ChildCount(e) == 0) return false;
  for (int i = FirstChildIndex(e); i < ChildCount(e); ++i)
    if (!IsOperandSlot(e, i) || !IsIndependentConstant(GetChild(e, i))) return false;
  return true;
}

bool IsConstantFor(ObjHandle e, ObjHandle x) {
  if (!e || IsEqual(e, x)) return false;
  if (IsIndependentConstant(e)) return true;
  if (IsVariable(e)) return AreIndependent(e, x);
  if (TypeOf(e) == kObjApply)
    return (IsFunctionRef(GetChild(e, 0)) || IsConstantFor(GetChild(e, 0), x)) && IsConstantFor(GetChild(e, 1), x);
  if (IsLeaf(e) || IsProp(e) || ChildCount(e) == 0) return false;
  for (int i = FirstChildIndex(e); i < ChildCount(e); ++i)
    if (!IsOperandSlot(e, i) || !IsConstantFor(GetChild(e, i), x)) return false;
  return true;
}

bool AreIndependent(ObjHandle v, ObjHandle x) {
  if (IsEqual(v, x)) return false;
  if (IsIndependentConstant(v)) return true;
  if (!IsVariable(v) || !IsVariable(x)) return false;
  KnowledgeEntry* ev = FindVarKnowledge(v);
  KnowledgeEntry* ex = FindVarKnowledge(x);
  if (!ev) ev = FindVarKnowledge(VariableBase(v));
  if (!ex) ex = FindVarKnowledge(VariableBase(x));
  if (!ev || !ex) return false;
  ObjHandle iv = ev->independence;
  ObjHandle ix = ex->independence;
  if (iv && TypeOf(iv) == kObjIndependence && IndependenceKind(iv) == kIndependentOfAll) return true;
  if (ix && TypeOf(ix) == kObjIndependence && IndependenceKind(ix) == kIndependentOfAll) return true;
  return iv && iv == ix && ev->decl != ex->decl;
}

ObjHandle FindVarIn(ObjHandle expr, ObjHandle excluded1, ObjHandle excluded2, int wantedClass,
                    bool builtinsAllowed) {
  ObjHandle found = kNoObj;
  TraverseObj(
      expr,
      [&](ObjHandle n) {
        if (found || !IsVariable(n)) return;
        if ((excluded1 && IsEqual(n, excluded1)) || (excluded2 && IsEqual(n, excluded2))) return;
        ObjHandle base = VariableBase(n);
        if (!builtinsAllowed && BuiltinCodeOf(base) != 0) return;
        ObjHandle decl = getvardef(base);
        if (!decl) return;
        int c = DeclClassOf(decl);
        if (c == wantedClass || c == kClassVariable) found = n;
      },
      [](ObjHandle) {});
  return found;
}

}  // namespace calvora
