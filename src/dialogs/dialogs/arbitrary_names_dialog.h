// The arbitrary-names dialog (4131): the base names from which new constants and variables
// are made (one list per kind: real or imaginary constants, integer constants, variables,
// each listing the names PrepVarListBox gathered just before) and the counter that becomes
// the next subscript.
//
// In: each list's selection to start with (-1 none) and the counter text. Out (OK): each
// list's selection (-1 when none) and the counter field's text. The list objects live while
// the dialog runs.
#pragma once
#include <cstdint>

namespace calvora {

inline constexpr int kDialogArbitraryNames = 4131;
inline constexpr int kItemRealConstList = 8807;
inline constexpr int kItemIntConstList = 8808;
inline constexpr int kItemVariableList = 8809;
inline constexpr int kItemNameCounter = 8810;

struct ArbitraryNamesArgs {
  std::int32_t realSelection = -1;
  void* realList = nullptr;
  std::int32_t intSelection = -1;
  void* intList = nullptr;
  std::int32_t variableSelection = -1;
  void* variableList = nullptr;
  char counterText[240] = {};
};

// 1 OK, 0 Cancel, -1 when the dialog cannot be made.
int ArbitraryNamesDialog(ArbitraryNamesArgs* args);

}  // namespace calvora
