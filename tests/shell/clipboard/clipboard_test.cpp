#include "shell/clipboard/clipboard.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/errors.h"
#include "platform/system/codepage.h"
#include "ports/metafiles/emf_records.h"
#include "shell/clipboard/clipboard_fixture.h"
#include "shell/clipboard/foreign_object.h"

namespace calvora {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ClipboardWrites = ClipboardFixture;

TEST_F(ClipboardWrites, NestedWritesPublishOnceAtTheEndOfTheOuterOne) {
  ASSERT_TRUE(BeginClipboardWrite());
  PutClipboardText("outer");
  ASSERT_TRUE(BeginClipboardWrite());
  PutClipboardText("inner");
  PutClipboardText("notebook", kCopyPlainText, ClipKind::kNotebookText);
  EXPECT_TRUE(EndClipboardWrite()) << "an inner end answers true";
  EXPECT_EQ(memory.publishCount, 0);
  EXPECT_TRUE(EndClipboardWrite());
  EXPECT_EQ(memory.publishCount, 1);
  EXPECT_EQ(systemText(), "outer") << "the first entry of a kind is the one served";
  EXPECT_EQ(memory.data(kMimeNotebookText).value_or(""), "notebook");
  EXPECT_TRUE(Clip().pending.empty());
}

TEST_F(ClipboardWrites, AWriteThatAddedNothingLeavesTheClipboardAsItWas) {
  BeginClipboardWrite();
  PutClipboardText("before");
  ASSERT_TRUE(EndClipboardWrite());
  BeginClipboardWrite();
  CopyUfoToClipboard(nullptr, kCopyPicture);
  EXPECT_FALSE(EndClipboardWrite());
  EXPECT_EQ(memory.publishCount, 1);
  std::string text;
  ASSERT_TRUE(GetClipboardText(&text));
  EXPECT_EQ(text, "before") << "the earlier copy is still what pastes";
  EXPECT_FALSE(EndClipboardWrite()) << "a close without an open";
}

TEST_F(ClipboardWrites, TextStopsAtItsNul) {
  BeginClipboardWrite();
  PutClipboardText(std::string("x+1\0junk", 8));
  EndClipboardWrite();
  EXPECT_EQ(systemText(), "x+1");
}

TEST_F(ClipboardWrites, KoreanTextTravelsAsUtf8AndComesBackInTheCodePage) {
  const std::string ansi = platform::Utf8ToAnsi("적분 x");
  BeginClipboardWrite();
  PutClipboardText(ansi);
  EndClipboardWrite();
  EXPECT_EQ(systemText(), "적분 x");
  memory.publish({{platform::kMimeText, "미분 y"}}, nullptr);
  std::string text = "unchanged";
  ASSERT_TRUE(GetClipboardText(&text));
  EXPECT_EQ(text, platform::Utf8ToAnsi("미분 y"));
  memory.publish({}, nullptr);
  text = "unchanged";
  EXPECT_FALSE(GetClipboardText(&text));
  EXPECT_EQ(text, "unchanged") << "no text leaves the output alone";
}

TEST_F(ClipboardWrites, TheOwnFormatsAreTheLastResortOfTextReading) {
  memory.publish({{kMimeExpression, std::string("]|Expr|[a]|[\0", 13)}}, nullptr);
  std::string text;
  GetClipboardText(&text);
  EXPECT_EQ(text, "]|Expr|[a]|[");
  EXPECT_EQ(ProbeClipboard(), kClipHasOwnExpression);
}

TEST_F(ClipboardWrites, ProbeFlagsOfWhatOtherProgramsOffer) {
  struct Case {
    std::vector<platform::ClipboardEntry> entries;
    int flags;
  } cases[] = {
      {{{"text/plain", "a"}}, kClipHasText},
      {{{"image/x-emf", "EMF"}}, kClipHasPicture},
      {{{"image/png", "PNG"}, {"text/plain", "a"}}, kClipHasPicture | kClipHasText},
      {{{kMimeNotebookText, "~A"}}, kClipHasOwnExpression},
      {{{"text/html", "<b>"}}, 0},
  };
  for (const Case& c : cases) {
    memory.publish(c.entries, nullptr);
    EXPECT_EQ(ProbeClipboard(), c.flags) << c.entries[0].mimeType;
  }
  platform::Bitmap image(2, 2, platform::BitmapFormat::kRgb32);
  memory.publish({}, &image);
  EXPECT_EQ(ProbeClipboard(), kClipHasPicture);
}

TEST_F(ClipboardWrites, AnExpressionCopiedAsAPicturePastesAsTheExpression) {
  FakeTree* tree = display.make("]|Expr|[#b @x]|[");
  WinUfo* picture = NewUfoFromExpr(AsExpr(tree), EditorColours{});
  EXPECT_EQ(Clip().pictureDpi, 600);
  EXPECT_EQ(display.measuredScale, (2 * 600 + 4) / 9);
  ASSERT_FALSE(picture->metafile().empty());
  std::vector<std::string> comments = EmfComments(picture->metafile());
  ASSERT_EQ(comments.size(), 3u) << "descriptor, word-processor descriptor, encoding";
  EXPECT_EQ(comments[1].substr(0, 9), std::string("WordDesc\0", 9));
  const int descent = (100 - 0) - 60 - 40 / 4;
  EXPECT_EQ(static_cast<std::uint8_t>(comments[1][10]), descent);
  EXPECT_EQ(comments[2], std::string("]|Expr|[#b @x]|[\0", 17));

  display.infoOpen = true;
  BeginClipboardWrite();
  CopyUfoToClipboard(picture, kCopyPicture);
  EXPECT_TRUE(EndClipboardWrite());
  EXPECT_EQ(display.infoResets, 1);
  EXPECT_TRUE(memory.data("image/x-emf").has_value());
  const std::string png = memory.data("image/png").value_or("");
  ASSERT_GT(png.size(), 8u) << "other programs get a PNG";
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_NE(png.find("ExprEncoding"), std::string::npos) << "the PNG keeps the expression";
  DisposeUfo(picture);

  EXPECT_EQ(ProbeClipboard(), kClipHasPicture);
  WinUfo* pasted = NewUfoFromClipboard();
  eExpr* back = ExprFromUfo(pasted);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(AsFake(back)->encoding, "]|Expr|[#b @x]|[");
  int height = 0, ascent = 0;
  GetUfoSize(pasted, nullptr, &height, &ascent, nullptr, nullptr);
  EXPECT_EQ(height - ascent, descent) << "the expression sits on the text baseline";
  DisposeUfo(pasted);
}

TEST_F(ClipboardWrites, APictureForABitmapTargetPutsNothing) {
  BeginClipboardWrite();
  PutClipboardText("kept");
  EndClipboardWrite();
  WinUfo* picture = NewUfoFromExpr(AsExpr(display.make("]|Expr|[y]|[")), EditorColours{});
  BeginClipboardWrite();
  CopyUfoToClipboard(picture, kCopyPlainText);
  EXPECT_FALSE(EndClipboardWrite());
  EXPECT_EQ(systemText(), "kept");
  EXPECT_FALSE(memory.data("image/x-emf").has_value());
  DisposeUfo(picture);
}

TEST_F(ClipboardWrites, ARaiseWhileWritingTheEncodingIsRaisedAgain) {
  display.raiseOnWrite = 661;
  ErrorFrame frame;
  int caught = 0;
  WinUfo* picture = nullptr;
  try {
    picture = NewUfoFromExpr(AsExpr(display.make("]|Expr|[z]|[")), EditorColours{});
  } catch (const CalvoraError& e) {
    caught = e.message();
  }
  EXPECT_EQ(caught, 661);
  EXPECT_EQ(picture, nullptr);
  ClearErrorFlag();
}

TEST_F(ClipboardWrites, OnlyAnEncodingCommentOfTenBytesOrMoreIsRead) {
  auto metafileWith = [](const std::string& comment) {
    EmfHeaderInfo info;
    info.bounds = Zone{0, 0, 9, 9, 0, 0};
    EmfBuilder b(info);
    b.begin(kEmrGdiComment);
    b.putU32(static_cast<std::uint32_t>(comment.size()));
    b.putBytes(comment.data(), comment.size());
    b.end();
    b.finish();
    return b.bytes();
  };
  EXPECT_EQ(FindEncodingComment(metafileWith("]|Expr|[x")), nullptr) << "9 bytes";
  eExpr* tree = FindEncodingComment(metafileWith("]|Expr|[xy"));
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(AsFake(tree)->encoding, "]|Expr|[xy");
  WinUfo none;
  eExpr* empty = ExprFromUfo(&none);
  EXPECT_EQ(AsFake(empty)->encoding, "(empty)");
  EXPECT_EQ(AsFake(ExprFromUfo(nullptr))->encoding, "(empty)");
}


}  // namespace
}  // namespace calvora
