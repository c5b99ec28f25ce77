// Help topics: a topic word ("faq", "support", "userslib" ...) opens the page of the local
// help folder "tellvara" when the program has one, else the page of the help web site.
#pragma once
#include <string>

namespace calvora {

// The help web site's root address.
inline constexpr const char* kHelpSiteRoot = "https://help.korvel.com/calvora/";

// root + version ("3.6") + "/?type=" topic "&lang=" language ("ko") "&ver=" the version text
// with blanks and brackets made '_'.
std::string HelpTopicUrl(const std::string& topic);
// The address keys open (F1): root + version + "/?type=" topic "&lang=" language.
std::string WebHelpUrl(const std::string& topic);

// The Help menu's topics and the help pages: the local page <help folder>/topic/index.html
// when a help folder exists (nothing when that page is missing), else the web page.
void OpenHelpTopic(const std::string& topic);
// F1 and Shift+F1: the web page of the topic.
void OpenWebHelp(const std::string& topic);

}  // namespace calvora
