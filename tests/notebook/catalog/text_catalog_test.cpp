// Reading text catalogues: the tagged lines, the blocks and fonts, and the checks that keep
// damaged catalogues from reaching past what they hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "display/objects/row.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/template.h"
#include "notebook/catalog/tagged_reader.h"
#include "notebook/encoding/expr_encoding.h"
#include "support/temp_path.h"
#include "catalog_text_fixture.h"

namespace calvora {
namespace {

using test::BlockText;
using test::CatalogTest;
using test::FontText;
using test::IntText;

TEST_F(CatalogTest, TheDefaultsMapEveryCodeToItsCharacter) {
  EXPECT_EQ(String(1, 0), "?");
  EXPECT_EQ(String(1, 'A'), "A");
  EXPECT_EQ(String(18, 9), "?009");
  EXPECT_EQ(String(17, 127), "?127");
  EXPECT_EQ(String(0, 127), "?a?b");
  EXPECT_EQ(String(0, 0), "");
}

TEST_F(CatalogTest, LinesBeginningWithTwoPercentSignsReadLikePlainOnes) {
  const std::string plain = BlockText(0, {{0, "zero"}, {127, "?a"}}) + FontText(3, "Symbol");
  std::string marked;
  for (std::size_t start = 0; start < plain.size();) {
    const std::size_t end = plain.find('\n', start) + 1;
    marked += "%%" + plain.substr(start, end - start);
    start = end;
  }
  ASSERT_EQ(Read(marked), 0);
  EXPECT_EQ(String(0, 0), "zero");
  EXPECT_EQ(String(0, 127), "?a");
  EXPECT_TRUE(ActiveCatalog().fontSet[3]);
  EXPECT_EQ(ActiveCatalog().fonts[3].face(), "Symbol");
}

TEST_F(CatalogTest, AnUnknownTagIsSkippedWithItsContinuationLines) {
  const std::string text = "Zq" + IntText(0) + "\n\tCb" + IntText(99) + "\n Cs broken\n" +
                           BlockText(0, {{1, "one"}});
  ASSERT_EQ(Read(text), 0);
  EXPECT_EQ(String(0, 1), "one");
  EXPECT_TRUE(test::NotebookFakes::Checks().empty());
}

TEST_F(CatalogTest, ACatalogueOfBlockZeroKeepsTheOtherBlocks) {
  ASSERT_EQ(Read(BlockText(0, {{0, "zero"}})), 0);
  EXPECT_EQ(String(0, 0), "zero");
  EXPECT_EQ(String(0, 127), "");
  for (int b = 1; b < kCatalogBlocks; ++b) EXPECT_EQ(String(b, 'x'), "x") << b;
}

TEST_F(CatalogTest, EscapesStandForTheirBytes) {
  EXPECT_EQ(UnescapeCatalogText("?009"), "\t");
  EXPECT_EQ(UnescapeCatalogText("a?065?x?"), "aA?x?");
  EXPECT_EQ(UnescapeCatalogText("?300"), "?300");
  EXPECT_EQ(EscapeCatalogText(std::string("\t\x7F" "a", 3)), "?009?127a");
  EXPECT_EQ(UnescapeCatalogText(EscapeCatalogText(std::string("\x01?\n", 3))), std::string("\x01?\n", 3));
}

// A block closed after fewer than 256 strings has the missing ones empty; strings after the
// 256th and strings outside a block are dropped, each with its internal check.
TEST_F(CatalogTest, ShortAndLongBlocksReadSafely) {
  std::string text = "Csstray\nCb" + IntText(4) + IntText(2000) + "\nCsa\nCsb\nCe\n";
  ASSERT_EQ(Read(text), 0);
  EXPECT_EQ(String(4, 0), "a");
  EXPECT_EQ(String(4, 1), "b");
  EXPECT_EQ(String(4, 2), "");
  EXPECT_EQ(String(4, 255), "");
  std::string tooMany = BlockText(5, {{255, "last"}});
  tooMany.insert(tooMany.size() - 3, "Csextra\n");
  ASSERT_EQ(Read(tooMany), 0);
  EXPECT_EQ(String(5, 255), "last");
  const auto& checks = test::NotebookFakes::Checks();
  EXPECT_EQ(std::count(checks.begin(), checks.end(), std::string("CsHandle")), 2);
  EXPECT_EQ(std::count(checks.begin(), checks.end(), std::string("CeHandle")), 1);
}

// A string longer than the declared room keeps what fits, and the strings after it still
// have room for their ends.
TEST_F(CatalogTest, AStringLongerThanTheRoomIsCut) {
  const std::string text = BlockText(6, {{0, std::string(400, 'x')}, {1, "y"}}, kMinDeclaredBlockSize + 10);
  ASSERT_EQ(Read(text), 0);
  EXPECT_EQ(String(6, 0), std::string(10, 'x'));
  EXPECT_EQ(String(6, 1), "");
  EXPECT_EQ(String(6, 200), "");
}

TEST_F(CatalogTest, ABlockLeftOpenAtTheEndIsClosed) {
  ASSERT_EQ(Read("Cb" + IntText(7) + IntText(2000) + "\nCsonly"), 0);
  EXPECT_EQ(String(7, 0), "only");
  EXPECT_EQ(String(7, 1), "");
}

// Numbers that would reach outside the blocks, the fonts or memory are refused with 636.
TEST_F(CatalogTest, OutOfRangeNumbersRaise636) {
  const std::string bad[] = {
      "Cb" + IntText(19) + IntText(2000) + "\n",
      "Cb" + IntText(-1) + IntText(2000) + "\n",
      "Cb" + IntText(0) + IntText(kMinDeclaredBlockSize - 1) + "\n",
      "Cb" + IntText(0) + IntText(kMaxDeclaredBlockSize + 1) + "\n",
      "Cb" + IntText(0) + IntText(-600) + "\n",
      FontText(40, "Symbol"),
      FontText(-1, "Symbol"),
      "Cb\x7F\n",
      "Cf",
      "Cbb",
  };
  for (const std::string& text : bad) {
    InitCatalog(ActiveCatalog());
    EXPECT_EQ(Read(text), kMsgNotebookDataError) << text;
    EXPECT_EQ(String(1, 'x'), "x");
  }
}

// The sample is the first child of the tree the encoding holds; a damaged encoding raises
// 636 and leaves no sample.
TEST_F(CatalogTest, TheSampleIsReadFromItsEncoding) {
  auto matrix = NewSimpMatrix(1, 3);
  for (int c = 0; c < 3; ++c) matrix->setCell(0, c, WrapInSimpString(NewWord("s", 0, dobj::UnsetStyle(), 0)));
  const std::unique_ptr<eExpr> tree = WrapInSimpString(std::move(matrix));
  ASSERT_EQ(Read("Cp" + ExprEncodingText(*tree, ExprEncodingOptions{}) + " rest\n" + BlockText(0, {{0, "after"}})), 0);
  ASSERT_TRUE(ActiveCatalog().sample);
  EXPECT_EQ(ExprEncodingText(*ActiveCatalog().sample, {}), ExprEncodingText(*tree->child(0), {}));
  EXPECT_EQ(String(0, 0), "after");
  EXPECT_EQ(Read("Cp]|Expr|[broken\n"), kMsgNotebookDataError);
  EXPECT_FALSE(ActiveCatalog().sample);
}

TEST_F(CatalogTest, TheCatalogueFileIsFoundWhateverTheCaseOfItsName) {
  const std::string dir = test::UniqueTempPath("catalogue", "");
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/korvtext.cat") << BlockText(0, {{127, "?a"}, {0, "found"}});
  EXPECT_TRUE(LoadCatalogFile(ActiveCatalog(), dir, kLinearTextCatalogName));
  EXPECT_EQ(String(0, 0), "found");
  EXPECT_FALSE(LoadCatalogFile(ActiveCatalog(), dir, "Other.CAT"));
  EXPECT_EQ(String(0, 0), "");
  std::ofstream(dir + "/Broken.cat") << "Cb" + IntText(30) + IntText(2000) + "\n";
  EXPECT_EQ(RunGuarded([&] { LoadCatalogFile(ActiveCatalog(), dir, "BROKEN.CAT"); }), kMsgNotebookDataError);
  EXPECT_EQ(String(0, 127), "?a?b");
  std::filesystem::remove_all(dir);
}

TEST_F(CatalogTest, TheShippedCatalogueReadsWithoutChecks) {
  ASSERT_TRUE(LoadCatalogFile(ActiveCatalog(), std::string(CALVORA_TEST_DATA) + "/../../data", "korvtext.CAT"));
  EXPECT_TRUE(test::NotebookFakes::Checks().empty());
  EXPECT_EQ(String(0, 127), "?a");
  EXPECT_EQ(String(0, 0), "(?a)/(?b)");
  EXPECT_EQ(ActiveCatalog().fonts[0].face(), "Symbol");
}

TEST(TaggedReader, TheSixtyFifthHandlerIsNotStored) {
  test::NotebookFakes fakes;
  oResetReaderHandlers();
  int calls = 0;
  for (int i = 0; i < 65; ++i) {
    const char tag[2] = {'A', static_cast<char>('0' + i)};
    oInstallReaderHandler(tag, [&calls](oIStream& in) {
      ++calls;
      while (in.getChar() >= 0) {
      }
    });
  }
  EXPECT_EQ(test::NotebookFakes::Checks().size(), 2u);
  const std::string last = std::string("A") + static_cast<char>('0' + 64) + "\n";
  oIMemoryStream in(last.data(), last.size());
  oReadTaggedLines(in);
  EXPECT_EQ(calls, 0);
  const std::string first = "A0\n";
  oIMemoryStream in2(first.data(), first.size());
  oReadTaggedLines(in2);
  EXPECT_EQ(calls, 1);
  oResetReaderHandlers();
}

}  // namespace
}  // namespace calvora
