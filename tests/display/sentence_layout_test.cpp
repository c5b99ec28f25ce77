// Sentences: the line breaking of templates with fields, the line records, the fields
// checked against the arguments, and drawing from the records.
#include <gtest/gtest.h>

#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj_traits.h"
#include "display/item_fixture.h"
#include "display/items/item_sentences.h"
#include "display/items/sentence_layout.h"
#include "display/layout/obj_layout.h"

namespace calvora::display_test {
namespace {

using F = SentenceField;

class SentenceTest : public ItemTest {
 protected:
  LayoutSize Lay(const Sentence& s, int width, int y = 0) {
    DisplayContext ctx(measurePort, settings);
    Use(ctx);
    return SizeSentence(ctx, y, s, width, lines);
  }
  // Draws the laid-out sentence as an item at (0, 0).
  std::vector<std::string> DrawLines(const Sentence& s, const LayoutSize& size) {
    screen.calls.clear();
    DisplayContext ctx(screen, settings);
    Use(ctx);
    ctx.current = Zone{0, 0, size.width, size.height, size.baseline, 0};
    ctx.origin = Point{0, 0};
    DrawSentenceLines(ctx, s, lines);
    return screen.calls;
  }
  int UsedLines() const {
    int n = 0;
    for (const SentenceLine& l : lines) n += l.offset >= 0;
    return n;
  }

  SentenceLines lines;
};

TEST_F(SentenceTest, ARunOfWordsIsNeverSplit) {
  // 60 bytes (480 units) of words and no field, in a width of 224 (16 level-0 sizes).
  const std::string text(60, 'w');
  const LayoutSize s = Lay(Sentence{text, 6, {}}, 100);
  EXPECT_EQ(UsedLines(), 1);
  EXPECT_EQ(s.width, 481);  // the first line's indent is a unit
  EXPECT_EQ(s.height, 14);  // 13 and a unit
}

TEST_F(SentenceTest, LinesBreakBetweenRunsAndFieldsAndTheLastLineTakesTheRest) {
  ObjHandle x = Tree("x");
  ObjHandle y = Tree("y");
  ObjHandle z = Tree("z");
  // 27 bytes of words (216) then fields: x no longer fits a limit of 224 after them.
  const Sentence s{"aaaaaaaaaaaaaaaaaaaaaaaaaaa&1t bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb&2t cccccccccccccccccccccccccccccc&3t",
                   2, {F::Expr(x), F::Expr(y), F::Expr(z)}};
  const LayoutSize size = Lay(s, 224);
  ASSERT_EQ(UsedLines(), 2);
  EXPECT_EQ(lines[0].offset, 0);
  EXPECT_EQ(lines[1].offset, 27);  // at the field that did not fit
  // The first line: 13 high with its ascent 7; the second starts a unit below it, at the top
  // of the line (the records keep the top and the alignment line, both from the item's top).
  EXPECT_EQ(lines[0].top, 0);
  EXPECT_EQ(lines[0].baseline, 7);
  EXPECT_EQ(lines[1].top, 14);
  EXPECT_EQ(lines[1].baseline, 14 + 8);
  // Everything after the break is on the second line, past the limit: indent 2 icons (32),
  // x 13, 31 bytes, y 13, 31 bytes, z 13.
  EXPECT_EQ(size.width, 32 + 13 + 248 + 13 + 248 + 13);
  EXPECT_EQ(BoxText(z), "554,14,567,29/8");
}

TEST_F(SentenceTest, TwoDigitFieldNumbersAddressTheTenthArgument) {
  MenuButton tenth;
  std::vector<F> fields;
  for (int i = 0; i < 9; ++i) fields.push_back(F::Button(nullptr));
  fields.push_back(F::Button(&tenth));
  const LayoutSize s = Lay(Sentence{"at &10p.", 2, fields}, 0);
  // "at " 24 wide from the indent 1; the button (40 x 16, baseline 11) on the line's
  // alignment line, which the button sets at 11.
  EXPECT_EQ(testing::ZoneText(tenth.zone), "25,0,65,16");
  EXPECT_EQ(s.width, 1 + 24 + 40 + 8);
  EXPECT_EQ(s.baseline, 11);
}

TEST_F(SentenceTest, FieldsPastTheArgumentsOrOfAnotherKindShowNothing) {
  ObjHandle x = Tree("x");
  MenuButton b;
  const Sentence s{"&1t&2t&3p&20p&0t&9t", 2, {F::Expr(x), F::Button(&b), F::Expr(x)}};
  CheckRecorder checks;
  const LayoutSize size = Lay(s, 0);
  // Only x (field 1) is laid out: field 2 is a button asked for as an expression, field 3 an
  // expression asked for as a button, 20, 0 and 9 lie past the three arguments.
  EXPECT_EQ(size.width, 1 + 13);
  EXPECT_EQ(checks.checks().size(), 3u);
  DrawLines(s, size);
  EXPECT_TRUE(services.log.empty());  // no button drawn
  EXPECT_EQ(checks.checks().size(), 3u);  // and drawing reports nothing more
}

TEST_F(SentenceTest, ALetterThatIsNoKindIsReportedAndSkipped) {
  CheckRecorder checks;
  const LayoutSize s = Lay(Sentence{"ab &1q cd", 1, {}}, 0);
  EXPECT_EQ(s.width, 1 + 3 * 8 + 3 * 8);
  ASSERT_EQ(checks.checks().size(), 1u);
  EXPECT_EQ(checks.checks()[0], "No letter after digit: ab &1q cd");
}

TEST_F(SentenceTest, AnAmpersandBeforeALetterIsText) {
  const LayoutSize s = Lay(Sentence{"a & b &x", 1, {}}, 0);
  EXPECT_EQ(s.width, 1 + 8 * 8);
}

TEST_F(SentenceTest, MoreThanFifteenLinesAreClampedAndReported) {
  std::vector<F> fields;
  std::vector<ObjHandle> nodes;
  std::string text;
  for (int i = 1; i <= 20; ++i) {
    nodes.push_back(Tree("x"));
    fields.push_back(F::Expr(nodes.back()));
    text += std::string(40, 'w') + "&" + std::to_string(i) + "t";
  }
  fields.push_back(F::Expr(nodes.back()));  // a 21st argument is not used
  CheckRecorder checks;
  Lay(Sentence{text, 40, fields}, 0);
  EXPECT_EQ(UsedLines(), kMaxSentenceLines);
  EXPECT_EQ(checks.checks(), (std::vector<std::string>{"dwSize", "dwSize beyond MaxArgs"}));
}

TEST_F(SentenceTest, TextAfterAFieldIsDrawnWhereTheFieldEndsOnItsLine) {
  ObjHandle x = Tree("x");
  MenuButton b;
  b.command = 7;
  const Sentence s{"By &1p to &2t now", 1, {F::Button(&b), F::Expr(x)}};
  const LayoutSize size = Lay(s, 0);
  const std::vector<std::string> calls = DrawLines(s, size);
  // Texts on the line's alignment line (11, set by the button) plus a quarter of the level-1
  // size: "By " from the indent, " to " from the button's right, " now" from x's right.
  EXPECT_EQ(CallsStarting(calls, "drawDeluxeString"),
            (std::vector<std::string>{"drawDeluxeString \"By \" " + std::to_string(Font(kPlainFonts, 1)) +
                                          " 1 13 0,0,0,255 1",
                                      "drawDeluxeString \" to \" " + std::to_string(Font(kPlainFonts, 1)) +
                                          " 65 13 0,0,0,255 1",
                                      "drawDeluxeString \"x\" " + std::to_string(Font(kVarFonts, 0)) +
                                          " 99 14 0,0,0,255 1",
                                      "drawDeluxeString \" now\" " + std::to_string(Font(kPlainFonts, 1)) +
                                          " 110 13 0,0,0,255 1"}));
  EXPECT_EQ(services.log, (std::vector<std::string>{"button 7 25,0,65,16"}));
}

class SentenceItemTest : public ItemTest {};

TEST_F(SentenceItemTest, AnItemWhoseLayoutWasDroppedDrawsNothing) {
  ObjHandle root = Root();
  ObjHandle rule = Add(root, NewSimplifyRule(Own("x"), Own("y")));
  MeasureItems(root);
  SetFlags(rule, 0, kFlagSizeCached);
  screen.calls.clear();
  DisplayContext ctx(screen, settings);
  Use(ctx);
  ctx.cachePictures = false;
  ctx.current = ObjPtr(rule)->box;
  DrawSentenceItem(ctx, rule);
  EXPECT_TRUE(screen.calls.empty());
  EXPECT_TRUE(services.log.empty());
}

TEST_F(SentenceItemTest, PlotItemSentencesWrapAtTheirGraphsFrameAndOthersAtThePage) {
  ObjHandle root = Root();
  ObjHandle graph = Add(root, NewOperator(kObjGraph2D, kGraph2DSlots, 0));
  ObjHandle curve = Add(graph, PlotItem(kObjCurve, {"x", "y"}));
  ObjHandle rule = Add(root, NewSimplifyRule(Own("x"), Own("y")));
  DisplayContext ctx(measurePort, settings);
  EXPECT_EQ(SentenceWidth(ctx, curve), 200 - 8);
  EXPECT_EQ(SentenceWidth(ctx, rule), 600 - 8);
  services.pageWidth = 300;
  EXPECT_EQ(SentenceWidth(ctx, rule), 300 - 8);
}

struct SentenceChoice {
  const char* what;
  char type;
  int buttonValue;  // the surface's colour mapping, the tag's leader
  std::vector<int> templates;
};
class SecondSentenceTest : public ItemTest, public ::testing::WithParamInterface<SentenceChoice> {};

TEST_P(SecondSentenceTest, FollowsTheItemsButton) {
  const SentenceChoice& c = GetParam();
  ObjHandle item = PlotItem(c.type, {"x", "y", "z", "w"});
  UniqueTree owner(item);
  services.SetButton(item, c.type == kObjSurface ? 3 : 2, c.buttonValue);
  std::vector<int> ids;
  for (const Sentence& s : ItemSentences(item)) {
    for (int id : {kTemplateSurface, kTemplateSolidColour, kTemplateColourRange, kTemplateColourScheme,
                   kTemplateMagnitudePhase, kTemplateColourComponents, kTemplateTag, kTemplateTagStem})
      if (s.text.data() == SentenceTemplate(id).data()) ids.push_back(id);
  }
  EXPECT_EQ(ids, c.templates) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Items, SecondSentenceTest,
    ::testing::Values(SentenceChoice{"solid colour", kObjSurface, 1, {291, 294}},
                      SentenceChoice{"gradient", kObjSurface, 2, {291, 295}},
                      SentenceChoice{"scheme", kObjSurface, 3, {291, 296}},
                      SentenceChoice{"the separator's value: none", kObjSurface, 4, {291}},
                      SentenceChoice{"complex colour", kObjSurface, 5, {291, 297}},
                      SentenceChoice{"direct mapping", kObjSurface, 6, {291, 298}},
                      SentenceChoice{"tag with a stem", kObjTag, 1, {299, 300}},
                      SentenceChoice{"tag without", kObjTag, 0, {299}}));

TEST(SentenceTemplates, EveryItemTemplateHasItsFields) {
  const std::pair<int, const char*> fields[] = {
      {279, "&1i&2p&3t&4p"}, {280, "&1i&2t&3p"}, {281, "&1i&2p&3t&4t"}, {282, "&1i&2t&3t&4p&5p"},
      {284, "&1i&2t&3t&4t&5p&6p"}, {291, "&1i&2t&3t&4t&5p&6p&7p"}, {299, "&1i&2p&3t&4p"},
      {301, "&1i&2t&3t&4t&5p&6p"}, {302, "&1i&2t&3t&4t&5p&6p&7p&8p&9p"}};
  for (const auto& [id, expected] : fields) {
    const std::string_view t = SentenceTemplate(id);
    std::string found;
    for (std::size_t i = 0; i + 2 < t.size(); ++i)
      if (t[i] == '&' && t[i + 1] >= '0' && t[i + 1] <= '9') found += std::string(t.substr(i, 3));
    EXPECT_EQ(found, expected) << id;
  }
}

}  // namespace
}  // namespace calvora::display_test
