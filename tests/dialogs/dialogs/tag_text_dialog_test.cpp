#include "dialogs/dialogs/tag_text_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialogs/dialog_fixture.h"
#include "dialogs/dialogs/requested_dialogs.h"
#include "platform/dialog_host/dialog_host.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct TagTextDialogTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
  }
  // The add-tag command's question as the shell's user services run it.
  static bool AskTagText(const char* initial, char* text, int size) {
    TagTextArgs args;
    args.initial = initial;
    args.text = text;
    args.size = size;
    return RunRequestedDialog(kDialogTagText, args) == 1;
  }
};

TEST_F(TagTextDialogTest, OpensWithTheTextAndOkWithoutEditingKeepsIt) {
  char text[kTagTextBytes] = "abcd";
  Answer([](DialogHandle d) {
    EXPECT_EQ(platform::ItemText(d, kItemTagText), "abcd");
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(TagTextDialog(text), 1);
  EXPECT_STREQ(text, "abcd");
}

TEST_F(TagTextDialogTest, OkReturnsTheTypedTextAlsoWhenEmpty) {
  for (const char* typed : {"Title", ""}) {
    char text[kTagTextBytes] = "abcd";
    Answer([typed](DialogHandle d) {
      platform::SimulateTyping(d, kItemTagText, typed);
      platform::SimulateButton(d, 1);
    });
    EXPECT_EQ(TagTextDialog(text), 1);
    EXPECT_STREQ(text, typed);
  }
}

TEST_F(TagTextDialogTest, CancelLeavesTheBuffer) {
  char text[kTagTextBytes] = "abcd";
  Answer([](DialogHandle d) {
    platform::SimulateTyping(d, kItemTagText, "changed");
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(TagTextDialog(text), 0);
  EXPECT_STREQ(text, "abcd");
}

TEST_F(TagTextDialogTest, LongTextIsCutToTheBufferAndTheAskersSize) {
  const std::string typed(400, 'x');
  Answer([&](DialogHandle d) {
    EXPECT_EQ(platform::ItemText(d, kItemTagText), "abcd");
    platform::SimulateTyping(d, kItemTagText, typed);
    platform::SimulateButton(d, 1);
  });
  char out[16];
  std::memset(out, 'z', sizeof out);
  EXPECT_TRUE(AskTagText("abcd", out, sizeof out));
  EXPECT_EQ(std::string(out), std::string(15, 'x'));
  Answer([](DialogHandle d) { platform::SimulateButton(d, 2); });
  EXPECT_FALSE(AskTagText("abcd", out, sizeof out));
}

}  // namespace
}  // namespace calvora
