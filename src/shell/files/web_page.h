// The web page of a published notebook: the file names it is published under, the HTML
// object block that embeds the notebook file, the page around it and the ".htaccess" line
// that declares the notebook's content type to a web server.
//
// Texts come in the program's code page (CP949). The page itself is plain ASCII: every
// character outside ASCII is written as an entity (the Latin-1 ones by their HTML 4 names,
// every other one by its number), so it reads the same whatever charset a server declares.
#pragma once
#include <string>
#include <string_view>

namespace calvora {

class oOStream;

inline constexpr const char* kWebNotebookMime = "plugin/x-korvel";
inline constexpr const char* kHtaccessName = ".htaccess";
inline constexpr const char* kHtaccessLine = "AddType plugin/x-korvel zrv";
// The base name when a file name keeps nothing once cleaned (a Korean name, say).
inline constexpr const char* kWebFallbackBase = "notebook";
inline constexpr int kMinObjectWidth = 430;

// Keeps 'a'-'z', '0'-'9', '_' and '.', turns 'A'-'Z' into lower case and drops every other
// byte (the bytes of other scripts included).
void CleanWebFileName(std::string& name);
// The name ends in ".zrv", letters in any case.
bool HasPublishedExtension(std::string_view name);
// The base name of the files published for a chosen file name: cleaned, cut at its last '.',
// the fallback name when nothing is left.
std::string WebBaseName(const std::string& fileName);
// The file name proposed for a notebook's file name: cleaned, and unless it ends in ".zrv"
// cut at its last '.' with ".zrv" added (the fallback name when no base is left).
std::string ProposedWebFileName(const std::string& fileName);

// Code-page text for an HTML page: the quote, '&', '<' and '>' as named entities, the
// characters U+00A0 to U+00FF by their HTML 4 names, every other non-ASCII character as a
// numeric entity; the rest stays.
std::string EscapeHtml(std::string_view text);
// Blanks, control characters, bytes from '~' up and "<>[]\^`{|} as %xx (lower-case hex).
std::string UrlSafeFileName(std::string_view name);

// The block that embeds the notebook file in a page, for the notebook's box (width at least
// 430 with the frame, height with the control strip). It names no code base: a browser
// without the plug-in is sent to the plug-in's page, never made to fetch a control.
std::string HtmlObjectBlock(std::string_view fileName, int rootWidth, int rootHeight);
// The page: head with the generator and the escaped title, the title as heading, the
// escaped paragraph, the block that embeds baseName + ".zrv".
void WriteWebPage(oOStream& out, std::string_view title, std::string_view paragraph,
                  const std::string& baseName, int rootWidth, int rootHeight);

// The ".htaccess" text after publishing into a folder whose file held `existing` (empty when
// there was none): the same text when the line is there already, else the line appended.
std::string HtaccessWithTypeLine(const std::string& existing);

}  // namespace calvora
