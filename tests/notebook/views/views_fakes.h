// Fake document windows, file dialogs and a small notebook file format for the tests of the
// file commands. The format is one line per item: "notebook" first, then "?" for a
// statement holding a placeholder; an empty file is 841, a first line other than "notebook"
// is 636, and so is a line "fail" in the body.
#pragma once
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/scoped_value.h"
#include "notebook/views/document_view.h"
#include "notebook/views/notebook_files.h"
#include "notebook/views/notebook_format_hooks.h"
#include "platform/system/paths.h"
#include "../notebook_fakes.h"
#include "message_numbers.h"

namespace calvora::test {

class FakeDocumentView : public DocumentView {
 public:
  explicit FakeDocumentView(std::string title, std::vector<std::string>* log)
      : title(std::move(title)), log_(log) {}
  void showWindow() override { shown = true; }
  bool windowShown() const override { return shown; }
  void bringToFront() override { Log("front " + title); }
  void setWindowTitle(const std::string& t) override { title = t; }
  bool requestClose() override {
    if (!canClose()) return false;
    delete this;
    return true;
  }
  void destroyWithoutAsking() override { delete this; }

  std::string title;
  bool shown = false;

 private:
  void Log(const std::string& line) {
    if (log_) log_->push_back(line);
  }
  std::vector<std::string>* log_;
};

// The windows, dialogs and boxes of the shell, answering as scripted.
class FakeViewServices : public FakeNotebookServices {
 public:
  DocumentView* NewDocumentView(const std::string& title, const Zone*) override {
    ++windowsMade;
    return new FakeDocumentView(title, &log);
  }
  void AddWindowItem(DocumentView*, const std::string& title) override {
    log.push_back("window item " + title);
  }
  bool AskOpenPath(const char*, std::string& out, const char*) override {
    if (openAnswer.empty()) return false;
    out = openAnswer;
    return true;
  }
  bool AskSavePath(const char*, std::string& path) override {
    ++saveDialogs;
    if (saveAnswer.empty()) return false;
    path = saveAnswer;
    return true;
  }
  int AskSaveChanges(const std::string& name) override {
    questions.push_back(name);
    return saveChangesAnswer;
  }
  // Revert's question (4138) answers OK; no other dialog is shown.
  int RunDialog(int dialogId, DialogArgs&) override { return dialogId == kDialogRevertConfirm ? 1 : -1; }
  bool AskYesNo(int message) override {
    yesNoQuestions.push_back(message);
    return yesNoAnswer;
  }
  void ShowError(int message) override { messages.push_back(message); }
  void ShowNote(int message) override { messages.push_back(message); }
  HeldKeys HeldModifiers() override { return HeldKeys{false, ctrlAndAlt, ctrlAndAlt}; }

  int windowsMade = 0;
  int saveDialogs = 0;
  std::string openAnswer;
  std::string saveAnswer;
  int saveChangesAnswer = 2;
  bool ctrlAndAlt = false;
  // The program's folder (the new-notebook template is looked for there) while the fake lives.
  ScopedValue<std::string> programFolder{Paths().programFolder, "/nonexistent/"};
  std::vector<std::string> questions;
  std::vector<int> yesNoQuestions;
  bool yesNoAnswer = true;
  std::vector<int> messages;
  std::vector<std::string> log;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteAll(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
}

// The line format of this file's comment, on real files.
struct LineFormat {
  bool failWrites = false;
  std::vector<std::string> written;
  NotebookFileFormat format() {
    NotebookFileFormat f;
    f.read = [](const std::string& path, NotebookFileHeader&) -> std::unique_ptr<Notebook> {
      std::ifstream in(path);
      if (!in) RaiseError(kMsgNoSuchFile);
      std::string text = ReadAll(path);
      if (text.empty()) RaiseError(kMsgEmptyNotebookFile);
      std::istringstream lines(text);
      std::string line;
      std::getline(lines, line);
      if (line != "notebook") RaiseError(kMsgNotebookDataError);
      auto nb = std::make_unique<Notebook>();
      while (std::getline(lines, line)) {
        if (line == "fail") RaiseError(kMsgNotebookDataError);
        AppendProp(NewProp(line == "x" ? MakeName("x") : MakeUndefined()), nb->root);
      }
      nb->dirty = 0;
      return nb;
    };
    f.write = [this](const std::string& path, const ViewPlacement&, Notebook& nb) {
      if (failWrites) RaiseError(kMsgAccessDenied);
      std::string text = "notebook\n";
      for (int i = FirstProp(nb.root); i < ChildCount(nb.root); ++i)
        if (TypeOf(GetChild(nb.root, i)) == 'A') text += "?\n";
      WriteAll(path, text);
      written.push_back(path);
    };
    return f;
  }
};

}  // namespace calvora::test
