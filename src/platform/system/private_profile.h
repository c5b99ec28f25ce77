// The preferences file in private-profile (INI) format: "[Section]" lines, "key=value" lines
// and ";" comments. Sections and keys match without regard to case; blanks around keys and
// values are dropped, and a value in matching quotes loses them. Texts are in the program's
// code page and are read and written byte for byte.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calvora::platform {

// The value of key in section, else `fallback` without its trailing blanks (also when the
// file cannot be read). The first occurrence of a section and of a key counts.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view fallback, const std::string& file);
// The names of the sections, in file order.
std::vector<std::string> GetPrivateProfileSectionNames(const std::string& file);
// The keys of a section, in file order.
std::vector<std::string> GetPrivateProfileKeys(std::string_view section, const std::string& file);

// Sets key in section to value, creating the file and the section when missing; with no
// value the key is removed, with no key the whole section. Other lines are kept as they are.
// The file is replaced in one step, so a failed write leaves the old file. False when it
// cannot be written.
bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const std::string& file);

}  // namespace calvora::platform
