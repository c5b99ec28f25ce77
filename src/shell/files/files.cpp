#include "shell/files/files.h"

#include <cstring>

#include "core/errors.h"
#include "core/text/resstrings.h"
#include "notebook/views/notebook_files.h"
#include "platform/system/codepage.h"
#include "platform/system/desktop.h"
#include "shell/errors/message_boxes.h"
#include "platform/system/file_types.h"
#include "platform/system/paths.h"

namespace calvora {
namespace {

FileOpener g_testOpener = nullptr;

}  // namespace

bool ShellOpen(const std::string& file) { return platform::OpenLocalFile(platform::AnsiToUtf8(file)); }

bool ShellOpenIfExists(const std::string& file) { return FileExists(file) && ShellOpen(file); }

char FileKindOfPath(const char* path) {
  if (!path) return 'n';
  std::string p = path;
  std::size_t dot = FindExtension(p);
  return FileTypeOfExtension(dot == std::string::npos ? nullptr : p.c_str() + dot);
}

void OpenFileOrNew(const char* path, char fileKind) {
  if (g_testOpener) {
    g_testOpener(path, fileKind);
  } else if (!path) {
    NewNotebook();
  } else {
    OpenNotebookPath(path, false);
  }
}

FileOpener SetFileOpenerForTest(FileOpener opener) {
  FileOpener previous = g_testOpener;
  g_testOpener = opener;
  return previous;
}

bool OnFileOpenAtom(const std::string& path) {
  if (!FileExists(path) || FindExtension(path) == std::string::npos) return false;
  int raised = RunGuarded([&] { OpenFileOrNew(path.c_str(), FileKindOfPath(path.c_str())); });
  if (raised == 0) return true;
  ShowError(raised);
  ClearErrorFlag();
  return false;
}

}  // namespace calvora
