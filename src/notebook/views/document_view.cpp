#include "notebook/views/document_view.h"

#include "platform/system/codepage.h"
#include "core/errors.h"
#include "core/user_services.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_services.h"
#include "notebook/views/notebook_files.h"
#include "notebook/views/notebook_format_hooks.h"

namespace calvora {
namespace {

DocumentView* gFirstView = nullptr;

void Unlink(DocumentView* view) {
  for (DocumentView** p = &gFirstView; *p; p = &(*p)->nextFileView) {
    if (*p == view) {
      *p = view->nextFileView;
      view->nextFileView = nullptr;
      return;
    }
  }
}

}  // namespace

DocumentView* NotebookServices::NewDocumentView(const std::string&, const Zone*) {
  RaiseError(kMsgOutOfMemory);
}

DocumentView::~DocumentView() {
  if (!attached_) return;
  GetNotebookServices().RemoveWindowItem(this);
  writeLock.release();
  Unlink(this);
  Notebook* nb = notebook;
  notebook = nullptr;
  ForgetView(this);
  if (nb) nb->removeView(this);
}

void DocumentView::attach(Notebook* nb, const std::string& title) {
  nb->addView(this);
  notebook = nb;
  nextFileView = gFirstView;
  gFirstView = this;
  attached_ = true;
  GetNotebookServices().AddWindowItem(this, title);
}

bool DocumentView::canClose() { return CanCloseDocumentView(*this); }

void DocumentView::save() {
  if (!notebook) return;
  // A change another program made to the file since it was opened or saved is asked about.
  if (writeLock.changedOnDisk(platform::AnsiToUtf8(path)) && !GetUserServices().AskYesNo(kMsgChangedOnDisk))
    return;
  std::string name = FileNamePart(path);
  bool written = SaveNotebookTo(*notebook, path, *this);
  // The path may have taken its kind's extension: the window and its menu item follow.
  if (FileNamePart(path) != name) {
    setWindowTitle(FileNamePart(path));
    GetNotebookServices().RemoveWindowItem(this);
    GetNotebookServices().AddWindowItem(this, FileNamePart(path));
  }
  if (!written) return;
  notebook->editCount = 0;
  // The save put a new file in the old one's place: the lock goes with the new one.
  writeLock.take(platform::AnsiToUtf8(path));
  RemoveRecoveryFile(*this);
}

void DocumentView::writeRecovery() {
  if (!notebook) return;
  // An untitled notebook's goes to the per-user folder, when there is one.
  if (recoveryPath.empty()) recoveryPath = untitled ? UntitledRecoveryName() : RecoveryName(path);
  if (recoveryPath.empty()) return;
  const NotebookFileFormat& format = GetNotebookFileFormat();
  (format.writeRecovery ? format.writeRecovery : format.write)(recoveryPath, placement(), *notebook);
}

DocumentView* FirstDocumentView() { return gFirstView; }

DocumentView* CurrentDocumentView() {
  for (DocumentView* v = gFirstView; v; v = v->nextFileView)
    if (v == Cur().curFileView) return v;
  return nullptr;
}

}  // namespace calvora
