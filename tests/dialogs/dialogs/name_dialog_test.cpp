#include "dialogs/dialogs/name_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/knowledge/builtin_table.h"
#include "core/knowledge/decl_questions.h"
#include "core/knowledge/declare.h"
#include "core/core_services_fixture.h"
#include "core/errors.h"
#include "core/nodes/obj_lifetime.h"
#include "core/services.h"
#include "dialogs/framework/dialog_state.h"
#include "dialogs/dialogs_services_fake.h"
#include "dialogs/name_choice_dialogs_fixture.h"
#include "platform/system/codepage.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct NameDialogTest : testing::NameChoiceFixture {
  void SetUp() override {
    NameChoiceFixture::SetUp();
    NameProposal& p = CurrentNameProposal();
    p = NameProposal{};
    p.code = kBuiltinPi;
    std::strcpy(p.proposedName, "pi");
    std::strcpy(p.typedName, "pi");
  }
  std::string PiMenuText() { return "menu" + std::to_string(FindBuiltinDef(kBuiltinPi)->commandId); }
};

TEST_F(NameDialogTest, PredefinedNameAnswers) {
  struct Case {
    const char* what;
    void (*act)(DialogHandle);
    int result;
  };
  const Case cases[] = {
      {"OK", [](DialogHandle d) { platform::SimulateButton(d, 1); }, 1},
      {"Enter", [](DialogHandle d) { platform::SimulateEnter(d); }, 1},
      {"another name", [](DialogHandle d) { platform::SimulateButton(d, 3431); }, 2},
      {"Cancel", [](DialogHandle d) { platform::SimulateButton(d, 2); }, 0},
      {"click on the name", [](DialogHandle d) { platform::SimulateViewClick(d, 3433, false); }, 1},
      {"click on its label", [](DialogHandle d) { platform::SimulateDialogClick(d, 100, 100); }, 1},
      {"click beside it", [](DialogHandle d) {
         platform::SimulateDialogClick(d, 20, 100);
         platform::SimulateEscape(d);
       }, 0},
  };
  NameProposal& p = CurrentNameProposal();
  for (const Case& c : cases) {
    bool viewSet = false;
    Answer([&](DialogHandle d) {
      viewSet = p.view != nullptr;
      c.act(d);
    });
    EXPECT_EQ(PredefinedNameDialog(&p.view), c.result) << c.what;
    EXPECT_TRUE(viewSet) << c.what;
    EXPECT_EQ(p.view, nullptr) << c.what;
  }
}

TEST_F(NameDialogTest, PredefinedNameShowsTheBuiltinAndTheProposal) {
  NameProposal& p = CurrentNameProposal();
  std::string label;
  Answer([&](DialogHandle d) {
    label = platform::AnsiToUtf8(platform::ItemText(d, 3432));
    testing::NameChoiceFixture::Paint(d);
    platform::SimulateButton(d, 2);
  });
  PredefinedNameDialog(&p.view);
  EXPECT_EQ(label.rfind(PiMenuText() + " 를 나타내기", 0), 0u) << label;
  ASSERT_EQ(testing::DrawnViews::drawn.size(), 1u);
  EXPECT_EQ(testing::DrawnViews::drawn[0].second, "pi");

  // A name already declared is proposed as empty: the view shows only its frame.
  p.proposedName[0] = '\0';
  testing::DrawnViews::drawn.clear();
  PredefinedNameDialog(&p.view);
  EXPECT_TRUE(testing::DrawnViews::drawn.empty());
}

TEST_F(NameDialogTest, ChooseNameFillsFromTheArgumentAndReadsBackOnOk) {
  NameProposal& p = CurrentNameProposal();
  std::string shown, label;
  Answer([&](DialogHandle d) {
    shown = platform::ItemText(d, 3690);
    label = platform::AnsiToUtf8(platform::ItemText(d, 3687));
    platform::SimulateTyping(d, 3690, "'b");
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(ChooseNameDialog(p.typedName), 1);
  EXPECT_EQ(shown, "pi");
  EXPECT_EQ(label.rfind(PiMenuText() + "를", 0), 0u) << label;
  EXPECT_STREQ(p.typedName, "'b");

  Answer([&](DialogHandle d) {
    platform::SimulateTyping(d, 3690, "other");
    platform::SimulateEscape(d);
  });
  EXPECT_EQ(ChooseNameDialog(p.typedName), 0);
  EXPECT_STREQ(p.typedName, "'b");
}

TEST_F(NameDialogTest, ALongNameIsCutToTheFieldWithoutSplittingACharacter) {
  NameProposal& p = CurrentNameProposal();
  std::string ascii(300, 'x');
  std::string korean;
  for (int i = 0; i < 150; ++i) korean += "\xB0\xA1";  // a double-byte character
  std::string typed = "y" + korean;
  for (const std::string& text : {ascii, typed}) {
    Answer([&](DialogHandle d) {
      platform::SimulateTyping(d, 3690, text);
      platform::SimulateButton(d, 1);
    });
    EXPECT_EQ(ChooseNameDialog(p.typedName), 1);
    std::size_t length = std::strlen(p.typedName);
    EXPECT_LE(length, 239u);
    EXPECT_GE(length, 238u);
  }
  // "y" and 119 double-byte characters fill 239 bytes exactly.
  EXPECT_EQ(std::strlen(p.typedName), 239u);
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

struct AskBuiltinNameTest : testing::NameChoiceFixture {
  test::FakeDoc doc;
  static inline std::vector<int> shown;

  void SetUp() override {
    NameChoiceFixture::SetUp();
    shown.clear();
  }
  testing::MessageRecorder messages{shown};
  ScopedServices<UserServices> useMessages{messages};
};

// The engine asks for a name of pi: another name is chosen in 4111, typed as 'b (beta).
TEST_F(AskBuiltinNameTest, AnotherNameTypedInTheSecondDialogIsDeclared) {
  std::vector<int> opened;
  std::string field;
  Answer([&](DialogHandle d) {
    opened.push_back(platform::HostedDialogId(d));
    if (platform::HostedDialogId(d) == kDlgPredefinedName) {
      platform::SimulateButton(d, kItemPredefinedOther);
    } else {
      field = platform::ItemText(d, kItemChooseNameField);
      platform::SimulateTyping(d, kItemChooseNameField, "'b");
      platform::SimulateButton(d, 1);
    }
  });
  ObjHandle ref = AskBuiltinName(kBuiltinPi);
  EXPECT_TRUE(ref);
  EXPECT_EQ(opened, (std::vector<int>{kDlgPredefinedName, kDlgChooseName}));
  EXPECT_EQ(field, "'p");  // the built-in's name, the symbol pi, in typed form
  EXPECT_TRUE(shown.empty());
  DisposeObj(ref);
}

// A refused name shows its message and opens 4110 again; Cancel there abandons with 613.
TEST_F(AskBuiltinNameTest, AnInvalidNameAsksAgainAndCancelAbandons) {
  int runs = 0;
  Answer([&](DialogHandle d) {
    ++runs;
    if (platform::HostedDialogId(d) == kDlgChooseName) {
      platform::SimulateTyping(d, kItemChooseNameField, "2x");
      platform::SimulateButton(d, 1);
    } else {
      platform::SimulateButton(d, runs == 1 ? kItemPredefinedOther : 2);
    }
  });
  int raised = RunGuarded([] { AskBuiltinName(kBuiltinPi); });
  ClearErrorFlag();
  EXPECT_EQ(raised, kMsgUserCancelled);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(shown, (std::vector<int>{kMsgInvalidName}));
}

}  // namespace
}  // namespace calvora
