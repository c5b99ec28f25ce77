#include "shell/files/help_topics.h"

#include "core/resstrings.h"
#include "platform/desktop.h"
#include "shell/files/files.h"
#include "shell/files/paths.h"
#include "message_numbers.h"

namespace calvora {
namespace {

std::string Prefix(int message, std::size_t n) {
  const char* text = GetResString(message);
  return std::string(text ? text : "").substr(0, n);
}

std::string BaseUrl(const std::string& topic) {
  return std::string(kHelpSiteRoot) + Prefix(kMsgVersionText, 3) + "/?type=" + topic + "&lang=" +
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

}  // namespace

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
  if (FindDataFile("tellvara", path) && FolderExists(path)) {
    ReplaceFileName(path, "tellvara");
    ReplaceFileName(path, topic);
    ShellOpenIfExists(BuildPath(path.c_str(), "index.html", nullptr));
    return;
  }
  platform::OpenUrl(HelpTopicUrl(topic));
}

void OpenWebHelp(const std::string& topic) {
  if (IsTopicWord(topic)) platform::OpenUrl(WebHelpUrl(topic));
}

}  // namespace calvora
