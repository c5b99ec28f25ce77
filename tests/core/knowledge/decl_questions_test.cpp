#include <gtest/gtest.h>

#include <cstring>

#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl_questions.h"
#include "core/nodes/obj_lifetime.h"
#include "../check_log.h"
#include "../core_services_fixture.h"

namespace calvora {
namespace {

TEST(DeclQuestions, ResultsElevenTwelveFifteenGiveTheirClass) {
  test::ScriptedQuestions q;
  const int cases[][3] = {  // result, class in the record, class given back
      {11, 3, 1}, {12, 3, 2}, {15, 3, 5}, {2, 3, 3}, {1, 4, 4}};
  for (const auto& c : cases) {
    q.declare.push_back({c[0], c[1]});
    ObjHandle name = MakeName("zz");
    int declClass = 0;
    EXPECT_EQ(QueryDecl(name, &declClass), c[0]);
    EXPECT_EQ(declClass, c[2]) << c[0];
    DisposeObj(name);
  }
  EXPECT_EQ(q.declareDialogs.back(), kDlgDeclareName0);  // no built-in is named "zz"
}

TEST(DeclQuestions, OnlyNamesAreAsked) {
  test::ScriptedQuestions q;
  test::CheckLog log;
  ObjHandle number = MakeInteger(2);
  int declClass = 0;
  EXPECT_EQ(QueryDecl(number, &declClass), kDeclNotCreated);
  EXPECT_TRUE(log.Saw("QueryDecl"));
  EXPECT_TRUE(q.declareDialogs.empty());
  DisposeObj(number);
}

TEST(DeclQuestions, LabelsAreFilledFromTheBehaviourMenu) {
  test::ScriptedQuestions q;
  q.declare.push_back({kDeclCancelled, 0});
  ObjHandle name = MakeName("ln");
  int declClass = 0;
  DeclNameArgs found;
  QueryDecl(name, &declClass, &found);
  EXPECT_EQ(found.builtins[0], kBuiltinLn);
  EXPECT_EQ(found.builtins[1], 0);
  EXPECT_EQ(q.declareDialogs.back(), kDlgDeclareName0 + 1);
  EXPECT_EQ(BuiltinLabel(found.builtins[0], "%s 처럼"),
            "menu" + std::to_string(FindBuiltinDef(kBuiltinLn)->commandId) + " 처럼");
  EXPECT_EQ(BuiltinLabel(kBuiltinE, "[%s]"), "[menu" + std::to_string(FindBuiltinDef(kBuiltinE)->commandId) + "]");
  EXPECT_EQ(BuiltinLabel(kBuiltinE, "no format"), "no format");
  EXPECT_EQ(BuiltinLabel(0, "[%s]"), "[]");
  DisposeObj(name);
}

}  // namespace
}  // namespace calvora
