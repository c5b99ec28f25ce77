#include "dialogs/dialogs/notebook_info_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/knowledge/declare.h"
#include "core/core_services_fixture.h"
#include "core/nodes/placement.h"
#include "core/text/resstrings.h"
#include "support/tree_builder.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_state.h"
#include "platform/system/codepage.h"
#include "platform/dialog_host/dialog_host.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct NotebookInfoDialogTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader(nullptr);
  }
  // The texts of the value statics of 4142 for the record.
  std::map<int, std::string> Shown(const NotebookInfoRecord& record) {
    std::map<int, std::string> texts;
    bool openAfterEscape = false;
    Answer([&](DialogHandle d) {
      for (int id : {kItemInfoFileName, kItemInfoAuthor, kItemInfoSecurity, kItemInfoContents,
                     kItemInfoTheories, kItemInfoVersion})
        texts[id] = platform::ItemText(d, id);
      platform::SimulateEscape(d);
      openAfterEscape = CurrentDialog() == d;
      platform::SimulateButton(d, 1);
    });
    EXPECT_EQ(NotebookInfoDialog(&record), 1);
    EXPECT_TRUE(openAfterEscape);
    return texts;
  }
};

TEST_F(NotebookInfoDialogTest, ShowsTheCountsInTheOrderOfItsTexts) {
  NotebookInfoRecord record;
  SetInfoFileName("/home/u/notes/My Notes.wqk", false, &record);
  std::strcpy(record.authorName, "Kim");
  std::strcpy(record.authorAddress, "kim@example.org");
  record.counts = {4, 1, 2, 1, 30, 2, 1, 0};
  auto texts = Shown(record);
  EXPECT_EQ(texts[kItemInfoFileName], "My Notes.wqk");
  EXPECT_EQ(texts[kItemInfoAuthor], "Kim <kim@example.org>");
  EXPECT_EQ(texts[kItemInfoContents],
            platform::Utf8ToAnsi("3 명제, 1 의 주석과 2 의 규칙을 포함하고 있습니다. 주이론에 1 개의 선언된 이름이 있습니다. 총 30 "
            "개의 오브젝트가 있습니다."));
  EXPECT_EQ(texts[kItemInfoTheories], platform::Utf8ToAnsi("1 개의 2-D 그래프와 0 개의 3-D 그래프를 포함하는 2 개의 이론"));
  EXPECT_EQ(texts[kItemInfoVersion],
            platform::Utf8ToAnsi("저장 되었다면 이 노트북은 버전 2.50 나 그 이후 버전에서 열 수 있습니다."));
}

TEST_F(NotebookInfoDialogTest, UntitledAndAnonymous) {
  NotebookInfoRecord record;
  SetInfoFileName("/tmp/x.wqk", true, &record);
  auto texts = Shown(record);
  EXPECT_EQ(texts[kItemInfoFileName], "-");
  EXPECT_EQ(texts[kItemInfoAuthor], "");
}

TEST_F(NotebookInfoDialogTest, SecurityFollowsTheLock) {
  platform::DialogTemplate t;
  ASSERT_TRUE(platform::LoadDialogTemplate(kDialogNotebookInfo, t));
  struct Case {
    std::int32_t key;
    std::uint8_t locked;
    std::string expected;
  };
  const Case cases[] = {{0, 0, t.find(kItemInfoSecurity)->text},
                        {77, 1, GetResString(kMsgLockedForOthers)},
                        {77, 0, GetResString(kMsgLockedAuthorOnly)}};
  for (const Case& c : cases) {
    NotebookInfoRecord record;
    record.lockKey = c.key;
    record.locked = c.locked;
    EXPECT_EQ(Shown(record)[kItemInfoSecurity], c.expected) << c.key << int(c.locked);
  }
}

TEST_F(NotebookInfoDialogTest, ReaderVersionTexts) {
  const std::pair<int, const char*> cases[] = {{200, "2.50"}, {300, "3.0.0"}, {251, "2.5.1"}};
  for (auto [version, text] : cases) {
    char out[16];
    ReaderVersionText(version, out, sizeof out);
    EXPECT_STREQ(out, text);
  }
}

TEST_F(NotebookInfoDialogTest, RevertAnswers) {
  for (int button : {1, 2}) {
    Answer([&](DialogHandle d) { platform::SimulateButton(d, button); });
    EXPECT_EQ(RevertConfirmDialog(nullptr), button == 1 ? 1 : 0);
  }
}

TEST_F(NotebookInfoDialogTest, WebPageOkGivesBothTextsCut) {
  WebPageRecord record;
  Answer([&](DialogHandle d) {
    platform::SimulateTyping(d, kItemWebTitle, std::string(300, 't'));
    platform::SimulateTyping(d, kItemWebParagraph, "line one\nline two");
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(WebPageDialog(&record), 1);
  EXPECT_EQ(std::string(record.title), std::string(239, 't'));
  EXPECT_EQ(std::string(record.paragraph), "line one\nline two");
}

TEST_F(NotebookInfoDialogTest, WebPageCancelLeavesTheRecordEmpty) {
  WebPageRecord record;
  Answer([&](DialogHandle d) {
    platform::SimulateTyping(d, kItemWebTitle, "title");
    platform::SimulateEscape(d);
  });
  EXPECT_EQ(WebPageDialog(&record), 0);
  EXPECT_EQ(record.title[0], 0);
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

TEST(NotebookCountsTest, CountsItemsByKindAndDeclarationsOfTheMainTheoryOnly) {
  test::FakeDoc doc;
  DeclareVar("x", 2, doc.root);
  AppendProp(test::BuildTree("A(=(x, 3))"), doc.root);   // 4 nodes
  AppendProp(test::BuildTree("H(+(a, b), c)"), doc.root);  // 5 nodes
  NotebookCounts c = CountNotebookItems(doc.root);
  EXPECT_EQ(c.items, 4);  // the main theory, the declaration, the given and the rule
  EXPECT_EQ(c.rules, 1);
  EXPECT_EQ(c.comments, 0);
  EXPECT_EQ(c.declarations, 1);
  EXPECT_EQ(c.theories, 1);
  EXPECT_EQ(c.graphs2d + c.graphs3d, 0);
  NotebookCounts bare;
  {
    test::FakeDoc empty;
    bare = CountNotebookItems(empty.root);
  }
  EXPECT_EQ(bare.items, 1);
  EXPECT_EQ(bare.objects, 1);
  // Every node of the given and the rule is an object, plus the declaration's.
  EXPECT_GE(c.objects, 1 + 4 + 5 + 1);
}

}  // namespace
}  // namespace calvora
