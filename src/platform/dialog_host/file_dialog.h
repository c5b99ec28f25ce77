// The window system's Open and Save dialogs. A test installs an answerer, and then no dialog
// is shown at all.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace calvora::platform {

struct FileFilter {
  std::string description;  // UTF-8, shown as it stands ("노트북 (.wqk)")
  std::string pattern;      // "*.wqk", "*.*"
};

struct FileDialogRequest {
  bool save = false;
  std::string title;        // UTF-8
  std::string folder;       // the folder it starts in (UTF-8; empty: the current one)
  std::string fileName;     // the name it starts with (UTF-8)
  std::vector<FileFilter> filters;
  int selectedFilter = 0;   // index into filters
  std::string defaultSuffix;  // added to a typed name without an extension ("WQK")
  bool mustExist = false;     // Open: only existing files
};

// The chosen path (UTF-8), or nothing when the dialog was cancelled.
std::optional<std::string> RunFileDialog(const FileDialogRequest& request);

using FileDialogAnswerer = std::function<std::optional<std::string>(const FileDialogRequest&)>;
void SetFileDialogAnswerer(FileDialogAnswerer answerer);

}  // namespace calvora::platform
