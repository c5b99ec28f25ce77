#include "dialogs/notebook_dialogs.h"

#include "dialogs/comment_options_dialog.h"
#include "dialogs/print_options_dialog.h"

namespace calvora {
namespace {

class RealNotebookDialogs : public NotebookDialogs {
 public:
  int setPassword(PasswordRecord* record) override { return SetPasswordDialog(record); }
  int unlockPassword(PasswordRecord* record) override { return UnlockPasswordDialog(record); }
  int lockStatement() override { return LockStatementDialog(nullptr); }
  int getInfo(const GetInfoState* state) override { return GetInfoDialog(state); }
  int variableDetails(const VariableDetails* details) override { return VariableDetailsDialog(details); }
  int builtinDetails(ObjHandle declaration) override { return BuiltinDetailsDialog(declaration); }
  int dependentDetails(const DependentDetails* details) override { return DependentDetailsDialog(details); }
  bool editCommentOptions(NotebookSettings& settings) override { return EditCommentOptions(settings); }
  bool editPrintOptions(NotebookSettings& settings) override { return EditPrintOptions(settings); }
  int notebookInfo(const NotebookInfoRecord* record) override { return NotebookInfoDialog(record); }
  int revertConfirm() override { return RevertConfirmDialog(nullptr); }
  int webPage(WebPageRecord* record) override { return WebPageDialog(record); }
};

NotebookDialogs gCancelling;
RealNotebookDialogs gReal;
NotebookDialogs* gInstalled = nullptr;

}  // namespace

NotebookDialogs& GetNotebookDialogs() { return gInstalled ? *gInstalled : gCancelling; }

NotebookDialogs* SetNotebookDialogs(NotebookDialogs* dialogs) {
  NotebookDialogs* old = gInstalled;
  gInstalled = dialogs;
  return old;
}

void InstallNotebookDialogs() { SetNotebookDialogs(&gReal); }

}  // namespace calvora
