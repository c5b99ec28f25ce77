#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/knowledge/builtin_table.h"
#include "resource_tables.h"

namespace calvora {
namespace {

// The items of value menu 102 as position -> value, read from the embedded menu file.
std::map<int, int> BehaviourMenu() {
  const resources::EmbeddedFile* file = resources::FindEmbedded("menus/value_menus.txt");
  std::map<int, int> items;
  if (!file) return items;
  std::istringstream in(std::string(file->data, file->size));
  std::string line;
  bool inMenu = false;
  int position = 0;
  while (std::getline(in, line)) {
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    std::string word = line.substr(start, line.find(' ', start) - start);
    if (word == "MENU") inMenu = line.find("MENU 102 ") == start;
    if (!inMenu) continue;
    if (word == "END") break;
    if (word == "SEPARATOR") ++position;
    if (word == "MENUITEM") items[++position] = std::stoi(line.substr(line.rfind('=') + 1));
  }
  return items;
}

TEST(BuiltinTable, RowsAreTheItemsOfTheBehaviourMenu) {
  std::map<int, int> menu = BehaviourMenu();
  ASSERT_EQ(menu.size(), 72u);  // "normal" and the 71 built-ins
  EXPECT_EQ(menu[1], 0);
  int rows = 0;
  std::set<int> codes;
  for (const BuiltinDef* row = BuiltinTable(); row->name; ++row, ++rows) {
    EXPECT_EQ(row->commandId >> 8, 102);
    EXPECT_EQ(menu[row->commandId & 0xFF], row->code) << row->name;
    EXPECT_TRUE(codes.insert(row->code).second) << "code twice: " << row->code;
  }
  EXPECT_EQ(rows, kBuiltinRowCount);
  const BuiltinDef& end = BuiltinTable()[kBuiltinRowCount];
  EXPECT_EQ(end.code, 0);
  EXPECT_EQ(end.commandId, 0);
}

TEST(BuiltinTable, KnownCodesAndClasses) {
  struct Case {
    int code;
    const char* name;
    int declClass;
  };
  const Case cases[] = {
      {1, "\xB9", 1},     {2, "e", 1},         {3, "\xB0", 1},      {4, "i", 1},
      {16, "d", 4},       {32, "log", 5},      {33, "Re", 5},       {256, "sin", 5},
      {257, "cos", 5},    {291, "exp", 5},     {307, "ln", 5},      {64, "left", 1},
      {68, "east", 1},    {69, "west", 1},     {72, "radius", 1},   {128, "FromPolar", 5},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(GetBuiltinName(c.code), c.name) << c.code;
    EXPECT_EQ(BuiltinClassOfCode(c.code), c.declClass) << c.code;
    EXPECT_EQ(BuiltinCodeOfName(c.name), c.code) << c.code;
  }
  EXPECT_STREQ(GetBuiltinName(0), "normal");
  EXPECT_STREQ(GetBuiltinName(999), "normal");
  EXPECT_EQ(BuiltinClassOfCode(999), 0);
}

TEST(BuiltinTable, InverseFunctionsFlipBit0x10) {
  EXPECT_EQ(InverseBuiltinCode(kBuiltinExp), kBuiltinLn);
  EXPECT_EQ(InverseBuiltinCode(kBuiltinLn), kBuiltinExp);
  EXPECT_EQ(InverseBuiltinCode(kBuiltinSin), 272);
  EXPECT_EQ(InverseBuiltinCode(32), -1);
  for (const BuiltinDef* row = BuiltinTable(); row->name; ++row) {
    if (row->code < 256 || row->code == kBuiltinExp || row->code == kBuiltinLn) continue;
    EXPECT_NE(FindBuiltinDef(InverseBuiltinCode(row->code)), nullptr) << row->name;
  }
}

TEST(BuiltinTable, CodeOfName) {
  const std::pair<const char*, int> cases[] = {
      {"0", 0},        {"307", 307},  {"1023", 1023}, {"12345", -1}, {"normal", 0},
      {"sin", 256},    {"Sin", -1},   {"", -1},       {"12a", -1},   {"radius", 72},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(BuiltinCodeOfName(text), code) << text;
}

TEST(BuiltinTable, NamedRowsFillThreeSlotsAndTheFourthOverwritesTheThird) {
  const BuiltinDef table[] = {
      {1, 1, 10, 0, "f"}, {2, 5, 11, 0, "g"}, {3, 5, 12, 0, "f"},
      {4, 5, 13, 0, "f"}, {5, 5, 14, 0, "f"}, {},
  };
  int a, b, c;
  FindBuiltinsNamedIn(table, "f", &a, &b, &c);
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 12);
  EXPECT_EQ(c, 14);
  FindBuiltinsNamedIn(table, "g", &a, &b, &c);
  EXPECT_EQ(a, 11);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(c, -1);
  FindBuiltinsNamed("ln", &a, &b, &c);
  EXPECT_EQ(a, 307);
  EXPECT_EQ(b, -1);
  FindBuiltinsNamed("nothing", &a, &b, &c);
  EXPECT_EQ(a, -1);
}

}  // namespace
}  // namespace calvora
