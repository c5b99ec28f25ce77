// The Help menu's About command: the About box (dialog 4340) with the program's version, and
// the acknowledgements (dialog 4121) after it when the user asks for them.
#pragma once

namespace calvora {

inline constexpr int kDlgAbout = 4340;
inline constexpr int kItemAboutVersion = 62310;
inline constexpr int kItemAboutAcknowledgements = 62313;
inline constexpr int kAboutBitmap = 31872;

// Runs the About box: 1 for "OK", 2 for "감사의 말".
int AboutBox();
// The About command: the About box, then the acknowledgements when they were asked for.
void ShowAbout();

}  // namespace calvora
