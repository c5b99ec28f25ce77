#include "platform/windows/test_application.h"

#include <QApplication>
#include <QByteArray>
#include <clocale>

#include "platform/windows/key_state.h"

namespace calvora::platform {

void EnsureTestApplication(int& argc, char** argv) {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  std::setlocale(LC_NUMERIC, "C");
  InstallKeyStateTracking();
}

}  // namespace calvora::platform
