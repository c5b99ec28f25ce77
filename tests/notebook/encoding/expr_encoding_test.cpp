// The display-object encoding: golden texts of small trees, trees of every class read back
// unchanged, the Base64 and web-page forms, versions, and damaged input.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "core/user_services.h"
#include "display/objects/foreign_object.h"
#include "display/objects/leaf.h"
#include "display/objects/paragraph.h"
#include "display/objects/row.h"
#include "display/objects/style_table.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/rules.h"
#include "display/templates/template.h"
#include "fuzz/readers/encoding_reader.h"
#include "notebook/encoding/expr_encoding.h"
#include "ports/ports/packed_dib.h"
#include "support/mutants.h"

namespace calvora {
namespace {

using fuzz::EncodingRowOf;
using fuzz::EncodingSpace;
using fuzz::EncodingWord;

// The header every encoding starts with: the version and "no background".
const std::string kHead = "]|Expr|[#b @`b___}";
// The first leaf's state in the unset style: font 0 "*" (ANSI), the unchanged size and the
// unchanged style codes.
const std::string kPlain = "\" *|: ;bP8&c0!*";

std::string Text(const eExpr& root, const char* prefix = nullptr) {
  ExprEncodingOptions o;
  o.linePrefix = prefix;
  return ExprEncodingText(root, o);
}

// The tree read (a raise is a failure of the test, and gives an empty row).
std::unique_ptr<eExpr> Read(const std::string& text) {
  std::unique_ptr<eExpr> root;
  if (const int m = RunGuarded([&] { root = ReadExprEncodingMem(text.data(), text.size()).root; }); m != 0) {
    ClearErrorFlag();
    ADD_FAILURE() << "message " << m << " reading " << text;
    return NewEmptySimpString();
  }
  return root;
}

std::unique_ptr<eExpr> Find(const std::string& text) {
  std::unique_ptr<eExpr> root;
  if (const int m = RunGuarded([&] { root = FindExprEncoding(text); }); m != 0) {
    ClearErrorFlag();
    ADD_FAILURE() << "message " << m << " finding " << text;
  }
  return root;
}

int RaisedBy(const std::string& text) {
  const int m = RunGuarded([&] { ReadExprEncodingMem(text.data(), text.size()); });
  ClearErrorFlag();
  return m;
}

std::string Where(const eExpr& e) { return std::string(typeid(e).name()) + " at child " + std::to_string(e.index()); }

std::string LeafDifference(const eExpr& a, const eExpr& b) {
  const auto* ca = dynamic_cast<const eChar*>(&a);
  const auto* cb = dynamic_cast<const eChar*>(&b);
  if (!ca) return {};
  if (ca->style.family != cb->style.family || ca->style.size != cb->style.size || ca->style.bits != cb->style.bits ||
      ca->style.kindByte != cb->style.kindByte)
    return "style of " + Where(a);
  if (std::string(ca->text()) != std::string(cb->text())) return "text " + std::string(ca->text());
  if (const auto* p = dynamic_cast<const ePseudo*>(&a); p && p->code() != static_cast<const ePseudo&>(b).code())
    return "pseudo code";
  if (a.isUFO()) {
    WinUfo* pa = static_cast<const eUFO&>(a).picture();
    WinUfo* pb = static_cast<const eUFO&>(b).picture();
    int wa = 0, ha = 0, wb = 0, hb = 0;
    GetUfoSize(pa, &wa, &ha, nullptr, nullptr, nullptr);
    GetUfoSize(pb, &wb, &hb, nullptr, nullptr, nullptr);
    if (wa != wb || ha != hb) return "picture size";
    auto ba = PackedDibToBitmap(pa->dib()), bb = PackedDibToBitmap(pb->dib());
    if (!ba || !bb) return "picture pixels";
    for (int y = 0; y < ha; ++y)
      for (int x = 0; x < wa; ++x)
        if (ba->pixel(x, y).r != bb->pixel(x, y).r || ba->pixel(x, y).b != bb->pixel(x, y).b) return "picture pixel";
  }
  return {};
}

std::string NodeDifference(const eExpr& a, const eExpr& b) {
  if (typeid(a) != typeid(b)) return "class of " + Where(a) + " vs " + typeid(b).name();
  if (a.count() != b.count()) return "children of " + Where(a);
  if (a.colour != b.colour) return "colour of " + Where(a);
  if (a.nudgeX != b.nudgeX || a.nudgeY != b.nudgeY) return "nudge of " + Where(a);
  if (a.isTemplate() && static_cast<const eTemplate&>(a).templateCode() != static_cast<const eTemplate&>(b).templateCode())
    return "template code of " + Where(a);
  if (a.isDxString()) {
    const auto &p = static_cast<const eDxString&>(a), &q = static_cast<const eDxString&>(b);
    if (p.width != q.width || p.lineAlign != q.lineAlign || p.verticalAlign != q.verticalAlign ||
        p.tabs != q.tabs || p.inheritRuler != q.inheritRuler)
      return "paragraph settings";
  }
  if (a.isMatrix() && static_cast<const eMatrix&>(a).columns() != static_cast<const eMatrix&>(b).columns())
    return "columns";
  if (a.isDxMatrix()) {
    const DxOptions &o = static_cast<const eDxMatrix&>(a).options, &p = static_cast<const eDxMatrix&>(b).options;
    if (o.vertical != p.vertical || o.horizontal != p.horizontal || o.ownRowHeights != p.ownRowHeights ||
        o.ownColumnWidths != p.ownColumnWidths || o.tightEdges != p.tightEdges ||
        o.horizontalRules != p.horizontalRules || o.verticalRules != p.verticalRules)
      return "matrix options";
  }
  return LeafDifference(a, b);
}

// The position of a row's successor in its ring, as the index of the node in a walk.
std::vector<const eExpr*> Walk(const eExpr& root) {
  std::vector<const eExpr*> all{&root};
  for (std::size_t i = 0; i < all.size(); ++i)
    for (int k = 0; k < all[i]->count(); ++k) all.push_back(all[i]->child(k));
  return all;
}

std::string TreeDifference(const eExpr& a, const eExpr& b) {
  const std::vector<const eExpr*> wa = Walk(a), wb = Walk(b);
  if (wa.size() != wb.size()) return "node count";
  for (std::size_t i = 0; i < wa.size(); ++i) {
    if (std::string d = NodeDifference(*wa[i], *wb[i]); !d.empty()) return d;
    if (wa[i]->isString()) {
      auto pos = [](const std::vector<const eExpr*>& w, const eExpr* n) {
        return std::find(w.begin(), w.end(), n) - w.begin();
      };
      if (pos(wa, static_cast<const eString*>(wa[i])->ringNext()) != pos(wb, static_cast<const eString*>(wb[i])->ringNext()))
        return "alignment ring of " + Where(*wa[i]);
    }
  }
  return {};
}

// ---- Golden texts.

struct Golden {
  const char* name;
  std::function<std::unique_ptr<eExpr>()> make;
  std::string body;  // between the header and "]|["
};

TEST(ExprEncodingGolden, SmallTreesHaveTheirKnownText) {
  const Golden cases[] = {
      {"one word", [] { return EncodingWord("abc"); }, kPlain + "abc"},
      {"a space between words", [] { return EncodingRowOf(EncodingWord("a"), EncodingSpace(), EncodingWord("b")); },
       "(#" + kPlain + "a b}"},
      {"a byte above 127", [] { return EncodingWord("\xE9"); }, kPlain + "/I"},
      {"punctuation", [] { return EncodingWord("+"); }, kPlain + ",K"},
      {"an empty row", [] { return NewEmptySimpString(); }, "_"},
      {"a row of one letter", [] { return EncodingRowOf(EncodingWord("x")); }, "^" + kPlain + "x"},
      {"a row of one longer word", [] { return EncodingRowOf(EncodingWord("xy")); }, "(!" + kPlain + "xy}"},
      {"a fraction", [] { return NewFraction(EncodingRowOf(EncodingWord("a")), EncodingRowOf(EncodingWord("b"))); },
       "<2^" + kPlain + "a^b}"},
      {"scripts", [] { return NewSSScript(EncodingRowOf(EncodingWord("x")), NewEmptySimpString(), NewEmptySimpString(), 3); },
       "$^" + kPlain + "x__"},
      {"a colour and a nudge", [] {
         auto w = EncodingWord("a", 0xE0);
         w->nudgeX = 3, w->nudgeY = -1;
         return w;
       },
       "@#_`fb#@}" + kPlain + "a"},
      {"a simple matrix", [] {
         auto m = NewSimpMatrix(1, 2);
         m->setChild(0, NewEmptySimpString());
         m->setChild(1, NewEmptySimpString());
         return m;
       },
       "[!\" __}"},
      {"a paragraph", [] {
         auto p = NewDxString(1, nullptr);
         p->setChild(0, EncodingWord("a"));
         p->tabs.fill(kEmptyTabStop);
         p->tabs[0] = MakeTabStop(36, kTabCentre);
         return p;
       },
       ")!# b$L" + kPlain + "a}!!b D WW}"},
  };
  for (const Golden& g : cases) {
    SCOPED_TRACE(g.name);
    const std::string text = Text(*g.make());
    EXPECT_EQ(text, kHead + g.body + "]|[");
    EXPECT_EQ(TreeDifference(*g.make(), *Read(text)), "");
  }
}

TEST(ExprEncodingGolden, AFortyLetterRunReadsAsThirtyTwoAndEight) {
  const std::string run(40, 'q');
  auto root = Read(kHead + "(!" + kPlain + run + "}]|[");
  ASSERT_EQ(root->count(), 2);
  EXPECT_EQ(static_cast<eWord*>(root->child(0))->text(), std::string(32, 'q'));
  EXPECT_EQ(static_cast<eWord*>(root->child(1))->text(), std::string(8, 'q'));
}

TEST(ExprEncodingGolden, BytesOfAMacFontAreReadAsTheirAnsiCharacters) {
  // Font 0 "Mac" of the Macintosh class, then the byte 0x8E (an e acute there).
  auto mac = Read(kHead + "\" Mac~: ;bP8&c0!*..]|[");
  ASSERT_TRUE(mac->isWord());
  EXPECT_EQ(static_cast<eWord*>(mac.get())->text(), "\xE9");
  auto ansi = Read(kHead + "\" Win|: ;bP8&c0!*/I]|[");
  EXPECT_EQ(static_cast<eWord*>(ansi.get())->text(), "\xE9");
}

TEST(ExprEncodingGolden, TheRelativeFormWritesTheBaseStyleAsUnchanged) {
  dobj::StyleRecord base = dobj::StyleEntry(dobj::kBaseTextStyle);
  base.bold = dobj::kStyleOff;
  auto word = NewWord("a", 0, base, 0);
  ExprEncodingOptions relative;
  relative.relative = true;
  const std::string text = ExprEncodingText(*word, relative);
  EXPECT_NE(text.find("\" *|"), std::string::npos) << text;
  EXPECT_EQ(text.find(std::string(base.face())), std::string::npos) << "the base face is not named";
  EXPECT_NE(Text(*word).find(std::string(base.face())), std::string::npos) << "the absolute form names it";
}

TEST(ExprEncodingGolden, LongLinesAreCutWithThePrefixInsideComments) {
  std::vector<std::unique_ptr<eExpr>> items;
  for (int i = 0; i < 40; ++i) items.push_back(EncodingWord("ab"));
  for (int i = 1; i < 80; i += 2) items.insert(items.begin() + i, EncodingSpace());
  auto row = fuzz::EncodingRow(std::move(items));
  const std::string cut = Text(*row, "\n  ");
  EXPECT_NE(cut.find("|\n  |"), std::string::npos);
  for (std::size_t start = 0, end; (end = cut.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 80u) << "a line longer than the cut allows";
  EXPECT_EQ(Text(*row).find('\n'), std::string::npos) << "no prefix, no cuts";
  EXPECT_EQ(TreeDifference(*row, *Read(cut)), "");
}

// ---- Round trips.

TEST(ExprEncodingRoundTrip, EveryTreeReadsBackUnchanged) {
  for (const fuzz::NamedEncodingTree& t : fuzz::EncodingTrees()) {
    for (const char* prefix : {static_cast<const char*>(nullptr), "\n  ", "\n"}) {
      SCOPED_TRACE(t.name + (prefix ? " with cuts" : ""));
      auto tree = t.make();
      const std::string text = Text(*tree, prefix);
      std::unique_ptr<eExpr> back;
      ASSERT_EQ(RunGuarded([&] { back = Read(text); }), 0) << text;
      EXPECT_EQ(TreeDifference(*tree, *back), "") << text;
      EXPECT_EQ(Text(*back, prefix), text) << "written again, the same text";
    }
  }
}

// Grids read back equal to the trees written (templates and pictures never compare equal).
TEST(ExprEncodingRoundTrip, GridsReadBackEqual) {
  for (const fuzz::NamedEncodingTree& t : fuzz::EncodingTrees()) {
    if (t.name.find("matrix") == std::string::npos && t.name != "paragraphs" && t.name != "linked rows") continue;
    SCOPED_TRACE(t.name);
    auto tree = t.make();
    auto back = Read(Text(*tree, "\n  "));
    EXPECT_TRUE(back->equal(*tree, false));
    EXPECT_TRUE(tree->equal(*back, false));
  }
}

TEST(ExprEncodingRoundTrip, EveryNudgeIsWrittenEvenWhenItRepeats) {
  auto row = EncodingRowOf(EncodingWord("a"), EncodingSpace(), EncodingWord("b"));
  for (int i : {0, 2}) row->child(i)->nudgeX = 5;
  auto back = Read(Text(*row));
  EXPECT_EQ(back->child(0)->nudgeX, 5);
  EXPECT_EQ(back->child(1)->nudgeX, 0);
  EXPECT_EQ(back->child(2)->nudgeX, 5);
}

TEST(ExprEncodingRoundTrip, AHeaderIsWrittenAsItsChild) {
  auto header = NewHeader(EncodingRowOf(EncodingWord("abc")), 7);
  auto back = Read(Text(*header));
  EXPECT_EQ(TreeDifference(*header->child(0), *back), "");
}

TEST(ExprEncodingRoundTrip, TheBackgroundIsCarried) {
  ExprEncodingOptions o;
  o.hasBackground = true;
  o.backRed = 10, o.backGreen = 200, o.backBlue = 255;
  const std::string text = ExprEncodingText(*EncodingWord("a"), o);
  const DecodedExpr d = ReadExprEncodingMem(text.data(), text.size());
  EXPECT_TRUE(d.hasBackground);
  EXPECT_EQ(d.backRed, 10);
  EXPECT_EQ(d.backGreen, 200);
  EXPECT_EQ(d.backBlue, 255);
  EXPECT_FALSE(ReadExprEncodingMem(Text(*EncodingWord("a")).data(), Text(*EncodingWord("a")).size()).hasBackground);
}

TEST(ExprEncodingRoundTrip, MoreThanFiftyFontsAreRefused) {
  std::vector<std::unique_ptr<eExpr>> items;
  for (int i = 0; i < 51; ++i) items.push_back(NewWord("a", 0, fuzz::EncodingStyle(("F" + std::to_string(i)).c_str(), 0, -1), 0));
  auto row = fuzz::EncodingRow(std::move(items));
  EXPECT_EQ(RunGuarded([&] { Text(*row); }), kMsgTooManyEncodingFonts);
  ClearErrorFlag();
  // Two of them in the unset face: fifty fonts in all.
  row->setChild(50, EncodingWord("b"));
  row->setChild(49, EncodingWord("c"));
  EXPECT_EQ(RunGuarded([&] { Text(*row); }), 0);
}

// ---- The other forms.

std::string ToBase64(const std::string& bytes) {
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+@";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t v = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<std::uint8_t>(bytes[i + 2]);
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += i + 1 < bytes.size() ? kAlphabet[v >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[v & 63] : '=';
  }
  return out;
}

TEST(ExprEncodingForms, Base64AndWebPageTextReadTheSameTree) {
  for (const fuzz::NamedEncodingTree& t : fuzz::EncodingTrees()) {
    SCOPED_TRACE(t.name);
    auto tree = t.make();
    const std::string plain = Text(*tree);
    auto fromPlain = Find("copied: " + plain + " and more");
    ASSERT_TRUE(fromPlain);
    EXPECT_EQ(TreeDifference(*tree, *fromPlain), "");
    auto fromBase64 = Find("x ]|Expr|[B64" + ToBase64(plain) + "]|[ y");
    ASSERT_TRUE(fromBase64);
    EXPECT_EQ(TreeDifference(*tree, *fromBase64), "");
    // A page drops every backslash, so the ASCII85 of pictures cannot travel in one.
    if (plain.find('\\') != std::string::npos) continue;
    // A web page's parameter: escaped, with line continuations that also split the
    // closing marker.
    std::string html;
    for (char c : plain.substr(0, plain.size() - 3)) {
      if (c == '"') html += "&quot;";
      else if (c == '&') html += "&amp;";
      else if (c == '<') html += "&lt;";
      else if (c == '>') html += "&gt;";
      else html += c;
      if (html.size() % 50 == 0) html += "\\\n";
    }
    html = "<param name=\"exprcode\" value=\"" + html + "]|\\\n[\">&nbsp;";
    auto fromPage = Find(html);
    ASSERT_TRUE(fromPage) << html;
    EXPECT_EQ(TreeDifference(*tree, *fromPage), "");
  }
}

TEST(ExprEncodingForms, TextWithoutAnEncodingGivesNothing) {
  EXPECT_FALSE(Find("plain text"));
  EXPECT_FALSE(Find("]|Expr|[#b @ never closed"));
  EXPECT_FALSE(Find("]|Expr|[B64!!!!]|[")) << "a damaged Base64 encoding gives nothing";
}

TEST(ExprEncodingForms, TheOlderFormReadsSingleLettersAndItsOwnClosers) {
  // No '#': every letter a word; a template closed by '>', a matrix by ']', a string of
  // exactly its count of items.
  auto root = Read("]|Expr|[(#ab<b!2^x^y>]|[");
  ASSERT_TRUE(root->isString());
  ASSERT_EQ(root->count(), 3);
  EXPECT_EQ(static_cast<eWord*>(root->child(0))->text(), "a");
  EXPECT_EQ(static_cast<eWord*>(root->child(1))->text(), "b");
  EXPECT_TRUE(root->child(2)->isTemplate());
  auto matrix = Read("]|Expr|[[!! ^z]]|[");
  EXPECT_TRUE(matrix->isMatrix());
}

class NoteRecorder : public UserServices {
 public:
  void ShowNote(int message) override { notes.push_back(message); }
  std::vector<int> notes;
  ScopedServices<UserServices> scope_{*this};
};

TEST(ExprEncodingForms, ALaterVersionShowsANoteAndStillReads) {
  NoteRecorder user;
  const std::string text = Text(*EncodingWord("abc"));
  ASSERT_EQ(text.substr(9, 3), "b @");
  const std::string later = std::string(text).replace(9, 3, "b R");  // 50
  auto root = Read(later);
  EXPECT_EQ(static_cast<eWord*>(root.get())->text(), "abc");
  EXPECT_EQ(user.notes, std::vector<int>{kMsgEncodingFromLaterVersion});
  Read(text);
  EXPECT_EQ(user.notes.size(), 1u) << "our own version shows nothing";
}

// ---- Damaged input.

TEST(ExprEncodingDamage, EveryTruncationRaisesTheDataError) {
  for (const fuzz::NamedEncodingTree& t : fuzz::EncodingTrees()) {
    SCOPED_TRACE(t.name);
    const std::string text = Text(*t.make(), "\n  ");
    for (std::size_t n = 0; n + 3 < text.size(); n += 1 + n / 40)
      EXPECT_EQ(RaisedBy(text.substr(0, n)), kMsgNotebookDataError) << n;
  }
}

TEST(ExprEncodingDamage, BadCountsCodesAndLimitsRaiseTheDataError) {
  const std::string cases[] = {
      kHead + "<fO??????}]|[",               // a code past 16 bits
      kHead + "<b!?}]|[",                    // a code that names no template
      kHead + "[  __}]|[",                   // no rows
      kHead + "[c!  c!   " + "}]|[",         // 4096 x 4096 cells
      kHead + "[!!\"_}]|[",                  // a matrix kind of 2
      kHead + "~c!  ____L}]|[",              // 4096 Asian codes
      kHead + ")!   ck^_}+!!!!!!!!!!!!!!}]|[",  // eleven tab stops
      kHead + ")!&  ck^_} W W}]|[",           // a vertical alignment of 6
      kHead + "(!(!_}}]|[",                  // a row inside a row
      kHead + "\"!x|_]|[",                    // a font defined out of turn
      kHead + ";  _]|[",                     // a size of 0 points
      kHead + "'\x21_]|[",                   // a control character as a pseudo code
      kHead + "}]|[",                        // an end where none may stand
      kHead + "`g||9}]|[",                   // a picture without data
      kHead + "_\x01]|[",                    // a control character
      "]|Expr|]#b @_]|[",                    // a damaged marker
      kHead + "_]|]",                        // a damaged closing marker
  };
  for (const std::string& c : cases) EXPECT_EQ(RaisedBy(c), kMsgNotebookDataError) << c;
}

TEST(ExprEncodingDamage, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  for (const std::string& open : {std::string("^"), std::string("<c!$1"), std::string("{!!")}) {
    std::string text = kHead;
    for (int i = 0; i < 100000; ++i) text += open;
    text += "x]|[";
    EXPECT_EQ(RaisedBy(text), kMsgNotebookDataError) << open;
  }
  std::string fine = kHead;
  for (int i = 0; i < 100; ++i) fine += "<c!$1";  // a hundred nested fences
  fine += "_";
  for (int i = 0; i < 100; ++i) fine += "}";
  EXPECT_EQ(RaisedBy(fine + "]|["), 0);
}

TEST(ExprEncodingDamage, PicturesWithDamagedDataRaiseTheDataError) {
  auto row = EncodingRowOf(NewUFO(fuzz::EncodingPicture(4, 3), nullptr, 0));
  const std::string text = Text(*row);
  const std::size_t png = text.find("||3");
  ASSERT_NE(png, std::string::npos);
  std::string wrongSize = text;
  const std::size_t header = text.find("||1");
  wrongSize[header + 7] = '%';  // the header's width: 5 instead of 4
  EXPECT_EQ(RaisedBy(wrongSize), kMsgNotebookDataError);
  std::string badDigit = text;
  badDigit[png + 12] = 'x';
  EXPECT_EQ(RaisedBy(badDigit), kMsgNotebookDataError);
}

TEST(ExprEncodingForms, AMetafilePictureTravelsAsItsPixelsOrItsOwnData) {
  auto tree = EncodingRowOf(NewUFO(fuzz::EncodingMetafilePicture(), nullptr, 0));
  const WinUfo& original = *static_cast<eUFO*>(tree->child(0))->picture();
  ExprEncodingOptions pixelsOnly;
  pixelsOnly.includeObjectData = false;
  auto fromPixels = Read(ExprEncodingText(*tree, pixelsOnly));
  ASSERT_TRUE(fromPixels->child(0) && fromPixels->child(0)->isUFO());
  const WinUfo& drawn = *static_cast<eUFO*>(fromPixels->child(0))->picture();
  auto pixels = PackedDibToBitmap(drawn.dib());
  ASSERT_TRUE(pixels) << "the metafile was drawn into a PNG";
  EXPECT_EQ(pixels->pixel(5, 4).g, 200);
  EXPECT_EQ(pixels->pixel(5, 4).r, 0);

  ExprEncodingOptions dataOnly;
  dataOnly.includeBitmaps = false;
  const std::string text = ExprEncodingText(*tree, dataOnly);
  EXPECT_EQ(text.find("||3"), std::string::npos);
  auto fromData = Read(text);
  ASSERT_TRUE(fromData->child(0) && fromData->child(0)->isUFO());
  EXPECT_EQ(static_cast<eUFO*>(fromData->child(0))->picture()->metafile(), original.metafile());
}

TEST(ExprEncodingDamage, AnOldMetafileBecomesAPlaceholderPicture) {
  const std::string text = kHead + "`g||1%%||$#___||M%$||+++++||9}]|[";
  std::unique_ptr<eExpr> root;
  ASSERT_EQ(RunGuarded([&] { root = Read(text); }), 0);
  ASSERT_TRUE(root->isUFO());
  int w = 0, h = 0;
  GetUfoSize(static_cast<eUFO*>(root.get())->picture(), &w, &h, nullptr, nullptr, nullptr);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 3);
  auto pixels = PackedDibToBitmap(static_cast<eUFO*>(root.get())->picture()->dib());
  ASSERT_TRUE(pixels) << "the placeholder can be drawn";
  EXPECT_EQ(pixels->pixel(2, 1).r, 255);
  EXPECT_EQ(pixels->pixel(2, 1).b, 255);
}

TEST(ExprEncodingDamage, LinkRecordsJoinOnlyRowsThatCanAlign) {
  // A 2 x 1 matrix of rows, linked: the record joins them.
  const std::string cells = "[\"! ^" + kPlain + "a^b}";
  auto linked = Read(kHead + cells + "`c W!W}]|[");
  ASSERT_TRUE(linked->isMatrix());
  EXPECT_EQ(static_cast<eString*>(linked->child(0))->ringNext(), linked->child(1));
  // A path out of the tree, or to a node that is no row, makes the record void.
  auto outside = Read(kHead + cells + "`c W#W}`c W!!W}]|[");
  EXPECT_EQ(static_cast<eString*>(outside->child(0))->ringNext(), outside->child(0));
  // A row linked to a row inside itself would measure itself without end.
  EXPECT_EQ(RaisedBy(kHead + "(!<2^" + kPlain + "a^b}}`cW !W}]|["), kMsgNotebookDataError);
  EXPECT_EQ(RaisedBy(kHead + "_`x}]|["), kMsgNotebookDataError) << "only link records follow the root";
}

TEST(ExprEncodingDamage, ThePicturesOfOneEncodingShareOneBudgetOfPixels) {
  // Pictures of 2000 x 2000 pixels whose data cannot be shown: each is a placeholder.
  const std::string picture = "`g||1))||b?0b?0___||M%$||+++++||9}";
  const auto fit = static_cast<int>(MaxPicturePixels() / (2000 * 2000));
  ASSERT_GE(fit, 1);
  std::string some = kHead + "(!";
  for (int i = 0; i < fit; ++i) some += picture;
  EXPECT_EQ(RaisedBy(some + "}]|["), 0);
  EXPECT_EQ(RaisedBy(some + picture + "}]|["), kMsgNotebookDataError) << "one picture too many";
}

TEST(ExprEncodingMutants, EveryMutantIsReadOrRaisesTheDataError) {
  const test::MutantRun run = test::RunMutants(
      fuzz::EncodingSeeds(), 6000,
      [](const std::uint8_t* data, std::size_t size) {
        const int m = fuzz::ReadEncodingMessage(data, size);
        if (m != 0 && m != kMsgNotebookDataError) ADD_FAILURE() << "message " << m << " for " << fuzz::TextOf(data, size);
      },
      45);
  EXPECT_LT(run.slowestSeconds, test::kSlowestMutantSeconds);
  EXPECT_LT(run.peakGrowthKb, test::kMutantPeakGrowthKb);
}

}  // namespace
}  // namespace calvora
