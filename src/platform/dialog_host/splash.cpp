#include "platform/dialog_host/splash.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "platform/dialog_host/message_box_qt.h"
#include "platform/dialog_host/splash_picture.h"

namespace calvora::platform {
namespace {

// The window: the picture at (1, 1) inside a black one-pixel frame.
class SplashDialog : public QDialog {
 public:
  explicit SplashDialog(std::function<void()> onInput)
      : QDialog(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
        onInput_(std::move(onInput)), picture_(SplashPicture()) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(false);
    setFixedSize(kSplashPictureWidth + 2, kSplashPictureHeight + 2);
    setFocusPolicy(Qt::StrongFocus);
  }

  void input() {
    if (onInput_) onInput_();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(1, 1, picture_);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width() - 1, height() - 1);
  }
  // Every key counts as input; none closes the window by itself (the owner closes it).
  void keyPressEvent(QKeyEvent*) override { input(); }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) input();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
  void closeEvent(QCloseEvent* e) override {
    input();
    e->ignore();
  }
  void reject() override { input(); }

 private:
  std::function<void()> onInput_;
  QImage picture_;
};

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ShortcutOverride:
      return true;
    default:
      return false;
  }
}

// Keeps input away from every window but the splash while the splash waits.
class OtherInputHolder : public QObject {
 public:
  explicit OtherInputHolder(SplashDialog* splash) : splash_(splash) {}

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (!splash_ || !IsInput(event->type())) return false;
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget) return false;
    if (widget->window() == splash_) return false;
    if (event->type() == QEvent::KeyPress) splash_->input();
    return true;
  }

 private:
  QPointer<SplashDialog> splash_;
};

}  // namespace

struct SplashWindow::Impl {
  std::unique_ptr<SplashDialog> dialog;
  std::unique_ptr<OtherInputHolder> holder;
};

SplashWindow::SplashWindow(std::function<void()> onInput) : impl_(std::make_unique<Impl>()) {
  impl_->dialog = std::make_unique<SplashDialog>(std::move(onInput));
  // The window has no frame to leave room for: a child keeps its place inside, moved by the
  // black one-pixel frame.
  for (QWidget* child : impl_->dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    child->move(child->pos() + QPoint(1, 1));
}

SplashWindow::~SplashWindow() {
  holdOtherInput(false);
}

void SplashWindow::show() {
  SplashDialog* d = impl_->dialog.get();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    d->move(area.center() - QPoint(d->width() / 2, d->height() / 2));
  }
  d->show();
  d->activateWindow();
  d->setFocus();
  d->repaint();
}

void SplashWindow::hide() { impl_->dialog->hide(); }

bool SplashWindow::isVisible() const { return impl_->dialog->isVisible(); }

DialogHandle SplashWindow::handle() const { return HandleOfWidget(impl_->dialog.get()); }

void SplashWindow::holdOtherInput(bool hold) {
  if (!hold) {
    if (impl_->holder && qApp) qApp->removeEventFilter(impl_->holder.get());
    impl_->holder.reset();
    return;
  }
  if (impl_->holder || !qApp) return;
  impl_->holder = std::make_unique<OtherInputHolder>(impl_->dialog.get());
  qApp->installEventFilter(impl_->holder.get());
}

void SplashWindow::postClick() {
  QPointF local(10, 10);
  QPointF global = impl_->dialog->mapToGlobal(local);
  QCoreApplication::postEvent(impl_->dialog.get(),
                              new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                              Qt::LeftButton, Qt::NoModifier));
}

void SplashWindow::postKey() {
  QCoreApplication::postEvent(impl_->dialog.get(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
}

bool SplashWindow::grabToPng(const std::string& path) const {
  return impl_->dialog->grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace calvora::platform
