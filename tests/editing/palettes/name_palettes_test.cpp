// The declared-name pages: numbers of declarations, their buttons and the class buttons.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "display/display_context.h"
#include "editing/editing_fixture.h"
#include "editing/palettes/name_buttons.h"
#include "editing/palettes/name_palettes.h"
#include "editing/palettes/palette_state.h"
#include "editing/palettes/palette_tables.h"
#include "support/core_doubles.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

class NamePalettes : public editing_test::EditingTest {
 protected:
  NamePalettes() {
    InitPaletteBitmaps();
    Palettes().large = false;
  }
  // Declarations in the order given, after the items already there.
  ObjHandle Append(ObjHandle name, int declClass) {
    ObjHandle decl = MakeVarDecl(name, declClass);
    AppendProp(decl, root_);
    return decl;
  }
  void Rebuild() {
    DisplayContext measure(port_, settings_);
    RebuildNamePalettes(measure);
  }
  const PaletteGrid& Page(int declClass) { return *SubPaletteOfCode(0x6807 + declClass, false); }

  testing::FixedMetricsPort port_;  // 8 pixels a character
  DisplaySettings settings_;
};

TEST_F(NamePalettes, EachNameGetsItsNumberAndAButtonOnItsClassPage) {
  Append(MakeName("x"), kClassVariable);
  Append(MakeName("f"), kClassFunction);
  Append(MakeName("A"), kClassMatrix);
  Rebuild();
  EXPECT_EQ(Page(kClassVariable).at(0, 0).code, 0x5600);
  EXPECT_EQ(Page(kClassFunction).at(0, 0).code, 0x5601);
  EXPECT_EQ(Page(kClassMatrix).at(1, 0).code, 0x5602) << "two rows high";
  EXPECT_EQ(NameButtonLabel(0x5601), "f(x)");
  EXPECT_EQ(NameButtonLabel(0x5600), "x");
  // "f(x)" is 32 pixels: (32 + 24 + margin 2 + extra 4) / 24 = 2 cells; "x" takes one.
  EXPECT_EQ(Page(kClassFunction).at(0, 1).code, 0x5601);
  EXPECT_EQ(Page(kClassVariable).at(0, 1).code, 0) << "the class button is not in row 0";
  bool function = false;
  EXPECT_EQ(TypeOf(GetNameFromKeyNum(0x5601, &function)), '\'');
  EXPECT_TRUE(function);
}

TEST_F(NamePalettes, EveryPageHasItsClassButtonInTheFirstFreeColumnOfRowFour) {
  for (int i = 0; i < 3; ++i) Append(MakeName(("v" + std::to_string(i)).c_str()), kClassVariable);
  Rebuild();
  const PaletteGrid& vars = Page(kClassVariable);
  // v0, v1, v2 fill rows 0-5 of column 0; the class button goes to column 1.
  EXPECT_EQ(vars.at(4, 0).code, 0x5602);
  EXPECT_EQ(vars.at(4, 1).code, 0x6A12);
  EXPECT_EQ(vars.at(5, 1).code, 0x6A12);
  EXPECT_EQ(vars.at(4, 1).picture, ClassBitmap(kClassVariable, false));
  EXPECT_EQ(vars.anchorRow, 4);
  EXPECT_EQ(vars.anchorColumn, 1);
  EXPECT_EQ(Page(kClassConstant).at(4, 0).code, 0x6A11) << "an empty page has it at column 0";
  EXPECT_EQ(vars.rows, 14);
  EXPECT_EQ(vars.columns, 16);
}

TEST_F(NamePalettes, ASubscriptedNameGetsNoButtonButKeepsItsNumber) {
  Append(MakeName("x"), kClassVariable);
  Append(MakeSubscript(MakeName("a"), MakeInteger(1)), kClassVariable);
  Append(MakeName("y"), kClassVariable);
  Rebuild();
  const PaletteGrid& vars = Page(kClassVariable);
  EXPECT_EQ(vars.at(0, 0).code, 0x5600);
  EXPECT_EQ(vars.at(2, 0).code, 0x5602) << "y keeps number 2";
  EXPECT_EQ(NameButtonLabel(0x5601), "") << "nothing to draw for it";
  bool function = true;
  EXPECT_EQ(TypeOf(GetNameFromKeyNum(0x5601, &function)), '_');
  EXPECT_FALSE(function);
}

TEST_F(NamePalettes, OnlyTheFirst256DeclarationsAreNumbered) {
  // Two-letter names "aa", "ab", ... spread over the five classes: every page has room.
  auto name = [](int i) { return std::string{static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)}; };
  for (int i = 0; i < 257; ++i) Append(MakeName(name(i).c_str()), i % 5 + 1);
  Rebuild();
  std::set<std::int32_t> codes;
  for (int cls = 1; cls <= 5; ++cls)
    for (const PaletteCell& cell : Page(cls).cells)
      if (cell.code >= 0x5600 && cell.code < 0x6000) codes.insert(cell.code);
  EXPECT_EQ(codes.size(), 256u) << "every numbered name has its button";
  EXPECT_EQ(codes.count(0x56FF), 1u);
  EXPECT_EQ(*codes.rbegin(), 0x56FF) << "the 257th gets no code, which would leave the family";
  EXPECT_EQ(GetNameStrFromKeyNum(0x56FF, nullptr), name(255));
}

TEST_F(NamePalettes, DeletingADeclarationRenumbersTheNamesAfterIt) {
  Append(MakeName("x"), kClassVariable);
  Append(MakeName("y"), kClassVariable);
  Append(MakeName("z"), kClassVariable);
  Rebuild();
  EXPECT_EQ(GetNameStrFromKeyNum(0x5602, nullptr), "z");
  DeleteChildRange(root_, FirstProp(root_), FirstProp(root_) + 1);
  Rebuild();
  EXPECT_EQ(GetNameStrFromKeyNum(0x5601, nullptr), "z");
  EXPECT_EQ(GetNameStrFromKeyNum(0x5602, nullptr), "");
  EXPECT_EQ(Page(kClassVariable).at(2, 0).code, 0x5601);
  EXPECT_EQ(Page(kClassVariable).at(4, 0).code, 0x6A12) << "z's old place is free again";
}

TEST_F(NamePalettes, WithoutARootTheoryNoNameIsFound) {
  test::CheckRecorder checks;
  core_.root = kNoObj;
  EXPECT_EQ(GetNameFromKeyNum(0x5600, nullptr), kNoObj);
  EXPECT_TRUE(checks.Saw("GetNameFromKeyNum"));
}

}  // namespace
}  // namespace calvora
