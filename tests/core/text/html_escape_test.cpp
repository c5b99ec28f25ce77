#include <gtest/gtest.h>

#include <string>

#include "core/text/html_escape.h"

namespace calvora {
namespace {

TEST(HtmlEscape, WritesMarkupAsReferencesByTheChosenEscaping) {
  const HtmlEscaping plain;
  const HtmlEscaping page{false, true};
  struct Case {
    const char* text;
    HtmlEscaping how;
    std::string escaped;
  };
  const Case cases[] = {
      {"a<b> & \"c\"", plain, "a&lt;b&gt; &amp; &quot;c&quot;"},
      {"it's", plain, "it&#39;s"},
      {"it's", page, "it's"},
      {"&lt;", plain, "&amp;lt;"},                        // a reference in the text is text
      {"caf\xC3\xA9 \xEC\x88\x98", plain, "caf\xC3\xA9 \xEC\x88\x98"},  // UTF-8 as it is
      {"caf\xC3\xA9", page, "caf&eacute;"},
      {"\xC2\xA0\xC3\xBF", page, "&nbsp;&yuml;"},          // both ends of the named range
      {"\xC2\x9F", page, "&#159;"},                        // just below it, by number
      {"\xEC\x88\x98\xED\x95\x99", page, "&#49688;&#54617;"},
      {"\xF0\x9F\x98\x80<", page, "&#128512;&lt;"},       // four bytes, then markup
      {"", plain, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeHtmlUtf8(c.text, c.how), c.escaped) << c.text;
}

}  // namespace
}  // namespace calvora
