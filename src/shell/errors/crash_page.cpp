#include "shell/errors/crash_page.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "core/text/html_escape.h"

namespace calvora {
namespace {

constexpr std::string_view kBaseMarker = "<!-- BASE -->";

// The folder as a file URL path: every byte but letters, digits, "-._~/" percent-encoded, so
// that the URL can stand inside a quoted attribute.
std::string FileUrl(const std::string& folder) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : folder) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    }
  }
  if (url.back() != '/') url += '/';
  return url;
}

const std::string* FieldOf(std::string_view name, const CrashPageFields& f) {
  if (name == "$productVersion$") return &f.productVersion;
  if (name == "$platformInfo$") return &f.platformInfo;
  if (name == "$crashReport$") return &f.crashReport;
  if (name == "$loggedInfo$") return &f.loggedInfo;
  if (name == "$dumpfileInfo$") return &f.dumpfileInfo;
  return nullptr;
}

}  // namespace

std::string FillCrashPage(std::string_view page, const CrashPageFields& fields,
                          const std::string& templateFolder) {
  std::string out;
  std::size_t i = 0;
  while (i < page.size()) {
    if (page.compare(i, kBaseMarker.size(), kBaseMarker) == 0) {
      out += "<base href=\"" + EscapeHtmlUtf8(FileUrl(templateFolder)) + "\"/>";
      i += kBaseMarker.size();
      continue;
    }
    if (page[i] == '$') {
      std::size_t end = page.find('$', i + 1);
      if (end != std::string_view::npos) {
        if (const std::string* field = FieldOf(page.substr(i, end - i + 1), fields)) {
          out += EscapeHtmlUtf8(*field);
          i = end + 1;
          continue;
        }
      }
    }
    out += page[i++];
  }
  return out;
}

int WriteCrashPage(const std::string& templatePath, const CrashPageFields& fields,
                   const std::string& pagePath) {
  std::ifstream in(templatePath, std::ios::binary);
  if (!in) return -1;
  std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string folder = templatePath.substr(0, templatePath.find_last_of('/') + 1);
  std::ofstream out(pagePath, std::ios::binary | std::ios::trunc);
  if (!out) return -1;
  out << FillCrashPage(page, fields, folder);
  out.close();
  return out ? 1 : -1;
}

}  // namespace calvora
