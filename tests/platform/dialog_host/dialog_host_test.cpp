#include "platform/dialog_host/dialog_host.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dialog_host/arrow_control.h"
#include "platform/surfaces/bitmap.h"
#include "platform/dialog_host/dialog_template.h"
#include "platform/dialog_host/list_control.h"
#include "platform/surfaces/painter_pool.h"

namespace calvora::platform {
namespace {

DialogTemplate Parse(const char* text) {
  DialogTemplate t;
  std::string error;
  EXPECT_TRUE(ParseDialogTemplate(text, t, &error)) << error;
  return t;
}

const char* const kForm =
    "DIALOG 4100 \"Form\" 160 100\n"
    "  CONTROL 1 button \"OK\" 10 80 40 14 default\n"
    "  CONTROL 2 button \"Cancel\" 60 80 40 14\n"
    "  CONTROL 100 edit \"\" 10 20 40 12\n"
    "  CONTROL 101 check \"c\" 10 40 40 10\n"
    "  CONTROL 110 radio \"a\" 60 10 40 10\n"
    "  CONTROL 111 radio \"b\" 60 20 40 10\n"
    "  CONTROL 112 radio \"c\" 60 30 40 10 group\n"
    "  CONTROL 120 combo \"\" 100 10 50 60\n"
    "  CONTROL 130 otherport \"\" 100 40 40 20\n"
    "  CONTROL -1 static \"label\" 10 5 40 8\n"
    "END\n";

// Records every call; a command of OK ends the dialog with 1, one of `thrower` throws.
struct Recorder : DialogClient {
  std::vector<std::string> calls;
  std::function<void(DialogHandle)> onInit;
  int thrower = 0;
  int viewPaints = 0;
  void init(DialogHandle d) override {
    calls.push_back("init");
    if (onInit) onInit(d);
  }
  void command(DialogHandle d, int id, int code, std::intptr_t control) override {
    calls.push_back("command " + std::to_string(id) + " " + std::to_string(code) +
                    (control ? " view" : ""));
    if (id == thrower) throw std::runtime_error("raised");
    if (id == 1) EndModalDialog(d, 1);
    if (id == 2) EndModalDialog(d, 0);
  }
  void destroyed(DialogHandle d) override {
    calls.push_back("destroyed");
    EXPECT_TRUE(IsHostedDialog(d));
  }
  void click(DialogHandle, int x, int y) override {
    calls.push_back("click " + std::to_string(x) + "," + std::to_string(y));
  }
  void measureComboItem(DialogHandle, const ComboItemRequest& item, int* w, int* h) override {
    *w = 30;
    *h = item.editField ? 14 : 16 + static_cast<int>(item.itemData);
  }
  void drawComboItem(DialogHandle, const ComboItemPaint& p) override {
    p.surface->fillRect(p.rect, p.selected && !p.drawEntire ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255});
  }
  void paintView(DialogHandle, int, WindowId view, const Zone&) override {
    ++viewPaints;
    Surface* s = AcquireWindowSurface(view);
    s->fillRect(Zone{0, 0, 4, 4}, Rgba{0, 255, 0, 255});
    ReleaseSurface(s);
  }
};

struct DialogHostTest : ::testing::Test {
  DialogTemplate form = Parse(kForm);
  Recorder client;
  void TearDown() override { SetDialogAnswerer(nullptr); }
  int Answer(std::function<void(DialogHandle)> script) {
    SetDialogAnswerer([script](DialogHandle d, int) { script(d); });
    return RunModalDialog(form, DialogOwnerRef{}, client);
  }
};

TEST_F(DialogHostTest, AnswererActsOnTheInitialisedDialogAndPressesItsButton) {
  int result = Answer([&](DialogHandle d) {
    EXPECT_EQ(client.calls.back(), "init");
    EXPECT_EQ(HostedDialogId(d), 4100);
    SimulateTyping(d, 100, "12.5");
    EXPECT_EQ(ItemText(d, 100), "12.5");
    SimulateButton(d, 101);
    EXPECT_EQ(CheckState(d, 101), kChecked);
    SimulateButton(d, 1);
  });
  EXPECT_EQ(result, 1);
  std::vector<std::string> want = {"init", "command 100 1024", "command 100 768", "command 101 0",
                                   "command 1 0", "destroyed"};
  EXPECT_EQ(client.calls, want);
}

TEST_F(DialogHostTest, EscapeIsCancelOnlyWhereThereIsAnItemTwo) {
  EXPECT_EQ(Answer([](DialogHandle d) { SimulateEscape(d); }), 0);
  EXPECT_EQ(client.calls[1], "command 2 0");
  // Without item 2 Escape does nothing; a dialog the answerer leaves running ends with 0.
  form = Parse("DIALOG 4121 \"x\" 50 50\nCONTROL 1 button \"OK\" 0 0 10 10 default\nEND\n");
  client.calls.clear();
  EXPECT_EQ(Answer([](DialogHandle d) { SimulateEscape(d); }), 0);
  std::vector<std::string> want = {"init", "destroyed"};
  EXPECT_EQ(client.calls, want);
}

TEST_F(DialogHostTest, EnterPressesTheDefaultButton) {
  EXPECT_EQ(Answer([](DialogHandle d) {
              SetDefaultButton(d, 1, false);
              SetDefaultButton(d, 2, true);
              SimulateEnter(d);
            }),
            0);
  EXPECT_EQ(client.calls[1], "command 2 0");
}

TEST_F(DialogHostTest, RadiosOfAGroupExcludeEachOtherAndGroupStylesSplitARun) {
  Answer([&](DialogHandle d) {
    SimulateButton(d, 110);
    SimulateButton(d, 111);
    EXPECT_EQ(CheckState(d, 110), kUnchecked);
    EXPECT_EQ(CheckState(d, 111), kChecked);
    SimulateButton(d, 111);  // a press on the checked one keeps it checked
    EXPECT_EQ(CheckState(d, 111), kChecked);
    SimulateButton(d, 112);  // another group
    EXPECT_EQ(CheckState(d, 111), kChecked);
    EXPECT_EQ(CheckState(d, 112), kChecked);
    // The program may uncheck every button of a group.
    SetCheckState(d, 111, kUnchecked);
    EXPECT_EQ(CheckState(d, 110) + CheckState(d, 111), 0);
  });
}

TEST_F(DialogHostTest, RectanglesAreDialogUnitsAtTheBaseUnits) {
  Answer([&](DialogHandle d) {
    BaseUnits u = DialogBaseUnits();
    ASSERT_EQ(u.x, 8);
    ASSERT_EQ(u.y, 16);
    Zone r = ItemRect(d, 100);
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right, 100);
    EXPECT_EQ(r.bottom, 64);
    EXPECT_EQ(DialogClientWidth(d), 320);
    EXPECT_EQ(DialogClientHeight(d), 200);
    MoveDialog(d, 33, 44);
    EXPECT_EQ(DialogFrame(d).left, 33);
    EXPECT_EQ(DialogFrame(d).top, 44);
  });
}

TEST_F(DialogHostTest, MissingItemsDoNothingAndAnswerEmpty) {
  Answer([&](DialogHandle d) {
    EXPECT_FALSE(HasItem(d, 999));
    EXPECT_FALSE(SetItemText(d, 999, "x"));
    EXPECT_EQ(ItemText(d, 999), "");
    EXPECT_EQ(CheckState(d, 999), kUnchecked);
    EXPECT_EQ(ComboSelection(d, 999), -1);
    SimulateButton(d, 999);
  });
  // Nothing reached the client between init and the Escape that ended the dialog.
  std::vector<std::string> want = {"init", "command 2 0", "destroyed"};
  EXPECT_EQ(client.calls, want);
}

TEST_F(DialogHostTest, ComboEntriesKeepTheirDataAndAreDrawnByTheOwner) {
  Answer([&](DialogHandle d) {
    EXPECT_EQ(ComboAddItem(d, 120, 7), 0);
    EXPECT_EQ(ComboAddItem(d, 120, 9), 1);
    EXPECT_EQ(ComboItemData(d, 120, 1), 9);
    EXPECT_EQ(ComboItemData(d, 120, 5), 0);
    ComboSetSelection(d, 120, 1);
    EXPECT_EQ(ComboSelection(d, 120), 1);
    ComboSetSelection(d, 120, 4);
    EXPECT_EQ(ComboSelection(d, 120), -1);
    SimulateComboChoice(d, 120, 0);
    EXPECT_EQ(ComboSelection(d, 120), 0);
    EXPECT_EQ(client.calls.back(), "command 120 1");
    std::string path = ::testing::TempDir() + "combo_entry.png";
    ASSERT_TRUE(GrabComboItemToPng(d, 120, 1, true, path));
    auto picture = Bitmap::loadPng(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->height(), 25);  // 16 + the item data 9
    EXPECT_EQ(picture->pixel(1, 1), (Rgba{255, 0, 0, 255}));
  });
}

TEST_F(DialogHostTest, ExpressionViewsReportClicksAndShowWhatTheClientDraws) {
  Answer([&](DialogHandle d) {
    ASSERT_NE(ViewWindow(d, 130), 0u);
    EXPECT_EQ(ViewWindow(d, 100), 0u);
    SimulateViewClick(d, 130, true);
    std::string path = ::testing::TempDir() + "dialog.png";
    ASSERT_TRUE(GrabDialogToPng(d, path));
    auto picture = Bitmap::loadPng(path);
    ASSERT_TRUE(picture);
    Zone r = ItemRect(d, 130);
    EXPECT_EQ(picture->pixel(r.left + 1, r.top + 1), (Rgba{0, 255, 0, 255}));
  });
  EXPECT_GE(client.viewPaints, 1);
  EXPECT_EQ(client.calls[1], "command 130 0 view");
  EXPECT_EQ(client.calls[2], "command 130 28673");
}

TEST_F(DialogHostTest, ClicksOnTheDialogItselfReachTheClient) {
  Answer([](DialogHandle d) { SimulateDialogClick(d, 7, 9); });
  EXPECT_EQ(client.calls[1], "click 7,9");
}

TEST_F(DialogHostTest, AnErrorEndsTheDialogAndIsThrownAfterItsWindowIsGone) {
  client.thrower = 101;
  DialogHandle seen = kNoDialog;
  EXPECT_THROW(Answer([&](DialogHandle d) {
                 seen = d;
                 SimulateButton(d, 101);
                 SimulateButton(d, 1);  // the dialog has ended: nothing more reaches it
               }),
               std::runtime_error);
  EXPECT_FALSE(IsHostedDialog(seen));
  EXPECT_EQ(client.calls.back(), "destroyed");
  EXPECT_EQ(client.calls.size(), 3u);
}

TEST_F(DialogHostTest, AnEmptyTemplateCannotBeMade) {
  DialogTemplate none;
  EXPECT_EQ(RunModalDialog(none, DialogOwnerRef{}, client), -1);
  EXPECT_TRUE(client.calls.empty());
}

TEST_F(DialogHostTest, ARealRunShowsTheDialogUntilAButtonEndsIt) {
  DialogHandle shown = kNoDialog;
  client.onInit = [&](DialogHandle d) {
    QTimer::singleShot(10, [d, &shown] {
      shown = IsLiveWindow(d) ? d : kNoDialog;
      SimulateButton(d, 1);
    });
  };
  EXPECT_EQ(RunModalDialog(form, DialogOwnerRef{}, client), 1);
  EXPECT_NE(shown, kNoDialog);
  EXPECT_FALSE(IsLiveWindow(shown));
}

TEST_F(DialogHostTest, AnErrorInARealRunQuitsTheLoop) {
  client.thrower = 2;
  client.onInit = [](DialogHandle d) { QTimer::singleShot(10, [d] { SimulateEscape(d); }); };
  EXPECT_THROW(RunModalDialog(form, DialogOwnerRef{}, client), std::runtime_error);
}

}  // namespace
}  // namespace calvora::platform

namespace calvora::platform {
namespace {

// Arrow buttons report a press as a command of their dialog.
struct PressReporter : ArrowControlClass {
  void created(ArrowControl&) override {}
  void destroyed(ArrowControl&) override {}
  void paint(ArrowControl&, Surface&, const Zone&) override {}
  void mouseDown(ArrowControl& c) override { c.sendCommand(); }
  void mouseUp(ArrowControl&) override {}
};

TEST_F(DialogHostTest, ListAndArrowControlsLiveInTheDialogAndReportToIt) {
  form = Parse(
      "DIALOG 4102 \"Lists\" 160 100\n"
      "  CONTROL 2 button \"Cancel\" 60 80 40 14\n"
      "  CONTROL 140 list \"\" 10 10 60 40 ownerdraw\n"
      "  CONTROL 141 arrow \"\" 80 10 10 10\n"
      "END\n");
  PressReporter reporter;
  ArrowControlClass* old = SetArrowControlClass(&reporter);
  DialogHandle seen = kNoDialog;
  Answer([&](DialogHandle d) {
    seen = d;
    ListControl* list = FindListControl(d, 140);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ItemRect(d, 140).left, 20);
    EXPECT_EQ(ItemRect(d, 140).bottom, 100);
    ASSERT_NE(FindArrowControl(d, 141), nullptr);
    EXPECT_EQ(ItemRect(d, 141).left, 160);
    list->insertEmpty(0);
    list->insertEmpty(1);
    list->clickEntry(1, true);
    SimulateButton(d, 141);
    SimulateButton(d, 2);
  });
  SetArrowControlClass(old);
  std::vector<std::string> want = {"init", "command 140 1", "command 140 2", "command 141 0",
                                   "command 2 0", "destroyed"};
  EXPECT_EQ(client.calls, want);
  EXPECT_EQ(FindListControl(seen, 140), nullptr);
  EXPECT_EQ(FindArrowControl(seen, 141), nullptr);
}

}  // namespace
}  // namespace calvora::platform
