// A notebook stand-in for the tests of theories, declarations and knowledge: a root theory
// of its own, a selection the test sets, and a record of what the core asked of it; plus a
// declaration answerer that gives scripted answers.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/dialog_args.h"
#include "core/knowledge/decl_questions.h"
#include "core/core_services.h"
#include "core/knowledge/declare.h"
#include "core/knowledge/knowledge_state.h"
#include "core/forwarding_core_services.h"
#include "core/services.h"
#include "core/handle.h"
#include "core/nodes/items.h"
#include "core/nodes/obj_lifetime.h"
#include "core/notebook_settings.h"
#include "core/knowledge/theory.h"
#include "core/user_services.h"
#include "support/test_selection.h"

namespace calvora::test {

class FakeDoc : public CoreServices {
 public:
  FakeDoc() {
    MutableCurrentState().curNotebook = notebook();
    MutableCurrentState().curSettings = &settings;
    root = NewMainTheory(notebook());
  }
  ~FakeDoc() override {
    ClearTheory();
    DisposeObj(root);
    ForgetKnowledgeState(notebook());
  }
  // The knowledge of the fake notebook needs another rebuild.
  bool Stale() { return KnowledgeStale(notebook()); }
  Notebook* notebook() { return reinterpret_cast<Notebook*>(&notebookTag_); }

  void SelectNode(ObjHandle node) override { selected = node; }
  void MarkNotebookChanged(Notebook*) override { ++changes; }
  void UndoSavePropIns(ObjHandle item) override { undoIns.push_back(item); }
  void UndoSavePropDel(ObjHandle item) override { undoDel.push_back(item); }
  void RelayoutNotebook(Notebook*) override { ++relayouts; }
  void InvalidateNotebook(Notebook*) override { ++invalidations; }
  void RebuildNamePalettes() override { ++paletteRebuilds; }

  // The current state while the double lives: its notebook, root and selection.
  ScopedCurrentState current_{CurrentState{}};
  ObjHandle& root = MutableCurrentState().curRoot;
  TestSelection selection;
  ObjHandle selected;
  int changes = 0, relayouts = 0, invalidations = 0, paletteRebuilds = 0;
  std::vector<ObjHandle> undoIns, undoDel;
  NotebookSettings settings;  // the current notebook's settings: guessing, generated names

 private:
  ScopedServices<CoreServices> scoped_{*this};  // installed while the double lives
  char notebookTag_ = 0;
};

// Answers from queues; an empty queue answers Cancel (0, or 3 for the declare question).
// Layered on the core services installed when it is made (a FakeDoc made before it). A
// cancelled declare question stops the program asking about undeclared names; the switch is
// put back as it was found when the answerer goes.
class ScriptedQuestions : public ForwardingCoreServices, public UserServices {
 public:
  ScriptedQuestions() : ForwardingCoreServices(GetCoreServices()), askUndeclared_(AskUndeclared()) {}
  ~ScriptedQuestions() override { SetAskUndeclared(askUndeclared_); }

  struct DeclareAnswer {
    int result;
    int declClass;  // 0: keep the proposed class
  };
  // The declaration dialogs, by id; any other dialog cannot be shown.
  int RunDialog(int dialogId, DialogArgs& args) override {
    if (auto* declArgs = dynamic_cast<DeclNameArgs*>(&args)) return AskDeclareName(dialogId, *declArgs);
    auto* proposal = dynamic_cast<NameProposal*>(&args);
    if (proposal && dialogId == kDlgPredefinedName) return AskPredefinedName(*proposal);
    if (proposal && dialogId == kDlgChooseName) return AskChooseName(*proposal);
    return -1;
  }
  virtual int AskDeclareName(int dialogId, DeclNameArgs& args) {
    declareDialogs.push_back(dialogId);
    proposedClasses.push_back(args.declClass);
    if (declare.empty()) return kDeclCancelled;
    DeclareAnswer a = declare.front();
    declare.pop_front();
    if (a.declClass) args.declClass = a.declClass;
    return a.result;
  }
  // Each predefined-name answer: 1 OK with `name` typed (when not empty), 0 Cancel.
  struct NameAnswer {
    int result;
    std::string name;
  };
  int AskPredefinedName(NameProposal& p) {
    proposals.push_back(p.proposedName);
    typedProposals.push_back(p.typedName);
    if (names.empty()) return 0;
    NameAnswer a = names.front();
    names.pop_front();
    if (!a.name.empty()) std::snprintf(p.typedName, sizeof p.typedName, "%s", a.name.c_str());
    return a.result;
  }
  // The choose-name dialog: each answer types its name and gives its result.
  int AskChooseName(NameProposal& p) {
    if (chosen.empty()) return 0;
    NameAnswer a = chosen.front();
    chosen.pop_front();
    std::snprintf(p.typedName, sizeof p.typedName, "%s", a.name.c_str());
    return a.result;
  }
  void ShowError(int message) override { errors.push_back(message); }
  std::string MenuItemText(int commandId) override { return "menu" + std::to_string(commandId); }

  std::deque<DeclareAnswer> declare;
  std::deque<NameAnswer> names, chosen;
  std::vector<int> declareDialogs, proposedClasses, errors;
  std::vector<std::string> proposals, typedProposals;

 private:
  bool askUndeclared_;
  ScopedServices<CoreServices> scoped_{*this};  // installed while the double lives
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

}  // namespace calvora::test
