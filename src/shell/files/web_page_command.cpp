#include "shell/files/web_page_command.h"

#include <memory>
#include <string>

#include "core/io/stream_file.h"
#include "core/text/resstrings.h"
#include "core/user_services.h"
#include "core/zone.h"
#include "dialogs/dialogs/notebook_info_dialog.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_services.h"
#include "notebook/views/document_view.h"
#include "notebook/views/notebook_files.h"
#include "notebook/views/notebook_format_hooks.h"
#include "platform/system/codepage.h"
#include "shell/files/files.h"
#include "platform/system/paths.h"
#include "shell/files/web_page.h"

namespace calvora {
namespace {

// The folder part of a path with its '/' (empty when it has none).
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A file of the publication may be written: it is not there, or it is the one the Save
// dialog confirmed, or the user agrees to replace it.
bool MayWrite(const std::string& path, const std::string& confirmed) {
  return path == confirmed || !FileExists(path) || AskReplaceExistingFile(path);
}

std::string ReadWholeFile(const std::string& nativePath) {
  std::string text;
  std::unique_ptr<oIFileStream> in = NewIFileStream(nativePath);
  in->readAll(text);
  in->close();
  return text;
}

void WriteTextFile(const std::string& nativePath, const std::string& text) {
  std::unique_ptr<oOFileStream> out = NewOFileStream(nativePath, false);
  out->writeString(text.c_str());
  out->close();
}

void WritePage(const std::string& path, const WebPageRecord& record, const std::string& base,
               const Notebook& notebook) {
  const Zone box = NodeAbsBox(notebook.root);
  std::unique_ptr<oOFileStream> out = NewOFileStream(platform::AnsiToUtf8(path), false);
  WriteWebPage(*out, record.title, record.paragraph, base, box.right - box.left, box.bottom - box.top);
  out->close();
}

void AddHtaccessLine(const std::string& folder) {
  const std::string path = folder + kHtaccessName;
  const std::string native = platform::AnsiToUtf8(path);
  const std::string existing = FileExists(path) ? ReadWholeFile(native) : std::string();
  const std::string text = HtaccessWithTypeLine(existing);
  if (text != existing) WriteTextFile(native, text);
}

}  // namespace

void SaveAsWebPageCmd() {
  DocumentView* view = CurrentDocumentView();
  if (!view || !view->notebook) return;
  Notebook& notebook = *view->notebook;
  CheckNotLocked(&notebook);
  std::string path = FolderOf(view->path) + ProposedWebFileName(GetFileNamePart(view->path));
  if (!GetUserServices().AskSavePath(GetResString(kMsgSavePrompt), path)) return;
  WebPageRecord record;
  if (WebPageDialog(&record) != 1) return;
  const std::string folder = FolderOf(path);
  const std::string base = WebBaseName(GetFileNamePart(path));
  const std::string zrv = folder + base + ".zrv";
  const std::string html = folder + base + ".html";
  if (!MayWrite(zrv, path) || !MayWrite(html, path)) return;
  // A copy: the view keeps its path and the notebook its changed flag.
  GetNotebookFileFormat().write(platform::AnsiToUtf8(zrv), view->placement(), notebook);
  WritePage(html, record, base, notebook);
  AddHtaccessLine(folder);
}

}  // namespace calvora
