// The name dialogs of a built-in that the notebook has not declared (CurrentNameProposal()):
//
// - 4110 proposes the built-in's own name (shown in a view; a click on it accepts it like
//   OK) and offers another name or Cancel: 1 use it, 2 another name, 0 cancel. Its argument
//   is the address of the proposal's view field, which holds the view while it runs.
// - 4111 lets the user type the other name: the field starts with the argument text (the
//   proposed name in typed form) and OK copies the field back, cut to 239 bytes without
//   splitting a double-byte character: 1 OK, 0 cancel.
#pragma once
#include <cstddef>

namespace calvora {

inline constexpr int kItemPredefinedOther = 3431;
inline constexpr int kItemPredefinedView = 3433;
inline constexpr int kItemChooseNameField = 3690;
inline constexpr int kItemPredefinedLabel = 3432;  // names the built-in, from its menu item
inline constexpr int kItemChooseNameLabel = 3687;
inline constexpr std::size_t kTypedNameSize = 240;

int PredefinedNameDialog(void** viewField);
// typedName: a buffer of kTypedNameSize bytes.
int ChooseNameDialog(char* typedName);


}  // namespace calvora
