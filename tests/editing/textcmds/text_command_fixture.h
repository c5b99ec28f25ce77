// Small text items for the typeset-text command tests: a header over a row of words, a
// target that owns it as a text item's record does, and services that count beeps and answer
// the numbering and style questions.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editing/textcmds/text_style_question.h"
#include "editing/keys/cell_numbers.h"
#include "core/services.h"
#include "core/user_services.h"
#include "display/objects/row.h"
#include "display/objects/text_edit.h"
#include "display/templates/template.h"
#include "editing/editing_services.h"
#include "editing/textcmds/text_command.h"
#include "support/core_doubles.h"

namespace calvora::textcmds_test {

class Item : public TextCommandTarget {
 public:
  eHeader* root() override { return root_.get(); }
  void setRoot(std::unique_ptr<eHeader> r) override {
    root_ = std::move(r);
    ++rootsSet;
  }
  void relayout() override { ++relayouts; }
  bool itemCommand(std::uint16_t code) override {
    itemCommands.push_back(code);
    return itemTakes;
  }

  std::unique_ptr<eHeader> root_;
  int rootsSet = 0, relayouts = 0;
  bool itemTakes = false;
  std::vector<std::uint16_t> itemCommands;
};

class Answers : public UserServices, public EditingServices {
 public:
  void Beep() override { ++beeps; }
  void ShowError(int m) override { errors.push_back(m); }
  ~Answers() override { ForgetCellNumbers(); }  // the last numbering goes with the test
  // The index dialog answers `numbering`, the style dialog `styleAnswer` (none: Cancel).
  int RunDialog(int dialogId, DialogArgs& args) override {
    if (auto* asked = dynamic_cast<CellNumberingArgs*>(&args); asked && dialogId == kDialogCellNumbering) {
      if (!numbering) return 0;
      asked->numbers = *numbering;
      return 1;
    }
    if (auto* asked = dynamic_cast<TextStyleQuestion*>(&args); asked && dialogId == kDialogTextStyle) {
      if (!styleAnswer) return 0;
      *asked->style = *styleAnswer;
      return 33;
    }
    return -1;
  }
  void TrackMouse(const MoveFn& move, const EndFn& end) override {
    for (Point p : drag) move(p);
    end(drag.empty() ? Point{} : drag.back(), true);
  }
  int beeps = 0;
  std::vector<int> errors;
  std::vector<Point> drag;  // the points a drag moves through
  const CellNumbers* numbering = nullptr;
  const dobj::StyleRecord* styleAnswer = nullptr;
};

// Words as their text, spaces "_", tabs "T", other pseudo characters "~c", rows in [ ],
// matrices as M<rows>x<columns>{cells}, templates as {code:children} with the code in hex.
std::string Dump(const eExpr* n);

class TextCommandTest : public ::testing::Test {
 public:
  TextCommandTest();
  ~TextCommandTest() override;
  // The item holds a row of the items: words, " " spaces.
  eString& Hold(std::initializer_list<std::string_view> items);
  // The item holds the node (wrapped in a row).
  eString& HoldNode(std::unique_ptr<eExpr> node);
  eString& Row() { return *static_cast<eString*>(item.root()->child(0)); }
  bool Do(std::uint16_t code, int kind = 1) { return DoTextCommand(ed, item, code, kind); }
  // The selection set as owner:start-end.
  std::string Sel();

  TextEditState ed;
  Item item;
  Answers answers;
  test::CheckRecorder checks;
  ScopedServices<UserServices> user{answers};
  ScopedServices<EditingServices> editing{answers};
};

}  // namespace calvora::textcmds_test
