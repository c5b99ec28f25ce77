// The notebook document's dialogs as the document commands reach them: locking and
// unlocking, Get Info, the comment and print options, notebook information, revert and
// saving as a web page. Until InstallNotebookDialogs runs (and in tests that install
// fakes) every question is answered as if cancelled, and the show-only dialogs return 1
// without showing anything.
#pragma once
#include "core/handle.h"
#include "dialogs/get_info_dialog.h"
#include "dialogs/notebook_info_dialog.h"
#include "dialogs/notebook_lock_dialog.h"
#include "notebook/notebook_settings.h"

namespace calvora {

class NotebookDialogs {
 public:
  virtual ~NotebookDialogs() = default;
  virtual int setPassword(PasswordRecord*) { return 0; }
  virtual int unlockPassword(PasswordRecord*) { return 0; }
  virtual int lockStatement() { return 0; }
  virtual int getInfo(const GetInfoState*) { return 1; }
  virtual int variableDetails(const VariableDetails*) { return 1; }
  virtual int builtinDetails(ObjHandle) { return 1; }
  virtual int dependentDetails(const DependentDetails*) { return 1; }
  // True when the settings were written.
  virtual bool editCommentOptions(NotebookSettings&) { return false; }
  virtual bool editPrintOptions(NotebookSettings&) { return false; }
  virtual int notebookInfo(const NotebookInfoRecord*) { return 1; }
  virtual int revertConfirm() { return 0; }
  virtual int webPage(WebPageRecord*) { return 0; }
};

// The installed dialogs (never null); the setter returns the previous ones (null: the
// cancelling defaults).
NotebookDialogs& GetNotebookDialogs();
NotebookDialogs* SetNotebookDialogs(NotebookDialogs* dialogs);

// Installs the real dialogs of this layer.
void InstallNotebookDialogs();

}  // namespace calvora
