// Copying typeset text from a text item's selection: the forms the copy commands ask for,
// a picture selected alone, several selection records, and the clipboard write after a raise.
#include "shell/clipboard/text_clipboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/command_table.h"
#include "core/errors.h"
#include "display/objects/leaf.h"
#include "display/objects/text_edit.h"
#include "notebook/catalog/catalog_text.h"
#include "notebook/catalog/catalog_trees.h"
#include "notebook/catalog/text_catalog.h"
#include "notebook/encoding/expr_encoding.h"
#include "shell/clipboard/clipboard_fixture.h"
#include "shell/clipboard/foreign_object.h"
#include "platform/system/paths.h"

namespace calvora {
namespace {

using namespace test;

class TextCopies : public ClipboardFixture {
 protected:
  void SetUp() override {
    ClipboardFixture::SetUp();
    SetClipboardDisplay(&TypesetClipboardHost());
    savedFolder_ = Paths().programFolder;
    Paths().programFolder = std::string(CALVORA_TEST_DATA) + "/../../data/";
  }
  void TearDown() override {
    Paths().programFolder = savedFolder_;
    ClipboardFixture::TearDown();
  }
  static TextCopyForm FormOf(std::int32_t code) {
    TextCopyForm how;
    EXPECT_TRUE(TextCopyFormOf(code, &how)) << code;
    return how;
  }
  bool has(const char* mime) { return memory.data(mime).has_value(); }
  std::string savedFolder_;
};

// x, a over b, y: the fraction is selected.
Node FractionLine() { return R(Word("x"), Tpl(0x0012, R("a"), R("b")), Word("y")); }

TEST_F(TextCopies, EachCommandPutsItsForms) {
  const struct {
    std::int32_t code;
    bool expression, plain, picture;
  } cases[] = {
      {kCodeCopy, true, true, false},
      {kCodeCopyEncoding, true, true, false},
      {kCodeCut, false, true, false},
      {kCodeCopyPicture, false, false, true},
  };
  for (const auto& c : cases) {
    Node line = FractionLine();
    TextEditState ed;
    ed.selections.push_back({line.get(), 1, 2});
    ASSERT_TRUE(CopyTextSelection(ed, {}, FormOf(c.code))) << c.code;
    EXPECT_EQ(has(kMimeExpression), c.expression) << c.code;
    EXPECT_EQ(has(kMimePlainText), c.plain) << c.code;
    EXPECT_EQ(has(kMimePng), c.picture) << c.code;
    if (c.plain) {
      EXPECT_EQ(systemText(), "(a)/(b)") << "the linear-text catalogue's text";
    }
    if (c.expression) {
      std::unique_ptr<eExpr> back = FindExprEncoding(*memory.data(kMimeExpression));
      ASSERT_TRUE(back);
      Node expected = R(Tpl(0x0012, R("a"), R("b")));
      EXPECT_EQ(ExprEncodingText(*back, {}), ExprEncodingText(*expected, {}))
          << "the encoding reads back as the selected part";
    }
    if (c.picture) {
      const std::string png = *memory.data(kMimePng);
      EXPECT_NE(png.find("ExprEncoding"), std::string::npos) << "the PNG carries the expression";
      const std::string emf = memory.data(kMimeMetafile).value_or("");
      std::unique_ptr<eExpr> shown(FindEncodingComment(std::vector<std::uint8_t>(emf.begin(), emf.end())));
      ASSERT_TRUE(shown) << "the picture keeps the expression it shows";
      LoadLinearTextCatalog();
      EXPECT_EQ(GenerateCatalogText(*shown, {}, true), "(a)/(b)");
    }
    EXPECT_EQ(Clip().openWrites, 0);
  }
}

TEST_F(TextCopies, ThePartsOfEveryRecordGoOutAsOneRowInOrder) {
  Node first = R(Word("ab"), Space(), Word("cd"));
  Node second = R(Word("ef"));
  TextEditState ed;
  ed.selections.push_back({first.get(), 0, 1});
  ed.selections.push_back({second.get(), 0, 1});
  ASSERT_TRUE(CopyTextSelection(ed, {}, FormOf(kCodeCopy)));
  EXPECT_EQ(systemText(), "abef");
}

TEST_F(TextCopies, NothingSelectedLeavesTheClipboardAlone) {
  Node line = FractionLine();
  TextEditState ed;
  EXPECT_FALSE(CopyTextSelection(ed, {}, FormOf(kCodeCopy)));
  ed.selections.push_back({line.get(), 2, 2});  // a caret
  EXPECT_FALSE(CopyTextSelection(ed, {}, FormOf(kCodeCopy)));
  EXPECT_EQ(memory.publishCount, 0);
}

TEST_F(TextCopies, APictureSelectedAloneGoesOutAsItself) {
  Node z = R("z");
  std::unique_ptr<WinUfo> made(NewUfoFromExpr(z.get(), EditorColours{}));
  ASSERT_FALSE(made->metafile().empty());
  const std::string metafile(made->metafile().begin(), made->metafile().end());
  Node line = R(Word("x"), NewUFO(made.release(), nullptr, 0), Word("y"));
  // A cut too, whose deletion follows: the picture must be on the clipboard first.
  TextEditState ed;
  ed.selections.push_back({line.get(), 1, 2});
  for (std::int32_t code : {kCodeCopy, kCodeCut, kCodeCopyPicture}) {
    platform::Clipboard().publish({{"text/plain", "before"}}, nullptr);
    ASSERT_TRUE(CopyTextSelection(ed, {}, FormOf(code)));
    EXPECT_EQ(memory.data(kMimeMetafile).value_or(""), metafile) << "the picture, unchanged: " << code;
    EXPECT_FALSE(has(kMimePlainText)) << "no text is made of it: " << code;
  }
}

// The info window's refresh after a picture copy fails.
class RaisingInfoWindow : public TypesetClipboardDisplay {
 public:
  bool infoWindowOpen() override { return true; }
  void resetInfoWindowPreview() override { RaiseError(kMsgNotebookDataError); }
};

TEST_F(TextCopies, ARaiseWhileTheWriteIsOpenClosesIt) {
  Node z = R("z");
  std::unique_ptr<WinUfo> made(NewUfoFromExpr(z.get(), EditorColours{}));
  Node line = R(NewUFO(made.release(), nullptr, 0));
  TextEditState ed;
  ed.selections.push_back({line.get(), 0, 1});
  RaisingInfoWindow raising;
  SetClipboardDisplay(&raising);
  EXPECT_EQ(RunGuarded([&] { CopyTextSelection(ed, {}, FormOf(kCodeCopy)); }), kMsgNotebookDataError);
  ClearErrorFlag();
  EXPECT_EQ(Clip().openWrites, 0) << "the write was closed on the way out";

  SetClipboardDisplay(&TypesetClipboardHost());
  Node text = FractionLine();
  TextEditState next;
  next.selections.push_back({text.get(), 0, 1});
  ASSERT_TRUE(CopyTextSelection(next, {}, FormOf(kCodeCopy)));
  EXPECT_EQ(systemText(), "x") << "the next copy reaches the clipboard";
}

}  // namespace
}  // namespace calvora
