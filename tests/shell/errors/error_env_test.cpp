#include "shell/errors/error_env.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/text/resstrings.h"
#include "core/nodes/unique_tree.h"
#include "platform/system/codepage.h"
#include "ports/ports/fonts.h"
#include "ports/ports/port.h"
#include "shell/errors/crash_reporter.h"
#include "shell/errors/message_boxes.h"
#include "shell/services/core_services_impl.h"

namespace calvora {
namespace {

constexpr int kNoSuchMessage = 999999;

struct SeenBox {
  platform::BoxRequest request;
  ModalState state;  // as it was while the box was up
  bool picture = false;
};

std::string Text(int n) {
  const char* t = GetResString(n);
  return t ? t : "";
}

class ErrorEnvTest : public ::testing::Test {
 protected:
  ScopedServices<CoreServices> core_{ShellCoreServices()};  // the error environment's drawer
  void SetUp() override {
    char pattern[] = "/tmp/calvora-errenv-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    InitCrashReporter({false, folder_});
    InitErrorEnv();
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes_.push_back({r, GetModalState(), r.picture != nullptr});
      return answer_;
    });
  }
  void TearDown() override {
    platform::SetBoxAnswerer(nullptr);
    SetErrorBoxPainter(nullptr);
    SetErrorFileName(nullptr);
    ClearErrorObj();
    GetModalState() = {};
    DisposeErrorEnv();
    DisposeCrashReporter();
    std::filesystem::remove_all(folder_);
  }
  std::string folder_;
  std::vector<SeenBox> boxes_;
  int answer_ = platform::kIdOk;
};

TEST_F(ErrorEnvTest, ErrorBoxTextIsTheMessageThenTheFileNameLine) {
  ASSERT_NE(GetErrorEnv(), nullptr);
  std::string crash = Text(kMsgCrashText);
  ASSERT_EQ(crash.rfind("Oooops!", 0), 0u);
  EXPECT_EQ(GetErrorEnv()->crashText, crash);
  EXPECT_EQ(GetErrorEnv()->caption, "Calvora");
  struct Case {
    int n;
    const char* fileName;
    std::string expected;
  };
  const Case cases[] = {
      {0, "a.wqk", crash},                                  // no text at all: the crash text alone
      {kNoSuchMessage, "a.wqk", crash + "\na.wqk"},          // a number without text
      {kMsgUserCancelled, nullptr, Text(kMsgUserCancelled) + "\n"},
      {kMsgUserCancelled, "b.wqk", Text(kMsgUserCancelled) + "\nb.wqk"},
  };
  for (const Case& c : cases) {
    boxes_.clear();
    SetErrorFileName(c.fileName);
    ShowError(c.n);
    ASSERT_EQ(boxes_.size(), 1u) << c.n;
    EXPECT_EQ(boxes_[0].request.text, c.expected) << c.n;
    EXPECT_EQ(boxes_[0].request.caption, Text(kMsgProductName));
    EXPECT_EQ(boxes_[0].request.type, kMbTaskModal | kMbIconHand);
    EXPECT_TRUE(boxes_[0].request.beep);
    EXPECT_TRUE(boxes_[0].request.topmost);
    EXPECT_EQ(GetErrorEnv()->messageBuffer, c.expected);
  }
}

TEST_F(ErrorEnvTest, FileNameStaysOnTheBoxAfterAnExpressionWasSet) {
  SetErrorFileName("x");
  // A real node: an installed display draws the expression on the box.
  UniqueTree expression(MakeName("y"));
  SetErrorObj(expression.get());
  ShowError(kNoSuchMessage);
  SetErrorObj(kNoObj);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].request.text, Text(kMsgCrashText) + "\nx");
}

TEST_F(ErrorEnvTest, ComposedTextIsCutTo1023Bytes) {
  std::string name(300, 'n');
  SetErrorFileName(name.c_str());
  EXPECT_LE(ComposeErrorText(kNoSuchMessage).size(), 1023u);
}

TEST_F(ErrorEnvTest, WhileABoxIsUpTheDialogHandleIsMinusOneAndThePollIsSuspended) {
  GetModalState() = {1234, false};
  ShowError(kMsgUserCancelled);
  ShowMessageBox("t", nullptr, kMbOk);
  ASSERT_EQ(boxes_.size(), 2u);
  for (const SeenBox& b : boxes_) {
    EXPECT_EQ(b.state.currentDialog, platform::kBoxIsUp);
    EXPECT_TRUE(b.state.abortPollSuspended);
  }
  EXPECT_EQ(GetModalState().currentDialog, 1234);
  EXPECT_FALSE(GetModalState().abortPollSuspended);
}

TEST_F(ErrorEnvTest, NestedBoxLeavesTheOuterBoxState) {
  ModalState afterInner;
  platform::SetBoxAnswerer([&](const platform::BoxRequest& r) {
    if (r.text == "outer") {
      ShowMessageBox("inner", nullptr, kMbOk);
      afterInner = GetModalState();
    }
    return platform::kIdOk;
  });
  ShowMessageBox("outer", nullptr, kMbOk);
  EXPECT_EQ(afterInner.currentDialog, platform::kBoxIsUp);
  EXPECT_TRUE(afterInner.abortPollSuspended) << "the outer box is still up";
  EXPECT_EQ(GetModalState().currentDialog, platform::kNoDialog);
  EXPECT_FALSE(GetModalState().abortPollSuspended);
}

TEST_F(ErrorEnvTest, GeneralBoxTakesTheErrorCaptionWhenGivenNoneAndReturnsTheAnswer) {
  answer_ = platform::kIdNo;
  EXPECT_EQ(ShowMessageBox("save?", nullptr, kMbYesNoCancel | kMbIconQuestion), platform::kIdNo);
  EXPECT_EQ(ShowMessageBox("save?", "own", kMbYesNo), platform::kIdNo);
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[0].request.caption, Text(kMsgProductName));
  EXPECT_EQ(boxes_[0].request.type, kMbYesNoCancel | kMbIconQuestion);
  EXPECT_EQ(boxes_[1].request.caption, "own");
  EXPECT_FALSE(boxes_[0].request.beep);
  EXPECT_FALSE(boxes_[0].request.topmost);
}

TEST_F(ErrorEnvTest, GeneralBoxIsNotOwnedByAHandleThatIsNoLiveWindow) {
  GetModalState().currentDialog = 0x5000;
  ShowMessageBox("t", nullptr, kMbOk);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].request.owner, platform::kNoDialog);
}

TEST_F(ErrorEnvTest, NoteWithoutTextShowsNothingAndReturnsZero) {
  EXPECT_EQ(ShowNote(kNoSuchMessage), 0);
  EXPECT_TRUE(boxes_.empty());
  answer_ = platform::kIdOk;
  EXPECT_EQ(ShowNote(kMsgUserCancelled), platform::kIdOk);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].request.text, Text(kMsgUserCancelled));
  EXPECT_EQ(boxes_[0].request.caption, Text(kMsgNoteCaption));
  EXPECT_EQ(boxes_[0].request.type, kMbTaskModal | kMbIconInformation);
}

TEST_F(ErrorEnvTest, SystemErrorBoxShowsTheTextOfErrnoAndLeavesTheBoxState) {
  errno = ENOENT;
  ShowError(-1);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].request.text, platform::Utf8ToAnsi(std::strerror(ENOENT)));
  EXPECT_EQ(boxes_[0].request.caption, "Error");
  EXPECT_EQ(boxes_[0].request.type & kMbIconMask, kMbIconInformation);
  EXPECT_FALSE(boxes_[0].request.beep);
  EXPECT_EQ(boxes_[0].state.currentDialog, platform::kNoDialog);
}

bool PaintOnePixel(ObjHandle, platform::BoxPicture& p) {
  p.width = p.height = 1;
  p.pixels = {0xFF000000u};
  return true;
}

TEST_F(ErrorEnvTest, ErrorWithObjShowsTheExpressionAndThenForgetsIt) {
  SetErrorBoxPainter(PaintOnePixel);
  ObjHandle node{reinterpret_cast<ObjCell*>(64), 1};
  ErrorContextKind during = ErrorContextKind::kNone;
  platform::SetBoxAnswerer([&](const platform::BoxRequest& r) {
    during = ErrorContextDrawer();
    boxes_.push_back({r, GetModalState(), r.picture != nullptr});
    return platform::kIdOk;
  });
  ShowErrorWithObj(kMsgUserCancelled, node);
  EXPECT_EQ(during, ErrorContextKind::kObj);
  EXPECT_EQ(GetErrorObj(), kNoObj);
  ShowError(kMsgUserCancelled);
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_TRUE(boxes_[0].picture);
  EXPECT_FALSE(boxes_[1].picture) << "no expression, no picture";
}

TEST_F(ErrorEnvTest, LoadResTextGivesNullForAMissingNumber) {
  EXPECT_EQ(LoadResText(kNoSuchMessage), nullptr);
  const char* t = LoadResText(kMsgUserCancelled);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(std::string(t), Text(kMsgUserCancelled));
}

// A port that measures every byte 7 units wide and records the strings drawn.
class RecordingPort : public oGraphPort {
 public:
  RecordingPort() : oGraphPort(nullptr, 16, 0) {}
  int stringWidth(std::string_view text, int) override { return 7 * static_cast<int>(text.size()); }
  void drawString(std::string_view text, int font, int x, int y) override {
    drawn.push_back({std::string(text), font, x, y});
  }
  struct Call {
    std::string text;
    int font, x, y;
  };
  std::vector<Call> drawn;
};

TEST_F(ErrorEnvTest, ContextDrawerCentresTheFileNameInTheZone) {
  RecordingPort port;
  Zone zone{10, 20, 210, 80, 0, 0};
  SetErrorFileName("abc.wqk");
  DrawErrorContext(port, zone);
  ASSERT_EQ(port.drawn.size(), 1u);
  FontMetrics m = GetFontMetrics(FontForKind('d'), 16);
  EXPECT_EQ(port.drawn[0].text, "abc.wqk");
  EXPECT_EQ(port.drawn[0].font, FontForKind('d'));
  EXPECT_EQ(port.drawn[0].x, (10 + 210 - 49) / 2);
  EXPECT_EQ(port.drawn[0].y, (20 + 80 - m.ascent - m.descent) / 2 + m.ascent);
  SetErrorObj(ObjHandle{reinterpret_cast<ObjCell*>(64), 1});
  DrawErrorContext(port, zone);
  EXPECT_EQ(port.drawn.size(), 1u) << "the expression is drawn by its own drawer, not the name";
}

TEST(ErrorEnvDeathTest, RaiseWithNoFrameShowsTheErrorBoxAndEndsCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ScopedServices<CoreServices> core(ShellCoreServices());
        InitCrashReporter({false, "/nonexistent-calvora-folder"});
        InitErrorEnv();
        platform::SetBoxAnswerer([](const platform::BoxRequest& r) {
          std::fprintf(stderr, "box [%s]\n", r.text.c_str());
          return platform::kIdOk;
        });
        SetErrorFileName("f.wqk");
        RaiseError(kNoSuchMessage);
      },
      ::testing::ExitedWithCode(1), "box \\[(.|\n)*f\\.wqk\\]");
}

}  // namespace
}  // namespace calvora
