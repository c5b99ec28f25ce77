// The Open and Save dialogs, the save-changes question and common-dialog errors.
#include <cctype>

#include "core/text/resstrings.h"
#include "platform/system/codepage.h"
#include "core/app_flags.h"
#include "shell/errors/message_boxes.h"
#include "platform/system/file_types.h"
#include "shell/files/files.h"
#include "platform/system/paths.h"

namespace calvora {
namespace {

// The dialog lists files of an extension in either case ("*.wqk *.WQK"), as the program
// finds their kinds case-blind.
std::string CaseBlindPattern(const char* extension) {
  std::string lower = std::string("*") + extension, upper = lower;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == lower ? lower : lower + " " + upper;
}

platform::FileFilter FilterOf(const FileTypeRow& row) {
  const char* text = GetResString(row.description);
  std::string label = text ? text : "";
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return {platform::AnsiToUtf8(label), CaseBlindPattern(row.extension)};
}

// The notebook extension without its dot, in lower case ("wqk"), as names are written here.
std::string NotebookSuffix() { return FileTypeExtension('n') + 1; }

std::string FolderPart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::vector<platform::FileFilter> OpenDialogFilters(const char* types) {
  std::vector<platform::FileFilter> filters;
  const FileTypeRow* rows = FileTypeTable();
  for (int i = 0; i < kWildcardRow; ++i) {
    bool wanted = types ? std::string(types).find(rows[i].type) != std::string::npos : rows[i].openGroup == 0;
    if (wanted) filters.push_back(FilterOf(rows[i]));
  }
  filters.push_back(FilterOf(rows[kWildcardRow]));
  return filters;
}

std::vector<platform::FileFilter> SaveDialogFilters(const std::string& path) {
  char own = GetFileTypeOf(path);
  std::vector<platform::FileFilter> filters;
  const FileTypeRow* rows = FileTypeTable();
  int ownRow = -1;
  for (int i = 0; i < static_cast<int>(kFileTypeCount); ++i) {
    if (rows[i].type == own) ownRow = i;
    else if (rows[i].saveChoice) filters.push_back(FilterOf(rows[i]));
  }
  filters.push_back(FilterOf(rows[ownRow >= 0 ? ownRow : kWildcardRow]));
  return filters;
}

bool AskOpenFileName(const char* title, std::string& out, const char* types) {
  Paths().currentFolder = CurrentFolder();
  platform::FileDialogRequest request;
  request.title = platform::AnsiToUtf8(title ? title : "");
  request.folder = platform::AnsiToUtf8(Paths().currentFolder);
  request.filters = OpenDialogFilters(types);
  request.mustExist = true;
  if (types && std::string(types).find('n') != std::string::npos) {
    request.defaultSuffix = NotebookSuffix();
    request.selectedFilter = 1;
  }
  ModalState& modal = GetModalState();
  platform::DialogHandle saved = modal.currentDialog;
  modal.currentDialog = platform::kBoxIsUp;
  auto chosen = platform::RunFileDialog(request);
  modal.currentDialog = saved;
  if (!chosen) return false;
  std::string path = platform::Utf8ToAnsi(*chosen);
  if (!FileExists(path)) return false;
  out = path;
  return true;
}

bool AskSaveFileName(const char* title, std::string& path) {
  Paths().currentFolder = CurrentFolder();
  platform::FileDialogRequest request;
  request.save = true;
  request.title = platform::AnsiToUtf8(title ? title : "");
  std::string folder = FolderPart(path);
  request.folder = platform::AnsiToUtf8(folder.empty() ? Paths().currentFolder : folder);
  request.fileName = platform::AnsiToUtf8(GetFileNamePart(path));
  request.filters = SaveDialogFilters(path);
  char own = path.empty() ? '?' : GetFileTypeOf(path);
  std::size_t dot = FindExtension(path);
  if (own != '?' && own != 'n' && dot != std::string::npos) {
    request.defaultSuffix = platform::AnsiToUtf8(path.substr(dot + 1));
    request.selectedFilter = 0;
  } else {
    // The notebook filter is pre-selected (the last one when the path is a notebook).
    request.defaultSuffix = NotebookSuffix();
    request.selectedFilter = own == 'n' ? static_cast<int>(request.filters.size()) - 1 : 0;
  }
  ModalState& modal = GetModalState();
  platform::DialogHandle saved = modal.currentDialog;
  modal.currentDialog = platform::kBoxIsUp;
  auto chosen = platform::RunFileDialog(request);
  modal.currentDialog = saved;
  if (!chosen || chosen->empty()) return false;
  path = platform::Utf8ToAnsi(*chosen);
  return true;
}

int AskSaveChanges(const char* name) {
  auto format = [](int message, const std::string& arg) {
    const char* f = GetResString(message);
    std::string text = f ? f : "%s";
    std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, arg);
    return text;
  };
  std::string text = format(kMsgSaveQuestion, name ? name : "");
  // There is no embedding server here: an embedded start has no container document, so the
  // question names the application.
  if (GetAppFlags().embedded) text = format(kMsgUpdateQuestion, "Application");
  const char* caption = GetResString(602);
  int answer = ShowMessageBox(text.c_str(), caption, kMbYesNoCancel | kMbIconInformation);
  return answer == kIdYes ? 1 : answer == kIdNo ? 2 : 0;
}

bool AskReplaceExistingFile(const std::string& path) {
  const char* format = GetResString(kMsgReplaceFileQuestion);
  std::string text = format ? format : "%s";
  const std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, GetFileNamePart(path));
  return ShowMessageBox(text.c_str(), GetResString(602), kMbYesNo | kMbIconQuestion) == kIdYes;
}

int ReportCommonDialogError(unsigned code) {
  if (code == 0) return 0;
  int message = 0;
  if ((code >= 1 && code <= 8) || code == 11 || code == 0x100A || (code >= 0x3001 && code <= 0x3003) ||
      code == 0xFFFF)
    message = 624;
  else if (code == 9 || code == 10) message = 614;
  else if ((code >= 0x1001 && code <= 0x1007) || code == 0x1009) message = 615;
  else if (code == 0x1008) message = 631;
  else if (code == 0x100B) message = 632;
  else if (code == 0x2001) message = 633;
  if (message) ShowError(message);
  return 1;
}

}  // namespace calvora
