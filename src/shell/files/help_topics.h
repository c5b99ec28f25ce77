// Help topics: a topic word ("faq", "support", "userslib" ...) opens the page of the local
// help folder "tellvara" when the program has one, else the page of the help web site, whose
// address is a setting with no default: without it and without a local folder the topics
// cannot be opened, and the menu shows their items greyed.
#pragma once
#include <string>

namespace calvora {

// The value of the program's settings key that holds the help web site's root address.
inline constexpr const char* kHelpSiteSetting = "HelpSite";
// The help web site's root address, ending with '/'; empty while none is set.
std::string HelpSiteRoot();
// True when a topic can be opened: the program has a local help folder or an address is set.
bool HelpTopicsReachable();

// root + version ("3.6") + "/?type=" topic "&lang=" language ("ko") "&ver=" the version text
// with blanks and brackets made '_'.
std::string HelpTopicUrl(const std::string& topic);
// The address keys open (F1): root + version + "/?type=" topic "&lang=" language.
std::string WebHelpUrl(const std::string& topic);

// The Help menu's topics and the help pages: the local page <help folder>/topic/index.html
// when a help folder exists (nothing when that page is missing), else the web page; with
// neither, a note with message 4690.
void OpenHelpTopic(const std::string& topic);
// F1 and Shift+F1: the web page of the topic; a note with message 4690 while no address is set.
void OpenWebHelp(const std::string& topic);

// Opens a web address in the desktop's browser; when the browser cannot be started, the
// address is shown in the copy-address dialog so that the user can paste it into one.
void OpenWebAddress(const std::string& address);

}  // namespace calvora
