// The file commands of notebooks: New (from the template "NewNote.wqk" next to the program, or
// blank with a declarations section), Open, Save, Save As, Revert and Close with the save
// question, and the making of a notebook with its view and window. They act on the current
// file view and notebook.
#pragma once
#include <memory>
#include <string>

#include "core/zone.h"
#include "message_numbers.h"

namespace calvora {

struct Notebook;
class DocumentView;

inline constexpr const char* kNewNotebookTemplate = "NewNote.wqk";

// ---- making notebooks and views
// A notebook with its view and window (not shown); untitled takes a made-up name instead of
// path. On an error the notebook and view made so far are gone and the error goes on.
DocumentView* NewNotebookDocument(const std::string& path, const Zone* windowRect,
                                  bool untitled);
// The same for a notebook made already (read from a file).
DocumentView* NewNotebookDocument(std::unique_ptr<Notebook> notebook, const std::string& path,
                                  const Zone* windowRect, bool untitled);
// "제목없음 N.wqk" with the next number.
std::string UntitledName();
// The view already showing the file comes to the front; otherwise the file is read (a
// template ".tsa" always as an untitled copy). Null for a catalogue or when reading failed.
DocumentView* OpenNotebookPath(const std::string& path, bool asUntitled);
// Reads the file into a new notebook and view (null when reading failed); the write lock is
// taken unless untitled (when it cannot be, message 833 and the notebook opens untitled).
// A recovery file left beside the file (LeftRecoveryFile) is offered first (4603) unless
// offerRecovery is false; taken, it is read in the file's place and the notebook is changed.
DocumentView* OpenNotebookFileView(const std::string& path, bool asUntitled,
                                   bool offerRecovery = true);
// The declarations section of a blank notebook: the folded title item, the usual variables,
// constants and built-in names, and one statement with a placeholder, which is selected.
void MakeDeclarationsSection(Notebook& notebook);

// ---- the commands
void NewNotebook();
void OpenNotebookDialog();
// True unless the user cancelled.
bool SaveNotebook();
bool SaveNotebookAs();
// The save dialog for the current file view; true with the chosen path as the view's path.
bool AskSaveAs(int prompt);
// Asks the current file view's window to close; true when there is none (or it closed).
bool CloseNotebook();
// Revert asks first with dialog 4138 (through the user services, on an empty record): its
// OK (1) discards the changes; anything else, or no dialog, leaves the notebook as it is.
inline constexpr int kDialogRevertConfirm = 4138;
void RevertNotebook();

// Writes the notebook to the path (given the extension of its kind first); raises 855 for a
// locked notebook. A failed write shows its message, keeps the old file and leaves the
// notebook changed; returns whether the write succeeded.
// With keepName the path is written as it is.
bool SaveNotebookTo(Notebook& notebook, std::string& path, DocumentView& view,
                      bool keepName = false);
// The recovery name of an emergency close: the file name up to its first '.' with ".rec", in
// the path's folder; a number is added when a file of that name exists already.
std::string RecoveryName(const std::string& path);
// The recovery file an earlier run may have left for the notebook at the path: the first name
// RecoveryName gives, when such a file exists and is not older than the notebook; else empty.
std::string LeftRecoveryFile(const std::string& path);
// Removes the view's recovery file (nothing when it has none).
void RemoveRecoveryFile(DocumentView& view);
// The per-user folder of the recovery files of untitled notebooks (ending with '/'; made when
// the first one is written). Empty, the default: untitled notebooks get none.
void SetUntitledRecoveryFolder(const std::string& folder);
const std::string& UntitledRecoveryFolder();
// A new recovery name in that folder ("untitled.rec", "untitled 2.rec" ...); empty without one.
std::string UntitledRecoveryName();
// Start-up: recovery files that untitled notebooks of an earlier run left in the folder are
// offered once (4680); taken, each opens as a changed untitled notebook that keeps its
// recovery file until it is saved or closed; declined, they are removed. Returns the number
// of notebooks opened.
int OpenUntitledRecoveries();
// The close query of a view (the save question); false stops the close.
bool CanCloseDocumentView(DocumentView& view);
// The current file view's Window-menu item takes the title.
void RenameWindowMenuItems(const std::string& title);

// The part of a path after its last '/'.
std::string FileNamePart(const std::string& path);

// Forgets the untitled counter (tests).
void ResetUntitledCounter();

}  // namespace calvora
