#include "dialogs/dialogs/tag_text_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialogs/dialog_fixture.h"
#include "platform/dialog_host/dialog_host.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct TagTextDialogTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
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
  TagTextDialogAsker asker;
  const std::string typed(400, 'x');
  Answer([&](DialogHandle d) {
    EXPECT_EQ(platform::ItemText(d, kItemTagText), "abcd");
    platform::SimulateTyping(d, kItemTagText, typed);
    platform::SimulateButton(d, 1);
  });
  char out[16];
  std::memset(out, 'z', sizeof out);
  EXPECT_TRUE(asker.AskTagText("abcd", out, sizeof out));
  EXPECT_EQ(std::string(out), std::string(15, 'x'));
  Answer([](DialogHandle d) { platform::SimulateButton(d, 2); });
  EXPECT_FALSE(asker.AskTagText("abcd", out, sizeof out));
}

}  // namespace
}  // namespace calvora
