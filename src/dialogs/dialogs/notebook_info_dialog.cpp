#include "dialogs/dialogs/notebook_info_dialog.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/code_page_copy.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/text/resstrings.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/dialogs/name_dialog.h"
#include "notebook/notebook.h"

namespace calvora {
namespace {

// Each value's static holds its own format (so that a translated dialog keeps its own word
// order); the texts are read from the control before they are formatted into it.
std::string Format(int id) { return GetDlgText(id); }

class NotebookInfoDialogProc : public DialogProc {
 public:
  explicit NotebookInfoDialogProc(const NotebookInfoRecord* record)
      : DialogProc(kDialogNotebookInfo), record_(record) {}

 protected:
  void fillControls() override {
    SetDlgText(kItemInfoFileName, record_->fileName);
    FillAuthor();
    FillSecurity();
    FillCounts();
    char version[16];
    ReaderVersionText(record_->minReaderVersion, version, sizeof version);
    FillFormatted(kItemInfoVersion, version);
  }

  // Only OK ends it: Escape (item 2) is taken and ignored.
  bool ownCommand(int id, int, std::intptr_t) override { return id == kIdCancelButton; }

 private:
  void FillAuthor() {
    char text[80] = {};
    if (record_->authorName[0])
      std::snprintf(text, sizeof text, "%.31s <%.31s>", record_->authorName, record_->authorAddress);
    SetDlgText(kItemInfoAuthor, text);
  }

  void FillSecurity() {
    if (record_->lockKey == 0) return;  // the resource text says there is no lock
    SetDlgText(kItemInfoSecurity, GetResString(record_->locked ? kMsgLockedForOthers : kMsgLockedAuthorOnly));
  }

  void FillCounts() {
    const NotebookCounts& c = record_->counts;
    char text[512];
    std::snprintf(text, sizeof text, Format(kItemInfoContents).c_str(), static_cast<long>(c.items - 1),
                  static_cast<long>(c.comments), static_cast<long>(c.rules), static_cast<long>(c.declarations),
                  static_cast<long>(c.objects));
    SetDlgText(kItemInfoContents, text);
    std::snprintf(text, sizeof text, Format(kItemInfoTheories).c_str(), static_cast<long>(c.graphs2d),
                  static_cast<long>(c.graphs3d), static_cast<long>(c.theories));
    SetDlgText(kItemInfoTheories, text);
  }

  void FillFormatted(int id, const char* value) {
    char text[512];
    std::snprintf(text, sizeof text, Format(id).c_str(), value);
    SetDlgText(id, text);
  }

  const NotebookInfoRecord* record_;
};

class RevertConfirmDialogProc : public DialogProc {
 public:
  RevertConfirmDialogProc() : DialogProc(kDialogRevertConfirm) {}
};

class WebPageDialogProc : public DialogProc {
 public:
  explicit WebPageDialogProc(WebPageRecord* record) : DialogProc(kDialogWebPage), record_(record) {}

 protected:
  void fillControls() override {
    SetDlgText(kItemWebTitle, record_->title);
    SetDlgText(kItemWebParagraph, record_->paragraph);
  }
  bool ownCommand(int id, int, std::intptr_t) override { return id == kItemWebTitle || id == kItemWebParagraph; }
  void readBack() override {
    record_->title[0] = 0;
    CopyStringCut(record_->title, sizeof record_->title, GetDlgText(kItemWebTitle));
    record_->paragraph[0] = 0;
    CopyStringCut(record_->paragraph, sizeof record_->paragraph, GetDlgText(kItemWebParagraph));
  }

 private:
  WebPageRecord* record_;
};

// Counts one visited node; an item also by its kind.
void CountNode(ObjHandle node, NotebookCounts& c) {
  ++c.objects;
  if (!IsProp(node)) return;
  ++c.items;
  char type = TypeOf(node);
  if (type == 'Q') {
    ++c.comments;
  } else if (type == 'H') {
    ++c.rules;
  } else if (type == 'G' || type == 'M' || type == 'T' || type == 'Z') {
    ++c.theories;
    if (type == 'G') ++c.graphs2d;
    if (type == 'Z') ++c.graphs3d;
  }
}

}  // namespace

NotebookCounts CountNotebookItems(ObjHandle mainTheory) {
  NotebookCounts c;
  if (!mainTheory) return c;
  // Depth first with a stack of our own: deep expressions must not exhaust the call stack.
  std::vector<ObjHandle> pending{mainTheory};
  while (!pending.empty()) {
    ObjHandle node = pending.back();
    pending.pop_back();
    CountNode(node, c);
    if (IsLeaf(node)) continue;
    for (int i = ChildCount(node) - 1; i >= FirstChildIndex(node); --i)
      if (ObjHandle child = GetChild(node, i)) pending.push_back(child);
  }
  for (int i = FirstChildIndex(mainTheory); i < ChildCount(mainTheory); ++i)
    if (TypeOf(GetChild(mainTheory, i)) == 'V') ++c.declarations;
  return c;
}

void NotebookInfoFromNotebook(const Notebook& notebook, NotebookInfoRecord* record) {
  CopyStringCut(record->authorName, sizeof record->authorName, notebook.authorName);
  CopyStringCut(record->authorAddress, sizeof record->authorAddress, notebook.authorAddress);
  record->lockKey = notebook.lockKey;
  record->locked = notebook.lockedBody;
  record->counts = CountNotebookItems(notebook.root);
}

void SetInfoFileName(const char* path, bool untitled, NotebookInfoRecord* record) {
  if (untitled || !path || !*path) {
    CopyStringCut(record->fileName, sizeof record->fileName, "-");
    return;
  }
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  CopyStringCut(record->fileName, sizeof record->fileName, name);
}

void ReaderVersionText(std::int32_t version, char* text, std::size_t size) {
  if (version == 200) {
    std::snprintf(text, size, "2.50");
    return;
  }
  auto digit = [](std::int32_t v) { return static_cast<char>('0' + (v % 10 + 10) % 10); };
  std::snprintf(text, size, "%c.%c.%c", digit(version / 100), digit(version / 10), digit(version));
}

int NotebookInfoDialog(const NotebookInfoRecord* record) {
  NotebookInfoDialogProc proc(record);
  return RunDialog(kDialogNotebookInfo, proc);
}

int RunRevertConfirm(DialogArgs&) { return RevertConfirmDialog(nullptr); }

int RevertConfirmDialog(void*) {
  RevertConfirmDialogProc proc;
  return RunDialog(kDialogRevertConfirm, proc);
}

int WebPageDialog(WebPageRecord* record) {
  WebPageDialogProc proc(record);
  return RunDialog(kDialogWebPage, proc);
}

}  // namespace calvora
