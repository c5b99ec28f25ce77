#include "shell/printing/page_header.h"

namespace calvora {
namespace {

std::string LocalTimeText(std::time_t when, const char* format) {
  std::tm parts{};
  localtime_r(&when, &parts);
  char text[128];
  std::size_t n = std::strftime(text, sizeof text, format, &parts);
  return std::string(text, n);
}

}  // namespace

std::string ColumnLetters(int column) {
  if (column > 129) return "-" + std::to_string(column + 1);
  if (column < 0) return std::string();
  return std::string(static_cast<std::size_t>(column / 26 + 1), static_cast<char>('a' + column % 26));
}

std::string ExpandPageHeader(std::string_view header, const PageHeaderContext& c) {
  std::string out;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const char ch = header[i];
    if (ch != '?' || i + 1 >= header.size()) {
      out += ch;
      continue;
    }
    const char code = header[++i];
    switch (code) {
      case '?': out += '?'; break;
      case 'a': if (c.wide) out += ColumnLetters(c.column); break;
      case 'd': out += LocalTimeText(c.when, "%x"); break;
      case 'n': out += c.title; break;
      case 'p': out += std::to_string(c.pageNumber); break;
      case 't': out += LocalTimeText(c.when, "%X"); break;
      default:
        out += '?';
        out += code;
    }
  }
  return out;
}

}  // namespace calvora
