#include "platform/clipboard_formats.h"

#include <vector>

namespace calvora::platform {
namespace {

constexpr unsigned kLastRegisteredFormat = 0xFFFF;

std::vector<std::string>& Names() {
  static std::vector<std::string> names;
  return names;
}

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

unsigned RegisterClipboardFormat(std::string_view name) {
  if (name.empty()) return 0;
  auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (SameNoCase(names[i], name)) return kFirstRegisteredFormat + static_cast<unsigned>(i);
  if (kFirstRegisteredFormat + names.size() > kLastRegisteredFormat) return 0;
  names.emplace_back(name);
  return kFirstRegisteredFormat + static_cast<unsigned>(names.size() - 1);
}

std::string ClipboardFormatName(unsigned format) {
  const auto& names = Names();
  if (format < kFirstRegisteredFormat || format - kFirstRegisteredFormat >= names.size()) return {};
  return names[format - kFirstRegisteredFormat];
}

}  // namespace calvora::platform
