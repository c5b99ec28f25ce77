// The About box: the product's About picture, the version line (string 600) and the way on
// to the acknowledgements.
#pragma once
#include <functional>

namespace calvora {

inline constexpr int kDlgAboutBox = 4340;
inline constexpr int kItemAboutVersion = 62310;
inline constexpr int kItemAboutAcknowledgements = 62313;
inline constexpr int kAboutResultAcknowledgements = 2;

// 1 for OK, 2 for "감사의 말"; Escape does nothing.
int AboutBoxDialog(void* unused);

// The About command: the box, then `acknowledgements` when the user asked for them.
void ShowAbout(const std::function<void()>& acknowledgements);

}  // namespace calvora
