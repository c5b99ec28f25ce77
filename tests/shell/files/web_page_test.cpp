#include "shell/files/web_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/io/string_stream.h"

namespace calvora {
namespace {

TEST(ShellWebPage, FileNamesAreCleanedAndGivenTheWebNotebookExtension) {
  struct Case {
    const char* fileName;
    const char* proposal;
    const char* base;
  };
  const Case cases[] = {
      {"My Notes.wqk", "mynotes.zrv", "mynotes"},
      {"Page One.zrv", "pageone.zrv", "pageone"},
      {"report.ZRV", "report.zrv", "report"},
      {"a-b c.d.wqk", "abc.d.zrv", "abc.d"},
      {"noextension", "noextension.zrv", "noextension"},
      // A Korean name (CP949 "수학", whose trail bytes look like letters) keeps nothing.
      {"\xBC\xF6\xC7\xD0.wqk", "notebook.zrv", "notebook"},
      {"\xBC\xF6\xC7\xD0 2.wqk", "2.zrv", "2"},
      {".zrv", "notebook.zrv", "notebook"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProposedWebFileName(c.fileName), c.proposal) << c.fileName;
    EXPECT_EQ(WebBaseName(c.fileName), c.base) << c.fileName;
  }
  EXPECT_TRUE(HasPublishedExtension("x.ZrV"));
  EXPECT_FALSE(HasPublishedExtension("x.zrvx"));
  EXPECT_FALSE(HasPublishedExtension("zrv"));
}

TEST(ShellWebPage, TextIsEscapedByEntitiesSoThePageStaysAscii) {
  EXPECT_EQ(EscapeHtml("A&B"), "A&amp;B");
  EXPECT_EQ(EscapeHtml("\"x\" <y>"), "&quot;x&quot; &lt;y&gt;");
  // A byte outside a CP949 pair is its Windows-1252 character, named in the Latin-1 range.
  EXPECT_EQ(EscapeHtml("caf\xE9"), "caf&eacute;");
  EXPECT_EQ(EscapeHtml("\xA0"), "&nbsp;");
  // CP949 Korean is one character per pair, by its number, never two Latin-1 entities.
  EXPECT_EQ(EscapeHtml("\xBC\xF6\xC7\xD0"), "&#49688;&#54617;");
  // Windows-1252's euro sign is no Latin-1 character.
  EXPECT_EQ(EscapeHtml("\x80"), "&#8364;");
}

TEST(ShellWebPage, ObjectBlockEscapesTheNameKeepsTheMinimumWidthAndNamesNoCodeBase) {
  EXPECT_EQ(UrlSafeFileName("my notes.zrv"), "my%20notes.zrv");
  EXPECT_EQ(UrlSafeFileName("a~b{c}\x7F.zrv"), "a%7eb%7bc%7d%7f.zrv");
  const std::string narrow = HtmlObjectBlock("my notes.zrv", 300, 100);
  EXPECT_NE(narrow.find("width=\"430\" height=\"127\""), std::string::npos) << narrow;
  EXPECT_NE(narrow.find("<PARAM NAME=\"src\" VALUE=\"my%20notes.zrv\">"), std::string::npos);
  EXPECT_NE(HtmlObjectBlock("n.zrv", 500, 10).find("width=\"516\""), std::string::npos);
  EXPECT_EQ(narrow.find("codebase"), std::string::npos);
  EXPECT_EQ(std::count(narrow.begin(), narrow.end(), '\n'), 10);
}

TEST(ShellWebPage, TitleIsEscapedInTheHeadAndTheHeading) {
  oOStringStream page;
  WriteWebPage(page, "A&B", "line one\r\nline two", "pageone", 300, 100);
  EXPECT_NE(page.text().find("<TITLE>A&amp;B</TITLE>\n"), std::string::npos) << page.text();
  EXPECT_NE(page.text().find("<H1>A&amp;B</H1>\n"), std::string::npos);
  EXPECT_NE(page.text().find("<P>\nline one\nline two\n<P>\n"), std::string::npos) << "CR LF is one line end";
  EXPECT_NE(page.text().find("VALUE=\"pageone.zrv\""), std::string::npos);
  EXPECT_EQ(page.text().rfind("</body></html>\n"), page.text().size() - 15);
}

TEST(ShellWebPage, HtaccessGainsTheTypeLineOnlyWhenItLacksIt) {
  const std::string line = std::string(kHtaccessLine) + "\n";
  EXPECT_EQ(HtaccessWithTypeLine(""), line);
  EXPECT_EQ(HtaccessWithTypeLine(line), line);
  EXPECT_EQ(HtaccessWithTypeLine(HtaccessWithTypeLine("")), line) << "publishing twice: one line";
  EXPECT_EQ(HtaccessWithTypeLine("Options -Indexes"), "Options -Indexes\n" + line);
  EXPECT_EQ(HtaccessWithTypeLine("RewriteEngine On\r\n" + std::string(kHtaccessLine) + "\r\n"),
            "RewriteEngine On\r\n" + std::string(kHtaccessLine) + "\r\n");
}

}  // namespace
}  // namespace calvora
