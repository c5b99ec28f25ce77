// Copy, Cut and Paste of a notebook selection through the program's own wiring: the menu
// rows run the command codes, the codes reach the clipboard commands, and the clipboard is
// the platform's own (Qt's, on the offscreen platform).
#include <gtest/gtest.h>

#include "algebra/commands/steps/conclusions.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "editing/selection.h"
#include "editing/undo_buffer.h"
#include "display/items/text_items.h"
#include "notebook/catalog/catalog_text.h"
#include "notebook/catalog/template_family_cases.h"
#include "notebook/current_notebook.h"
#include "notebook/encoding/expr_encoding.h"
#include "notebook/notebook_settings.h"
#include "notebook/notebook.h"
#include "platform/windows/clipboard.h"
#include "platform/dialog_host/dialog_host.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/text_clipboard.h"
#include "platform/system/paths.h"
#include "notebook/file/paste_text.h"
#include "shell/menus/dispatch.h"
#include "support/core_doubles.h"
#include "support/tree_builder.h"
#include "wired_notebook_fixture.h"

namespace calvora {
namespace {

constexpr int kUndoCommand = 513;
constexpr int kCutCommand = 515;
constexpr int kCopyCommand = 516;
constexpr int kPasteCommand = 519;
constexpr int kCopyEncodingCommand = 518;

class ClipboardOnNotebook : public test::WiredNotebookTest {
 protected:
  // A pasted name the notebook does not know is asked about, as a typed one is: the
  // question is answered with its default.
  void SetUp() override {
    WiredNotebookTest::SetUp();
    SetCurrentFileView(&view_);
    platform::SetDialogAnswerer([](platform::DialogHandle d, int) { platform::EndModalDialog(d, 1); });
  }
  void TearDown() override {
    platform::SetDialogAnswerer(nullptr);
    WiredNotebookTest::TearDown();
  }
  ObjHandle Given(const char* text) {
    ObjHandle given = NewProp(test::BuildTree(text));
    AppendProp(given, nb_.root);
    return given;
  }
  // What another program put on the clipboard: UTF-8 plain text only.
  static void PublishForeignText(const std::string& utf8) {
    platform::Clipboard().publish({{"text/plain", utf8}}, nullptr);
  }
  // The notebook's items other than the declarations that answered questions add.
  std::vector<ObjHandle> Statements() const {
    std::vector<ObjHandle> out;
    for (int i = FirstProp(nb_.root); i < ChildCount(nb_.root); ++i)
      if (TypeOf(GetChild(nb_.root, i)) != kObjDeclaration) out.push_back(GetChild(nb_.root, i));
    return out;
  }
  int Items() const { return static_cast<int>(Statements().size()); }
  ObjHandle Item(int i) const { return Statements()[static_cast<std::size_t>(i)]; }
  void SelectOnly(ObjHandle node, std::int32_t range = kSelWhole) {
    ClearSelection();
    Select(node, range);
  }
};

TEST_F(ClipboardOnNotebook, CutOfAGivenAndItsConclusionPastesBothBackLinked) {
  ObjHandle other = Given("y");
  ObjHandle given = Given("x");
  ObjHandle conclusion = Given("x");
  ASSERT_TRUE(txconc(conclusion, given));
  ClearSelection();
  Select(given, kSelWhole);
  Select(conclusion, kSelWhole);
  ASSERT_TRUE(DispatchMenuCommand(kCutCommand));
  ASSERT_EQ(Items(), 1) << "Cut deletes what it copied";
  ASSERT_TRUE(GetClipboardData(ClipKind::kNotebookText).has_value()) << "Cut copies first";

  SelectOnly(other);
  ASSERT_TRUE(DispatchMenuCommand(kPasteCommand));
  ASSERT_EQ(Items(), 3);
  ObjHandle pastedGiven = Item(1), pastedConclusion = Item(2);
  EXPECT_EQ(TypeOf(pastedGiven), kObjGiven);
  ASSERT_EQ(TypeOf(pastedConclusion), kObjConclusion);
  EXPECT_EQ(GetContings(pastedConclusion), std::vector<ObjHandle>{pastedGiven});
  EXPECT_EQ(test::TreeText(GetChild(pastedGiven, 0)), "@x") << "the pasted name is bound again";
}

TEST_F(ClipboardOnNotebook, AWholeStatementGivesOtherProgramsItsLinearText) {
  ObjHandle first = Given("+(^(x, 2), 1)");
  ObjHandle second = Given("*(a, b)");
  SelectOnly(first);
  ASSERT_TRUE(DispatchMenuCommand(kCopyCommand));
  std::string plain;
  ASSERT_TRUE(GetClipboardText(&plain));
  EXPECT_EQ(plain, "x^2+1");
  Select(second, kSelWhole);
  ASSERT_TRUE(DispatchMenuCommand(kCopyCommand));
  ASSERT_TRUE(GetClipboardText(&plain));
  EXPECT_EQ(plain, "x^2+1\na*b") << "one line a statement";
  auto own = GetClipboardData(ClipKind::kNotebookText);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->rfind("~A", 0), 0u) << "a paste back still gets the notebook text: " << *own;
}

TEST_F(ClipboardOnNotebook, ALoneConclusionPastesAsAGiven) {
  ObjHandle given = Given("x");
  ObjHandle conclusion = Given("x");
  ASSERT_TRUE(txconc(conclusion, given));
  SelectOnly(conclusion);
  ASSERT_TRUE(DispatchMenuCommand(kCopyCommand));
  SelectOnly(conclusion);
  ASSERT_TRUE(DispatchMenuCommand(kPasteCommand));
  ASSERT_EQ(Items(), 3);
  EXPECT_EQ(TypeOf(Item(2)), kObjGiven);
  EXPECT_EQ(TypeOf(conclusion), kObjConclusion) << "the source stays as it was";
}

TEST_F(ClipboardOnNotebook, APartCopiedIntoAnotherStatementReplacesTheSelectedPart) {
  ObjHandle first = Given("+(^(x, 2), 1)");
  ObjHandle second = Given("*(a, b)");
  SelectOnly(GetChild(first, 0));
  ASSERT_TRUE(DispatchMenuCommand(kCopyCommand));
  std::string plain;
  ASSERT_TRUE(GetClipboardText(&plain));
  EXPECT_EQ(plain, "x^2+1") << "other programs get the linear text";
  ObjHandle b = GetChild(GetChild(second, 0), 1);
  SelectOnly(b);
  ASSERT_TRUE(DispatchMenuCommand(kPasteCommand));
  const std::string after = test::TreeText(GetChild(second, 0));
  EXPECT_NE(after.find("+(^(@x, 2), 1)"), std::string::npos) << after;
  EXPECT_EQ(after.find("b"), std::string::npos) << "b was replaced: " << after;
  EXPECT_EQ(Items(), 2);
}

TEST_F(ClipboardOnNotebook, PastedLockRecordsLeaveTheNotebookUnlockedAndSavable) {
  ObjHandle given = Given("x");
  SelectOnly(given);
  PublishForeignText("~k5 ?\n~A(y)~p0\n0 ");
  ASSERT_TRUE(DispatchMenuCommand(kPasteCommand));
  EXPECT_EQ(Items(), 2) << "the content after the lock record is pasted as it stands";
  EXPECT_EQ(nb_.lockKey, 0);
  EXPECT_EQ(nb_.lockedBody, 0);
  EXPECT_NO_THROW(CheckNotLocked(&nb_));
}

TEST_F(ClipboardOnNotebook, ForeignNumbersPasteAsATable) {
  ObjHandle given = Given("x");
  SelectOnly(given);
  nb_.dirty = 0;
  PublishForeignText("1 2 3\n4 5 6");
  {
    test::CheckRecorder checks;
    ASSERT_TRUE(DispatchMenuCommand(kPasteCommand));
    EXPECT_TRUE(checks.messages.empty()) << "the table's insertion is recorded for undo: " << checks.messages[0];
  }
  ASSERT_EQ(Items(), 2);
  EXPECT_EQ(TypeOf(Item(1)), kObjTableFunction) << "not typed as a statement";
  EXPECT_TRUE(nb_.dirty) << "the pasted table is a change to save";
  ASSERT_TRUE(DispatchMenuCommand(kUndoCommand));
  EXPECT_EQ(Items(), 1) << "Undo takes the pasted table away";
}

TEST_F(ClipboardOnNotebook, ForeignKoreanTextComesInInTheCodePage) {
  PublishForeignText("\xEC\x88\x98");  // U+C218
  std::string text;
  ASSERT_TRUE(GetClipboardText(&text));
  EXPECT_EQ(text, "\xBC\xF6");
}

// Encodings through the clipboard: the linear-text catalogue next to the program turns a
// pasted encoding into text that replays as the expression the encoding shows.
class EncodingsOnNotebook : public ClipboardOnNotebook {
 protected:
  void SetUp() override {
    ClipboardOnNotebook::SetUp();
    savedFolder_ = Paths().programFolder;
    Paths().programFolder = std::string(CALVORA_TEST_DATA) + "/../../data/";
  }
  void TearDown() override {
    Paths().programFolder = savedFolder_;
    ClipboardOnNotebook::TearDown();
  }
  // What pasting the text into the placeholder of a new statement makes of it.
  std::string PastedInto(const std::string& utf8) {
    ObjHandle given = Given("?");
    SelectOnly(GetChild(given, 0));
    PublishForeignText(utf8);
    if (!DispatchMenuCommand(kPasteCommand)) return "not dispatched";
    return test::TreeText(GetChild(given, 0));
  }
  std::string savedFolder_;
};

TEST_F(EncodingsOnNotebook, APastedEncodingOfEveryTemplateFamilyIsTheExpressionItShows) {
  for (const test::TemplateFamilyCase& c : test::TemplateFamilyCases()) {
    const std::string encoding = ExprEncodingText(*c.tree, ExprEncodingOptions{});
    const std::string typed = PastedInto(c.typed);
    ASSERT_NE(typed, "?") << c.typed;
    EXPECT_EQ(PastedInto(encoding), typed) << c.typed;
  }
}

TEST_F(EncodingsOnNotebook, CopyEncodingOfAStatementPastesIntoAnotherNotebookAsTheSameExpression) {
  ObjHandle first = Given("+(^(x, 2), 1)");
  SelectOnly(GetChild(first, 0));
  ASSERT_TRUE(DispatchMenuCommand(kCopyEncodingCommand));
  std::string plain;
  ASSERT_TRUE(GetClipboardText(&plain));
  EXPECT_EQ(plain.rfind("]|Expr|[", 0), 0u) << "other programs get the encoding: " << plain;
  EXPECT_TRUE(GetClipboardData(ClipKind::kExpression).has_value());

  Notebook other;
  DefaultNotebookSettings(other.settings);
  test::FakeView otherView{&other};
  SetCurrentNotebook(&other, &otherView);
  ObjHandle target = NewProp(test::BuildTree("?"));
  AppendProp(target, other.root);
  SelectOnly(GetChild(target, 0));
  const bool pasted = DispatchMenuCommand(kPasteCommand);
  const std::string text = test::TreeText(GetChild(target, 0));
  ClearSelection();
  SetCurrentNotebook(&nb_, &view_);
  ASSERT_TRUE(pasted);
  EXPECT_EQ(text, "+(^(@x, 2), 1)");
}

TEST_F(ClipboardOnNotebook, ACopiedConclusionAndItsGivenPasteLinkedIntoAnotherNotebook) {
  ObjHandle given = Given("x");
  ObjHandle conclusion = Given("x");
  ASSERT_TRUE(txconc(conclusion, given));
  ClearSelection();
  Select(given, kSelWhole);
  Select(conclusion, kSelWhole);
  ASSERT_TRUE(DispatchMenuCommand(kCopyCommand));

  Notebook other;
  DefaultNotebookSettings(other.settings);
  test::FakeView otherView{&other};
  SetCurrentNotebook(&other, &otherView);
  ObjHandle target = NewProp(test::BuildTree("y"));
  AppendProp(target, other.root);
  SelectOnly(target);
  const bool pasted = DispatchMenuCommand(kPasteCommand);
  std::vector<ObjHandle> items;
  for (int i = FirstProp(other.root); i < ChildCount(other.root); ++i)
    if (TypeOf(GetChild(other.root, i)) != kObjDeclaration) items.push_back(GetChild(other.root, i));
  const bool linked = items.size() == 3 && TypeOf(items[2]) == kObjConclusion &&
                      GetContings(items[2]) == std::vector<ObjHandle>{items[1]};
  ClearSelection();
  SetCurrentNotebook(&nb_, &view_);
  ASSERT_TRUE(pasted);
  EXPECT_TRUE(linked) << "the pasted conclusion depends on the pasted given";
  EXPECT_EQ(GetContings(conclusion), std::vector<ObjHandle>{given}) << "the source keeps its link";
}

TEST_F(EncodingsOnNotebook, AnEncodingInsideOtherTextBecomesATextItem) {
  ObjHandle given = Given("x");
  SelectOnly(given);
  test::Node tree = test::R(test::Tpl(0x0012, test::R("a"), test::R("b")));
  PublishForeignText("see " + ExprEncodingText(*tree, ExprEncodingOptions{}) + " here");
  ASSERT_TRUE(DispatchMenuCommand(kPasteCommand));
  ASSERT_EQ(Items(), 2);
  ASSERT_EQ(TypeOf(Item(1)), kObjTextItem);
  LoadLinearTextCatalog();
  EXPECT_EQ(GenerateCatalogText(*TextItemTree(Item(1)), {}, true), "(a)/(b)");
}

TEST_F(EncodingsOnNotebook, ADamagedEncodingPastesNothing) {
  ObjHandle given = Given("x");
  SelectOnly(given);
  PublishForeignText("]|Expr|[\x7F\x01garbage");
  DispatchMenuCommand(kPasteCommand);
  EXPECT_EQ(Items(), 1);
}

}  // namespace
}  // namespace calvora
