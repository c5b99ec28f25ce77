// Dialog 4135 "키 지정": what the Return key, the keypad Enter key and each of them with
// Shift do in the current notebook (a new assumption, a new text or a new matrix row), and
// whether a hyphen typed on a selected expression means subtraction.
#pragma once
#include <cstdint>

namespace calvora {

inline constexpr int kDialogKeyRoles = 4135;

inline constexpr int kItemRoleReturn = 9834;
inline constexpr int kItemRoleEnter = 9836;
inline constexpr int kItemRoleShiftReturn = 9838;
inline constexpr int kItemRoleShiftEnter = 9840;
inline constexpr int kItemHyphenIsMinus = 9841;

inline constexpr int kMenuKeyRoles = 103;  // "입력"
inline constexpr std::int32_t kRoleNewAssumption = 26177;
inline constexpr std::int32_t kRoleNewText = 26178;
inline constexpr std::int32_t kRoleNewMatrixRow = 26115;

struct KeyRolesArgs {
  std::int32_t returnRole = kRoleNewAssumption;   // command codes, values of menu 103
  std::int32_t enterRole = kRoleNewText;
  std::int32_t shiftReturnRole = kRoleNewMatrixRow;
  std::int32_t shiftEnterRole = kRoleNewText;
  std::uint8_t hyphenIsMinus = 0;                 // non-zero: a hyphen means subtraction
};

// 1 OK (the record then holds the choices), 0 Cancel, -1 when the dialog cannot be made.
// A role that no entry carries opens its list with nothing chosen and stays as it was
// unless the user chooses one.
int KeyRolesDialog(KeyRolesArgs* args);

// The key command: the current notebook's key roles and hyphen flag through the dialog; after
// OK they are stored and the settings applied (which puts the roles into the key map).
// Nothing without a notebook.
void AskKeyRoles();

}  // namespace calvora
