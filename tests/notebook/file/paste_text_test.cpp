#include "notebook/file/paste_text.h"

#include <gtest/gtest.h>

namespace calvora {
namespace {

TEST(NotebookPasteText, ClassifyTextTellsNumbersMathematicsAndProse) {
  struct Case {
    const char* text;
    char kind;
  } cases[] = {
      {"12\t34\r\n56\t78\r\n", 'n'},  // 14 characters, 8 digits, 2 lines (CR LF is one end)
      {"1\t2\r\n3\t4\r\n", 0},        // 10 is not less than twice 4 digits
      {"1 2 3\n4 5 6", 'n'},          // blanks separate numbers as tabs do
      {"x^2+3*x", 't'},
      {"see the book", 0},
      {"http://x^2+1", 0},             // a URL stops the count
      {"(a+b", 0},                     // unbalanced parentheses
      {"f(x)", 't'},
      {"'a", 't'},                     // one name mark
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyText(c.text, false), c.kind) << c.text;
  EXPECT_EQ(ClassifyText("\xBC\xF6\xC7\xD0", true), 'j') << "Asian text, with an Asian interface";
  EXPECT_EQ(ClassifyText("\xBC\xF6\xC7\xD0", false), 0);
}

TEST(NotebookPasteText, NumbersBecomeMatrixTextWithOneRowEndPerLine) {
  std::string text = "12\t34\r\n56\t78\r\n";
  NumbersToMatrixText(text);
  EXPECT_EQ(text, "12,34;56,78 ");
  std::string words = "see the book";
  NumbersToMatrixText(words);
  EXPECT_EQ(words, "see the book");
}

}  // namespace
}  // namespace calvora
