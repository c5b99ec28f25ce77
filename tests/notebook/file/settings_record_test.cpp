// The settings record: every field written and read back, the short records of older files,
// and numbers in the C locale whatever the user's locale.
#include "notebook/file/settings_record.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "core/io/stream_memory.h"
#include "notebook/file/field_reader.h"
#include "core/io/string_stream.h"
#include "notebook/file/text_writer.h"
#include "core/nodes/constructors.h"
#include "core/nodes/unique_tree.h"
#include "file_fixture.h"

namespace calvora {
namespace {

class SettingsRecordTest : public test::FileTest {
 protected:
  // Reads the fields after "~f" of text into a copy of base.
  NotebookSettings ReadBack(const std::string& text, NotebookSettings base) {
    const std::string fields = text.substr(text.find("~f") + 2);
    oIMemoryStream in(fields.data(), fields.size());
    ReaderState saved = Reader();
    Reader() = ReaderState{};
    Reader().in = &in;
    const int error = test::RaisedBy([&] { ReadNotebookSettings(base); });
    Reader() = saved;
    EXPECT_EQ(error, 0);
    return base;
  }
  static std::string Written(const NotebookSettings& s) {
    oOStringStream out;
    WriteNotebookSettings(out, s);
    return out.take();
  }
  // Every field the record keeps set away from its default.
  static NotebookSettings Unusual() {
    NotebookSettings s;
    DefaultNotebookSettings(s);
    std::strcpy(s.mathFamily, "Liberation Serif");
    s.mainSize = 14, s.smallSize = 10, s.minSize = 7;
    s.iconMode = 4, s.paletteLayout = 2, s.autoSimplify = 0, s.autoCasing = 0;
    s.reservedMenuByte = 0, s.fortranKeys = 0, s.reservedByte = 0;
    s.displayDigits = 8, s.autoHide = 1;
    std::strcpy(s.realConstBase, "r"), std::strcpy(s.intConstBase, "m");
    s.nameCounter = 123456, s.graphPixmaps = 1, s.holdGraphRedraw = 1, s.italicVars = 2;
    std::strcpy(s.varBase, "q");
    s.textWidth = 500;
    std::strcpy(s.printHeader, "Page \\ \"one\" \xb0\x01 of a header that runs on past sixty characters, to break");
    s.showStepDetails = 0;
    s.returnKeyCode = 26178, s.enterKeyCode = 26177, s.shiftReturnKeyCode = 26178,
    s.shiftEnterKeyCode = 26115;
    s.alwaysRecompute = 0, s.animShowBounds = 0, s.animShowFrames = 0, s.animShowValue = 0;
    s.showRuler = 1, s.rulerUnits = 3;
    s.newGraphColour[0] = 1, s.newGraphColour[1] = 2, s.newGraphColour[2] = 3;
    s.autosave = 1, s.reservedWord = 77, s.centredAxes = 1;
    s.reservedLong = -50;
    s.reservedLongs[0] = 1, s.reservedLongs[1] = 2, s.reservedLongs[2] = 3, s.reservedLongs[3] = 1000;
    s.guessDeclarations = 0, s.rippleImmediately = 0, s.graphCacheMode = 3;
    s.hyphenIsMinus = 17, s.textImageFormats = 5, s.copyRounded = 0, s.useCymbol = 1;
    s.psFontMode = 2, s.psFontMode2 = 3;
    s.reservedBytes[0] = 1, s.reservedBytes[1] = 1, s.printVerticalOnly = 1;
    s.integrationFineRes = 20, s.integrationCoarseRes = 4;
    s.relativeError = 1.5e-6, s.doubleIntegralError = 1.2e-3, s.multipleIntegralError = 0.035;
    return s;
  }
};

#define EXPECT_FIELD(f) EXPECT_EQ(back.f, s.f) << #f
#define EXPECT_TEXT(f) EXPECT_STREQ(back.f, s.f) << #f

TEST_F(SettingsRecordTest, EveryFieldRoundTrips) {
  const NotebookSettings s = Unusual();
  NotebookSettings base;
  DefaultNotebookSettings(base);
  const NotebookSettings back = ReadBack(Written(s), base);
  EXPECT_TEXT(mathFamily);
  EXPECT_FIELD(mainSize); EXPECT_FIELD(smallSize); EXPECT_FIELD(minSize);
  EXPECT_FIELD(iconMode); EXPECT_FIELD(paletteLayout); EXPECT_FIELD(autoSimplify);
  EXPECT_FIELD(autoCasing); EXPECT_FIELD(reservedMenuByte); EXPECT_FIELD(fortranKeys);
  EXPECT_FIELD(reservedByte); EXPECT_FIELD(displayDigits); EXPECT_FIELD(autoHide);
  EXPECT_TEXT(realConstBase); EXPECT_TEXT(intConstBase); EXPECT_FIELD(nameCounter);
  EXPECT_FIELD(graphPixmaps); EXPECT_FIELD(holdGraphRedraw); EXPECT_FIELD(italicVars);
  EXPECT_TEXT(varBase); EXPECT_FIELD(textWidth); EXPECT_TEXT(printHeader);
  EXPECT_FIELD(showStepDetails); EXPECT_FIELD(returnKeyCode); EXPECT_FIELD(enterKeyCode);
  EXPECT_FIELD(shiftReturnKeyCode); EXPECT_FIELD(shiftEnterKeyCode);
  EXPECT_FIELD(alwaysRecompute); EXPECT_FIELD(animShowBounds); EXPECT_FIELD(animShowFrames);
  EXPECT_FIELD(animShowValue); EXPECT_FIELD(showRuler); EXPECT_FIELD(rulerUnits);
  EXPECT_EQ(std::memcmp(back.newGraphColour, s.newGraphColour, 3), 0);
  EXPECT_FIELD(autosave); EXPECT_FIELD(reservedWord); EXPECT_FIELD(centredAxes);
  EXPECT_FIELD(reservedLong); EXPECT_FIELD(reservedLongs[0]); EXPECT_FIELD(reservedLongs[3]);
  EXPECT_FIELD(guessDeclarations); EXPECT_FIELD(rippleImmediately); EXPECT_FIELD(graphCacheMode);
  EXPECT_FIELD(hyphenIsMinus); EXPECT_FIELD(textImageFormats); EXPECT_FIELD(copyRounded);
  EXPECT_FIELD(useCymbol); EXPECT_FIELD(psFontMode); EXPECT_FIELD(psFontMode2);
  EXPECT_FIELD(reservedBytes[0]); EXPECT_FIELD(reservedBytes[1]);
  EXPECT_FIELD(printVerticalOnly);
  EXPECT_FIELD(integrationFineRes); EXPECT_FIELD(integrationCoarseRes);
  EXPECT_FIELD(relativeError); EXPECT_FIELD(doubleIntegralError);
  EXPECT_FIELD(multipleIntegralError);
  // Two switches are for the session only: reading turns them off.
  EXPECT_EQ(back.plotIntoEmptySlot, 0);
  EXPECT_EQ(back.showPageBreaks, 0);
  // And a second round gives the same text.
  EXPECT_EQ(Written(back), Written(ReadBack(Written(back), base)));
}

TEST_F(SettingsRecordTest, NumbersIgnoreACommaDecimalLocale) {
  test::CommaLocale comma;
  if (!comma.ok()) GTEST_SKIP() << "no comma-decimal locale can be made here";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  ASSERT_STREQ(probe, "1,5");
  const NotebookSettings s = Unusual();
  const std::string text = Written(s);
  NotebookSettings base;
  DefaultNotebookSettings(base);
  const NotebookSettings back = ReadBack(text, base);
  EXPECT_EQ(back.nameCounter, 123456);
  EXPECT_EQ(Written(back), Written(ReadBack(Written(back), base)));
  // Reals of expressions and the three-number fields of graphs read and write the C form.
  UniqueTree real(MakeReal(2.5));
  EXPECT_EQ(ExpressionText(real.get()), "2.5");
  const std::string vec = "0.5 -1.25e3 2\n";
  oIMemoryStream in(vec.data(), vec.size());
  ReaderState saved = Reader();
  Reader() = ReaderState{};
  Reader().in = &in;
  double v[3] = {};
  EXPECT_EQ(test::RaisedBy([&] { ReadVec3(v); }), 0);
  Reader() = saved;
  EXPECT_EQ(v[0], 0.5);
  EXPECT_EQ(v[1], -1250.0);
  EXPECT_EQ(v[2], 2.0);
}

// The three places where older records end, and the defaults they leave.
TEST_F(SettingsRecordTest, OlderShortRecordsTakeTheirDefaults) {
  NotebookSettings base = Unusual();
  const std::string head =
      "~f? 12 9 7\n? 3 1 1 1 ? ? ? \"Times\" ? ? ? 1 ? 1 1\n\"Times\" 12 ? ? 15 0 c n 100 0 0 0 k "
      "468\ni\"\"\n? 1 ";
  // Field 38 of 0: nothing after it is read.
  NotebookSettings a = ReadBack(head + "0 ? ? ? ? ?\n", base);
  EXPECT_EQ(a.returnKeyCode, 26177);
  EXPECT_EQ(a.shiftReturnKeyCode, 26115);
  EXPECT_EQ(a.alwaysRecompute, 1);
  EXPECT_EQ(a.showRuler, 0);
  EXPECT_EQ(a.newGraphColour[0], 128);
  EXPECT_EQ(a.guessDeclarations, 1);
  EXPECT_EQ(a.graphCacheMode, 1);
  EXPECT_EQ(a.psFontMode, 0);
  // Field 49 of -1.
  NotebookSettings b =
      ReadBack(head + "26178 26177 26115 26178 0 0 0 0 1 2\n8405120 -1 ? ? ?\n", base);
  EXPECT_EQ(b.returnKeyCode, 26178);
  EXPECT_EQ(b.rulerUnits, 2);
  EXPECT_EQ(b.autosave, 0);
  EXPECT_EQ(b.reservedWord, -1);
  EXPECT_EQ(b.reservedLongs[2], -1);
  EXPECT_EQ(b.rippleImmediately, 1);
  EXPECT_EQ(b.textImageFormats, 2);
  // Field 60 of -1.
  NotebookSettings c = ReadBack(head +
                                    "26177 26178 26115 26178 1 1 1 1 0 0\n8405120 1 5 1 0 7 8 9 "
                                    "10 11 0\n1 -1 ? ? ?\n",
                                base);
  EXPECT_EQ(c.autosave, 1);
  EXPECT_EQ(c.reservedLong, 7);
  EXPECT_EQ(c.guessDeclarations, 0);
  EXPECT_EQ(c.graphCacheMode, 1);
  EXPECT_EQ(c.hyphenIsMinus, 0);
  EXPECT_EQ(c.useCymbol, 0);
  EXPECT_EQ(c.printVerticalOnly, 0);
}

// The numeric integration's settings at the end of the last line: placeholders (older files)
// and words out of the dialog's ranges keep what the notebook had.
TEST_F(SettingsRecordTest, IntegrationSettingsOutsideTheirRangesKeepTheNotebooks) {
  const NotebookSettings s = Unusual();
  const std::string text = Written(s);
  const std::string tail = "20 4 1.5e-06 0.0012 0.035";
  ASSERT_NE(text.find(tail), std::string::npos) << text;
  NotebookSettings base;
  DefaultNotebookSettings(base);
  struct Case {
    const char* words;
    std::int32_t fine, coarse;
    double relative, multiple;
  } cases[] = {
      {"? ? ? ? ?", base.integrationFineRes, base.integrationCoarseRes, base.relativeError,
       base.multipleIntegralError},
      {"", base.integrationFineRes, base.integrationCoarseRes, base.relativeError,
       base.multipleIntegralError},
      {"9 17 0.6 1e-3 nan", base.integrationFineRes, base.integrationCoarseRes,
       base.relativeError, base.multipleIntegralError},
      {"43x -1 1e-14 1e-3 inf", base.integrationFineRes, base.integrationCoarseRes,
       base.relativeError, base.multipleIntegralError},
      {"10 0 1e-13 1e-3 0.5", 10, 0, 1e-13, 0.5},
  };
  for (const Case& c : cases) {
    std::string edited = text;
    edited.replace(edited.find(tail), tail.size(), c.words);
    const NotebookSettings back = ReadBack(edited, base);
    EXPECT_EQ(back.integrationFineRes, c.fine) << c.words;
    EXPECT_EQ(back.integrationCoarseRes, c.coarse) << c.words;
    EXPECT_EQ(back.relativeError, c.relative) << c.words;
    EXPECT_EQ(back.multipleIntegralError, c.multiple) << c.words;
    EXPECT_EQ(back.printVerticalOnly, s.printVerticalOnly) << c.words;
  }
}

// A family read as a bare word may hold double quotes; written in quotes it would end the
// field early, so the quotes are left out and the record reads back.
TEST_F(SettingsRecordTest, AFontFamilyWithDoubleQuotesIsWrittenWithoutThem) {
  NotebookSettings s = Unusual();
  std::strcpy(s.mathFamily, "Sum\"ma\"tion");
  NotebookSettings base;
  DefaultNotebookSettings(base);
  const NotebookSettings back = ReadBack(Written(s), base);
  EXPECT_STREQ(back.mathFamily, "Summation");
  EXPECT_EQ(back.printVerticalOnly, s.printVerticalOnly);
}

// The reader leaves the quotes out too: the notebook keeps the family its save writes, so
// the page header's font class letter, looked up from the family, is the same at every save.
TEST_F(SettingsRecordTest, AFamilyReadAsABareWordWithAQuoteIsKeptWithoutIt) {
  NotebookSettings base;
  DefaultNotebookSettings(base);
  std::string text = Written(Unusual());
  const std::size_t at = text.find("\"Liberation Serif\"");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 18, "Liber\"ation");
  const NotebookSettings back = ReadBack(text, base);
  EXPECT_STREQ(back.mathFamily, "Liberation");
  EXPECT_EQ(Written(ReadBack(Written(back), base)), Written(back));
}

TEST_F(SettingsRecordTest, ReturnAndEnterBindOnlyToTheirOwnMenuValues) {
  NotebookSettings s = Unusual();
  std::string text = Written(s);
  // Exit and Save are command codes of their own; a file may not bind Return to them.
  const std::string keys = "26178 26177 26178 26115";
  ASSERT_NE(text.find(keys), std::string::npos);
  text.replace(text.find(keys), keys.size(), "1537 26177 1538 26115");
  NotebookSettings base;
  DefaultNotebookSettings(base);
  const NotebookSettings back = ReadBack(text, base);
  EXPECT_EQ(back.returnKeyCode, 26177);
  EXPECT_EQ(back.enterKeyCode, 26177);
  EXPECT_EQ(back.shiftReturnKeyCode, 26115);
  EXPECT_TRUE(IsFileKeyCode(back.shiftEnterKeyCode));
  // A code that is no menu value (one past the reader's 16-bit range too) is written as the
  // key's default, so the file stays readable.
  s.returnKeyCode = 40000, s.enterKeyCode = -5;
  const NotebookSettings clamped = ReadBack(Written(s), base);
  EXPECT_EQ(clamped.returnKeyCode, 26177);
  EXPECT_EQ(clamped.enterKeyCode, 26178);
}

TEST_F(SettingsRecordTest, ALineFeedInPlaceOfTheHeaderLetterIsALineEndFault) {
  const std::string text =
      "~f? 12 9 7\n? 3 1 1 1 ? ? ? \"Times\" ? ? ? 1 ? 1 1\n\"Times\" 12 ? ? 15 0 c n 100 0 0 0 k "
      "468\n\n\"\"\n";
  const std::string fields = text.substr(2);
  oIMemoryStream in(fields.data(), fields.size());
  ReaderState saved = Reader();
  Reader() = ReaderState{};
  Reader().in = &in;
  NotebookSettings s;
  DefaultNotebookSettings(s);
  EXPECT_EQ(test::RaisedBy([&] { ReadNotebookSettings(s); }), kMsgLineEndsConverted);
  Reader() = saved;
}

}  // namespace
}  // namespace calvora
