#include "platform/dialog_host/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/dialog_host/message_box_qt.h"
#include "platform/system/qt_text.h"

namespace calvora::platform {
namespace {

BoxAnswerer& Answerer() {
  static BoxAnswerer answerer;
  return answerer;
}

struct ButtonSpec {
  QMessageBox::StandardButton standard;  // NoButton: a button with its own text
  const char* text;
  QMessageBox::ButtonRole role;
  int result;
};

std::vector<ButtonSpec> ButtonsOf(unsigned type) {
  using B = QMessageBox;
  switch (type & kMbButtonMask) {
    case kMbOkCancel:
      return {{B::Ok, nullptr, B::AcceptRole, kIdOk}, {B::Cancel, nullptr, B::RejectRole, kIdCancel}};
    case kMbAbortRetryIgnore:
      return {{B::Abort, nullptr, B::RejectRole, kIdAbort},
              {B::Retry, nullptr, B::AcceptRole, kIdRetry},
              {B::Ignore, nullptr, B::AcceptRole, kIdIgnore}};
    case kMbYesNoCancel:
      return {{B::Yes, nullptr, B::YesRole, kIdYes},
              {B::No, nullptr, B::NoRole, kIdNo},
              {B::Cancel, nullptr, B::RejectRole, kIdCancel}};
    case kMbYesNo:
      return {{B::Yes, nullptr, B::YesRole, kIdYes}, {B::No, nullptr, B::NoRole, kIdNo}};
    case kMbRetryCancel:
      return {{B::Retry, nullptr, B::AcceptRole, kIdRetry}, {B::Cancel, nullptr, B::RejectRole, kIdCancel}};
    case kMbCancelTryContinue:
      return {{B::Cancel, nullptr, B::RejectRole, kIdCancel},
              {B::NoButton, "Try Again", B::AcceptRole, kIdTryAgain},
              {B::NoButton, "Continue", B::AcceptRole, kIdContinue}};
    default:
      return {{B::Ok, nullptr, B::AcceptRole, kIdOk}};
  }
}

QMessageBox::Icon IconOf(unsigned type) {
  switch (type & kMbIconMask) {
    case kMbIconHand: return QMessageBox::Critical;
    case kMbIconQuestion: return QMessageBox::Question;
    case kMbIconExclamation: return QMessageBox::Warning;
    case kMbIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QWidget* OwnerFor(DialogHandle handle) {
  if (QWidget* live = LiveWidgetOf(handle)) return live;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

// Puts the picture under the text, across the box.
void AddPicture(QMessageBox& box, const BoxPicture& picture) {
  if (picture.width <= 0 || picture.height <= 0) return;
  if (picture.pixels.size() < static_cast<std::size_t>(picture.width) * picture.height) return;
  QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
               picture.width * 4, QImage::Format_ARGB32);
  auto* label = new QLabel(&box);
  label->setPixmap(QPixmap::fromImage(image.copy()));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount(), Qt::AlignCenter);
}

int RunBox(const BoxRequest& request) {
  QMessageBox box(OwnerFor(request.owner));
  box.setWindowModality(Qt::ApplicationModal);
  if (request.topmost) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box.setTextFormat(Qt::PlainText);
  box.setWindowTitle(AnsiToQString(request.caption));
  box.setText(AnsiToQString(request.text));
  box.setIcon(IconOf(request.type));
  std::vector<std::pair<QAbstractButton*, int>> results;
  QAbstractButton* escape = nullptr;
  int escapeResult = EscapeResult(request.type);
  for (const ButtonSpec& spec : ButtonsOf(request.type)) {
    QAbstractButton* b = spec.standard != QMessageBox::NoButton
                             ? box.addButton(spec.standard)
                             : box.addButton(QString::fromLatin1(spec.text), spec.role);
    results.emplace_back(b, spec.result);
    if (spec.result == escapeResult) escape = b;
  }
  std::size_t def = (request.type & kMbDefMask) >> 8;
  if (def < results.size()) box.setDefaultButton(qobject_cast<QPushButton*>(results[def].first));
  if (escape) box.setEscapeButton(escape);
  if (request.picture) AddPicture(box, *request.picture);
  if (request.beep) QApplication::beep();
  box.exec();
  for (const auto& [button, result] : results)
    if (box.clickedButton() == button) return result;
  return escapeResult;
}

}  // namespace

QWidget* WidgetOf(DialogHandle handle) {
  if (handle == kNoDialog || handle == kBoxIsUp) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (HandleOfWidget(w) == handle) return w;
  return nullptr;
}

QWidget* LiveWidgetOf(DialogHandle handle) {
  QWidget* w = WidgetOf(handle);
  return w && w->isVisible() ? w : nullptr;
}

bool IsLiveWindow(DialogHandle handle) { return LiveWidgetOf(handle) != nullptr; }

int EscapeResult(unsigned type) {
  switch (type & kMbButtonMask) {
    case kMbOk: return kIdOk;
    case kMbYesNo: return kIdNo;
    case kMbAbortRetryIgnore: return kIdAbort;
    default: return kIdCancel;
  }
}

int ShowBox(const BoxRequest& request) {
  if (Answerer()) return Answerer()(request);
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    // No window system yet (or any more): the text goes to the standard error stream.
    std::fprintf(stderr, "%s: %s\n", AnsiToUtf8(request.caption).c_str(), AnsiToUtf8(request.text).c_str());
    return EscapeResult(request.type);
  }
  return RunBox(request);
}

void SetBoxAnswerer(BoxAnswerer answerer) { Answerer() = std::move(answerer); }

}  // namespace calvora::platform
