// MTEF record streams become typeset text: typefaces, embellishments, template selectors,
// piles and matrices; a stream that ends inside a record is refused with 636.
#include "notebook/import/mtef_import.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/errors.h"
#include "fuzz/readers/mtef_reader.h"
#include "import_fixture.h"
#include "message_numbers.h"

namespace calvora::import_test {
namespace {

using fuzz::Bytes;
using fuzz::Char;
using fuzz::Embellished;
using fuzz::Line;
using fuzz::Matrix;
using fuzz::Pile;
using fuzz::Tmpl;

using MtefImport = ImportTest;

std::unique_ptr<eSimpString> Import(const Bytes& b) { return ImportMtef(b.data(), b.size()); }
// The import under an error frame of its own; a raise fails the test.
std::unique_ptr<eSimpString> ImportGuarded(const Bytes& b) {
  std::unique_ptr<eSimpString> row;
  EXPECT_EQ(RunGuarded([&] { row = Import(b); }), 0);
  ClearErrorFlag();
  return row;
}

TEST_F(MtefImport, RecordsBecomeTheDisplayTreesTheyDescribe) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* tree;
  } cases[] = {
      {"one word a typeface", Line({Char(3, 'x'), Char(3, 'y'), Char(1, '+'), Char(8, '2')}), R"(["xy" "+" "2"])"},
      {"Greek and symbols in the Symbol face", Line({Char(4, 'a'), Char(5, 'W'), Char(6, 0xB9)}),
       R"([$"a" $"W" $"\xB9"])"},
      {"MTExtra", Line({Char(11, 'C'), Char(11, 'I'), Char(11, 'K'), Char(11, 'h'), Char(11, 'q')}),
       R"([$"P\xC7" "..." <h> "?"])"},
      {"spaces and the tab marker", Line({Char(24, 1), Char(24, 2), Char(24, 4), Char(24, 8), Char(23, 9)}),
       "[<t> <t> <s> <t> <T>]"},
      {"a dot and a bar", Line({Embellished(3, 'x', {2, 17})}), R"([mark22([mark17(["x"])])])"},
      {"two primes after the character", Line({Embellished(3, 'f', {6}), Char(1, '=')}),
       R"(["f" $"\xA2\xA2" "="])"},
      {"a slash over the character", Line({Embellished(6, '=', {10})}), R"([over0([$"="],["/"])])"},
      {"parentheses", Line({Tmpl(1, 0, {Line({Char(3, 'x')}), Char(6, '('), Char(6, ')')})}),
       R"([fence17(["x"])])"},
      {"a left bracket alone", Line({Tmpl(3, 1, {Line({Char(3, 'x')}), Char(6, '[')})}),
       R"([fence112(["x"])])"},
      {"a root with an index", Line({Tmpl(13, 1, {Line({Char(3, 'x')}), Line({Char(8, '3')})})}),
       R"([root0(["x"],["3"])])"},
      {"a square root", Line({Tmpl(13, 0, {Line({Char(3, 'x')})})}), R"([root0(["x"],[])])"},
      {"a null line is an empty slot", Line({Tmpl(14, 0, {Bytes{0x11}, Line({Char(8, '2')})}), Bytes{0x11}}),
       R"([frac1([],["2"])])"},
      {"fractions", Line({Tmpl(14, 0, {Line({Char(8, '1')}), Line({Char(8, '2')})}), Tmpl(41, 0, {Line({}), Line({})})}),
       R"([frac1(["1"],["2"]) frac2([],[])])"},
      {"a superscript on the item before", Line({Char(3, 'x'), Tmpl(15, 0, {Line({Char(8, '2')})})}),
       R"([script0(["x"],[],["2"])])"},
      {"both scripts", Line({Char(3, 'a'), Tmpl(15, 2, {Line({Char(3, 'i')}), Line({Char(8, '2')})})}),
       R"([script0(["a"],["i"],["2"])])"},
      {"limits of a base line", Line({Tmpl(42, 2, {Line({Char(3, 'b')}), Line({Char(3, 'l')}), Line({Char(3, 'u')})})}),
       R"([script14([],["b"],["l"],["u"])])"},
      {"bars", Line({Tmpl(16, 0, {Line({Char(3, 'v')})}), Tmpl(17, 0, {Line({Char(3, 'w')})})}),
       R"([mark6(["v"]) mark38(["w"])])"},
      {"an integral with both limits",
       Line({Tmpl(21, 3, {Line({Char(3, 'x')}), Line({Char(8, '0')}), Line({Char(8, '1')}), Char(6, 0xF2)})}),
       R"([integral0(["x"],["0"],["1"])])"},
      {"a double contour integral", Line({Tmpl(25, 0, {Line({Char(3, 'f')}), Char(6, 0xF2)})}),
       R"([integral17(["f"],[],[])])"},
      {"a sum with limits",
       Line({Tmpl(29, 0, {Line({Char(3, 'a')}), Line({Char(3, 'i')}), Line({Char(3, 'n')}), Char(6, 0xE5)})}),
       R"([script14(["a"],[$"\xE5"],["i"],["n"])])"},
      {"long division fences", Line({Tmpl(45, 1, {Line({Char(8, '7')})})}), R"([fence67(["7"])])"},
      {"records without glyphs are passed over",
       Line({Bytes{8, 131, 'T', 'i', 0}, Char(3, 'x'), Bytes{9, 1, 12}, Bytes{9, 101, 0, 12}, Bytes{9, 100, 3, 0, 12},
             Bytes{10}, Bytes{14}, Bytes{17}, Char(3, 'y')}),
       R"(["x" "y"])"},
      {"a pile", Pile(2, {Line({Char(3, 'a')}), Line({Char(3, 'b')})}), R"([matrix2x1(["a"],["b"])])"},
      {"a matrix",
       Line({Matrix(2, 2, {0x00}, {0x00},
                    {Line({Char(8, '1')}), Line({Char(8, '2')}), Line({Char(8, '3')}), Line({Char(8, '4')})})}),
       R"([matrix2x2(["1"],["2"],["3"],["4"])])"},
  };
  for (const Case& c : cases) {
    shown.errors.clear();
    std::unique_ptr<eSimpString> row = ImportGuarded(c.bytes);
    ASSERT_TRUE(row) << c.what;
    EXPECT_EQ(Describe(row.get()), c.tree) << c.what;
    EXPECT_TRUE(shown.errors.empty()) << c.what;
  }
}

TEST_F(MtefImport, PilesAndMatricesKeepTheirAlignmentsAndPartitionLines) {
  std::unique_ptr<eSimpString> row = ImportGuarded(Pile(4, {Line({Char(3, 'a')})}));
  EXPECT_EQ(static_cast<const eDxMatrix*>(row->child(0))->options.horizontal, '=');
  row = ImportGuarded(Pile(5, {Line({Char(8, '1')})}));
  EXPECT_EQ(static_cast<const eDxMatrix*>(row->child(0))->options.horizontal, '.');
  row = ImportGuarded(Pile(3, {Line({Char(8, '1')})}));
  EXPECT_EQ(static_cast<const eDxMatrix*>(row->child(0))->options.horizontal, 2) << "right";

  // Row lines: none, plain, none; column lines: none, second style, none.
  row = ImportGuarded(Line({Matrix(2, 2, {0x04}, {0x08},
                            {Line({Char(8, '1')}), Line({Char(8, '2')}), Line({Char(8, '3')}), Line({Char(8, '4')})})}));
  const auto* m = static_cast<const eDxMatrix*>(row->child(0));
  EXPECT_EQ(m->options.vertical, 1);
  EXPECT_EQ(m->options.horizontal, 1);
  EXPECT_EQ(m->options.horizontalRules[0], 0u);
  EXPECT_EQ(m->options.horizontalRules[1], 0x5u) << "a plain rule across both columns";
  EXPECT_EQ(m->options.verticalRules[1], 0xAu) << "the second style down both rows";
}

TEST_F(MtefImport, TheNoteComesFirstAndWhatCouldNotBeReadIsReportedWithThePartRead) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* tree;
  } cases[] = {
      {"an unsupported template", Line({Char(3, 'a'), Tmpl(18, 0, {Line({Char(3, 'b')})}), Char(3, 'c')}), R"(["a"])"},
      {"an unknown record", Line({Char(3, 'a'), Bytes{6}, Char(3, 'c')}), R"(["a"])"},
      {"a first record that is no line", Bytes{2, 131, 'x'}, "[]"},
      {"an unknown typeface", Line({Char(40, 'x')}), R"(["?"])"},
      {"an unknown space", Line({Char(24, 3), Char(23, 1)}), R"(["?"])"},
      {"an embellishment beyond the table", Line({Embellished(3, 'x', {30})}), R"(["x"])"},
      {"a matrix short of lines", Line({Matrix(3, 2, {0}, {0}, {Line({Char(8, '1')})})}),
       R"([matrix1x2(["1"],[])])"},
  };
  for (const Case& c : cases) {
    shown.errors.clear();
    shown.notes.clear();
    std::unique_ptr<eSimpString> row = ImportGuarded(c.bytes);
    ASSERT_TRUE(row) << c.what;
    EXPECT_EQ(Describe(row.get()), c.tree) << c.what;
    EXPECT_EQ(shown.notes, std::vector<int>{kMsgForeignExpression}) << c.what;
    EXPECT_EQ(shown.errors, std::vector<int>{kMsgPartlyTranslated}) << c.what;
  }
}

TEST_F(MtefImport, DataThatEndsInsideARecordIsRefusedWithoutReadingPastIt) {
  for (const Bytes& seed : fuzz::MtefSeeds()) {
    for (std::size_t n = 0; n < seed.size(); ++n) {
      // A copy of exactly n bytes, so that the sanitizers see any read past its end.
      std::unique_ptr<std::uint8_t[]> cut(new std::uint8_t[n ? n : 1]);
      std::copy(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(n), cut.get());
      EXPECT_EQ(RunGuarded([&] { ImportMtef(cut.get(), n); }), kMsgNotebookDataError) << n;
    }
    EXPECT_EQ(RunGuarded([&] { Import(seed); }), 0);
  }
  ClearErrorFlag();
}

TEST_F(MtefImport, NestingDeeperThanTheTreeLimitAndEmptyGridsAreRefused) {
  Bytes deep;
  for (int i = 0; i < 5000; ++i) deep.insert(deep.end(), {1, 3, 13, 0, 0});
  deep.resize(deep.size() + 5000 * 3, 0);
  EXPECT_EQ(RunGuarded([&] { Import(deep); }), kMsgNotebookDataError);
  EXPECT_EQ(RunGuarded([&] { Import(Line({Matrix(0, 2, {0}, {0}, {})})); }), kMsgNotebookDataError);
  EXPECT_EQ(RunGuarded([&] { Import(Line({Matrix(2, 0, {0}, {0}, {})})); }), kMsgNotebookDataError);
  ClearErrorFlag();
}

TEST_F(MtefImport, TheNewerLayoutIsNotAvailable) {
  const Bytes b = Line({Char(3, 'x')});
  EXPECT_EQ(ImportMtef5(b.data(), b.size()), nullptr);
  EXPECT_EQ(shown.errors, std::vector<int>{kMsgNotImplemented});
}

}  // namespace
}  // namespace calvora::import_test
