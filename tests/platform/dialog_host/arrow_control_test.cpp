#include "platform/dialog_host/arrow_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/dialog_host/message_box_qt.h"

namespace calvora::platform {
namespace {

constexpr DialogHandle kDialog = 0x4e00;

struct Recorder : ArrowControlClass {
  Recorder() { old = SetArrowControlClass(this); }
  ~Recorder() override { SetArrowControlClass(old); }
  void created(ArrowControl& c) override { log.push_back("create " + std::to_string(c.itemId())); }
  void destroyed(ArrowControl& c) override { log.push_back("destroy " + std::to_string(c.itemId())); }
  void paint(ArrowControl&, Surface& s, const Zone& client) override {
    log.push_back("paint " + std::to_string(client.right) + "x" + std::to_string(client.bottom));
    s.fillRect(client, Rgba{0, 0, 255, 255});
  }
  void mouseDown(ArrowControl& c) override {
    log.push_back("down");
    c.sendCommand();
  }
  void mouseUp(ArrowControl&) override { log.push_back("up"); }
  std::vector<std::string> log;
  ArrowControlClass* old = nullptr;
};

void Command(void* log, int itemId, ArrowControl*) {
  static_cast<std::vector<std::string>*>(log)->push_back("command " + std::to_string(itemId));
}

TEST(ArrowControl, TheClassHearsOfLifePaintsAndPressesAndCommandsGoToTheDialog) {
  Recorder r;
  {
    ArrowControl button(kDialog, 77, 20, 16);
    EXPECT_EQ(FindArrowControl(kDialog, 77), &button);
    button.setCommandTarget(&Command, &r.log);
    EXPECT_TRUE(button.grabToPng(::testing::TempDir() + "arrow_control.png"));
    button.pressMouse();
    button.releaseMouse();
  }
  EXPECT_EQ(FindArrowControl(kDialog, 77), nullptr);
  std::vector<std::string> want{"create 77", "paint 20x16", "down", "command 77", "up",
                                "destroy 77"};
  EXPECT_EQ(r.log, want);
}

TEST(ArrowControl, TheWindowSystemsPressIsReportedBeforeTheRelease) {
  Recorder r;
  auto* dialog = new QWidget;
  ArrowControl button(HandleOfWidget(dialog), 9, 20, 16);
  button.setCommandTarget(&Command, &r.log);
  QWidget* w = dialog->findChild<QWidget*>();
  ASSERT_NE(w, nullptr);
  QPointF at(5, 5);
  QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &down);
  EXPECT_EQ(r.log.back(), "command 9");
  QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                 Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &up);
  EXPECT_EQ(r.log.back(), "up");
  delete dialog;
}

TEST(ArrowControl, SurvivesTheDeletionOfItsDialogsWindow) {
  Recorder r;
  auto* dialog = new QWidget;
  {
    ArrowControl button(HandleOfWidget(dialog), 8, 20, 16);
    delete dialog;
    button.invalidate(true);
    button.updateNow();
    EXPECT_EQ(button.width(), 0);
  }
  EXPECT_EQ(r.log, (std::vector<std::string>{"create 8", "destroy 8"}));
}

}  // namespace
}  // namespace calvora::platform
