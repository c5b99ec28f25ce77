#include "platform/dialog_host/arrow_control.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <map>
#include <utility>

#include "platform/dialog_host/message_box_qt.h"
#include "platform/surfaces/painter_surface.h"

namespace calvora::platform {

namespace {

ArrowControlClass* g_class = nullptr;

std::map<std::pair<DialogHandle, int>, ArrowControl*>& Registry() {
  static std::map<std::pair<DialogHandle, int>, ArrowControl*> controls;
  return controls;
}

// The control's window: paints through an image the class handler draws into.
class ArrowWidget : public QWidget {
 public:
  ArrowWidget(ArrowControl* control, QWidget* parent) : QWidget(parent), control_(control) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  bool eraseNext = true;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (image_.size() != size()) {
      image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
      eraseNext = true;
    }
    {
      PainterSurface surface(&image_);
      if (eraseNext) surface.fillRect(Zone{0, 0, width(), height()}, Rgba{192, 192, 192, 255});
      eraseNext = false;
      if (g_class) g_class->paint(*control_, surface, Zone{0, 0, width(), height()});
    }
    QPainter p(this);
    p.drawImage(0, 0, image_);
  }
  void mousePressEvent(QMouseEvent*) override {
    if (g_class) g_class->mouseDown(*control_);
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    if (g_class) g_class->mouseUp(*control_);
  }

 private:
  ArrowControl* control_;
  QImage image_;
};

}  // namespace

struct ArrowControl::Impl {
  QPointer<ArrowWidget> widget;  // gone early when the dialog's window was deleted first
  Command command = nullptr;
  void* context = nullptr;
};

ArrowControlClass* SetArrowControlClass(ArrowControlClass* handler) {
  ArrowControlClass* old = g_class;
  g_class = handler;
  return old;
}

ArrowControl::ArrowControl(DialogHandle dialog, int itemId, int width, int height)
    : dialog_(dialog), itemId_(itemId), impl_(new Impl) {
  impl_->widget = new ArrowWidget(this, WidgetOf(dialog));
  impl_->widget->resize(width, height);
  Registry()[{dialog, itemId}] = this;
  if (g_class) g_class->created(*this);
}

ArrowControl::~ArrowControl() {
  if (g_class) g_class->destroyed(*this);
  auto it = Registry().find({dialog_, itemId_});
  if (it != Registry().end() && it->second == this) Registry().erase(it);
  delete impl_->widget.data();
  delete impl_;
}

void ArrowControl::setCommandTarget(Command command, void* context) {
  impl_->command = command;
  impl_->context = context;
}

void ArrowControl::sendCommand() {
  if (impl_->command) impl_->command(impl_->context, itemId_, this);
}

void ArrowControl::invalidate(bool erase) {
  if (!impl_->widget) return;
  if (erase) impl_->widget->eraseNext = true;
  impl_->widget->update();
}

void ArrowControl::updateNow() {
  if (impl_->widget && impl_->widget->isVisible()) impl_->widget->repaint();
}

void ArrowControl::show() {
  if (impl_->widget) impl_->widget->show();
}
int ArrowControl::width() const { return impl_->widget ? impl_->widget->width() : 0; }
int ArrowControl::height() const { return impl_->widget ? impl_->widget->height() : 0; }

void ArrowControl::pressMouse() {
  if (g_class) g_class->mouseDown(*this);
}

void ArrowControl::releaseMouse() {
  if (g_class) g_class->mouseUp(*this);
}

bool ArrowControl::grabToPng(const std::string& path) {
  if (!impl_->widget) return false;
  return impl_->widget->grab().save(QString::fromStdString(path), "PNG");
}

ArrowControl* FindArrowControl(DialogHandle dialog, int itemId) {
  auto it = Registry().find({dialog, itemId});
  return it == Registry().end() ? nullptr : it->second;
}

}  // namespace calvora::platform
