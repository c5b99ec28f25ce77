#include "core/nodes/obj_traits.h"

#include "core/knowledge/decl.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"

namespace calvora {
namespace {

bool gAlternativePrecedence = false;

bool HasTrait(ObjHandle node, std::uint16_t trait) {
  return node && (TypeTraitFlags(TypeOf(node)) & trait) != 0;
}

// A negation's operand, or the node itself.
ObjHandle StripNegation(ObjHandle node) {
  return TypeOf(node) == kObjNegate ? GetChild(node, 0) : node;
}

bool IsVariableSubscript(ObjHandle node) {
  return TypeOf(node) == kObjInteger || IsVariable(node);
}

}  // namespace

int FirstProp(ObjHandle container) {
  switch (TypeOf(container)) {
    case kObjGraph2D: return kGraph2DSlots;
    case kObjGraph3D: return kGraph3DSlots;
    case kObjMainTheory: return 2;
    case kObjCaseTheory: return 1;
    default:
      CALVORA_INTERNAL_CHECK("FirstProp");
      return 0;
  }
}

int OpPrecedence(char type) {
  if (gAlternativePrecedence && (type == kObjCross || type == kObjDot)) return 72;
  int i = TypeIndex(type);
  return i >= 0 ? kObjTypeRows[i].precedence : 255;
}

void UseAlternativePrecedence(bool alternative) { gAlternativePrecedence = alternative; }

int NNEwSubObjs(char type) {
  int i = TypeIndex(type);
  return i >= 0 ? kObjTypeRows[i].newOperands : 0;
}

bool IsLeaf(ObjHandle node) { return HasTrait(node, kTraitLeaf); }
bool IsTextLeaf(ObjHandle node) { return HasTrait(node, kTraitText); }
bool IsNary(ObjHandle node) { return TypeOf(node) == kObjSum || TypeOf(node) == kObjProduct; }
bool IsRelation(ObjHandle node) { return HasTrait(node, kTraitRelation) && ChildCount(node) == 2; }
bool IsGraph(ObjHandle node) { return TypeOf(node) == kObjGraph2D || TypeOf(node) == kObjGraph3D; }
bool IsStatement(ObjHandle node) { return TypeOf(node) == kObjGiven || TypeOf(node) == kObjConclusion; }
bool IsUndefined(ObjHandle node) { return TypeOf(node) == kObjUndefined; }

bool IsZero(ObjHandle node) {
  ObjHandle n = StripNegation(node);
  if (TypeOf(n) == kObjInteger) return IntValue(n) == 0;
  if (TypeOf(n) == kObjReal) return RealValue(n) == 0.0;
  return false;
}

bool IsSignedInt(ObjHandle node) { return TypeOf(StripNegation(node)) == kObjInteger; }

bool IsSignedReal(ObjHandle node) {
  char t = TypeOf(StripNegation(node));
  return t == kObjInteger || t == kObjReal;
}

bool IsVariable(ObjHandle node) {
  if (TypeOf(node) == kObjVarRef) return true;
  if (TypeOf(node) != kObjSubscript || TypeOf(GetChild(node, 0)) != kObjVarRef) return false;
  for (int i = 1; i < ChildCount(node); ++i)
    if (!IsVariableSubscript(GetChild(node, i))) return false;
  return ChildCount(node) > 1;
}

bool IsDependent(ObjHandle node) {
  char t = TypeOf(node);
  return t == kObjConclusion || t == kObjGraph2D || t == kObjGraph3D;
}

int RefBuiltinCode(ObjHandle node) {
  if (TypeOf(node) != kObjVarRef) return 0;
  ObjHandle decl = RefDecl(node);
  return IsLiveHandle(decl) ? DeclBuiltinCode(decl) : 0;
}

bool IsDifferentialD(ObjHandle node) { return RefBuiltinCode(node) == kBuiltinDifferentialD; }

}  // namespace calvora
