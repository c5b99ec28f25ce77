#include "platform/dialog_host/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>

#include "platform/dialog_host/message_box_qt.h"

namespace calvora::platform {
namespace {

// Waits for the box to come up, lets the check look at it, then presses the button with the
// given text (or closes the box with Escape when the text is empty).
void AnswerWhenShown(std::function<void(QMessageBox&)> check, QString button) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, check, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    if (check) check(*box);
    if (button.isEmpty()) {
      box->reject();
      return;
    }
    for (QAbstractButton* b : box->buttons())
      if (b->text().remove('&') == button) return b->click();
    ADD_FAILURE() << "no button " << button.toStdString();
    box->reject();
  });
  poll->start();
}

class MessageBoxTest : public ::testing::Test {
 protected:
  void TearDown() override { SetBoxAnswerer(nullptr); }
};

TEST_F(MessageBoxTest, AnswererSeesTheRequestAndChoosesTheResult) {
  BoxRequest seen;
  int calls = 0;
  SetBoxAnswerer([&](const BoxRequest& r) {
    seen = r;
    ++calls;
    return kIdNo;
  });
  BoxRequest request;
  request.text = "\xC6\xC4\xC0\xCF";  // CP949
  request.caption = "Calvora";
  request.type = kMbYesNoCancel | kMbIconQuestion;
  EXPECT_EQ(ShowBox(request), kIdNo);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen.text, request.text);
  EXPECT_EQ(seen.caption, "Calvora");
  EXPECT_EQ(seen.type, request.type);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "an answered box is never shown";
}

TEST_F(MessageBoxTest, TheButtonPressedGivesItsResult) {
  struct Case {
    unsigned type;
    const char* press;  // "" closes the box with Escape
    int result;
  };
  const Case cases[] = {{kMbOk, "OK", kIdOk},           {kMbOk, "", kIdOk},
                        {kMbOkCancel, "Cancel", kIdCancel}, {kMbOkCancel, "", kIdCancel},
                        {kMbYesNoCancel, "Yes", kIdYes},  {kMbYesNoCancel, "No", kIdNo},
                        {kMbYesNoCancel, "", kIdCancel},  {kMbYesNo, "", kIdNo},
                        {kMbAbortRetryIgnore, "Ignore", kIdIgnore},
                        {kMbRetryCancel, "Retry", kIdRetry},
                        {kMbCancelTryContinue, "Continue", kIdContinue}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " press '" << c.press << "'");
    AnswerWhenShown(nullptr, QString::fromLatin1(c.press));
    BoxRequest request;
    request.text = "t";
    request.caption = "c";
    request.type = c.type;
    EXPECT_EQ(ShowBox(request), c.result);
  }
}

TEST_F(MessageBoxTest, BoxIsModalOnTopPlainTextAndConvertedFromTheCodePage) {
  bool checked = false;
  AnswerWhenShown(
      [&](QMessageBox& box) {
        checked = true;
        EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.text(), QString::fromUtf8("파일 <b>x</b>"));
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8("정보"));
        EXPECT_EQ(box.icon(), QMessageBox::Information);
      },
      "OK");
  BoxRequest request;
  request.text = "\xC6\xC4\xC0\xCF <b>x</b>";
  request.caption = "\xC1\xA4\xBA\xB8";
  request.type = kMbTaskModal | kMbIconInformation;
  request.topmost = true;
  EXPECT_EQ(ShowBox(request), kIdOk);
  EXPECT_TRUE(checked);
  bool onTop = true;
  AnswerWhenShown([&](QMessageBox& box) { onTop = box.windowFlags() & Qt::WindowStaysOnTopHint; }, "OK");
  request.topmost = false;
  ShowBox(request);
  EXPECT_FALSE(onTop);
}

TEST_F(MessageBoxTest, DefaultButtonFollowsTheTypeWord) {
  AnswerWhenShown(
      [](QMessageBox& box) {
        ASSERT_NE(box.defaultButton(), nullptr);
        EXPECT_EQ(box.defaultButton()->text().remove('&'), "No");
      },
      "No");
  BoxRequest request;
  request.type = kMbYesNo | kMbDefButton2;
  EXPECT_EQ(ShowBox(request), kIdNo);
}

TEST_F(MessageBoxTest, BoxWhileADialogIsUpIsOwnedByIt) {
  QDialog dialog;
  dialog.setModal(true);
  dialog.show();
  QApplication::processEvents();
  ASSERT_TRUE(IsLiveWindow(HandleOfWidget(&dialog)));
  for (DialogHandle owner : {HandleOfWidget(&dialog), kNoDialog}) {
    QWidget* parent = nullptr;
    AnswerWhenShown([&](QMessageBox& box) { parent = box.parentWidget(); }, "OK");
    BoxRequest request;
    request.owner = owner;
    ShowBox(request);
    EXPECT_EQ(parent, &dialog) << "owner " << owner;
  }
  dialog.hide();
  EXPECT_FALSE(IsLiveWindow(HandleOfWidget(&dialog)));
  EXPECT_FALSE(IsLiveWindow(kBoxIsUp));
  EXPECT_FALSE(IsLiveWindow(kNoDialog));
}

TEST_F(MessageBoxTest, PictureIsShownUnderTheText) {
  BoxPicture picture;
  picture.width = 3;
  picture.height = 2;
  picture.pixels.assign(6, 0xFF112233u);
  bool found = false;
  AnswerWhenShown(
      [&](QMessageBox& box) {
        for (QLabel* label : box.findChildren<QLabel*>()) {
          QPixmap p = label->pixmap();
          if (p.width() == 3 && p.height() == 2)
            found = p.toImage().pixel(1, 1) == 0xFF112233u;
        }
      },
      "OK");
  BoxRequest request;
  request.picture = &picture;
  ShowBox(request);
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace calvora::platform
