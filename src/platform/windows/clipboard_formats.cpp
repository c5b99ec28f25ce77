#include "platform/windows/clipboard_formats.h"

#include <vector>

#include "core/text/text_compare.h"

namespace calvora::platform {
namespace {

constexpr unsigned kLastRegisteredFormat = 0xFFFF;

std::vector<std::string>& Names() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

unsigned RegisterClipboardFormat(std::string_view name) {
  if (name.empty()) return 0;
  auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (EqualNoCase(names[i], name)) return kFirstRegisteredFormat + static_cast<unsigned>(i);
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
