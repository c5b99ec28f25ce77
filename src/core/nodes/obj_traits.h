// Questions about a node's kind, answered from its type and shape.
#pragma once
#include "core/handle.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"

namespace calvora {

// Index of the first slot that is an owned operand; earlier slots are data. Inline, with
// the two tests below: every walk over a tree asks them of each node.
inline int FirstChildIndex(ObjHandle node) {
  switch (TypeOf(node)) {
    case kObjGraph2D: return 82;
    case kObjGraph3D: return 110;
    case kObjMainTheory: return 2;
    case kObjSurface: case kObjVectorField: case kObjCurve: case kObjContour:
    case kObjGridLines: case kObjScatter: case kObjCaseTheory: case kObjAxes: case kObjTag:
      return 1;
    default: return 0;
  }
}
// Index of the first item slot of a container ('M' 2, 'T' 1, 'G' 87, 'Z' 116); any other
// node reports the internal check "FirstProp" and gives 0.
int FirstProp(ObjHandle container);
inline constexpr int kGraph2DSlots = 87;
inline constexpr int kGraph3DSlots = 116;

// Binding strength of an operator type (255: not an operator). The alternative table
// binds the dot and cross products at 72 instead of 54.
int OpPrecedence(char type);
void UseAlternativePrecedence(bool alternative);

// Operand count of a new operator node of the type ('x' 4, n-ary types 2, ...).
int NNEwSubObjs(char type);

bool IsLeaf(ObjHandle node);
bool IsTextLeaf(ObjHandle node);
bool IsNary(ObjHandle node);
bool IsRelation(ObjHandle node);
bool IsGraph(ObjHandle node);
inline bool IsTheory(ObjHandle node) { return (TypeTraitFlags(TypeOf(node)) & kTraitTheory) != 0; }
inline bool IsProp(ObjHandle node) {
  const char type = TypeOf(node);
  return type >= 'A' && type <= 'Z';
}
bool IsStatement(ObjHandle node);
bool IsUndefined(ObjHandle node);
bool IsZero(ObjHandle node);
bool IsSignedInt(ObjHandle node);
bool IsSignedReal(ObjHandle node);
bool IsVariable(ObjHandle node);
bool IsDependent(ObjHandle node);
bool IsDifferentialD(ObjHandle node);

// The built-in code a reference 'v' carries through its declaration; 0 for anything else.
int RefBuiltinCode(ObjHandle node);
inline constexpr int kBuiltinDifferentialD = 16;

}  // namespace calvora
