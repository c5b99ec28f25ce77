// The program's dealings with files and the desktop: the Open and Save dialogs with filters
// from the file-type table, the save-changes question, opening documents with the desktop
// and the files handed over by a later instance.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "platform/dialog_host/file_dialog.h"
#include "platform/system/checked_files.h"
#include "message_numbers.h"

namespace calvora {

// ---- dialogs
// The filters of the Open dialog: rows 0-12 whose openGroup is 0 (types null) or whose type
// character is in types, then "All Files".
std::vector<platform::FileFilter> OpenDialogFilters(const char* types);
// The filters of the Save dialog for a path: the notebook kinds except the path's own type,
// then the row of the path's own type.
std::vector<platform::FileFilter> SaveDialogFilters(const std::string& path);
// True when the user chose an existing file, whose path (code page) is then in out.
bool AskOpenFileName(const char* title, std::string& out, const char* types);
// Starts from the file-name part of path; true when the user chose a name, which replaces
// path.
bool AskSaveFileName(const char* title, std::string& path);
// The save-changes question for a document name: 1 Yes, 2 No, 0 Cancel.
int AskSaveChanges(const char* name);
// Yes or No on replacing an existing file, which the question names without its folder.
bool AskReplaceExistingFile(const std::string& path);
// Shows the message of a common-dialog error code (none for 0); 0 for code 0, else 1.
int ReportCommonDialogError(unsigned code);

// ---- files
// (Checked opening, deleting and replacing, and unique names: platform/system/checked_files.h.)
// Opens a document with the desktop's program; true when it was taken.
bool ShellOpen(const std::string& file);
// The same, only when the file exists.
bool ShellOpenIfExists(const std::string& file);

// A file handed over by a later instance (or dropped on the program): nothing when it does
// not exist or has no extension; otherwise it is opened as a file of its extension's type,
// under an error frame (an error is shown). True when it was opened.
bool OnFileOpenAtom(const std::string& path);
// The file kind the shell's start-up uses for a path: the type of its extension.
char FileKindOfPath(const char* path);

// Opens the file at `path` (null: a new notebook) as a notebook; raises when it cannot. The
// kind is what the caller found for the path (the notebook commands find it again).
void OpenFileOrNew(const char* path, char fileKind);
// Tests see what start-up and the hand-off open through an opener of their own; null puts
// the program's own back. Returns the previous one.
using FileOpener = void (*)(const char* path, char fileKind);
FileOpener SetFileOpenerForTest(FileOpener opener);


}  // namespace calvora
