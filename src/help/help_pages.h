// The "Did You Know?" pages of the Examples menu, the documentation page and the
// quick-reference page of the Help menu. Every page shows fixed texts and pictures; the
// commands run their page inside the help frame (help_frame.h).
#pragma once
#include <functional>

namespace calvora {

inline constexpr int kDlgNewNotebookHelp = 4287;
inline constexpr int kDlgStarterLibraryHelp = 4288;
inline constexpr int kDlgSecretKeysHelp = 4289;
inline constexpr int kDlgFunctionNamesHelp = 4290;
inline constexpr int kDlgContextMenusHelp = 4291;
inline constexpr int kDlgQuickReference = 4292;
inline constexpr int kDlgCdRomHelp = 4293;

// Launchers: 1 OK, 0 "취소" or Escape (on pages 4287, 4292 and 4293 only), -1 when the page
// cannot be made. The argument is never read.
int NewNotebookHelpDialog(void* unused);
int StarterLibraryHelpDialog(void* unused);
int SecretKeysHelpDialog(void* unused);
int FunctionNamesHelpDialog(void* unused);
int ContextMenusHelpDialog(void* unused);
int CdRomHelpDialog(void* unused);
int QuickReferenceDialog(void* unused);

// The menu commands: the page inside the help frame.
void ShowNewNotebookHelp();
void ShowStarterLibraryHelp();
void ShowSecretKeysHelp();
void ShowFunctionNamesHelp();
void ShowContextMenusHelp();
void ShowCdRomHelp();

// The quick-reference command: the page; on "Continue ..." the pause and then the key chart
// printer (which shows the print dialog). "취소" prints nothing.
void PrintQuickReference(const std::function<void()>& pause, const std::function<void()>& printChart);

}  // namespace calvora
