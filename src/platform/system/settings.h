// The program's settings store, keyed like the registry of the system it was designed for:
// a key path with backslashes ("Software\Brindleworth") and value names. The values live in
// INI files: the user's under the user's configuration folder (~/.config/calvora/
// registry.ini), the machine's under the system configuration folder (/etc/xdg/calvora/
// registry.ini). Values are text in the program's code page; the files hold UTF-8.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace calvora::platform {

enum class SettingsScope { kUser, kMachine };

// The value, or std::nullopt when the key or the value is missing.
std::optional<std::string> ReadSetting(SettingsScope scope, std::string_view key,
                                       std::string_view name);
// The user's value, else the machine's (users cannot write the machine's file here, so
// values that belong to the machine are looked for in the user's file first).
std::optional<std::string> ReadSettingUserFirst(std::string_view key, std::string_view name);
// Writes a value; false when the file cannot be written.
bool WriteSetting(SettingsScope scope, std::string_view key, std::string_view name,
                  std::string_view value);
// Removes a key with its values and sub-keys; false when the file cannot be written.
bool RemoveSettingsKey(SettingsScope scope, std::string_view key);

// Test seam: the folders that hold the two files (empty: the standard folders again).
void SetSettingsFoldersForTest(const std::string& userFolder, const std::string& machineFolder);

}  // namespace calvora::platform
