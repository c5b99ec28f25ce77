// Catalogue-driven text: the template language and what the walk writes for each kind of
// node, through small catalogues of the tests' own.
#include <gtest/gtest.h>

#include "display/objects/paragraph.h"
#include "display/templates/matrix.h"
#include "display/templates/template.h"
#include "notebook/catalog/catalog_text.h"
#include "notebook/encoding/expr_encoding.h"
#include "ports/ports/fonts.h"
#include "ports/ports/port.h"
#include "ports/ports/postscript_fonts.h"
#include "catalog_text_fixture.h"
#include "catalog_trees.h"

namespace calvora {
namespace {

using namespace test;

class CatalogTextTest : public CatalogTest {
 protected:
  std::string Text(const eExpr& tree, bool plain = true) { return GenerateCatalogText(tree, {}, plain); }
  // The root template alone, expanded for a tree without children.
  std::string Root(const std::string& tpl) {
    EXPECT_EQ(Read(BlockText(0, {{127, tpl}})), 0);
    return Text(*R());
  }
};

TEST_F(CatalogTextTest, TheBuiltInCatalogueGivesTheTextThenTheEncoding) {
  const Node tree = R("ab");
  ExprEncodingOptions options;
  options.hasBackground = true;
  EXPECT_EQ(GenerateCatalogText(*tree, {}, false), "ab" + ExprEncodingText(*tree, options));
}

TEST_F(CatalogTextTest, TheTemplateLanguage) {
  const struct {
    const char* tpl;
    std::string text;
  } cases[] = {
      {"?065?066", "AB"},   {"?1234", "{4"},        {"?999", "\xFF"},      {"?9x", "\tx"},
      {"a??b", "a?b"},      {"x?,y", "x\ty"},       {"?.", "\r\n"},        {"end?", "end?"},
      {"?q?Z", "?q?z"},     {"?!", "?!"},           {"?{?}?{?{?}?}", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Root(c.tpl), c.text) << c.tpl;
}

TEST_F(CatalogTextTest, MoreStyleEndsThanStartsRaise670) {
  ASSERT_EQ(Read(BlockText(0, {{127, "?{?}?}"}})), 0);
  const Node tree = R();
  EXPECT_EQ(RunGuarded([&] { Text(*tree); }), kMsgCatalogStyleUnbalanced);
}

TEST_F(CatalogTextTest, TensorsUseTheirIndexTemplates) {
  ASSERT_EQ(Read(BlockText(0, {{127, "?a"}, {16, "<16?a>"}, {17, "<17?a>"}, {18, "<18?a>"}, {19, "<19>"}})), 0);
  EXPECT_EQ(Text(*Tpl(0x6063, R("x"), R("i"), R("j"))), "<16x><17i><17j><19>");
  EXPECT_EQ(Text(*Tpl(0x6043, R("x"), R("i"), R("j"))), "<16x><18i><17j><19>");
}

// A face the catalogue names goes through its font's block; any other face, and the faces
// of fonts 16 to 39 (which have no block), through block 1.
TEST_F(CatalogTextTest, FacesPickTheirCharacterBlocks) {
  ASSERT_EQ(Read(BlockText(0, {{127, "?a"}, {98, "<f0>"}, {96, "<face>"}}) + FontText(0, "Symbol") +
                 FontText(20, "Courier") + BlockText(1, {{'x', "[1]"}}) + BlockText(2, {{'x', "[2]"}})),
            0);
  EXPECT_EQ(Text(*R(Word("x", "Courier"))), "<face>[1]");
  EXPECT_EQ(Text(*R(Word("x", "Arial"))), "<face>[1]");
  EXPECT_EQ(Text(*R(Sym("xx"), Word("x", "Arial"))), "<f0>[2][2]<face>[1]");
}

TEST_F(CatalogTextTest, BoldItalicAndUnderlineChangesHaveTemplates) {
  ASSERT_EQ(Read(BlockText(0, {{127, "?a"}, {104, "<b>"}, {105, "</b>"}, {106, "<i>"}, {107, "</i>"}})), 0);
  dobj::StyleRecord bold = dobj::UnsetStyle();
  bold.bold = dobj::kStyleOn;
  EXPECT_EQ(Text(*R(Word("a"), NewWord("b", 0, bold, 0), Word("c"))), "a<b>b</b>c");
}

// Every structure picks its template by its shape; a reference to a child the node does not
// have writes its letter. In the script chain every letter but "a" of a step names the same
// position (the script of a one-script template, the operand of a big operator).
TEST_F(CatalogTextTest, EachStructureHasItsTemplate) {
  std::map<int, std::string> block0{{127, "?a"}};
  for (int n = 0; n < 128; ++n)
    if (n != 127 && n != 112 && n != 113) block0[n] = "<" + std::to_string(n) + ":?a?b?c?d>";
  for (int n = 128; n < 192; ++n) block0[n] = "<" + std::to_string(n) + ":?a?b>";
  ASSERT_EQ(Read(BlockText(0, block0)), 0);
  const struct {
    Node tree;
    const char* text;
  } cases[] = {
      {Tpl(0x0012, R("a"), R("b")), "<0:ab?c?d>"},
      {Tpl(0x0052, R("a"), R("b")), "<4:ab?c?d>"},
      {Tpl(0x0032, R("x"), R()), "<5:x?c?d>"},
      {Tpl(0x0032, R("x"), R("3")), "<6:x3?c?d>"},
      {Tpl(0x0084, R("a"), R("b"), R(), R()), "<7:ab>"},
      {Tpl(0x0042, R("a"), R("b")), "<15:ab?c?d>"},
      {Tpl(0x7001, R("a")), "<48:a?b?c?d>"},
      {Tpl(0x7101, R("a")), "<56:a?b?c?d>"},
      {Tpl(0x4011, R("a")), "<64:a?b?c?d>"},
      {Tpl(0x4231, R("a")), "<82:a?b?c?d>"},
      {Tpl(0x1111, R("a")), "<129:<145:a?b>?b>"},
      {Tpl(0x9141, R("a")), "<161:<180:a?b>?b>"},
      {Tpl(0x2003, R("f"), R("a"), R("b")), "<26:fab?d>"},
      {Tpl(0x2203, R("f"), R("a"), R("b")), "<27:fab?d>"},
      {Tpl(0x2083, R("f"), R("a"), R("b")), "<21:fab?d>"},
      {Tpl(0x3003, R("a"), R("b"), R("c")), "<101:aaaa><102:bbbb><102:cccc><103:?a?b?c?d>"},
      // Scripts: a superscript, a subscript, both, limits, and a big operator with its operand.
      {Tpl(0x5003, R("x"), R(), R("2")), "<11:x222>"},
      {Tpl(0x5003, R("x"), R("i"), R()), "<13:xiii>"},
      {Tpl(0x5003, R("x"), R("i"), R("2")), "<12:xi2?d>"},
      {Tpl(0x50A3, R("S"), R("k"), R("n")), "<9:Skn?d>"},
      {Tpl(0x50E4, R("f"), R("S"), R("k"), R("n")), "<8:<9:Skn?d>fff>"},
      {Tpl(0x5015, R("x"), R("i"), R("2"), R("j"), R("3")), "<10:<12:xi2j>j3?d>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(*c.tree), c.text) << c.text;
}

TEST_F(CatalogTextTest, MatricesWriteTheirCellsBetweenSeparators) {
  ASSERT_EQ(Read(BlockText(0, {{127, "?a"}, {120, "[?a?b?c:"}, {121, ","}, {122, ";"}, {123, "]"}})), 0);
  auto m = NewSimpMatrix(2, 2);
  const char* cells[] = {"a", "b", "c", "d"};
  for (int i = 0; i < 4; ++i) m->setCell(i / 2, i % 2, R(cells[i]));
  EXPECT_EQ(Text(*m), "[22?c:a,b;c,d]");
}

// A stack of paragraphs (one column whose first cell is a paragraph) is its paragraphs on
// lines of their own.
TEST_F(CatalogTextTest, AStackOfParagraphsIsWrittenLineByLine) {
  ASSERT_EQ(Read(BlockText(0, {{127, "?a"}, {114, "<p>"}, {115, "</p>"}, {120, "["}})), 0);
  auto m = NewSimpMatrix(2, 1);
  const char* texts[] = {"one", "two"};
  for (int r = 0; r < 2; ++r) {
    auto p = NewDxString(1, nullptr);
    p->setChild(0, Word(texts[r]));
    m->setCell(r, 0, std::move(p));
  }
  EXPECT_EQ(Text(*m), "<p>one</p>\r\n<p>two</p>");
}

// A tree as deep as the encoding admits is written whole.
TEST_F(CatalogTextTest, TheDeepestAdmittedTreeIsWritten) {
  ASSERT_EQ(Read(BlockText(0, {{127, "?a"}, {0, "(?a/?b)"}, {11, "?a^?b"}})), 0);
  Node tree = R("x");
  for (int depth = 0; depth < kMaxEncodingDepth / 2; ++depth)
    tree = R(depth % 2 ? Tpl(0x0012, std::move(tree), R("y")) : Tpl(0x5003, std::move(tree), R(), R("2")));
  const std::string text = GenerateCatalogText(*tree, {}, true);
  EXPECT_EQ(text.size(), 1 + 150 * std::string("(/y)").size() + 150 * std::string("^2").size());
}

// The web page parts: the encoding escaped for an attribute, and the size parameters.
TEST_F(CatalogTextTest, TheWebPagePartsEscapeTheEncodingAndGiveTheSize) {
  ASSERT_EQ(Read(BlockText(0, {{127, "<?d>?e"}})), 0);
  const Node tree = R("a<b");
  const std::string text = GenerateCatalogText(*tree, {0x12, 0x34, 0x56}, false);
  ExprEncodingOptions options;
  options.hasBackground = true;
  options.backRed = 0x12, options.backGreen = 0x34, options.backBlue = 0x56;
  EXPECT_EQ(text.substr(0, text.find('>') + 1), "<" + EscapeHtmlText(ExprEncodingText(*tree, options)) + ">");
  EXPECT_EQ(text.find('"', 1), text.find("MadeWith=\"") + 9) << text;
  EXPECT_NE(text.find("align=center bgcolor=#123456 "), std::string::npos) << text;
  EXPECT_NE(text.find(" height="), std::string::npos);
  EXPECT_EQ(EscapeHtmlText("\"a&b<c>'"), "&quot;a&amp;b&lt;c&gt;'");
  EXPECT_NE(GenerateCatalogText(*tree, {}, true).find("bgcolor=#FFFFFF "), std::string::npos);
}

// The root's part "c": the tree as an EPS picture of its own, one unit per point.
class EmbeddedPostScriptTest : public CatalogTextTest {
 protected:
  // The generated text with the CR LF line ends of the output stream made line feeds.
  static std::string Lines(std::string text) {
    for (std::size_t i; (i = text.find("\r\n")) != std::string::npos;) text.erase(i, 1);
    return text;
  }
  std::string Eps(const eExpr& tree, bool plain, CatalogBackground back = {}) {
    EXPECT_EQ(Read(BlockText(0, {{127, "<?c>"}})), 0);
    return Lines(GenerateCatalogText(tree, back, plain));
  }
  // The tree measured as the picture measures it, and the PostScript name of its first word.
  static ExprBox Measured(const eExpr& tree, std::string* firstFont = nullptr) {
    std::unique_ptr<eExpr> copy = tree.copy();
    std::unique_ptr<oMeasurePort> port(NewMeasurePort(16, 0));
    ExprDisplayState st(*port);
    RelayoutExprTree(*copy, st);
    if (firstFont) {
      int font = kUnmeasuredFont;
      copy->traverse(false, true, {}, [&](eExpr& leaf) {
        if (font == kUnmeasuredFont) font = static_cast<eChar&>(leaf).fontIndex;
      });
      *firstFont = GetPostScriptFont(font).name;
    }
    return copy->box;
  }
  static std::string HeaderLine(const std::string& eps, const std::string& label) {
    const std::size_t at = eps.find("\n" + label);
    if (at == std::string::npos) return "<none>";
    return eps.substr(at + 1, eps.find('\n', at + 1) - at - 1);
  }
};

TEST_F(EmbeddedPostScriptTest, TheTreeIsAWholeEpsOfItsMeasuredSizeNamingItsFonts) {
  const Node tree = R(Word("ab"), Space(), Sym("p"));
  std::string times, symbol;
  const ExprBox box = Measured(*tree, &times);
  Measured(*R(Sym("p")), &symbol);
  ASSERT_NE(times, symbol);
  const std::string eps = Eps(*tree, true);

  ASSERT_EQ(eps.rfind("<%!PS-Adobe-2.0 EPSF-1.2\n", 0), 0u) << eps;
  EXPECT_EQ(HeaderLine(eps, "%%BoundingBox:"),
            "%%BoundingBox: 0 0 " + std::to_string(box.width()) + " " + std::to_string(box.height()) + " ");
  const std::string fonts = HeaderLine(eps, "%%DocumentFonts:") + " ";
  EXPECT_NE(fonts.find(" " + times + " "), std::string::npos) << fonts;
  EXPECT_NE(fonts.find(" " + symbol + " "), std::string::npos) << fonts;
  EXPECT_EQ(PSFontList().size(), 2u) << "the list holds the tree's fonts only";
  EXPECT_NE(eps.find("(ab) tz"), std::string::npos) << "the word is drawn as text";
  // Upright: PostScript's y goes up, so the baseline is written measured from the bottom.
  EXPECT_NE(eps.find("\n0 " + std::to_string(box.height() - box.baseline) + " /" + times + " "), std::string::npos)
      << eps;
  EXPECT_NE(eps.find("[/pi] gs"), std::string::npos) << "the Symbol character as its glyph";
  const std::string trailer = "grestore\n%%Trailer\nrestore\n>";
  EXPECT_EQ(eps.substr(eps.size() - trailer.size()), trailer) << "the trailer ends it";
}

TEST_F(EmbeddedPostScriptTest, TheBackgroundIsPaintedUnlessItIsPlainAndTheTreeKeepsItsLayout) {
  const Node tree = R("x");
  const std::string plain = Eps(*tree, true);
  const std::string coloured = Eps(*tree, false, {0x10, 0x20, 0x30});
  EXPECT_EQ(plain.find("16 32 48 Cz"), std::string::npos);
  EXPECT_NE(coloured.find("16 32 48 Cz"), std::string::npos) << coloured;
  EXPECT_LT(coloured.find("16 32 48 Cz"), coloured.find("(x) tz")) << "the background goes under the text";
  EXPECT_FALSE(tree->layoutValid()) << "the picture was measured on a copy";
}

}  // namespace
}  // namespace calvora
