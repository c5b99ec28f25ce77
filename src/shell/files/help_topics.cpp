#include "shell/files/help_topics.h"

#include "core/text/resstrings.h"
#include "dialogs/dialogs/small_dialogs.h"
#include "platform/system/desktop.h"
#include "shell/errors/message_boxes.h"
#include "shell/files/files.h"
#include "platform/system/paths.h"
#include "platform/system/product_registry.h"
#include "message_numbers.h"

namespace calvora {
namespace {

std::string Prefix(int message, std::size_t n) {
  const char* text = GetResString(message);
  return std::string(text ? text : "").substr(0, n);
}

std::string BaseUrl(const std::string& topic) {
  return HelpSiteRoot() + Prefix(kMsgVersionText, 3) + "/?type=" + topic + "&lang=" +
         Prefix(kMsgLanguageCode, 2);
}

// Topic words are short letters; anything else would change the address.
bool IsTopicWord(const std::string& topic) {
  if (topic.empty()) return false;
  for (char c : topic)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

bool LocalHelpFolder(std::string& path) { return FindDataFile("tellvara", path) && FolderExists(path); }

// Without an address the user is told so (F1 reaches here; the menu items are greyed).
void OpenSiteTopic(const std::string& url) {
  if (HelpSiteRoot().empty()) ShowNote(kMsgNoHelpSite);
  else OpenWebAddress(url);
}

}  // namespace

std::string HelpSiteRoot() {
  std::string root;
  if (!ReadProductRegistryValue(kHelpSiteSetting, root) || root.empty()) return "";
  if (root.back() != '/') root += '/';
  return root;
}

bool HelpTopicsReachable() {
  std::string path;
  return !HelpSiteRoot().empty() || LocalHelpFolder(path);
}

std::string HelpTopicUrl(const std::string& topic) {
  std::string version = Prefix(kMsgVersionText, 100);
  for (char& c : version)
    if (c == ' ' || c == '[' || c == ']') c = '_';
  return BaseUrl(topic) + "&ver=" + version;
}

std::string WebHelpUrl(const std::string& topic) { return BaseUrl(topic); }

void OpenHelpTopic(const std::string& topic) {
  if (!IsTopicWord(topic)) return;
  std::string path;
  if (LocalHelpFolder(path)) {
    ReplaceFileName(path, "tellvara");
    ReplaceFileName(path, topic);
    ShellOpenIfExists(BuildPath(path.c_str(), "index.html", nullptr));
    return;
  }
  OpenSiteTopic(HelpTopicUrl(topic));
}

void OpenWebHelp(const std::string& topic) {
  if (IsTopicWord(topic)) OpenSiteTopic(WebHelpUrl(topic));
}

void OpenWebAddress(const std::string& address) {
  if (address.empty() || platform::OpenUrl(address)) return;
  char text[kDialogTextSize] = {};
  address.copy(text, sizeof text - 1);
  CopyAddressDialog(text, sizeof text);
}

}  // namespace calvora
