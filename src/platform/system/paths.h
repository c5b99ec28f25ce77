// The folders the program looks in and the path helpers. Paths use '/' and are in the
// program's code page; folders end with '/'.
#pragma once
#include <string>
#include <vector>

#include "core/text/text_compare.h"  // EqualNoCase

namespace calvora {

struct PathsRecord {
  std::string currentFolder;      // refreshed whenever a file dialog is prepared
  std::string configFolder;       // the user's configuration folder of the program
  std::string programFolder;
  std::string helpIndexPath;      // programFolder + "matindex.htm"
  std::string preferencesFile;    // private-profile file
  std::string preferencesFolder;  // "Directory" / "Preferences" of that file, else programFolder
};

// Start-up: the preferences file is the program's name with ".INI" beside the program when it
// exists there, else in the user's configuration folder.
void InitPaths();
void FreePaths();
// The record (empty before InitPaths).
PathsRecord& Paths();
// The process's current folder, ending with '/'.
std::string CurrentFolder();

// Starts from folderOrFile when not empty (cut after its last '/', or '/' appended when it has
// none), appends name (only its part after its last '/' when folderOrFile was given), and,
// with an extension, replaces the result's extension by it ("." added unless the extension
// holds one); with no name the result is the extension alone. Null arguments are not given.
std::string BuildPath(const char* folderOrFile, const char* name, const char* extension);
// The part after the last '/' (all of it when there is none).
std::string GetFileNamePart(const std::string& path);
// The part after the last '/' (or the whole path) becomes name, and the path ends with '/'.
void ReplaceFileName(std::string& path, const std::string& name);
// The program's folder + name.
std::string GetModulePath(const std::string& name);
// A file of the program's folder as start-up recorded it (Paths().programFolder), or of the
// program file's folder (GetModulePath) before then.
std::string ProgramFolderPath(const std::string& name);
std::string GetTextCatalogPath();

// Looks for a data file in the preferences folder (when set), the program folder and the
// program's installed data folders, in this order; never in the current folder, so that a
// file planted there is not taken. True when found (out = its path); otherwise false with out
// = the last candidate. A name with '*' or '?' is only joined to the preferences folder (the
// program folder when that is empty), without a test.
bool FindDataFile(const std::string& name, std::string& out);

// The full paths of a folder's entries of a file type, in the reverse of the order in which
// the folder listed them: 'd' sub-folders (names starting with '.' left out); '*' the
// sub-folders and then the files of every type the Open dialog offers; any other type the
// files with that type's extensions.
std::vector<std::string> ScanFolder(const std::string& folder, char type);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

}  // namespace calvora
