// The two INI readers of outside files: the settings store (registry.ini of the user and of
// the machine) and the private-profile preferences file. The first byte chooses the reader;
// the rest is the file's text. What is read is written back and read again, so the
// writers also meet whatever the readers let through.
#pragma once
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz/readers/reader_bytes.h"
#include "platform/system/private_profile.h"
#include "platform/system/settings.h"

namespace calvora::fuzz {

// A private folder for the files, made once per process.
inline const std::string& SettingsFolder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/calvora-fuzz-XXXXXX";
    const char* made = ::mkdtemp(pattern.data());
    std::string dir = made ? made : "/tmp";
    platform::SetSettingsFoldersForTest(dir + "/user", dir + "/machine");
    std::system(("mkdir -p '" + dir + "/user' '" + dir + "/machine'").c_str());
    return dir;
  }();
  return folder;
}

inline void WriteWhole(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void ReadSettingsText(const std::string& text) {
  const std::string& dir = SettingsFolder();
  WriteWhole(dir + "/user/registry.ini", text);
  WriteWhole(dir + "/machine/registry.ini", text);
  constexpr const char* kKey = "Software\\Brindleworth\\Calvora";
  for (const char* name : {"Fonts", "CrashCoreDump", "Path", ""}) {
    platform::ReadSetting(platform::SettingsScope::kUser, kKey, name);
    platform::ReadSettingUserFirst(kKey, name);
  }
  if (auto v = platform::ReadSetting(platform::SettingsScope::kUser, kKey, "Fonts"))
    platform::WriteSetting(platform::SettingsScope::kUser, kKey, "Fonts2", *v);
  platform::RemoveSettingsKey(platform::SettingsScope::kUser, "Software\\Brindleworth\\Old");
}

inline void ReadProfileText(const std::string& text) {
  const std::string file = SettingsFolder() + "/prefs.ini";
  WriteWhole(file, text);
  for (const std::string& section : platform::GetPrivateProfileSectionNames(file)) {
    for (const std::string& key : platform::GetPrivateProfileKeys(section, file)) {
      const std::string value = platform::GetPrivateProfileString(section, key, "", file);
      platform::WritePrivateProfileString(section, key, value + "1", file);
    }
  }
  platform::GetPrivateProfileString("Options", "Font", "  fallback  ", file);
  platform::WritePrivateProfileString("Options", std::nullopt, std::nullopt, file);
}

inline void ReadSettingsBytes(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const std::string text = TextOf(data + 1, size - 1);
  if (data[0] & 1) ReadProfileText(text);
  else ReadSettingsText(text);
}

inline std::vector<Bytes> SettingsSeeds() {
  const std::string& dir = SettingsFolder();
  std::remove((dir + "/user/registry.ini").c_str());
  constexpr const char* kKey = "Software\\Brindleworth\\Calvora";
  platform::WriteSetting(platform::SettingsScope::kUser, kKey, "Fonts", "Times New Roman;\xB1\xBC\xB8\xB2");
  platform::WriteSetting(platform::SettingsScope::kUser, kKey, "CrashCoreDump", "1");
  platform::WriteSetting(platform::SettingsScope::kUser, "Software\\Brindleworth\\Old", "Path", "/a b/c");
  const std::string settings = ReadWhole(dir + "/user/registry.ini");

  const std::string file = dir + "/prefs-seed.ini";
  std::remove(file.c_str());
  platform::WritePrivateProfileString("Options", "Font", std::string_view("\"Arial\""), file);
  platform::WritePrivateProfileString("Options", "Size", std::string_view("12"), file);
  platform::WritePrivateProfileString("Recent", "File1", std::string_view("/home/u/a.zez"), file);
  const std::string profile = ReadWhole(file) + "; a comment\n[Empty]\nnovalue\n";
  return {Tagged('s', BytesOf(settings)), Tagged('p', BytesOf(profile))};
}

}  // namespace calvora::fuzz
