#include "core/text/html_escape.h"

#include <cstdint>

namespace calvora {
namespace {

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

// The next code point of well-formed UTF-8.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return cp;
}

void AppendReference(std::string& out, char32_t cp) {
  if (cp >= 0xA0 && cp <= 0xFF) {
    out += '&';
    out += kLatin1Entities[cp - 0xA0];
    out += ';';
  } else {
    out += "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
  }
}

// Appends the reference of an ASCII character that needs one; false for any other.
bool AppendMarkup(std::string& out, char c, const HtmlEscaping& how) {
  switch (c) {
    case '&': out += "&amp;"; return true;
    case '<': out += "&lt;"; return true;
    case '>': out += "&gt;"; return true;
    case '"': out += "&quot;"; return true;
    case '\'':
      if (!how.apostrophe) return false;
      out += "&#39;";
      return true;
    default: return false;
  }
}

}  // namespace

std::string EscapeHtmlUtf8(std::string_view text, HtmlEscaping how) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (AppendMarkup(out, c, how)) {
      ++i;
    } else if (how.beyondAscii && static_cast<unsigned char>(c) >= 0x80) {
      AppendReference(out, NextCodePoint(text, i));
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace calvora
