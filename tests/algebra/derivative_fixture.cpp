#include "algebra/derivative_fixture.h"

#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"

namespace calvora {

void DerivativeTest::SetUp() {
  EngineTest::SetUp();
  for (const char* n : {"x", "y", "z", "t"}) DeclareVar(n, 2, root_);
  DeclareVar("a", 1, root_);
  DeclareVar("f", 5, root_);
  const int codes[] = {1,   2,   16,  32,  50,  161, 256, 257, 258, 260, 261, 262, 272, 273, 274,
                       276, 277, 278, 288, 289, 290, 291, 292, 293, 294, 304, 305, 306, 307, 308,
                       309, 310};
  for (int code : codes) DeclareBuiltin(root_, code);
  Rebind();
  x_ = Ref("x");
  y_ = Ref("y");
  z_ = Ref("z");
  a_ = Ref("a");
}

void DerivativeTest::TearDown() {
  for (ObjHandle h : {x_, y_, z_, a_}) DisposeObj(h);
  EngineTest::TearDown();
}

ObjHandle DerivativeTest::Expr(const std::string& text) {
  ObjHandle given = AddGiven(text);
  Rebind();
  return GetChild(given, 0);
}

void DerivativeTest::Rebind() {
  BuildKnowledge(root_);
  SetTheory(root_);
}

ObjHandle DerivativeTest::Ref(const char* name) { return MakeVarRef(VarLookupStr(root_, name)); }

}  // namespace calvora
