#include "platform/system/settings.h"

#include <QSettings>
#include <QString>
#include <memory>

#include "platform/system/qt_text.h"

namespace calvora::platform {
namespace {

std::string g_userFolder;
std::string g_machineFolder;

std::unique_ptr<QSettings> Open(SettingsScope scope) {
  const std::string& folder = scope == SettingsScope::kUser ? g_userFolder : g_machineFolder;
  if (!folder.empty())
    return std::make_unique<QSettings>(QString::fromStdString(folder) + "/registry.ini",
                                       QSettings::IniFormat);
  return std::make_unique<QSettings>(
      QSettings::IniFormat,
      scope == SettingsScope::kUser ? QSettings::UserScope : QSettings::SystemScope, "calvora",
      "registry");
}

// "Software\Brindleworth" + "VZMRES" -> "Software/Brindleworth/VZMRES".
QString SettingsPath(std::string_view key, std::string_view name) {
  QString path = AnsiToQString(key);
  path.replace('\\', '/');
  while (path.endsWith('/')) path.chop(1);
  if (!name.empty()) path += '/' + AnsiToQString(name);
  return path;
}

}  // namespace

std::optional<std::string> ReadSetting(SettingsScope scope, std::string_view key,
                                       std::string_view name) {
  auto settings = Open(scope);
  QVariant value = settings->value(SettingsPath(key, name));
  if (!value.isValid()) return std::nullopt;
  return QStringToAnsi(value.toString());
}

std::optional<std::string> ReadSettingUserFirst(std::string_view key, std::string_view name) {
  if (auto value = ReadSetting(SettingsScope::kUser, key, name)) return value;
  return ReadSetting(SettingsScope::kMachine, key, name);
}

bool WriteSetting(SettingsScope scope, std::string_view key, std::string_view name,
                  std::string_view value) {
  auto settings = Open(scope);
  settings->setValue(SettingsPath(key, name), AnsiToQString(value));
  settings->sync();
  return settings->status() == QSettings::NoError;
}

bool RemoveSettingsKey(SettingsScope scope, std::string_view key) {
  auto settings = Open(scope);
  settings->remove(SettingsPath(key, {}));
  settings->sync();
  return settings->status() == QSettings::NoError;
}

void SetSettingsFoldersForTest(const std::string& userFolder, const std::string& machineFolder) {
  g_userFolder = userFolder;
  g_machineFolder = machineFolder;
}

}  // namespace calvora::platform
