// The about pages: the sibling expression editor (Help > About Duskwell), the browser
// plug-in with its download button, how to make a web page, and the first-run question.
#pragma once
#include <functional>
#include <string>

namespace calvora {

inline constexpr int kDlgAboutPlugIn = 4305;
inline constexpr int kDlgAboutSiblingEditor = 4306;
inline constexpr int kDlgWebPageHowTo = 4307;
inline constexpr int kDlgPreviousUse = 4319;
inline constexpr int kItemDownloadButton = 53357;
inline constexpr int kItemPlugSymbol = 53368;  // the click on the plug symbol

// Launchers: 1 OK, 0 "취소" or Escape, -1 when the page cannot be made.
int AboutSiblingEditorDialog(void* unused);
int AboutPlugInDialog(void* unused);
int WebPageHowToDialog(void* unused);
// 1 for a fresh start ("Brand New User", "Just Use Fresh Preferences, Please"), 2 to import
// older preferences; Enter and Escape do nothing.
int PreviousUseDialog(void* unused);

void ShowAboutSiblingEditor();
void ShowAboutPlugIn();
void ShowWebPageHowTo();

// What opens a web address (the desktop's browser in the program; tests put their own).
void SetAddressOpener(std::function<void(const std::string&)> open);

}  // namespace calvora
