#include <gtest/gtest.h>

#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"

namespace calvora {
namespace {

TEST(PostScriptNames, FromTheFacesLeadingCharacters) {
  struct Case {
    const char* face;
    bool bold, italic;
    const char* name;
  } cases[] = {{"Courier New", true, true, "Courier-BoldOblique"},
               {"Bookman Old Style", false, true, "Bookman-LightItalic"},
               {"Fixedsys", false, false, "Courier"},
               {"Arial", true, false, "Helvetica-Bold"},
               {"System", false, false, "Helvetica"},
               {"Century Schoolbook", true, true, "NewCenturySchlbk-BoldItalic"},
               {"Symbol", true, true, "Symbol"},
               {"Times New Roman", false, false, "Times-Roman"},
               {"Tms Rmn", false, true, "Times-Italic"},
               {"Verdana", false, false, ""}};
  for (const Case& c : cases) EXPECT_EQ(PostScriptNameFromFace(c.face, c.bold, c.italic), c.name) << c.face;
}

// A naming table with the records given: {platform, name id, text}.
std::string NameTable(const std::vector<std::tuple<int, int, std::string>>& records,
                      int badOffsetRecord = -1) {
  auto be16 = [](std::string& s, unsigned v) {
    s += static_cast<char>(v >> 8);
    s += static_cast<char>(v & 0xFF);
  };
  std::string head, strings;
  be16(head, 0);
  be16(head, static_cast<unsigned>(records.size()));
  be16(head, static_cast<unsigned>(6 + 12 * records.size()));
  int i = 0;
  for (const auto& [platformId, nameId, text] : records) {
    std::string bytes;
    if (platformId == 3)
      for (char c : text) bytes += '\0', bytes += c;
    else
      bytes = text;
    be16(head, platformId);
    be16(head, platformId == 3 ? 1 : 0);
    be16(head, 0);
    be16(head, nameId);
    be16(head, static_cast<unsigned>(bytes.size()));
    be16(head, i++ == badOffsetRecord ? 60000 : static_cast<unsigned>(strings.size()));
    strings += bytes;
  }
  return head + strings;
}

TEST(PostScriptNames, NamingTablesAreReadSafely) {
  EXPECT_EQ(ReadPostScriptName(NameTable({{1, 1, "Fam"}, {1, 6, "Mac-Name"}})), "Mac-Name");
  EXPECT_EQ(ReadPostScriptName(NameTable({{3, 6, "StandardSymbolsPS"}})), "StandardSymbolsPS");
  EXPECT_EQ(ReadPostScriptName(NameTable({{3, 6, std::string(80, 'x')}})), std::string(49, 'x'));
  EXPECT_EQ(ReadPostScriptName(NameTable({{1, 6, "Bad"}, {1, 6, "Good"}}, 0)), "Good");
  EXPECT_EQ(ReadPostScriptName(NameTable({{1, 6, "(evil) /def"}})), "evildef");
  EXPECT_EQ(ReadPostScriptName(NameTable({{1, 6, ""}})), "");
  std::string cut = NameTable({{1, 6, "Name"}});
  EXPECT_EQ(ReadPostScriptName(cut.substr(0, 10)), "");
  EXPECT_EQ(ReadPostScriptName(""), "");
}

TEST(PostScriptNames, InstalledFontsTakeTheirStandardNames) {
  MakeFontTable();
  InitFontCache();
  struct Case {
    const char* face;
    bool bold, italic;
    const char* name;
  } cases[] = {{"Arial", true, false, "Helvetica-Bold"},
               {"Times New Roman", false, true, "Times-Italic"},
               {"Courier New", true, true, "Courier-BoldOblique"},
               {"Symbol", false, false, "Symbol"},
               {"NanumGothic", false, false, "NanumGothic"}};
  for (const Case& c : cases) {
    StyleRecord s;
    std::snprintf(s.face, sizeof s.face, "%s", c.face);
    s.bold = c.bold;
    s.italic = c.italic;
    PostScriptFont ps = GetPostScriptFont(FontForStyle(s));
    EXPECT_EQ(ps.name, c.name) << c.face;
    EXPECT_FALSE(ps.bold) << c.face;  // the name carries the style
    EXPECT_EQ(ps.kind, std::string(c.face) == "Symbol" ? 's' : 'i');
    EXPECT_EQ(ps.size, 12);
  }
}

}  // namespace
}  // namespace calvora
