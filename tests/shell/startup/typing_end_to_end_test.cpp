// Typing into a real notebook window as a user does: what a key sequence builds never depends
// on whether the window was drawn between two keys, and a saved notebook reads back as typed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "notebook/file/notebook_file.h"
#include "notebook/file/text_writer.h"
#include "real_window_fixture.h"
#include "support/temp_path.h"

namespace calvora {
namespace {

using TypingInRealWindow = test::RealWindowTest;

// Statements a user types, each ended by Return; a long name typed slowly (a paint between
// every letter) included.
const char* const kTyped[] = {
    "1/(x+1)\n",
    "2*(x+1)=1\n",
    "cos x\n",
    "sin(x)^2+cos(x)^2\n",
    "x_1`+x_2\n",
    "f(x)=x^2\n",
    "(a+b)/(c+d)\n",
    "x^(n+1)\n",
    "(x^2-1)/(x-1)\n",
    "abcdefghijklmnopqrstuvwxyzabcd\n",
};

TEST_F(TypingInRealWindow, PaintsBetweenKeysDoNotChangeWhatIsTyped) {
  std::string all;
  for (const char* s : kTyped) all += s;
  Type(all, /*paints=*/false);
  std::vector<std::string> without = Statements();
  std::vector<int> dialogsWithout = dialogs_, whenWithout = dialogKeys_;

  NotebookWindow* second = OpenTemplate();
  ASSERT_TRUE(second);
  view_ = second;
  dialogs_.clear();
  dialogKeys_.clear();
  keysSent_ = 0;
  Type(all, /*paints=*/true);
  EXPECT_EQ(Statements(), without);
  // A question about an undeclared name comes at the same key either way, and only when a
  // statement is finished (by the Return that ends it).
  EXPECT_EQ(dialogs_, dialogsWithout);
  EXPECT_EQ(dialogKeys_, whenWithout);
  for (int k : dialogKeys_) EXPECT_EQ(all[k], '\n') << "a question at key " << k;
  EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

// What the statements are, typed with a paint between every two keys.
TEST_F(TypingInRealWindow, ParenthesesTypedAfterAnOperatorGroupTheirOperand) {
  Type("1/(x+1)\n2*(x+1)=1\nx^(n+1)\n(x^2-1)/(x-1)\n", /*paints=*/true);
  std::vector<std::string> s = Statements();
  ASSERT_GE(s.size(), 4u);
  EXPECT_EQ(s[s.size() - 5], "/(1, +(@x, 1))");
  EXPECT_EQ(s[s.size() - 4], "=(*(2, +(@x, 1)), 1)");
  EXPECT_EQ(s[s.size() - 3], "^(@x, +(@n:1, 1))");
  EXPECT_EQ(s[s.size() - 2], "/(+(^(@x, 2), -(1)), +(@x, -(1)))");
  EXPECT_EQ(s.back(), "?");
}

// A notebook typed with paints between the keys, saved and opened again, holds the same
// linear text.
TEST_F(TypingInRealWindow, ASavedNotebookReadsBackAsTyped) {
  std::string all;
  for (const char* s : kTyped) all += s;
  Type(all, /*paints=*/true);
  std::vector<std::string> typed;
  ObjHandle root = Nb().root;
  for (int i = FirstProp(root); i < ChildCount(root); ++i)
    if (IsStatement(GetChild(root, i))) typed.push_back(ExpressionText(GetChild(GetChild(root, i), 0)));
  const std::string file = test::UniqueTempPath("typed", ".wqk");
  SaveNotebookFile(Nb(), file);
  NotebookWindow* reopened = Show(OpenNotebookPath(file, false));
  ASSERT_TRUE(reopened);
  std::vector<std::string> read;
  root = Nb(reopened).root;
  for (int i = FirstProp(root); i < ChildCount(root); ++i)
    if (IsStatement(GetChild(root, i))) read.push_back(ExpressionText(GetChild(GetChild(root, i), 0)));
  EXPECT_EQ(read, typed);
  std::remove(file.c_str());
}

}  // namespace
}  // namespace calvora

