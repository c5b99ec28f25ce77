#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/io/stream_memory.h"
#include "display/objects/style_record.h"
#include "display/objects/style_table.h"
#include "objects_fixture.h"

namespace calvora::objects_test {
namespace {

using namespace calvora::dobj;

StyleRecord Sized(int size) {
  StyleRecord s = UnchangedStyle();
  s.size = size;
  return s;
}

class StyleTest : public ObjectsTest {};

TEST_F(StyleTest, LadderStepsUpAndDown) {
  struct Case {
    int points;
    int larger;
    int smaller;
  } cases[] = {{24, 28, 20}, {28, 36, 24}, {25, 28, 20}, {12, 14, 10}, {6, 7, 6}, {5, 6, 6},
               {1024, 1024, 896}, {5000, 1024, 4608}, {0, 6, 6}};
  for (const Case& c : cases) {
    EXPECT_EQ(LargerSize(c.points), c.larger) << c.points;
    EXPECT_EQ(SmallerSize(c.points), c.smaller) << c.points;
  }
  // The ladder with the default base, read through the steps from its bottom.
  std::string ladder;
  for (int p = 6; p < 100; p = LargerSize(p)) ladder += std::to_string(p) + " ";
  EXPECT_EQ(ladder, "6 7 9 10 12 14 18 20 24 28 36 40 48 56 72 80 96 ");
}

TEST_F(StyleTest, LadderFollowsTheBaseSizeAndStaysAscending) {
  for (int base : {0, 4, 10, 13, 16, 2000}) {
    BuildSizeLadder(base);
    for (int p = 6; p < 1024;) {
      const int next = LargerSize(p);
      ASSERT_GT(next, p) << "base " << base << " at " << p;
      p = next;
    }
  }
  BuildSizeLadder(13);
  EXPECT_EQ(LargerSize(10), 13);
}

TEST_F(StyleTest, SizeStepsCodes) {
  struct Case {
    int a, b;
    std::int32_t code;
  } cases[] = {{10, 12, -1001}, {9, 12, -1002}, {13, 12, 13}, {12, 12, -1000},
               {14, 12, -999},  {36, 24, -998}, {11, 12, 11}, {12, 11, 12}};
  for (const Case& c : cases) EXPECT_EQ(SizeStepsCode(c.a, c.b), c.code) << c.a << " vs " << c.b;
}

TEST_F(StyleTest, ApplyStyleMovesSizesAndCopiesOnlySetFields) {
  struct Case {
    std::int32_t dst, change, result;
  } cases[] = {{12, -1001, 10}, {-998, -1001, -999}, {-2000, -1001, -1001}, {12, 18, 18},
               {12, -2000, -2000}, {12, -1000, 12},
               // Step codes stay bounded: no run of changes reaches "mixed" or a size of 0.
               {-1019, -1005, -1020}, {-951, -990, -950}};
  for (const Case& c : cases) {
    StyleRecord dst = Sized(c.dst);
    ApplyStyle(dst, Sized(c.change));
    EXPECT_EQ(dst.size, c.result) << c.dst << " + " << c.change;
  }
  StyleRecord dst = StyleEntry(0);  // Times 12, all off
  StyleRecord change = UnchangedStyle();
  change.bold = kStyleOn;
  change.setItalicKind(kItalicAlphabetic);
  change.underline = kStyleMixed;
  change.label = 'Z';
  ApplyStyle(dst, change);
  EXPECT_EQ(dst.face(), "Times");
  EXPECT_EQ(dst.bold, kStyleOn);
  EXPECT_EQ(dst.italicKind, kItalicAlphabetic);
  EXPECT_EQ(dst.italic, 1);
  EXPECT_EQ(dst.underline, kStyleOff);
  EXPECT_EQ(dst.label, 'D');
}

TEST_F(StyleTest, MergeMarksDifferencesAndNormalizeClearsThem) {
  StyleRecord a = StyleEntry(0);
  StyleRecord b = StyleEntry(0);
  b.setFamily("Symbol");
  b.bold = kStyleOn;
  MergeStyle(a, b);
  EXPECT_EQ(a.face(), "?");
  EXPECT_EQ(a.bold, kStyleMixed);
  EXPECT_EQ(a.size, 12);
  EXPECT_EQ(a.underline, kStyleOff);
  NormalizeStyle(a);
  EXPECT_EQ(a.face(), "*");
  EXPECT_EQ(a.bold, kStyleUnchanged);
  EXPECT_TRUE(EqualStyle(MixedStyle(), MixedStyle()));
  StyleRecord mixed = MixedStyle();
  NormalizeStyle(mixed);
  EXPECT_TRUE(EqualStyle(mixed, UnchangedStyle()));
}

TEST_F(StyleTest, RelativeStyleKeepsOnlyTheDifference) {
  StyleRecord s = StyleEntry(0);
  s.size = 10;
  s.bold = kStyleOn;
  RelativeStyle(s, StyleEntry(0));
  EXPECT_EQ(s.face(), "*");
  EXPECT_EQ(s.size, -1001);
  EXPECT_EQ(s.bold, kStyleOn);
  EXPECT_EQ(s.italicKind, kStyleUnchanged);
  StyleRecord back = StyleEntry(0);
  ApplyStyle(back, s);
  EXPECT_EQ(back.size, 10);
}

TEST_F(StyleTest, MatchingComparesTheItalicByte) {
  StyleRecord greek = StyleEntry(0);
  greek.setFamily("Symbol");
  EXPECT_TRUE(StyleMatches(greek, StyleEntry(2)));   // upright Symbol
  EXPECT_FALSE(StyleMatches(greek, StyleEntry(1)));  // italic Symbol only
  greek.setItalicKind(kStyleOn);
  EXPECT_TRUE(StyleMatches(greek, StyleEntry(1)));
  EXPECT_FALSE(StyleMatches(greek, StyleEntry(2)));
}

TEST_F(StyleTest, PackingStoresAFaceOnceAndKeepsItsOffset) {
  StyleRecord s = StyleEntry(0);
  s.setFamily("Pack Test Face");
  const std::size_t before = FacePoolSize();
  const PackedStyle p1 = PackStyle(s);
  const std::size_t after = FacePoolSize();
  EXPECT_EQ(after, before + std::strlen("Pack Test Face") + 1);
  const PackedStyle p2 = PackStyle(s);
  EXPECT_EQ(p1.family, p2.family);
  EXPECT_EQ(FacePoolSize(), after);
  for (int i = 0; i < 40; ++i) {  // the pool grows; offsets stay valid
    s.setFamily("Face " + std::to_string(i));
    PackStyle(s);
  }
  EXPECT_EQ(FaceAt(p1.family), "Pack Test Face");
  StyleRecord out = UnsetStyle();
  out.label = 'q';
  s.setFamily("Pack Test Face");
  s.bold = kStyleMixed;
  s.further[0] = kStyleOn;
  UnpackStyle(PackStyle(s), out);
  EXPECT_EQ(out.face(), "Pack Test Face");
  EXPECT_EQ(out.bold, kStyleUnchanged);  // mixed is packed as unchanged
  EXPECT_EQ(out.further[0], 0);          // the further codes are not kept in leaves
  EXPECT_EQ(out.label, 'q');
}

TEST_F(StyleTest, TableDefaultsAndTheNotebookFace) {
  EXPECT_EQ(StyleEntry(0).face(), "Times");
  EXPECT_EQ(StyleEntry(6).size, -999);
  EXPECT_EQ(StyleEntry(7).size, -1001);
  EXPECT_TRUE(StyleEntry(13).transient);
  EXPECT_EQ(StyleEntry(16).size, 24);
  EXPECT_EQ(StyleEntry(40).size, 0);
  SetNotebookTextStyle("Arial", 14);
  EXPECT_EQ(StyleEntry(0).face(), "Arial");
  EXPECT_EQ(StyleEntry(0).size, 14);
  EXPECT_EQ(StyleEntry(11).label, 'A');
  SetNotebookTextStyle("nanum", 3);
  EXPECT_EQ(StyleEntry(11).label, 'F');
  EXPECT_EQ(StyleEntry(0).size, kMinFontPoints);
  SetNotebookTextStyle("", 0);  // a notebook that names neither keeps the table's
  EXPECT_EQ(StyleEntry(0).face(), "nanum");
  EXPECT_EQ(StyleEntry(0).size, kMinFontPoints);
  ResetStyleTable();
  EXPECT_EQ(StyleEntry(0).face(), "Times");
  EXPECT_EQ(StyleEntry(11).label, 'T');
}

TEST_F(StyleTest, CommandCodesCarryTableEntries) {
  StyleRecord s;
  EXPECT_FALSE(CommandCodeStyle(0x0041, &s));
  ASSERT_TRUE(CommandCodeStyle(0x1261, &s));  // the symbol-font letters type in entry 2
  EXPECT_EQ(s.face(), "Symbol");
  ASSERT_TRUE(CommandCodeStyle(0x1041, &s));
  EXPECT_TRUE(EqualStyle(s, UnchangedStyle()));
  ASSERT_TRUE(CommandCodeStyle(0x2D41, &s));  // high byte 0x2D: entry 29
  EXPECT_EQ(s.size, 0);
}

TEST_F(StyleTest, DialogClampsSizesWithABeep) {
  struct Case {
    std::int32_t shown;
    SizeKind kind;
    int number;
    bool relative;
    std::int32_t size;
    bool beep;
  } cases[] = {
      {kSizeUnchanged, SizeKind::kStepsLarger, 0, true, -1000, false},
      {kSizeUnchanged, SizeKind::kStepsLarger, 60, true, -950, true},
      {kSizeUnchanged, SizeKind::kStepsSmaller, 20, true, -1020, false},
      {kSizeUnchanged, SizeKind::kStepsSmaller, 21, true, -1020, true},
      {kSizeUnchanged, SizeKind::kStepsSmaller, 2000000000, true, -1020, true},
      {kSizeUnchanged, SizeKind::kPoints, 3, true, 6, true},
      {kSizeUnchanged, SizeKind::kPoints, 18, true, 18, false},
      // Relative to a shown 2 steps larger: asking for 3 larger is one more step.
      {-998, SizeKind::kStepsLarger, 3, true, -999, false},
      {-998, SizeKind::kStepsLarger, 3, false, -997, false},
  };
  for (const Case& c : cases) {
    StyleRecord shown = UnchangedStyle();
    shown.size = c.shown;
    StyleDialogFields f = FillStyleDialog(shown);
    f.sizeKind = c.kind;
    f.number = c.number;
    bool beep = false;
    const StyleRecord result = ConfirmStyleDialog(f, c.relative, &beep);
    EXPECT_EQ(result.size, c.size) << c.number;
    EXPECT_EQ(beep, c.beep) << c.number;
  }
}

TEST_F(StyleTest, DialogShowsCodesAndFaces) {
  StyleRecord s = UnchangedStyle();
  s.size = -1003;
  s.bold = 9;
  s.squeeze = 5;
  StyleDialogFields f = FillStyleDialog(s);
  EXPECT_TRUE(f.keepFamily);
  EXPECT_EQ(f.sizeKind, SizeKind::kStepsSmaller);
  EXPECT_EQ(f.number, 3);
  EXPECT_EQ(f.bold, 0);
  EXPECT_EQ(f.squeeze, 0);
  f = FillStyleDialog(StyleEntry(0));
  EXPECT_FALSE(f.keepFamily);
  EXPECT_STREQ(f.family, "Times");
  bool beep = true;
  const StyleRecord back = ConfirmStyleDialog(f, true, &beep);
  EXPECT_FALSE(beep);
  EXPECT_TRUE(EqualStyle(back, StyleEntry(0)));
}

TEST_F(StyleTest, ReadsACatalogueStyle) {
  oOMemoryStream out(64);
  for (int v : {int{'B'}, 1, 0, 7, 7, 7, 1, 3, 0, 1, 0, 0, 0, -999}) out.writeInt(v);
  out.writeString("Arial Narrow\n");
  const std::string bytes = out.detach();
  oIMemoryStream in(bytes.data(), bytes.size());
  StyleRecord s;
  ReadStyleRecord(in, s);
  EXPECT_EQ(s.label, 'B');
  EXPECT_TRUE(s.transient);
  EXPECT_EQ(s.bold, 1);
  EXPECT_EQ(s.italicKind, kItalicAlphabetic);
  EXPECT_EQ(s.italic, 1);
  EXPECT_EQ(s.further[0], 1);
  EXPECT_EQ(s.size, -999);
  EXPECT_EQ(s.face(), "Arial Narrow");
}

}  // namespace
}  // namespace calvora::objects_test
