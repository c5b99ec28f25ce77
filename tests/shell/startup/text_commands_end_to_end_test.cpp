// The questions of the typeset-text commands on the program's own wiring: the Font-Size-Style
// command asks with the text style dialog and the cell numbering with the index dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/dialogs/insert_index_dialog.h"
#include "dialogs/dialogs/text_style_dialog.h"
#include "display/objects/leaf.h"
#include "display/objects/row.h"
#include "display/objects/text_edit.h"
#include "display/objects/text_selection.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/template.h"
#include "editing/text/text_edits.h"
#include "editing/textcmds/text_command.h"
#include "platform/dialog_host/dialog_host.h"
#include "wired_notebook_fixture.h"

namespace calvora {
namespace {

class Item : public TextCommandTarget {
 public:
  eHeader* root() override { return root_.get(); }
  void setRoot(std::unique_ptr<eHeader> r) override { root_ = std::move(r); }
  void relayout() override {}
  std::unique_ptr<eHeader> root_;
};

class TextCommandsOnTheWiring : public test::WiredNotebookTest {
 protected:
  void TearDown() override {
    platform::SetDialogAnswerer(nullptr);
    ResetCellNumbering();
    DiscardTextSnapshot();
    ed_.selections.clear();
    item_.root_.reset();
    WiredNotebookTest::TearDown();
  }
  TextEditState ed_;
  Item item_;
};

TEST_F(TextCommandsOnTheWiring, FontSizeStyleAsksWithTheTextStyleDialog) {
  auto row = NewSimpString(1);
  row->setChild(0, NewWord("ab", 0, dobj::UnsetStyle(), 0));
  item_.root_ = NewHeader(std::move(row), 0);
  AddSelection(ed_, item_.root()->child(0), 0, 1);
  int dialogs = 0;
  platform::SetDialogAnswerer([&](platform::DialogHandle d, int id) {
    ++dialogs;
    EXPECT_EQ(id, kDialogTextStyle);
    platform::SimulateComboChoice(d, kItemTextStyleBold, 0);  // on
    platform::SimulateButton(d, 1);
  });
  DoTextCommand(ed_, item_, 0x6400, 1);
  EXPECT_EQ(dialogs, 1);
  auto* word = static_cast<eChar*>(item_.root()->child(0)->child(0));
  EXPECT_EQ(word->ownStyle().bold, dobj::kStyleOn);
}

TEST_F(TextCommandsOnTheWiring, CellNumberingAsksWithTheIndexDialog) {
  auto m = NewSimpMatrix(2, 3);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) m->setCell(r, c, NewSimpString(0));
  item_.root_ = NewHeader(WrapInSimpString(std::move(m)), 0);
  auto* matrix = static_cast<eMatrix*>(item_.root()->child(0)->child(0));
  AddSelection(ed_, matrix->cell(1, 2), 0, 0);
  platform::SetDialogAnswerer([&](platform::DialogHandle d, int id) {
    EXPECT_EQ(id, kDlgInsertIndex);
    platform::SimulateButton(d, kItemIndexFormulaFirst + 3);  // row - column + offset
    platform::SimulateTyping(d, kItemIndexStart, "1");
    platform::SimulateButton(d, 1);
  });
  DoTextCommand(ed_, item_, 0x5401, 1);
  auto* cell = matrix->cell(1, 2);
  ASSERT_EQ(cell->count(), 1);
  EXPECT_EQ(static_cast<eWord*>(cell->child(0))->text(), "0");
}

}  // namespace
}  // namespace calvora
