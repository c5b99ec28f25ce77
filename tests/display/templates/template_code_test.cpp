#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "core/errors.h"
#include "display/templates/rules.h"
#include "display/templates/scripts.h"
#include "display/templates/template_code.h"
#include "../objects/objects_fixture.h"

namespace calvora::objects_test {
namespace {

struct CodeCase {
  TemplateCode code;
  const char* made;  // the class made, "" for none
};

const char* ClassOf(const eTemplate& t) {
  if (dynamic_cast<const eFraction*>(&t)) return "fraction";
  if (dynamic_cast<const eRoot*>(&t)) return "root";
  if (dynamic_cast<const eOverstrike*>(&t)) return "overstrike";
  if (dynamic_cast<const eLongDivision*>(&t)) return "longdiv";
  if (dynamic_cast<const eFence*>(&t)) return static_cast<const eFence&>(t).vertical() ? "vfence" : "fence";
  if (dynamic_cast<const eIntegral*>(&t)) return "integral";
  if (dynamic_cast<const eTreeNode*>(&t)) return "tree";
  if (dynamic_cast<const eMark*>(&t)) return "mark";
  if (dynamic_cast<const eSSScript*>(&t)) return "scripts";
  if (dynamic_cast<const eTensor*>(&t)) return "tensor";
  if (dynamic_cast<const eBox*>(&t)) return "box";
  return "other";
}

TEST(TemplateCodes, EveryValidCodeMakesItsShapeAndComesBack) {
  const CodeCase cases[] = {
      {0x0012, "fraction"}, {0x0022, "fraction"}, {0x0052, "fraction"}, {0x0062, "fraction"},
      {0x0072, "fraction"}, {0x0032, "root"},     {0x0042, "overstrike"}, {0x0084, "longdiv"},
      {0x1171, "fence"},    {0x1001, "fence"},    {0x1A91, "fence"},    {0x9171, "vfence"},
      {0x2003, "integral"}, {0x22B3, "integral"}, {0x3002, "tree"},     {0x3015, "tree"},
      {0x4061, "mark"},     {0x4B01, "mark"},     {0x5001, "scripts"},  {0x5003, "scripts"},
      {0x5078, "scripts"},  {0x5077, "scripts"},  {0x5081, "scripts"},  {0x5066, "scripts"}, {0x5014, "scripts"},
      {0x6002, "tensor"},   {0x602F, "tensor"},   {0x7001, "box"},      {0x7FF1, "box"},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.code);
    std::unique_ptr<eTemplate> t = NewTemplateFromCode(c.code);
    ASSERT_TRUE(t);
    EXPECT_STREQ(ClassOf(*t), c.made);
    EXPECT_EQ(t->count(), TemplateCount(c.code));
    for (int i = 0; i < t->count(); ++i) EXPECT_EQ(t->child(i), nullptr);
    EXPECT_EQ(t->templateCode(), c.code);
  }
}

TEST(TemplateCodes, CodesThatNameNoShapeMakeNothingAndAreRefusedFromOutside) {
  const TemplateCode refused[] = {
      0x0000, 0x0013, 0x0002, 0x0092, 0x0083, 0x0003, 0x0012 + 0x0100,  // kind 0: count or subtype
      0x1002, 0x1000, 0x9002, 0x2002, 0x2004, 0x3001, 0x3000, 0x4002, 0x6001,
      0x7002, 0x8001, 0xA001, 0xF012,
      0x5000,  // no base
      0x5072,  // eight positions need at least seven children
      0x5079,  // and take at most eight
      0x5084,  // no right scripts: base and operand only
      0x5022,  // limits need the right scripts before them
      0x5101,  // subtype bits above the four positions
  };
  for (TemplateCode code : refused) {
    SCOPED_TRACE(code);
    EXPECT_EQ(NewTemplateFromCode(code), nullptr);
    EXPECT_EQ(RunGuarded([&] { ReadTemplateCode(code); }), 636);
  }
  EXPECT_EQ(RunGuarded([] { ReadTemplateCode(0x0012); }), 0);
}

TEST(TemplateCodes, ScriptRolesFollowTheSubtypeAndTheCount) {
  const ScriptRoles eight = ScriptRolesOf(7, 8);
  EXPECT_EQ(eight.operand, 0);
  EXPECT_EQ(eight.base, 1);
  EXPECT_EQ(eight.rightSup, 3);
  EXPECT_EQ(eight.above, 5);
  EXPECT_EQ(eight.leftSup, 7);
  const ScriptRoles seven = ScriptRolesOf(7, 7);  // room for the left subscript only
  EXPECT_EQ(seven.leftSub, 6);
  EXPECT_EQ(seven.leftSup, -1);
  const ScriptRoles alone = ScriptRolesOf(0, 1);
  EXPECT_EQ(alone.base, 0);
  EXPECT_EQ(alone.rightSub, -1);
}

TEST(TemplateCodes, ConstructorsFillTheirSlotsAndSubtypes) {
  auto integral = NewIntegral(5, Row({"f"}), nullptr, Row({"b"}));
  EXPECT_EQ(integral->subtype, 1u);
  EXPECT_NE(integral->child(0), nullptr);
  EXPECT_EQ(integral->child(1), nullptr);
  EXPECT_EQ(integral->child(2)->parent(), integral.get());
  EXPECT_EQ(integral->child(2)->index(), 2);
  auto scripts = NewSSScript(Row({"x"}), nullptr, Row({"2"}), 3);
  EXPECT_EQ(scripts->child(1), nullptr);
  EXPECT_NE(scripts->child(2), nullptr);
  EXPECT_EQ(NewTensor(Row({"T"}), 2)->subtype, 2u);
  EXPECT_EQ(NewFraction(nullptr, nullptr)->templateCode(), 0x0012);
  auto root = NewRoot(Row({"a"}), Row({"3"}));
  std::unique_ptr<eExpr> index = root->takeChild(1);
  EXPECT_EQ(index->parent(), nullptr);
  EXPECT_EQ(root->child(1), nullptr);
  EXPECT_EQ(root->copy()->count(), 2);
}


class ScriptsCommandTest : public ObjectsTest {};

TEST_F(ScriptsCommandTest, EightPositionScriptsHoldPlaceholdersWhereTheCommandSays) {
  auto every = NewScriptsEveryPosition(ed);
  EXPECT_EQ(every->templateCode(), 0x5078);
  EXPECT_EQ(Items(*every), "<>|<?>|<?>|<?>|<?>|<?>|<?>|<?>");
  auto below = NewScriptsOnePosition(ed, 16903);
  EXPECT_EQ(Items(*below), "<>|<?>|<>|<>|<?>|<>|<>|<>");
  EXPECT_EQ(Items(*NewScriptsOnePosition(ed, 16902)), "<>|<?>|<>|<>|<>|<>|<?>|<>");
  EXPECT_EQ(Items(*NewScriptsOnePosition(ed, 16905)), "<>|<?>|<>|<>|<>|<>|<>|<>");
}

}  // namespace
}  // namespace calvora::objects_test
