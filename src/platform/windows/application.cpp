#include "platform/windows/application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <clocale>

#include "platform/windows/input_pending.h"
#include "platform/windows/key_state.h"

namespace calvora::platform {
namespace {

IdleHook g_idleHook = nullptr;
QMetaObject::Connection g_idleConnection;
QMetaObject::Connection g_awakeConnection;

void ConnectIdleHook() {
  if (g_idleConnection) return;
  auto* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher) return;
  g_idleConnection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
    NoteEventLoopPass();
    if (g_idleHook) g_idleHook();
  });
  g_awakeConnection = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake,
                                       [] { NoteEventLoopPass(); });
}

}  // namespace

ApplicationObject::ApplicationObject(int& argc, char** argv) {
  if (!QCoreApplication::instance()) {
    // Without a display the window system's plugin would end the process on the spot.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
      return;
    new QApplication(argc, argv);
    owned_ = true;
  }
  exists_ = true;
  std::setlocale(LC_NUMERIC, "C");
  InstallKeyStateTracking();
}

ApplicationObject::~ApplicationObject() {
  if (!owned_) return;
  QObject::disconnect(g_idleConnection);
  QObject::disconnect(g_awakeConnection);
  g_idleConnection = {};
  g_awakeConnection = {};
  delete QCoreApplication::instance();
}

bool ApplicationObjectExists() { return QCoreApplication::instance() != nullptr; }

void SetIdleHook(IdleHook hook) {
  g_idleHook = hook;
  if (hook) ConnectIdleHook();
}

int RunEventLoop() {
  ConnectIdleHook();
  return QCoreApplication::exec();
}

void QuitEventLoop(int code) { QCoreApplication::exit(code); }

int EventLoopLevel() { return QThread::currentThread()->loopLevel(); }

void PostTask(std::function<void()> task) {
  if (auto* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
}

void ProcessPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

struct NestedLoop::Impl {
  QEventLoop loop;
};

NestedLoop::NestedLoop() : impl_(new Impl) {}
NestedLoop::~NestedLoop() { delete impl_; }

void NestedLoop::run() {
  if (quitEarly_) return;
  ConnectIdleHook();
  running_ = true;
  impl_->loop.exec();
  running_ = false;
}

void NestedLoop::quit() {
  if (running_) impl_->loop.quit();
  else quitEarly_ = true;
}

namespace {
int g_beeps = 0;
}  // namespace

void Beep() {
  ++g_beeps;
  QApplication::beep();
}

int BeepCount() { return g_beeps; }

}  // namespace calvora::platform
