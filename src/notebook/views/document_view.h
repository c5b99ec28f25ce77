// The view of a notebook in a document window, as the file commands see it: the document's
// path, the file an untitled copy was read from, the write lock, and the untitled, save
// without asking and blank flags. Every view is in the list of document views (newest first)
// from its attachment to its destruction.
//
// The window itself belongs to the layers above: the shell derives its notebook window from
// this class (NotebookServices::NewDocumentView makes one); tests derive fakes.
#pragma once
#include <string>

#include "core/file_view.h"
#include "notebook/views/notebook_format_hooks.h"
#include "notebook/views/write_lock.h"
#include "message_numbers.h"

namespace calvora {

struct Notebook;

class DocumentView : public FileView {
 public:
  // Leaves the Window menu and the view list, and is removed from its notebook (which is
  // deleted with its last view).
  ~DocumentView() override;

  // ---- the window
  virtual void showWindow() = 0;
  // The window has been shown at least once.
  virtual bool windowShown() const = 0;
  virtual void bringToFront() = 0;
  virtual void setWindowTitle(const std::string& title) = 0;
  // Where the window is, for the file.
  virtual ViewPlacement placement() const { return {}; }
  // Asks the window to close (canClose decides). True when the view is gone.
  virtual bool requestClose() = 0;
  // Closes the window and the view without asking.
  virtual void destroyWithoutAsking() = 0;

  // The close query of the window: the save question (CanCloseDocumentView).
  bool canClose();

  // ---- FileView
  bool isUntitled() const override { return untitled; }
  // Writes the notebook to the view's path and clears the edit count; a change another
  // program made to the file since it was opened or saved is asked about first (4602). The
  // lock is taken again on the file written, and the view's recovery file removed.
  void save() override;
  // Writes the view's recovery file (recoveryPath, chosen beside the file at the first
  // write); nothing for an untitled view.
  void writeRecovery() override;

  // Joins the notebook (842 at a fifth view), the head of the view list and the Window menu.
  void attach(Notebook* notebook, const std::string& title);

  Notebook* notebook = nullptr;
  DocumentView* nextFileView = nullptr;
  std::string path;        // the document path (a made-up name for an untitled notebook)
  std::string sourcePath;  // the file an untitled copy was read from
  WriteLock writeLock;
  std::string recoveryPath;  // the recovery file this view wrote or opened (empty: none)
  bool untitled = false;           // Save asks for a name first
  bool saveWithoutAsking = false;  // a changed notebook is saved on close without the question
  bool blank = false;              // made without any file: Revert has nothing to read
  int pageBreakState = 0;

 protected:
  DocumentView() = default;

 private:
  bool attached_ = false;
};

// The first of the list of document views (newest first), or null.
DocumentView* FirstDocumentView();
// The current file view as a document view (null when there is none).
DocumentView* CurrentDocumentView();

}  // namespace calvora
