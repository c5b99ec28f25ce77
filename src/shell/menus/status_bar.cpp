#include "shell/menus/status_bar.h"

#include "core/text/resstrings.h"
#include "platform/windows/application.h"
#include "platform/windows/status_bar.h"
#include "core/app_flags.h"
#include "shell/menus/dispatch.h"
#include "shell/files/help_topics.h"
#include "shell/menus/menus.h"

namespace calvora {
namespace {

void* g_statusBar = nullptr;

// The frame's bar, else the recorded one while its frame lives.
void ShowIn(void* slot, const std::string& text) {
  if (!slot && platform::IsLiveStatusBar(g_statusBar)) slot = g_statusBar;
  platform::SetStatusBarText(slot, text);
}

}  // namespace

std::string DefaultStatusText() {
  const char* name = GetResString(kMsgProductFullName);
  const char* version = GetResString(kMsgVersionText);
  std::string text = name ? name : "";
  text += ' ';
  text += version ? version : "";
  return text;
}

std::string MenuItemStatusText(int itemId) {
  if (itemId <= 0) return DefaultStatusText();
  if (FindCommandRow(itemId) && !MenuItemAvailable(itemId)) return GetResString(kMsgNotAvailableYet);
  if (MenuCommandWaitsForHelpSite(itemId)) return GetResString(kMsgNoHelpSite);
  const char* help = GetResString(itemId + kMenuHelpOffset);
  return help ? std::string(help) : DefaultStatusText();
}

void CreateStatusBar(void* slot) {
  if (!slot) return;
  if (GetAppFlags().embedded) {
    platform::SetStatusBarShown(slot, false);
    return;
  }
  g_statusBar = slot;
  platform::SetStatusBarText(slot, DefaultStatusText());
}

void* RecordedStatusBar() {
  return platform::IsLiveStatusBar(g_statusBar) ? g_statusBar : nullptr;
}

void ShowStatusText(const char* text) {
  if (!text) {
    ShowDefaultStatusText();
    return;
  }
  ShowIn(nullptr, text);
}

void ShowDefaultStatusText() { ShowIn(nullptr, DefaultStatusText()); }

void OnMenuSelect(void* slot, int itemId) { ShowIn(slot, MenuItemStatusText(itemId)); }

void RefuseUnavailableCommand() {
  ShowStatusText(GetResString(kMsgNotAvailableYet));
  platform::Beep();
}

void InstallStatusBar() { platform::SetStatusBarHandlers(CreateStatusBar, OnMenuSelect); }

}  // namespace calvora
