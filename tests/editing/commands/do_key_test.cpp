// The command-code interpreter: its stages, error frames, code rewrites and the key map.
#include <gtest/gtest.h>

#include "algebra/commands/manipulations/apply_mode.h"
#include "core/command_actions.h"
#include "core/command_table.h"
#include "core/current_state.h"
#include "core/nodes/obj.h"
#include "core/nodes/unique_tree.h"
#include "display/items/text_items.h"
#include "editing/commands/do_key.h"
#include "editing/commands/key_map.h"
#include "editing/highlight.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_harness.h"
#include "editing/keys/key_state.h"
#include "editing/selection.h"
#include "editing/undo_buffer.h"

namespace calvora::editing_test {
namespace {

class DoKeyTest : public KeyHarnessTest {
 public:
  void Keys(std::string_view keys) {
    for (std::int32_t code : KeyCodes(keys))
      DoKey(code > 0 && code <= 0xFF ? kCodeTypedChar + code : code);
  }
};

TEST_F(DoKeyTest, WithoutANotebookOnlyTheGlobalCommandsAct) {
  core_.notebook = nullptr;
  // Every command's named action records that it ran.
  std::vector<std::int32_t> ran;
  for (const CommandInfo& c : kCommandList)
    if (c.flags & kCmdNamed)
      RegisterCommandAction(c.name, [&ran, code = c.code](const CommandArgs&) { ran.push_back(code); });
  for (std::int32_t code : {kCodeNewNotebook, kCodeOpenNotebook, kCodeQuitAll, kCodeStarterLibrary,
                            0x7562, 0x7400, kCodeUndo, kCodeTypedChar + 'x'})
    DoKey(code);
  ClearCommandActions();
  EXPECT_EQ(ran,
            (std::vector<std::int32_t>{kCodeNewNotebook, kCodeOpenNotebook, kCodeQuitAll,
                                       kCodeStarterLibrary}));
  EXPECT_TRUE(editing_.notebookCommands.empty());
  EXPECT_EQ(ItemsText(), "");
}

TEST_F(DoKeyTest, TypesIntoANewStatementAndUndoTakesTheLastKeyBack) {
  Keys("x^2+");
  EXPECT_EQ(ItemsText(), "A:+(^(x, n\"2\"), ?)");  // linear typing: the notebook's default
  Keys("3");
  DoKey(kCodeUndo);
  EXPECT_EQ(ItemsText(), "A:+(^(x, n\"2\"), ?)");
  EXPECT_TRUE(HiliteShown());
}

TEST_F(DoKeyTest, PaletteCharacterActsLikeTheTypedOne) {
  Keys("a");
  DoKey(kCodePaletteChar + '+');
  Keys("b");
  EXPECT_EQ(ItemsText(), "A:+(a, b)");
  EXPECT_EQ(SelectionText(), "b@1:1");
}

TEST_F(DoKeyTest, AnErrorShowsItsMessageAndTheHighlightComesBack) {
  ObjHandle item = AddGiven("x");
  Select(At(item, {0}), kSelWhole);
  DoKey(0x700D);  // Apply to both sides needs a relation
  EXPECT_EQ(editing_.errors, (std::vector<int>{kMsgApplyNeedsRelation}));
  EXPECT_FALSE(ApplyPending());
  EXPECT_TRUE(HiliteShown());
  // The next key works as usual.
  ClearSelList(list_);
  Keys("y");
  EXPECT_EQ(ItemsText(), "A:x | A:y");
}

TEST_F(DoKeyTest, FourSelectedPartsChangeTogetherUnrecordedWithOneRelayout) {
  for (int i = 0; i < 4; ++i) AddGiven("?");
  for (ObjHandle item : EditingTest::Items()) Select(GetChild(item, 0), kSelWhole);
  core_.laidOut.clear();
  Keys("y");
  EXPECT_EQ(ItemsText(), "A:y | A:y | A:y | A:y");
  EXPECT_EQ(UndoCount(), 0);
  EXPECT_EQ(core_.laidOut, (std::vector<ObjHandle>{root_}));
  EXPECT_TRUE(calvora::Keys().undoEnabled);
}

TEST_F(DoKeyTest, CutOfTwoPlaceholdersOfOneSumRaises828AndDeletesNothing) {
  ObjHandle item = AddGiven("+(?, ?, x)");
  Select(At(item, {0, 0}), kSelWhole);
  Select(At(item, {0, 1}), kSelWhole);
  DoKey(kCodeCut);
  EXPECT_EQ(editing_.errors, (std::vector<int>{kMsgSamePlaceholderRow}));
  EXPECT_EQ(ItemsText(), "A:+(?, ?, x)");
}

TEST_F(DoKeyTest, BackspaceKeystrokeDeletes) {
  EXPECT_EQ(MapKeystroke(264), kCodeDelete);
  EXPECT_EQ(MapKeystroke(0x800 + 'a'), kCodeTypedChar + 'a');  // only the low 11 bits index
  ObjHandle item = AddGiven("ab");
  Select(At(item, {0}), RunRange(2, 2));
  NotebookKeystroke(264);
  EXPECT_EQ(ItemsText(), "A:a");
}

TEST_F(DoKeyTest, AChangeWithNothingSelectedShowsNoPart) {
  AddGiven("x");
  DoKey(kCodeNop);  // marks a change; the selection is empty
  EXPECT_TRUE(editing_.updated.empty());
  Keys("y");
  EXPECT_EQ(editing_.updated.size(), 1u);
}

TEST_F(DoKeyTest, AFocusedTextItemTakesTheCodeBeforeTheSelection) {
  ObjHandle item = AddGiven("x");
  Select(At(item, {0}), RunRange(1, 1));
  UniqueTree comment(NewTextItem(nullptr, 'c'));
  MutableCurrentState().textFocusItem = comment.get();  // as the text items set it
  DoKey(kCodeTypedChar + 'y');
  EXPECT_EQ(editing_.textCommands, (std::vector<std::int32_t>{kCodeTypedChar + 'y'}));
  EXPECT_EQ(ItemsText(), "A:x");
  DoKey(kCodeUndo);  // a notebook command still comes first
  EXPECT_EQ(editing_.textCommands.size(), 1u);
  MutableCurrentState().textFocusItem = kNoObj;
}

TEST_F(DoKeyTest, CodeRewrites) {
  EXPECT_EQ(NormalizeKeyCode(0x472B), kCodeTypedChar + '+');
  EXPECT_EQ(NormalizeKeyCode(0xC202), kCodeTypedChar + '^');
  EXPECT_EQ(NormalizeKeyCode(0x4807), kCodeTypedChar + '-');
  EXPECT_EQ(NormalizeKeyCode(0x5330), kCodeTypedChar + 'e');
  EXPECT_EQ(NormalizeKeyCode(0x4301), 0x4301);
  EXPECT_EQ(KeyToChar(kCodeTypedChar + 'q'), 'q');
  EXPECT_EQ(KeyToChar(0x5321), 0xEE);
  EXPECT_EQ(KeyToChar(kCodeSymbolLetter + 'a'), 0x8C);
  EXPECT_EQ(KeyToChar(kCodeSymbolLetter + 'i'), kCodeSymbolLetter + 'i');
}

TEST_F(DoKeyTest, NotebookCommandsGoToTheNotebook) {
  AddGiven("x");
  DoKey(0x7400);
  DoKey(0x7543);
  DoKey(0x7701);
  EXPECT_EQ(editing_.notebookCommands, (std::vector<std::int32_t>{0x7400, 0x7543, 0x7701}));
}

TEST_F(DoKeyTest, SavingPrintingAndRedrawingLeaveTheNotebookUnmarked) {
  AddGiven("x");
  struct Case {
    std::int32_t code;
    bool changes;
  } cases[] = {
      {kCodeSaveNotebook, false}, {kCodeSaveNotebookAs, false}, {kCodeSaveAsWebPage, false},
      {kCodePrintNotebook, false}, {kCodeGetInfo, false},       {kCodeRedrawGraphs, false},
      {kCodeRefresh, true},        {kCodeCloseNotebook, true},  {kCodeBlockCurve, true},
      {kCodeDisplayDigits + 3, true},
  };
  for (const Case& c : cases) {
    calvora::Keys().somethingChanged = false;
    editing_.notebookCommands.clear();
    DoKey(c.code);
    EXPECT_EQ(editing_.notebookCommands, std::vector<std::int32_t>{c.code}) << c.code;
    EXPECT_EQ(calvora::Keys().somethingChanged, c.changes) << c.code;
  }
}

TEST_F(DoKeyTest, NothingSelectedAndANonTypingCodeMakesNoStatement) {
  for (std::int32_t code : {0x6320, 0x6A10, kCodeDelete, kCodeCaretLeft, kCodeOutdent})
    DoKey(code);
  EXPECT_EQ(ItemsText(), "");
}

TEST_F(DoKeyTest, NumberingAskedThenCellsNumbered) {
  ObjHandle item = AddGiven("m(?, ?; ?, ?)");
  CellNumbers answer{10, 100, 1, 0};
  editing_.numberingAnswer = &answer;
  Select(At(item, {0, 3}), kSelWhole);
  DoKey(kCodeNumberCells);
  EXPECT_EQ(ItemsText(), "A:m(?, ?; ?, 111)");
  editing_.numberingAnswer = nullptr;  // cancelled: nothing happens
  ClearSelList(list_);
  Select(At(item, {0, 0}), kSelWhole);
  DoKey(kCodeNumberCells);
  EXPECT_EQ(ItemsText(), "A:m(?, ?; ?, 111)");
}

TEST_F(DoKeyTest, NumberingOutsideAMatrixOrOutOfRangeRaises) {
  ObjHandle item = AddGiven("+(?, m(?, ?))");
  CellNumbers answer{1, 1, 0x7FFFFFFF, 0};
  editing_.numberingAnswer = &answer;
  Select(At(item, {0, 0}), kSelWhole);
  DoKey(kCodeNumberCells);
  ClearSelList(list_);
  Select(At(item, {0, 1, 1}), kSelWhole);
  DoKey(kCodeNumberCells);
  EXPECT_EQ(editing_.errors, (std::vector<int>{kMsgNotInMatrix, kMsgNumberRange}));
  EXPECT_EQ(ItemsText(), "A:+(?, m(?, ?))");
}

}  // namespace
}  // namespace calvora::editing_test
