// The desktop's services: the program's folder, the user's folders, and opening a document or
// a web address with the program the desktop chooses. A test installs an opener, and then
// nothing is opened at all.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace calvora::platform {

// The folder of the program file, ending with '/' (UTF-8).
std::string ProgramFolder();
// The program file's name without folder and extension ("calvora").
std::string ProgramName();
// The user's configuration folder of the program ($XDG_CONFIG_HOME/calvora/ or
// ~/.config/calvora/), ending with '/'; it is not created here.
std::string UserConfigFolder();
// The folders where the program's shared data may be installed ($XDG_DATA_HOME/calvora/,
// then each of $XDG_DATA_DIRS with calvora/), each ending with '/'.
std::vector<std::string> DataFolders();

// Opens a local file (UTF-8 path) or a web address with the desktop's program. True when the
// desktop took it.
bool OpenLocalFile(const std::string& path);
bool OpenUrl(const std::string& url);

// Test seam: receives what would be opened (a file path or an address) and answers instead
// of the desktop (nullptr: the desktop again).
using DesktopOpener = std::function<bool(const std::string& target, bool isUrl)>;
void SetDesktopOpener(DesktopOpener opener);

}  // namespace calvora::platform
