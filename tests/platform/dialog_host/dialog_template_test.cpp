#include "platform/dialog_host/dialog_template.h"

#include <gtest/gtest.h>

#include <string>

namespace calvora::platform {
namespace {

TEST(DialogTemplate, ParsesControlsStylesAndEscapes) {
  DialogTemplate t;
  std::string error;
  ASSERT_TRUE(ParseDialogTemplate(
      "# a comment\n"
      "DIALOG 4100 \"Say \\\"hi\\\"\" 120 60\n"
      "\n"
      "  CONTROL 1 button \"OK\" 10 40 50 14 default\n"
      "  CONTROL 101 check \"a\\\\b\" 4 4 40 10 3state disabled\n"
      "  CONTROL -1 static \"line1\\nline2\" 4 20 40 10 right\n"
      "  CONTROL 102 radio \"\" 4 30 40 10 group hidden\n"
      "END\n",
      t, &error))
      << error;
  EXPECT_EQ(t.id, 4100);
  EXPECT_EQ(t.caption, "Say \"hi\"");
  EXPECT_EQ(t.width, 120);
  EXPECT_EQ(t.height, 60);
  ASSERT_EQ(t.controls.size(), 4u);
  EXPECT_EQ(t.controls[0].cls, ControlClass::kButton);
  EXPECT_EQ(t.controls[0].style, kStyleDefault);
  EXPECT_EQ(t.controls[0].rect.left, 10);
  EXPECT_EQ(t.controls[0].rect.bottom, 54);
  EXPECT_EQ(t.controls[1].text, "a\\b");
  EXPECT_EQ(t.controls[1].style, kStyle3State | kStyleDisabled);
  EXPECT_EQ(t.controls[2].text, "line1\nline2");
  EXPECT_EQ(t.controls[3].style, kStyleGroup | kStyleHidden);
  EXPECT_EQ(t.find(101), &t.controls[1]);
  EXPECT_EQ(t.find(7), nullptr);
}

TEST(DialogTemplate, KoreanTextsBecomeCodePageText) {
  DialogTemplate t;
  ASSERT_TRUE(ParseDialogTemplate("DIALOG 4121 \"감사의 말\" 10 10\nEND\n", t));
  EXPECT_EQ(t.caption, "\xB0\xA8\xBB\xE7\xC0\xC7 \xB8\xBB");
}

TEST(DialogTemplate, RejectsMalformedTexts) {
  const char* const cases[] = {
      "",                                                        // no header
      "DIALOG 4100 \"x\" 10 10\n",                               // END missing
      "DIALOG 4100 \"x\" 0 10\nEND\n",                           // empty size
      "DIALOG x \"x\" 10 10\nEND\n",                             // id not a number
      "DIALOG 4100 x 10 10\nEND\n",                              // caption not quoted
      "DIALOG 4100 \"x 10 10\nEND\n",                            // open quote
      "DIALOG 4100 \"x\" 10 10\nCONTROL 1 knob \"\" 0 0 1 1\nEND\n",    // unknown class
      "DIALOG 4100 \"x\" 10 10\nCONTROL 1 button \"\" 0 0 1 1 bold\nEND\n",  // unknown style
      "DIALOG 4100 \"x\" 10 10\nCONTROL 1 button \"\" 0 0 1\nEND\n",    // rectangle short
      "DIALOG 4100 \"x\" 10 10\nCONTROL 1 button \"\" 0 0 1 1\n"
      "CONTROL 1 edit \"\" 0 0 1 1\nEND\n",                      // id used twice
      "DIALOG 4100 \"x\" 10 10\nEND\nCONTROL 1 button \"\" 0 0 1 1\n",  // after END
      "DIALOG 4100 \"x\" 10 10\nMENUITEM \"a\"\nEND\n",          // unknown entry
  };
  for (const char* text : cases) {
    DialogTemplate t;
    std::string error;
    EXPECT_FALSE(ParseDialogTemplate(text, t, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(DialogTemplate, LabelsMayShareTheUnaddressedId) {
  DialogTemplate t;
  EXPECT_TRUE(ParseDialogTemplate(
      "DIALOG 4100 \"x\" 10 10\nCONTROL -1 static \"a\" 0 0 1 1\n"
      "CONTROL -1 group \"b\" 0 0 1 1\nEND\n",
      t));
  EXPECT_EQ(t.controls.size(), 2u);
}

TEST(DialogTemplate, LoadsEmbeddedTemplatesById) {
  DialogTemplate t;
  ASSERT_TRUE(LoadDialogTemplate(4121, t));
  EXPECT_EQ(t.id, 4121);
  EXPECT_EQ(t.width, 249);
  ASSERT_NE(t.find(1), nullptr);
  EXPECT_EQ(t.find(2), nullptr);
  EXPECT_FALSE(LoadDialogTemplate(4099 + 1000, t));
}

}  // namespace
}  // namespace calvora::platform
