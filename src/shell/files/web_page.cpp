#include "shell/files/web_page.h"

#include <cstdio>

#include "core/io/stream.h"
#include "core/text/html_escape.h"
#include "core/text/resstrings.h"
#include "platform/system/codepage.h"
#include "message_numbers.h"

namespace calvora {
namespace {

// Deployment values: the plug-in control's class and the page that offers the plug-in.
constexpr const char* kPluginClassId = "5E0C1A53-7B29-4D8E-9C3F-2A61B7E4D0C9";
constexpr const char* kPluginPage = "https://www.korvel.com/3.0/?type=downplug&amp;lang=";

bool NeedsPercent(unsigned char c) {
  if (c <= ' ' || c >= '~') return true;
  for (char special : std::string_view("\"<>[]\\^`{|}"))
    if (c == static_cast<unsigned char>(special)) return true;
  return false;
}

std::string ResText(int id) {
  const char* text = GetResString(id);
  return text ? text : "";
}

// A CR LF pair or a lone CR is one line end.
std::string WithLineFeeds(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    out += '\n';
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

}  // namespace

void CleanWebFileName(std::string& name) {
  std::string kept;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char ch = name[i];
    // A double-byte character goes whole: its trail byte may look like an ASCII letter.
    const unsigned char next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
    if (platform::IsAnsiLeadByte(static_cast<unsigned char>(ch)) && next >= 0x41 && next != 0xFF) {
      ++i;
      continue;
    }
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '.') kept += ch;
  }
  name = kept;
}

bool HasPublishedExtension(std::string_view name) {
  if (name.size() < 4) return false;
  std::string tail(name.substr(name.size() - 4));
  for (char& ch : tail)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return tail == ".zrv";
}

std::string WebBaseName(const std::string& fileName) {
  std::string base = fileName;
  CleanWebFileName(base);
  const std::size_t dot = base.rfind('.');
  if (dot != std::string::npos) base.erase(dot);
  while (!base.empty() && base.back() == '.') base.pop_back();
  return base.empty() ? kWebFallbackBase : base;
}

std::string ProposedWebFileName(const std::string& fileName) {
  std::string name = fileName;
  CleanWebFileName(name);
  if (HasPublishedExtension(name) && name.size() > 4 && name[0] != '.') return name;
  return WebBaseName(fileName) + ".zrv";
}

std::string EscapeHtml(std::string_view text) {
  return EscapeHtmlUtf8(platform::AnsiToUtf8(text), HtmlEscaping{false, true});
}

std::string UrlSafeFileName(std::string_view name) {
  std::string out;
  for (char ch : name) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (!NeedsPercent(c)) {
      out += ch;
      continue;
    }
    char hex[4];
    std::snprintf(hex, sizeof hex, "%%%02x", c);
    out += hex;
  }
  return out;
}

std::string HtmlObjectBlock(std::string_view fileName, int rootWidth, int rootHeight) {
  const std::string src = UrlSafeFileName(fileName);
  const std::string width = std::to_string(rootWidth + 16 < kMinObjectWidth ? kMinObjectWidth : rootWidth + 16);
  const std::string height = std::to_string(rootHeight + 27);
  const std::string type = kWebNotebookMime;
  std::string block;
  block += std::string(" <OBJECT id=\"VzPlugin\" name=\"VzPlugin\" classid=\"clsid:") + kPluginClassId + "\" \n";
  block += "align=\"baseline\" border=\"0\" width=\"" + width + "\" height=\"" + height + "\" >\n";
  block += "<PARAM NAME=\"type\" VALUE=\"" + type + "\"> \n";
  block += "<PARAM NAME=\"src\" VALUE=\"" + src + "\">\n";
  block += "<EMBED src=\"" + src + "\" height=\"" + height + "\" width=\"" + width + "\" type=\"" + type +
           "\" pluginspage=\"" + kPluginPage + EscapeHtml(ResText(kMsgLanguageCode)) + "\">\n";
  block += " </EMBED>\n";
  block += "<NOEMBED>\n";
  block += "    No support for Vz Objects \n";
  block += "</NOEMBED>\n";
  block += "</OBJECT>\n";
  return block;
}

void WriteWebPage(oOStream& out, std::string_view title, std::string_view paragraph,
                  const std::string& baseName, int rootWidth, int rootHeight) {
  const std::string heading = EscapeHtml(title);
  out.writeLine("<HTML>");
  out.writeLine("<HEAD>");
  out.printLine("<META NAME=GENERATOR content=\"Calvora Zeziv %s\">", EscapeHtml(ResText(kMsgVersionText)).c_str());
  out.printLine("<TITLE>%s</TITLE>", heading.c_str());
  out.writeLine("</HEAD>");
  out.writeLine("<BODY bgcolor=#FFFFFF>");
  out.printLine("<H1>%s</H1>", heading.c_str());
  out.writeLine("<P>");
  out.writeLine(EscapeHtml(WithLineFeeds(paragraph)).c_str());
  out.writeLine("<P>");
  const std::string block = HtmlObjectBlock(baseName + ".zrv", rootWidth, rootHeight);
  out.writeString(block.c_str());
  out.writeLine("</body></html>");
}

std::string HtaccessWithTypeLine(const std::string& existing) {
  std::size_t start = 0;
  while (start < existing.size()) {
    std::size_t end = existing.find('\n', start);
    if (end == std::string::npos) end = existing.size();
    std::string_view line(existing.data() + start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (line == kHtaccessLine) return existing;
    start = end + 1;
  }
  std::string text = existing;
  if (!text.empty() && text.back() != '\n') text += '\n';
  return text + kHtaccessLine + "\n";
}

}  // namespace calvora
