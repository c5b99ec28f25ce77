// What a notebook file may build: trees of bounded height only, so that whatever opens also
// saves and reopens, and a save never changes what a statement means.
#include <gtest/gtest.h>

#include <string>

#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/nodes/tree_height.h"
#include "editing/encode_rewrites.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/field_reader.h"
#include "support/tree_builder.h"
#include "file_fixture.h"

namespace calvora {
namespace {

class TreeBoundTest : public test::FileTest {
 protected:
  void SetUp() override { InstallEncodeRewrites(); }
  void TearDown() override { UninstallEncodeRewrites(); }
  std::unique_ptr<Notebook> Open(const std::string& text) {
    ReadReport report;
    return ReadNotebookText(text, sink_, ReadOptions{}, report);
  }
  int OpenError(const std::string& text) { return test::RaisedBy([&] { Open(text); }); }
  int LongestChainThatOpens(char op);
  EditingKeySink sink_;
};

// A chain of `terms` x's joined by the operator (x!!!... for the factorial).
std::string Chain(char op, int terms) {
  std::string body = "x";
  for (int i = 1; i < terms; ++i) body += op == '!' ? std::string("!") : std::string{op, 'x'};
  return "~A(" + body + ")~p0\n0 ";
}

// The longest chain that opens, by bisection over the term count.
int TreeBoundTest::LongestChainThatOpens(char op) {
  int opens = 1, refused = 4 * kMaxTreeHeight;
  while (refused - opens > 1) {
    const int mid = (opens + refused) / 2;
    (OpenError(WithHeader(Chain(op, mid))) == 0 ? opens : refused) = mid;
  }
  return opens;
}

TEST_F(TreeBoundTest, AChainAtTheHeightLimitSavesAndReopensAndOnePastIsRefused) {
  for (char op : {'^', '=', '/', '<', '_', '.', '!'}) {
    SCOPED_TRACE(std::string(1, op));
    const int terms = LongestChainThatOpens(op);
    auto nb = Open(WithHeader(Chain(op, terms)));
    ASSERT_TRUE(nb);
    // The limit reached is the shared one, not the reader's own.
    EXPECT_EQ(TreeHeight(nb->root, 4 * kMaxTreeHeight), kMaxTreeHeight);
    const std::string written = NotebookFileText(*nb);
    auto back = Open(written);
    ASSERT_TRUE(back);
    EXPECT_EQ(test::TreeText(back->root), test::TreeText(nb->root));
    EXPECT_EQ(NotebookFileText(*back), written);
    EXPECT_EQ(OpenError(WithHeader(Chain(op, terms + 1))), kMsgNotebookDataError);
  }
}

TEST_F(TreeBoundTest, ATwentyThousandTermChainIsRefusedWithItsMessage) {
  for (char op : {'^', '!', '='})
    EXPECT_EQ(OpenError(WithHeader(Chain(op, 20000))), kMsgNotebookDataError) << op;
}

TEST_F(TreeBoundTest, ATreeTallerThanTheLimitIsNotWritten) {
  std::string tree = "x";
  for (int i = 0; i < kMaxTreeHeight; ++i) tree = "!(" + tree + ")";
  Notebook nb;
  AppendProp(NewProp(test::BuildTree(tree.c_str())), nb.root);
  EXPECT_NE(test::RaisedBy([&] { NotebookFileText(nb); }), 0);
}

// Statements whose first save once read back as another tree: an infinity, an empty range
// start, a whole-valued real, an integer before a range's dots.
TEST_F(TreeBoundTest, ASaveKeepsWhatAStatementMeans) {
  for (const char* statement :
       {"x=1E400", "y=-1E400", "x=?...3", "?...", "r=1.5E3", "r=0.0", "s=1E20", "t=2.5E-7",
        "s=(2)...3", "s=-(2)...3", "s=(a+2)...(?)...4"}) {
    SCOPED_TRACE(statement);
    auto nb = Open(WithHeader(std::string("~A(") + statement + ")~p0\n0 "));
    ASSERT_TRUE(nb);
    const std::string written = NotebookFileText(*nb);
    auto back = Open(written);
    ASSERT_TRUE(back) << written;
    EXPECT_EQ(test::TreeText(back->root), test::TreeText(nb->root)) << written;
    EXPECT_EQ(NotebookFileText(*back), written);
  }
}

// A typed number longer than typing takes (a range's replay can join one) is written as its
// value, which the reader takes, instead of a text it refuses.
TEST_F(TreeBoundTest, ANumberLongerThanTypingTakesIsWrittenAsItsValue) {
  Notebook nb;
  const std::string digits = "1234567890123456789012345678901234567890.5";
  AppendProp(NewProp(MakeEquation(MakeName("x"), MakeNumber(digits.c_str()))), nb.root);
  const std::string written = NotebookFileText(nb);
  EXPECT_EQ(written.find(digits), std::string::npos);
  auto back = Open(written);
  ASSERT_TRUE(back) << written;
  EXPECT_EQ(test::TreeText(GetChild(GetChild(back->root, FirstProp(back->root)), 0)),
            "=(x, 1.2345678901234568e39)");
  EXPECT_EQ(NotebookFileText(*back), written);
}

}  // namespace
}  // namespace calvora
