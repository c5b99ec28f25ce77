#include "platform/system/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cstdlib>

namespace calvora::platform {
namespace {

DesktopOpener& Opener() {
  static DesktopOpener opener;
  return opener;
}

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string EnvFolder(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  // Only absolute folders count, as the base-directory rules ask.
  if (value && value[0] == '/') return WithSlash(value);
  return fallback;
}

std::string Home() {
  const char* home = std::getenv("HOME");
  return WithSlash(home && *home ? home : "/");
}

}  // namespace

std::string ProgramFolder() {
  QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
  return WithSlash(dir.toStdString());
}

std::string ProgramName() {
  QString path = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString("calvora");
  return QFileInfo(path).completeBaseName().toStdString();
}

std::string UserConfigFolder() {
  return EnvFolder("XDG_CONFIG_HOME", Home() + ".config/") + "calvora/";
}

std::vector<std::string> DataFolders() {
  std::vector<std::string> folders{EnvFolder("XDG_DATA_HOME", Home() + ".local/share/") + "calvora/"};
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string list = dirs && *dirs ? dirs : "/usr/local/share/:/usr/share/";
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(':', start);
    std::string dir = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && dir[0] == '/') folders.push_back(WithSlash(dir) + "calvora/");
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return folders;
}

bool OpenLocalFile(const std::string& path) {
  if (Opener()) return Opener()(path, false);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool OpenUrl(const std::string& url) {
  if (Opener()) return Opener()(url, true);
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

void SetDesktopOpener(DesktopOpener opener) { Opener() = std::move(opener); }

}  // namespace calvora::platform
