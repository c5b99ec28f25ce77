#include "platform/system/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstring>
#include <fnmatch.h>

#include "platform/system/codepage.h"
#include "platform/system/desktop.h"
#include "platform/system/private_profile.h"
#include "platform/system/file_types.h"

namespace calvora {
namespace {

PathsRecord& Record() {
  static PathsRecord record;
  return record;
}

std::string Native(const std::string& path) { return platform::AnsiToUtf8(path); }
std::string FromNative(const std::string& path) { return platform::Utf8ToAnsi(path); }

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

int StatMode(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(Native(path).c_str(), &st) != 0) return 0;
  return static_cast<int>(st.st_mode);
}

// Entries of a folder matching a pattern, each with whether it is a folder.
std::vector<std::pair<std::string, bool>> ListFolder(const std::string& folder, const char* pattern) {
  std::vector<std::pair<std::string, bool>> entries;
  DIR* dir = ::opendir(Native(folder.empty() ? "." : folder).c_str());
  if (!dir) return entries;
  while (dirent* e = ::readdir(dir)) {
    if (::fnmatch(pattern, e->d_name, FNM_CASEFOLD) != 0) continue;
    std::string name = FromNative(e->d_name);
    entries.emplace_back(name, S_ISDIR(StatMode(WithSlash(folder) + name)));
  }
  ::closedir(dir);
  return entries;
}

void ScanSubFolders(const std::string& folder, std::vector<std::string>& stack) {
  for (auto& [name, isDir] : ListFolder(folder, "*"))
    if (isDir && name[0] != '.') stack.push_back(WithSlash(folder) + name);
}

void ScanType(const std::string& folder, char type, std::vector<std::string>& stack) {
  for (int n = 0; const char* extension = FileTypeExtensionN(type, n); ++n) {
    std::string patterns = extension;
    std::size_t start = 0;
    while (start < patterns.size()) {
      std::size_t end = patterns.find(';', start);
      std::string one = patterns.substr(start, end == std::string::npos ? std::string::npos : end - start);
      for (auto& [name, isDir] : ListFolder(folder, ("*" + one).c_str()))
        if (!isDir) stack.push_back(WithSlash(folder) + name);
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
}

}  // namespace

PathsRecord& Paths() { return Record(); }

std::string CurrentFolder() {
  char buffer[PATH_MAX];
  if (!::getcwd(buffer, sizeof buffer)) return "/";
  return WithSlash(FromNative(buffer));
}

void InitPaths() {
  PathsRecord& p = Record();
  p.configFolder = FromNative(platform::UserConfigFolder());
  p.programFolder = FromNative(platform::ProgramFolder());
  std::string iniName = FromNative(platform::ProgramName()) + ".INI";
  p.preferencesFile = p.programFolder + iniName;
  if (!FileExists(p.preferencesFile)) p.preferencesFile = p.configFolder + iniName;
  p.helpIndexPath = BuildPath(p.programFolder.c_str(), "matindex", ".htm");
  p.preferencesFolder = platform::GetPrivateProfileString("Directory", "Preferences", "", Native(p.preferencesFile));
  p.preferencesFolder = FromNative(p.preferencesFolder);
  if (p.preferencesFolder.empty()) p.preferencesFolder = p.programFolder;
  if (p.preferencesFolder.empty()) p.preferencesFolder = CurrentFolder();
  p.preferencesFolder = WithSlash(p.preferencesFolder);
  p.currentFolder = CurrentFolder();
}

void FreePaths() { Record() = PathsRecord{}; }

std::string BuildPath(const char* folderOrFile, const char* name, const char* extension) {
  std::string out;
  bool haveFolder = folderOrFile && *folderOrFile;
  if (haveFolder) {
    out = folderOrFile;
    std::size_t slash = out.rfind('/');
    if (slash == std::string::npos) out += '/';
    else out.erase(slash + 1);
  }
  if (name) {
    std::string n = name;
    if (haveFolder) n = GetFileNamePart(n);
    out += n;
  }
  if (extension) {
    if (name && *name) {
      std::size_t dot = FindExtension(out);
      if (dot != std::string::npos) out.erase(dot);
      if (!std::strchr(extension, '.')) out += '.';
      out += extension;
    } else if (!name) {
      out = extension;
    }
  }
  return out;
}

std::string GetFileNamePart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ReplaceFileName(std::string& path, const std::string& name) {
  std::size_t slash = path.rfind('/');
  path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;
  path = WithSlash(path);
}

std::string GetModulePath(const std::string& name) { return FromNative(platform::ProgramFolder()) + name; }
std::string ProgramFolderPath(const std::string& name) {
  const std::string& folder = Record().programFolder;
  return folder.empty() ? GetModulePath(name) : folder + name;
}

std::string GetTextCatalogPath() { return GetModulePath("KorvText.CAT"); }

bool FindDataFile(const std::string& name, std::string& out) {
  const PathsRecord& p = Record();
  if (name.find_first_of("*?") != std::string::npos) {
    out = (p.preferencesFolder.empty() ? p.programFolder : p.preferencesFolder) + name;
    return false;
  }
  std::vector<std::string> folders;
  if (!p.preferencesFolder.empty()) folders.push_back(p.preferencesFolder);
  folders.push_back(p.programFolder.empty() ? FromNative(platform::ProgramFolder()) : p.programFolder);
  for (const std::string& data : platform::DataFolders()) folders.push_back(FromNative(data));
  for (const std::string& folder : folders) {
    out = folder + name;
    if (StatMode(out) != 0) return true;
  }
  return false;
}

std::vector<std::string> ScanFolder(const std::string& folder, char type) {
  std::vector<std::string> stack;
  if (type == 'd' || type == '*') ScanSubFolders(folder, stack);
  if (type == '*') {
    const FileTypeRow* rows = FileTypeTable();
    for (int i = 0; i < kWildcardRow; ++i)
      if (rows[i].openGroup == 0 && (i == 0 || rows[i].type != rows[i - 1].type))
        ScanType(folder, rows[i].type, stack);
  } else if (type != 'd') {
    ScanType(folder, type, stack);
  }
  return std::vector<std::string>(stack.rbegin(), stack.rend());
}

bool FileExists(const std::string& path) { return S_ISREG(StatMode(path)); }
bool FolderExists(const std::string& path) { return S_ISDIR(StatMode(path)); }

}  // namespace calvora
