// Inside the platform layer only: the Qt widgets behind a Window.
#pragma once
#include <QAbstractScrollArea>
#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include "platform/windows/window.h"

class QStatusBar;
class QMenuBar;

namespace calvora::platform {

// The content area: a viewport that shows the backing image, with two scroll bars.
class ContentArea : public QAbstractScrollArea {
 public:
  explicit ContentArea(Window* owner);
  Window* owner() const { return owner_; }
  void forget() { owner_ = nullptr; }
  // The answer the input method gets to a query.
  QVariant answerInputMethod(Qt::InputMethodQuery query) const { return inputMethodQuery(query); }
  QRegion invalid;  // still to be drawn by the program
  QPoint imeCaret;  // where the input method places its composition
  QFont imeFont;    // the font it composes in
  bool imeFontSet = false;

 protected:
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void scrollContentsBy(int, int) override {}
  bool focusNextPrevChild(bool) override { return false; }

 private:
  void barAction(bool vertical, int action);
  Window* owner_;
};

// The top-level widget: a main window for frames, a plain widget for the others.
class TopLevel : public QMainWindow {
 public:
  TopLevel(Window* owner, WindowKind kind);
  void forget() { owner_ = nullptr; }
  // The answer the input method gets to a query.
  QVariant answerInputMethod(Qt::InputMethodQuery query) const { return inputMethodQuery(query); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  Window* owner_;
  bool wasMinimised_ = false;
};

struct Window::Impl {
  QPointer<TopLevel> top;
  QPointer<ContentArea> content;
  QPointer<QStatusBar> status;
  QPointer<QMenuBar> menu;
  int dispatching = 0;  // events of this window being handled now
};

// While one lives, the program is handling an event of a window (a key, a paint, a menu
// command): a window destroyed meanwhile is deleted once the event loop is back, since its
// widgets (the menu whose item is running, say) are still on the stack.
class DispatchScope {
 public:
  DispatchScope();
  ~DispatchScope();
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;
};

}  // namespace calvora::platform
