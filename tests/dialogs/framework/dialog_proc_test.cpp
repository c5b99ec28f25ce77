#include "dialogs/framework/dialog_proc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/framework/dialog_controls.h"
#include "dialogs/dialog_fixture.h"

namespace calvora {
namespace {

using platform::DialogHandle;

// The caller's record of the form dialog.
struct FormRecord {
  char name[240] = "start";
  bool flag = true;
  int readBacks = 0;
};

constexpr int kName = 100;
constexpr int kCopy = 101;
constexpr int kFlag = 102;
constexpr int kFive = 103;
constexpr int kRefuse = 104;

// Fills its fields from the record and reads them back; its button kFive ends it with 5;
// typing in kName copies the text to kCopy as a live action; OK is refused while the name
// is "bad". A click on the label above kFlag toggles it.
class FormProc : public DialogProc {
 public:
  explicit FormProc(FormRecord* record) : DialogProc(4100), r_(record) {}
  std::vector<std::string> actions;
  bool initDoneSeenInFill = true;

 protected:
  void fillControls() override {
    initDoneSeenInFill = Dialogs().initDone;
    SetDlgText(kName, r_->name);  // notifies, but the controls are not filled yet
    SetDlgCheck(kFlag, r_->flag);
  }
  bool ownCommand(int id, int code, std::intptr_t) override {
    if (id == kFive) {
      SetResult(5);
      return true;
    }
    if (id == kFlag) return true;
    if (id == kName) {
      OnEditUpdate(code, [&] {
        actions.push_back(GetDlgText(kName));
        SetDlgText(kName, GetDlgText(kName));  // notifies again: no second action
        SetDlgText(kCopy, GetDlgText(kName));
      });
      return true;
    }
    if (id == kRefuse) {  // from the label rectangle
      ToggleDlgCheck(kFlag);
      return true;
    }
    return false;
  }
  bool checkOk() override { return std::string(GetDlgText(kName)) != "bad"; }
  void readBack() override {
    std::snprintf(r_->name, sizeof r_->name, "%s", GetDlgText(kName));
    r_->flag = GetDlgCheck(kFlag);
    ++r_->readBacks;
  }
  std::span<const LabelRect> labelRects() const override { return labels_; }

 private:
  FormRecord* r_;
  // 20..60 x 80..100 in pixels: the label over the check box.
  LabelRect labels_[1] = {{Zone{20, 80, 60, 100}, kRefuse}};
};

struct DialogProcTest : testing::DialogFixture {
  FormRecord record;
  void SetUp() override {
    DialogFixture::SetUp();
    templates[4100] =
        "DIALOG 4100 \"Form\" 160 100\n"
        "  CONTROL 1 button \"OK\" 10 80 40 14 default\n"
        "  CONTROL 2 button \"Cancel\" 60 80 40 14\n"
        "  CONTROL 100 edit \"\" 10 10 60 12\n"
        "  CONTROL 101 edit \"\" 80 10 60 12\n"
        "  CONTROL 102 check \"flag\" 10 50 40 10\n"
        "  CONTROL 103 button \"Five\" 110 80 40 14\n"
        "END\n";
  }
  int Run(FormProc& proc) { return RunDialog(4100, proc); }
};

TEST_F(DialogProcTest, OkReadsTheControlsBackIntoTheRecord) {
  FormProc proc(&record);
  Answer([](DialogHandle d) {
    EXPECT_EQ(platform::ItemText(d, kName), "start");
    EXPECT_TRUE(Dialogs().initDone);
    EXPECT_EQ(Dialogs().result, -1);
    platform::SimulateTyping(d, kName, "typed");
    platform::SimulateButton(d, kFlag);
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(Run(proc), 1);
  EXPECT_FALSE(proc.initDoneSeenInFill);
  EXPECT_STREQ(record.name, "typed");
  EXPECT_FALSE(record.flag);
  EXPECT_EQ(record.readBacks, 1);
  EXPECT_EQ(CurrentDialog(), platform::kNoDialog);
  EXPECT_TRUE(Dialogs().initDone);  // stays set after the end
}

TEST_F(DialogProcTest, CancelLeavesTheRecordAlone) {
  FormProc proc(&record);
  Answer([](DialogHandle d) {
    platform::SimulateTyping(d, kName, "typed");
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(Run(proc), 0);
  EXPECT_STREQ(record.name, "start");
  EXPECT_EQ(record.readBacks, 0);
  EXPECT_EQ(CurrentDialog(), platform::kNoDialog);
}

TEST_F(DialogProcTest, AnOwnPositiveResultEndsTheDialogAndReadsBackAsOkDoes) {
  FormProc proc(&record);
  Answer([](DialogHandle d) {
    platform::SimulateTyping(d, kName, "five");
    platform::SimulateButton(d, kFive);
  });
  EXPECT_EQ(Run(proc), 5);
  EXPECT_STREQ(record.name, "five");
}

TEST_F(DialogProcTest, ARefusedOkKeepsTheDialogRunning) {
  FormProc proc(&record);
  bool stillRunning = false;
  Answer([&](DialogHandle d) {
    platform::SimulateTyping(d, kName, "bad");
    platform::SimulateButton(d, 1);
    stillRunning = platform::IsHostedDialog(d) && CurrentDialog() == d;
    platform::SimulateTyping(d, kName, "good");
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(Run(proc), 1);
  EXPECT_TRUE(stillRunning);
  EXPECT_STREQ(record.name, "good");
}

TEST_F(DialogProcTest, EditUpdatesActOnlyOnceFilledAndNeverReenter) {
  FormProc proc(&record);
  Answer([](DialogHandle d) {
    platform::SimulateTyping(d, kName, "abc");
    EXPECT_EQ(platform::ItemText(d, kCopy), "abc");
    EXPECT_FALSE(Dialogs().busy);
    platform::SimulateButton(d, 2);
  });
  Run(proc);
  // Filling "start" in fillControls acted on nothing; the copy's own writes did not recurse.
  EXPECT_EQ(proc.actions, std::vector<std::string>{"abc"});
}

TEST_F(DialogProcTest, LabelRectanglesActAsTheirControlsWithExclusiveBounds) {
  FormProc proc(&record);
  Answer([](DialogHandle d) {
    const int clicks[][2] = {{20, 90}, {60, 90}, {40, 80}, {40, 100}, {5, 5}};
    for (const auto& c : clicks) platform::SimulateDialogClick(d, c[0], c[1]);
    EXPECT_TRUE(GetDlgCheck(kFlag));  // edges and elsewhere do nothing
    platform::SimulateDialogClick(d, 21, 81);
    EXPECT_FALSE(GetDlgCheck(kFlag));
    platform::SimulateButton(d, 2);
  });
  Run(proc);
}

TEST_F(DialogProcTest, ADoubleClickThatOpenedTheDialogDoesNotCountInside) {
  SetDoubleClickFlag(true);
  FormProc proc(&record);
  bool inside = true;
  Answer([&](DialogHandle d) {
    inside = DoubleClickFlag();
    platform::SimulateButton(d, 2);
  });
  Run(proc);
  EXPECT_FALSE(inside);
}

}  // namespace
}  // namespace calvora
