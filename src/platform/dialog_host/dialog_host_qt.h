// Inside the platform layer only: the Qt widgets of a hosted dialog.
#pragma once
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <memory>
#include <vector>

#include "platform/dialog_host/arrow_control.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/dialog_template.h"
#include "platform/dialog_host/list_control.h"
#include "platform/dialog_host/message_box_qt.h"

class QEventLoop;

namespace calvora::platform {

class HostDialog;

struct HostedControl {
  int id = -1;
  ControlClass cls = ControlClass::kStatic;
  unsigned style = 0;
  int group = -1;  // radios: the index of the first radio of its group
  QPointer<QWidget> widget;
  std::intptr_t userData = 0;
  std::unique_ptr<ListControl> list;
  std::unique_ptr<ArrowControl> arrow;
  std::unique_ptr<QObject> keyCapture;  // the event filter of a key-capture field
};

class HostDialog : public QDialog {
 public:
  HostDialog(QWidget* parent, const DialogTemplate& tmpl, DialogClient& client);
  ~HostDialog() override;

  DialogHandle handle() const { return HandleOfWidget(this); }
  HostedControl* control(int id);
  int indexOf(const HostedControl* c) const;
  std::vector<HostedControl>& controls() { return controls_; }

  // Runs f; an exception ends the dialog and is kept for RunModalDialog.
  template <class F>
  void guard(F&& f) {
    if (error_) return;
    try {
      f();
    } catch (...) {
      error_ = std::current_exception();
      end(-1);
    }
  }
  void sendCommand(int id, int code, std::intptr_t control);
  void end(int result);
  bool ended() const { return ended_; }
  int result() const { return result_; }
  std::exception_ptr error() const { return error_; }
  void setLoop(QEventLoop* loop) { loop_ = loop; }
  DialogClient& client() { return client_; }
  int templateId() const { return templateId_; }
  void escape();
  void enter();
  void radioPressed(HostedControl& radio);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}

 private:
  void build(const DialogTemplate& tmpl);
  QWidget* makeWidget(const ControlTemplate& t, HostedControl& c, const QRect& r);

  DialogClient& client_;
  int templateId_;
  std::vector<HostedControl> controls_;
  bool ended_ = false;
  int result_ = 0;
  std::exception_ptr error_;
  QEventLoop* loop_ = nullptr;
};

// The hosted dialog with that handle, or null.
HostDialog* FindHostDialog(DialogHandle dialog);
// The widgets of owner-drawn combo boxes and expression views (dialog_host_controls.cpp).
QWidget* MakeOwnerCombo(HostDialog* dialog, int id, const QRect& r);
QWidget* MakeExpressionView(HostDialog* dialog, int id, const QRect& r);
WindowId ExpressionViewId(QWidget* view);

}  // namespace calvora::platform
