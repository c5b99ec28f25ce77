#include "shell/services/abort_poll.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/errors.h"
#include "core/user_abort.h"
#include "platform/system/clock.h"
#include "platform/dialog_host/color_picker.h"
#include "platform/windows/cursor.h"
#include "platform/windows/input_pending.h"
#include "platform/windows/key_state.h"
#include "shell/errors/message_boxes.h"
#include "dialogs/dialogs/colour_chooser.h"
#include "shell/services/platform_utils.h"
#include "shell/startup/window_set_fake.h"
#include "shell/text_search.h"
#include "core/core_services.h"
#include "shell/services/core_services_impl.h"
#include "ui/cursors.h"

namespace calvora {
namespace {

class AbortPoll : public ::testing::Test {
 protected:
  ScopedServices<CoreServices> core_{ShellCoreServices()};  // answers CheckUserAbort
  void SetUp() override {
    GetModalState() = ModalState{};
    // A busy cursor an earlier test left on would count as this test's.
    EndBusyCursor();
    platform::SetClockSeam(&clock_);
    platform::SetEscapeDownForTest(true);
    InstallUserAbortPoll();
    ResetAbortPoll();
  }
  void TearDown() override {
    platform::SetEscapeDownForTest(std::nullopt);
    platform::SetClockSeam(nullptr);
    EndBusyCursor();
    GetModalState() = ModalState{};
  }
  // The number of the call (1-based) of each raise among `calls` calls.
  std::vector<int> raisingCalls(int calls) {
    std::vector<int> raised;
    for (int i = 1; i <= calls; ++i)
      if (RunGuarded([] { CheckUserAbort(); }) == kMsgUserCancelled) raised.push_back(i);
    return raised;
  }

  platform::FakeClock clock_;
};

TEST_F(AbortPoll, EscapeHeldStopsOnThe31stCallAndThenEvery32nd) {
  EXPECT_EQ(raisingCalls(100), (std::vector<int>{31, 63, 95}));
  ResetAbortPoll();  // an idle pass
  EXPECT_EQ(raisingCalls(31), std::vector<int>{31});
  platform::SetEscapeDownForTest(false);
  ResetAbortPoll();
  EXPECT_TRUE(raisingCalls(100).empty());
}

TEST_F(AbortPoll, NothingHappensWhileABoxOrDialogIsUpOrThePollIsSuspended) {
  struct Case {
    const char* name;
    ModalState state;
  };
  const Case cases[] = {{"box", {platform::kBoxIsUp, false}},
                        {"dialog", {0x4321, false}},
                        {"suspended", {platform::kNoDialog, true}}};
  for (const auto& c : cases) {
    GetModalState() = c.state;
    ResetAbortPoll();
    EXPECT_TRUE(raisingCalls(100).empty()) << c.name;
    EXPECT_EQ(AbortPollCount(), 0u) << c.name;
  }
}

TEST_F(AbortPoll, TheBusyCursorAppearsOnlyAfter350Ms) {
  clock_.setTicks(5000);
  CheckUserAbort();  // the first call notes the start
  clock_.advance(350);
  CheckUserAbort();
  EXPECT_FALSE(IsBusyCursor());
  EXPECT_EQ(platform::CurrentAppCursor(), platform::AppCursor::kNormal);
  clock_.advance(1);
  CheckUserAbort();
  EXPECT_TRUE(IsBusyCursor());
  EXPECT_EQ(platform::CurrentAppCursor(), platform::AppCursor::kWait);
}

TEST_F(AbortPoll, AQuickComputationStopsBeforeTheBusyCursor) {
  EXPECT_EQ(raisingCalls(31), std::vector<int>{31});
  EXPECT_EQ(platform::CurrentAppCursor(), platform::AppCursor::kNormal);
}

TEST(InputPending, OnlyWithAFocusWindowOrADialog) {
  GetModalState() = ModalState{};
  platform::SetInputPendingForTest(true);
  EXPECT_FALSE(IsInputPending());
  {
    testing::FakeWindow window;
    SetFocusWindow(&window);
    EXPECT_TRUE(IsInputPending());
    platform::SetInputPendingForTest(false);
    EXPECT_FALSE(IsInputPending());
  }
  EXPECT_EQ(FocusWindow(), nullptr);
  platform::SetInputPendingForTest(true);
  GetModalState().currentDialog = 0x99;
  EXPECT_TRUE(IsInputPending());
  platform::SetInputPendingForTest(std::nullopt);
  GetModalState() = ModalState{};
}

TEST(FindCharMb, ATrailByteIsNeverTakenForACharacter) {
  const char text[] = "\xB0\x5C" "a\\b\xC7\x5C";  // lead bytes whose trail is '\'
  EXPECT_EQ(FindCharMb(text, '\\'), text + 3);
  EXPECT_EQ(FindLastCharMb(text, '\\'), text + 3);
  EXPECT_EQ(FindCharMb(text, 'b'), text + 4);
  EXPECT_EQ(FindCharMb("\xB0\x5C", '\\'), nullptr);
  EXPECT_EQ(FindCharMb(nullptr, 'a'), nullptr);
  EXPECT_EQ(FindLastCharMb(nullptr, 'a'), nullptr);
  const char lone[] = "x\xB0";  // a lead byte at the very end stands alone
  EXPECT_EQ(FindCharMb(lone, '\xB0'), lone + 1);
}

TEST(PickColor, TheChooserRunsAsABoxAndCancelChangesNothing) {
  GetModalState() = ModalState{};
  platform::DialogHandle seen = platform::kNoDialog;
  platform::Rgb startedFrom{9, 9, 9};
  platform::SetColorAnswererForTest([&](platform::Rgb initial) -> std::optional<platform::Rgb> {
    seen = GetModalState().currentDialog;
    startedFrom = initial;
    return platform::Rgb{10, 20, 30};
  });
  std::uint8_t r = 0, g = 0, b = 0;
  ASSERT_TRUE(PickColor(r, g, b));
  EXPECT_EQ(seen, platform::kBoxIsUp);
  EXPECT_EQ(startedFrom, (platform::Rgb{0, 0, 0}));
  EXPECT_EQ(GetModalState().currentDialog, platform::kNoDialog);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{10, 20, 30}));
  platform::SetColorAnswererForTest([](platform::Rgb) { return std::nullopt; });
  EXPECT_FALSE(PickColor(r, g, b));
  EXPECT_EQ(r, 10);
  platform::SetColorAnswererForTest(nullptr);
}

TEST(CurrentTimeText, TheTwentyFourCharacterForm) {
  const char* oldTz = std::getenv("TZ");
  std::string saved = oldTz ? oldTz : "";
  setenv("TZ", "UTC", 1);
  tzset();
  platform::FakeClock clock;
  clock.setTime(1798275232);  // 2026-12-26 08:53:52 UTC
  platform::SetClockSeam(&clock);
  EXPECT_EQ(CurrentTimeText(), "Sat Dec 26 08:53:52 2026");
  clock.setTime(0);
  EXPECT_EQ(CurrentTimeText(), "Thu Jan  1 00:00:00 1970");
  platform::SetClockSeam(nullptr);
  if (oldTz) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}


}  // namespace
}  // namespace calvora
