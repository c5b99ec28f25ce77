#include "shell/files/web_page.h"

#include <cstdint>
#include <cstdio>

#include "core/io/stream.h"
#include "core/text/resstrings.h"
#include "platform/system/codepage.h"
#include "message_numbers.h"

namespace calvora {
namespace {

// Deployment values: the plug-in control's class and the page that offers the plug-in.
constexpr const char* kPluginClassId = "5E0C1A53-7B29-4D8E-9C3F-2A61B7E4D0C9";
constexpr const char* kPluginPage = "https://www.korvel.com/3.0/?type=downplug&amp;lang=";

// The HTML 4 names of U+00A0 to U+00FF.
constexpr const char* kLatin1Entities[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// The next code point of well-formed UTF-8 (what the code-page conversion gives).
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return cp;
}

void AppendEscaped(std::string& out, char32_t cp) {
  switch (cp) {
    case '"': out += "&quot;"; return;
    case '&': out += "&amp;"; return;
    case '<': out += "&lt;"; return;
    case '>': out += "&gt;"; return;
    default: break;
  }
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp >= 0xA0 && cp <= 0xFF) {
    out += '&';
    out += kLatin1Entities[cp - 0xA0];
    out += ';';
  } else {
    out += "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
  }
}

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
  const std::string utf8 = platform::AnsiToUtf8(text);
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) AppendEscaped(out, NextCodePoint(utf8, i));
  return out;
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
