#include "platform/system/product_registry.h"

#include "core/text/resstrings.h"
#include "platform/system/settings.h"

namespace calvora {

std::string ProductRegistryKey() { return ProductRegistryKeyFor(GetResString(kMsgVersionText)); }

std::string ProductRegistryKeyFor(const char* versionText) {
  std::string text = std::string("SOFTWARE\\Korvel Interactive\\Calvora Zeziv\\") +
                     (versionText ? versionText : "");
  std::size_t lastSlash = text.rfind('\\');
  std::size_t blank = text.find(' ', lastSlash);
  if (blank != std::string::npos) text.resize(blank);
  return text;
}

bool ReadProductRegistryValue(const char* name, std::string& out) {
  auto value = platform::ReadSettingUserFirst(ProductRegistryKey(), name ? name : "");
  if (!value) return false;
  out = value->substr(0, 259);
  return true;
}

}  // namespace calvora
