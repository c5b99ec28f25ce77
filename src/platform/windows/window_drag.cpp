// The mouse-drag loop and the simulated input of tests.
#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "platform/windows/key_event_qt.h"
#include "platform/windows/window.h"
#include "platform/windows/window_qt.h"

namespace calvora::platform {
namespace {

constexpr int kDragPassMs = 50;
bool g_dragRunning = false;

// Sees the viewport's mouse events while the drag runs.
class DragFilter : public QObject {
 public:
  DragFilter(QWidget* viewport, QEventLoop& loop, const std::function<void(Point, bool)>& onPass)
      : viewport_(viewport), loop_(loop), onPass_(onPass) {}
  Point last;
  bool ended = false;

  bool broken = false;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != viewport_) {
      // The window's own activation is watched too.
      if (watched == viewport_->window() && event->type() == QEvent::WindowDeactivate) Break();
      return false;
    }
    switch (event->type()) {
      case QEvent::UngrabMouse:
        Break();
        return false;
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) Break();
        return true;
      case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        last = Point{m->position().toPoint().x(), m->position().toPoint().y()};
        if (!ended) onPass_(last, true);
        return true;
      }
      case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() != Qt::LeftButton) return true;
        last = Point{m->position().toPoint().x(), m->position().toPoint().y()};
        ended = true;
        loop_.quit();
        return true;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel: return true;
      default: return false;
    }
  }

 private:
  void Break() {
    if (ended) return;
    ended = broken = true;
    loop_.quit();
  }

  QWidget* viewport_;
  QEventLoop& loop_;
  const std::function<void(Point, bool)>& onPass_;
};

QWidget* ViewportOf(Window& w) {
  ContentArea* c = w.impl().content;
  return c ? c->viewport() : nullptr;
}

}  // namespace

Point RunMouseDrag(Window& window, const std::function<void(Point p, bool moved)>& onPass, bool* broken) {
  if (broken) *broken = false;
  QWidget* viewport = ViewportOf(window);
  if (!viewport) return Point{};
  QPoint start = viewport->mapFromGlobal(QCursor::pos());
  // A button that is already up (its release was handled before the drag began) ends the drag
  // at once. The offscreen platform keeps no button state: its tests send the release.
  if (!(QGuiApplication::mouseButtons() & Qt::LeftButton) &&
      QGuiApplication::platformName() != QLatin1String("offscreen"))
    return Point{start.x(), start.y()};
  QEventLoop loop;
  DragFilter filter(viewport, loop, onPass);
  filter.last = Point{start.x(), start.y()};
  viewport->installEventFilter(&filter);
  QWidget* top = viewport->window();
  if (top != viewport) top->installEventFilter(&filter);
  if (viewport->isVisible()) viewport->grabMouse();
  QTimer passes;
  QObject::connect(&passes, &QTimer::timeout, [&] {
    if (!filter.ended) onPass(filter.last, false);
  });
  passes.start(kDragPassMs);
  g_dragRunning = true;
  loop.exec();
  g_dragRunning = false;
  passes.stop();
  if (QWidget::mouseGrabber() == viewport) viewport->releaseMouse();
  viewport->removeEventFilter(&filter);
  if (top != viewport) top->removeEventFilter(&filter);
  if (broken) *broken = filter.broken;
  return filter.last;
}

bool MouseDragRunning() { return g_dragRunning; }

void SimulateMouse(Window& window, SimulatedMouse what, int x, int y, int wheelDelta) {
  QWidget* viewport = ViewportOf(window);
  if (!viewport) return;
  QPointF local(x, y);
  QPointF global = viewport->mapToGlobal(local);
  if (what == SimulatedMouse::kWheel) {
    QWheelEvent e(local, global, QPoint(), QPoint(0, wheelDelta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &e);
    return;
  }
  QEvent::Type type = QEvent::MouseMove;
  Qt::MouseButton button = Qt::NoButton;
  Qt::MouseButtons buttons = Qt::NoButton;
  switch (what) {
    case SimulatedMouse::kLeftDown: type = QEvent::MouseButtonPress; button = Qt::LeftButton; buttons = Qt::LeftButton; break;
    case SimulatedMouse::kLeftDouble: type = QEvent::MouseButtonDblClick; button = Qt::LeftButton; buttons = Qt::LeftButton; break;
    case SimulatedMouse::kLeftUp: type = QEvent::MouseButtonRelease; button = Qt::LeftButton; break;
    case SimulatedMouse::kRightDown: type = QEvent::MouseButtonPress; button = Qt::RightButton; buttons = Qt::RightButton; break;
    default: break;
  }
  QMouseEvent e(type, local, global, button, buttons, Qt::NoModifier);
  QApplication::sendEvent(viewport, &e);
}

void SimulateKey(Window& window, int virtualKey, const std::string& text) {
  QWidget* viewport = ViewportOf(window);
  ContentArea* c = window.impl().content;
  if (!viewport || !c) return;
  QString typed = QString::fromStdString(text);
  QKeyEvent down(QEvent::KeyPress, virtualKey, Qt::NoModifier, typed);
  QApplication::sendEvent(c, &down);
  QKeyEvent up(QEvent::KeyRelease, virtualKey, Qt::NoModifier, typed);
  QApplication::sendEvent(c, &up);
}

namespace {

Qt::KeyboardModifiers QtModifiersOf(unsigned modifiers, bool keypad) {
  Qt::KeyboardModifiers held = keypad ? Qt::KeypadModifier : Qt::NoModifier;
  if (modifiers & kModShift) held |= Qt::ShiftModifier;
  if (modifiers & kModCtrl) held |= Qt::ControlModifier;
  if (modifiers & kModAlt) held |= Qt::AltModifier;
  return held;
}

}  // namespace

void SimulateVirtualKey(Window& window, int virtualKey, unsigned modifiers,
                        const std::string& text, bool keypad) {
  ContentArea* c = window.impl().content;
  int qtKey = QtKeyOf(virtualKey, keypad);
  if (!c || !qtKey) return;
  const Qt::KeyboardModifiers held = QtModifiersOf(modifiers, keypad);
  QString typed = QString::fromStdString(text);
  QKeyEvent down(QEvent::KeyPress, qtKey, held, typed);
  QApplication::sendEvent(c, &down);
  QKeyEvent up(QEvent::KeyRelease, qtKey, held, typed);
  QApplication::sendEvent(c, &up);
}

void SimulateKeyHold(Window& window, int virtualKey, unsigned modifiers, bool down) {
  ContentArea* c = window.impl().content;
  int qtKey = QtKeyOf(virtualKey, false);
  if (!c || !qtKey) return;
  QKeyEvent e(down ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, QtModifiersOf(modifiers, false));
  QApplication::sendEvent(c, &e);
}

void SimulateInputMethodCommit(Window& window, const std::string& text) {
  ContentArea* c = window.impl().content;
  if (!c) return;
  QInputMethodEvent e;
  e.setCommitString(QString::fromStdString(text));
  QApplication::sendEvent(c, &e);
}

void SimulateScrollBar(Window& window, bool vertical, ScrollAction action, int thumbPosition) {
  ContentArea* c = window.impl().content;
  if (!c) return;
  QScrollBar* bar = vertical ? c->verticalScrollBar() : c->horizontalScrollBar();
  switch (action) {
    case ScrollAction::kLineUp: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case ScrollAction::kLineDown: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case ScrollAction::kPageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case ScrollAction::kPageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case ScrollAction::kTop: bar->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case ScrollAction::kBottom: bar->triggerAction(QAbstractSlider::SliderToMaximum); break;
    case ScrollAction::kThumbTrack:
    case ScrollAction::kThumbPosition:
      bar->setSliderDown(true);
      bar->setSliderPosition(thumbPosition);  // emits the move action while the slider is down
      bar->setSliderDown(false);
      break;
    default: break;
  }
}

void SimulateResize(Window& window, int width, int height) {
  window.setContentSize(width, height);
  ContentArea* c = window.impl().content;
  if (!c) return;
  QApplication::sendPostedEvents();
  if (c->isVisible()) return;
  // Not on screen: lay the content out and deliver the resize as showing it would.
  if (c->viewport()->size() != QSize(width, height)) {
    QSize old = c->size();
    QSize fresh(width + (c->width() - c->viewport()->width()),
                height + (c->height() - c->viewport()->height()));
    c->resize(fresh);
    QResizeEvent e(fresh, old);
    QApplication::sendEvent(c, &e);
  }
  if (window.handler()) window.handler()->resized(window, c->viewport()->width(), c->viewport()->height());
}

void SimulateCloseButton(Window& window) {
  if (TopLevel* top = window.impl().top) {
    QCloseEvent e;
    QApplication::sendEvent(top, &e);
  }
}

}  // namespace calvora::platform
