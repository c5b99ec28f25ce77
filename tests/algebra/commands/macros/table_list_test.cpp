#include "algebra/commands/macros/table_list.h"

#include <gtest/gtest.h>

#include <cmath>

#include "algebra/algebra_services_overlay.h"
#include "algebra/commands/macros/macro_install.h"
#include "algebra/manip_engine_fixture.h"
#include "calc/calc_messages.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/placement.h"

namespace calvora {
namespace {

using engine_test::EngineTest;
using Values = std::vector<std::complex<double>>;

// The graphs layer's tables: one known table and the values of the last table made.
class FakeTables : public test::AlgebraServicesOverlay {
 public:
  bool TableValues(ObjHandle table, Values* values) override {
    if (table != known) return false;
    *values = stored;
    return true;
  }
  ObjHandle NewTableOfValues(const Values& values) override {
    made = values;
    return NewObj(kObjTableFunction, 0);
  }
  ObjHandle known;
  Values stored, made;
};

class TableListTest : public EngineTest {
 protected:
  int Convert() {
    int message = RunGuarded([] { DoConvertTableList(); });
    ClearErrorFlag();
    return message;
  }
  FakeTables tables_;
};

TEST_F(TableListTest, TableBecomesTheListOfItsValues) {
  DeclareBuiltin(root_, 4);  // the imaginary unit of the complex value
  ObjHandle table = NewObj(kObjTableFunction, 0);
  AppendProp(table, root_);
  AddGiven("=(z, 1)");
  tables_.known = table;
  tables_.stored = {{1, 0}, {2.5, 0}, {NAN, 0}, {0, 2}, {-1, 0.5}};
  SelectOnly(table);
  EXPECT_EQ(Convert(), 0);
  // Right after the table (the declaration of i heads the items).
  std::vector<ObjHandle> items = Items(root_);
  ASSERT_EQ(items.size(), 4u);
  ASSERT_EQ(items[1], table);
  EXPECT_EQ(ItemText(items[2]), "A:m(1, 2.5, ?, *(2, #4), +(-(1), *(0.5, #4)))");
  ASSERT_EQ(doc_.selection.size(), 1u);
  EXPECT_EQ(doc_.selection[0].obj, items[2]);
  // A table without values gives no list.
  tables_.stored.clear();
  SelectOnly(table);
  EXPECT_EQ(Convert(), kMsgEmptyListResult);
  EXPECT_EQ(Items(root_).size(), 4u);
}

TEST_F(TableListTest, ListOfNumbersBecomesATable) {
  ObjHandle given = AddGiven("=(u, m(1, /(1, 2), #1))");
  SelectOnly(GetChild(GetChild(given, 0), 1));
  EXPECT_EQ(Convert(), 0);
  ASSERT_EQ(tables_.made.size(), 3u);
  EXPECT_EQ(tables_.made[1], std::complex<double>(0.5, 0));
  EXPECT_DOUBLE_EQ(tables_.made[2].real(), M_PI);
  std::vector<ObjHandle> items = Items(root_);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(TypeOf(items[1]), kObjTableFunction);
  // The whole statement selected: its expression must be the list.
  ObjHandle list = AddGiven("m(3, 4)");
  SelectOnly(list);
  EXPECT_EQ(Convert(), 0);
  EXPECT_EQ(tables_.made.size(), 2u);
}

TEST_F(TableListTest, RefusesWhatIsNeitherAndNeedsTheGraphsLayer) {
  const char* refused[] = {"=(u, m(1, q))", "=(u, +(1, 2))", "=(u, m(1, 2; 3, 4))"};
  for (const char* text : refused) {
    ObjHandle given = AddGiven(text);
    SelectOnly(GetChild(GetChild(given, 0), 1));
    EXPECT_EQ(Convert(), kMsgNotTableOrList) << text;
  }
  doc_.selection.clear();
  EXPECT_EQ(Convert(), kMsgNotTableOrList);
  std::size_t before = Items(root_).size();
  engine_test::EngineEnv withoutTables;
  ScopedServices<AlgebraServices> scoped(withoutTables);
  ObjHandle given = AddGiven("=(u, m(1, 2))");
  SelectOnly(GetChild(GetChild(given, 0), 1));
  EXPECT_EQ(Convert(), kMsgNotImplemented);
  EXPECT_EQ(Items(root_).size(), before + 1);
}

}  // namespace
}  // namespace calvora
