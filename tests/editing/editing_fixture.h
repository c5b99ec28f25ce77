// A notebook-less setting for the editing layer: a root theory that is the current
// notebook's, its selection list, and services that record what editing asks of the layers
// above it (re-layout, views, messages, the animation and the text snapshot).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "editing/keys/cell_numbers.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/file_view.h"
#include "core/handle.h"
#include "core/notebook_settings.h"
#include "core/services.h"
#include "core/user_services.h"
#include "editing/editing_services.h"
#include "editing/selection.h"

namespace calvora::editing_test {

// Distinct stand-ins for notebooks: only their addresses are compared.
Notebook* FakeNotebook(int i);

class FakeCore : public CoreServices {
 public:
  void InvalChange(ObjHandle node) override { laidOut.push_back(node); }
  void InvalidateNotebook(Notebook* nb) override { invalidated.push_back(nb); }

  NotebookSettings settings;  // a test makes it the current notebook's to change a preference
  ScopedCurrentState current_{CurrentState{}};  // the state the double stands in for
  Notebook*& notebook = MutableCurrentState().curNotebook;
  ObjHandle& root = MutableCurrentState().curRoot;
  std::vector<ObjHandle> laidOut;
  std::vector<Notebook*> invalidated;
};

class FakeEditing : public EditingServices, public UserServices {
 public:
  // The active view of the current state: its port and the zone it shows are the test's.
  class ActiveView : public FileView {
   public:
    explicit ActiveView(const FakeEditing& owner) : owner_(owner) {}
    oGraphPort* drawPort() override { return owner_.port; }
    Zone visibleZone() const override { return owner_.viewZone; }

   private:
    const FakeEditing& owner_;
  };
  FakeEditing() { MutableCurrentState().activeView = &activeView_; }
  ~FakeEditing() override {
    if (Cur().activeView == &activeView_) MutableCurrentState().activeView = nullptr;
    ForgetCellNumbers();  // the last numbering goes with the test
  }

  void ShowError(int message) override { errors.push_back(message); }
  void PauseAnimation() override { ++pauses; }
  bool RestoreTextSnapshot() override {
    if (!snapshot) return false;
    snapshot = false;
    ++snapshotsRestored;
    return true;
  }
  void DiscardTextSnapshot() override { snapshot = false; }
  void UpdateViews(ObjHandle node, std::int32_t) override { updated.push_back(node); }
  void UpdateTableData(ObjHandle table) override { tables.push_back(table); }
  HeldKeys HeldModifiers() override { return HeldKeys{shift, ctrl, alt}; }
  bool SelectionCommand(std::int32_t code) override {
    selectionCommands.push_back(code);
    return true;
  }
  bool NotebookCommand(std::int32_t code) override {
    notebookCommands.push_back(code);
    return notebookTakes;
  }
  // The index dialog answers numberingAnswer (none: Cancel); no other dialog is shown.
  int RunDialog(int dialogId, DialogArgs& args) override {
    auto* numbering = dynamic_cast<CellNumberingArgs*>(&args);
    if (dialogId != kDialogCellNumbering || !numbering) return -1;
    if (!numberingAnswer) return 0;
    numbering->numbers = *numberingAnswer;
    return 1;
  }
  void TextItemCommand(std::int32_t code) override { textCommands.push_back(code); }

  SelList*& list = MutableCurrentState().curSelList;  // the current state's, set by the test
  oGraphPort* port = nullptr;
  Zone viewZone{};  // the view the page keys measure (empty: none)
  bool snapshot = false;
  int snapshotsRestored = 0;
  int pauses = 0;
  std::vector<int> errors;
  std::vector<ObjHandle> updated, tables;
  bool shift = false, ctrl = false, alt = false;
  bool notebookTakes = false;
  const CellNumbers* numberingAnswer = nullptr;
  std::vector<std::int32_t> textCommands;
  std::vector<std::int32_t> selectionCommands, notebookCommands;
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives

 private:
  ActiveView activeView_{*this};
};

class EditingTest : public ::testing::Test {
 public:
  EditingTest();
  ~EditingTest() override;

  // A declaration in the root (class 1-5).
  ObjHandle Declare(const char* name, int declClass);
  // A given of the tree's text (names as in the tree builder) appended to the root.
  ObjHandle AddGiven(std::string_view text);
  // The root's items as texts: the item's letter, ':' and its expression.
  std::vector<std::string> ItemTexts() const;
  std::string ItemText(ObjHandle item) const;
  std::vector<ObjHandle> Items() const;
  // The node at the operand path from a node.
  static ObjHandle At(ObjHandle node, std::initializer_list<int> path);

  ObjHandle root_;
  SelList list_;
  FakeCore core_;
  FakeEditing editing_;

 private:
  ScopedServices<CoreServices> scopedCore_{core_};
  ScopedServices<EditingServices> scopedEditing_{editing_};
};

}  // namespace calvora::editing_test
