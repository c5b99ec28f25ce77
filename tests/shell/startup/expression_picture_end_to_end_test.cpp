// A picture of a typeset expression made through the start-up's own clipboard host: it is
// measured and drawn for real, and it carries the expression's encoding in its metafile and
// its PNG, so that the expression can be had back from either.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/objects/foreign_object.h"
#include "display/objects/row.h"
#include "display/objects/word.h"
#include "display/templates/rules.h"
#include "notebook/encoding/expr_encoding.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/foreign_object.h"
#include "wired_notebook_fixture.h"

namespace calvora {
namespace {

class ExpressionPicture : public test::WiredNotebookTest {
 protected:
  static std::unique_ptr<eExpr> Fraction() {
    auto row = [](const char* text) {
      auto r = NewSimpString(1);
      r->setChild(0, NewWord(text, 0, dobj::UnsetStyle(), 0));
      return r;
    };
    auto outer = NewSimpString(1);
    outer->setChild(0, NewFraction(row("abc"), row("x")));
    return outer;
  }
  static std::string Encoding(const eExpr& tree) { return ExprEncodingText(tree, ExprEncodingOptions{}); }
};

TEST_F(ExpressionPicture, APictureOfAnExpressionIsDrawnAndGivesTheExpressionBack) {
  std::unique_ptr<eExpr> tree = Fraction();
  ClipboardDisplay& host = GetClipboardDisplay();
  std::unique_ptr<WinUfo> picture(NewUfoFromExpr(tree.get(), host.activeEditorColours()));
  int width = 0, height = 0;
  GetUfoSize(picture.get(), &width, &height, nullptr, nullptr, nullptr);
  EXPECT_GT(width, 0) << "the tree was measured";
  EXPECT_GT(height, 0);

  std::unique_ptr<eExpr> back(ExprFromUfo(picture.get()));
  ASSERT_TRUE(back);
  EXPECT_EQ(Encoding(*back), Encoding(*tree)) << "the metafile's comment holds the expression";

  ASSERT_TRUE(BeginClipboardWrite());
  CopyUfoToClipboard(picture.get(), kCopyPicture);
  ASSERT_TRUE(EndClipboardWrite());
  ASSERT_NE(ProbeClipboard() & kClipHasPicture, 0);
  WinUfo pastedPicture;
  ReadUfoFromClipboard(pastedPicture);
  std::unique_ptr<eExpr> pasted(ExprFromUfo(&pastedPicture));
  ASSERT_TRUE(pasted);
  EXPECT_EQ(Encoding(*pasted), Encoding(*tree)) << "the copied picture carries it too";
  const auto png = GetClipboardData(ClipKind::kPng);
  ASSERT_TRUE(png.has_value());
  EXPECT_NE(png->find("ExprEncoding"), std::string::npos);
}

TEST_F(ExpressionPicture, APictureWithoutAnExpressionGivesAnEmptyParagraph) {
  std::unique_ptr<WinUfo> picture(new WinUfo());
  std::unique_ptr<eExpr> back(ExprFromUfo(picture.get()));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->isDxString());
  EXPECT_EQ(back->count(), 0);
  const std::string damaged = "]|Expr|[#b @`b___}(!x]|[";
  EXPECT_EQ(GetClipboardDisplay().readEncoding(reinterpret_cast<const std::uint8_t*>(damaged.data()), damaged.size()),
            nullptr)
      << "text that does not read is no expression";
}

}  // namespace
}  // namespace calvora
