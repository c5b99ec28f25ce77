// The declaration item 'V': child 0 the declared name (a name node, or '?'), then its data.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/nodes/menu_button.h"

namespace calvora {

// Declaration classes.
enum DeclClass : std::int32_t {
  kClassConstant = 1,
  kClassVariable = 2,
  kClassMatrix = 3,
  kClassLinearOperator = 4,
  kClassFunction = 5,
};

inline constexpr int kMenuDeclClass = 69;    // items 1-5 = classes 1-5
inline constexpr int kMenuBuiltin = 102;     // value = built-in code
inline constexpr int kNameSizeLevels = 4;

// The data that follows the name slot of a declaration.
struct VarDeclData {
  std::int32_t declClass = kClassVariable;
  MenuButton classButton;
  MenuButton builtinButton;  // value: the built-in code; 0, 1023 and -1 mean none
  // Per size level: height, width and baseline of the laid-out name.
  std::int16_t nameBoxes[kNameSizeLevels][3] = {};
  std::int32_t nameBoxesValid = 0;
};

// A new declaration of the name node (which it adopts) with the class (1-5), built-in unset.
ObjHandle MakeVarDecl(ObjHandle name, int declClass);

// The data of a declaration; null (after an internal check) for any other node.
VarDeclData* DeclData(ObjHandle decl);
int DeclClassOf(ObjHandle decl);
// Sets the class and the class button (menu 69) together.
void SetDeclClass(ObjHandle decl, int declClass);
// The built-in code of the declaration, 0 when it carries none.
int DeclBuiltinCode(ObjHandle decl);

}  // namespace calvora
