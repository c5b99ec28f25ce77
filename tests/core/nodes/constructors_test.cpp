#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_types.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::TreeText;

struct ShapeCase {
  const char* what;
  ObjHandle (*make)();
  const char* shape;
};


const ShapeCase kShapes[] = {
    {"undefined", [] { return MakeUndefined(); }, "?"},
    {"zero", [] { return MakeZero(); }, "0"},
    {"one", [] { return MakeOne(); }, "1"},
    {"two", [] { return MakeTwo(); }, "2"},
    {"minus one", [] { return MakeMinusOne(); }, "-(1)"},
    {"negative integer", [] { return MakeInteger(-5); }, "-(5)"},
    {"most negative integer", [] { return MakeInteger(std::numeric_limits<std::int32_t>::min()); },
     "-(2147483648.0)"},
    {"real", [] { return MakeReal(2.5); }, "2.5"},
    {"negative real", [] { return MakeReal(-0.25); }, "-(0.25)"},
    {"integral real", [] { return MakeReal(3.0); }, "3"},
    {"nearly integral real", [] { return MakeReal(0.1 * 3 * 10); }, "3"},
    {"real near but not at an integer", [] { return MakeReal(2.004); }, "2.004"},
    {"real beyond 32 bits", [] { return MakeReal(1e10); }, "1e10"},
    {"negative zero", [] { return MakeReal(-0.0); }, "0"},
    {"NaN", [] { return MakeReal(std::nan("")); }, "?"},
    {"wildcard", [] { return MakeWildcard('a'); }, "`a"},
    {"name", [] { return MakeName("xy"); }, "xy"},
    {"number", [] { return MakeNumber("1.50"); }, "n\"1.50\""},
    {"difference", [] { return MakeDifference(MakeName("a"), MakeName("b")); }, "+(a, -(b))"},
    {"product of three", [] { return MakeProduct3(MakeName("a"), MakeName("b"), MakeName("c")); },
     "*(a, b, c)"},
    {"nested product stays nested",
     [] { return MakeProduct(MakeName("a"), MakeProduct(MakeName("b"), MakeName("c"))); },
     "*(a, *(b, c))"},
    {"root", [] { return MakeRoot(MakeName("x"), MakeInteger(3)); }, "$(x, 3)"},
    {"apply", [] { return MakeApply(MakeName("f"), MakeName("x")); }, ";(f, x)"},
    {"range", [] { return MakeRange(MakeZero(), MakeOne()); }, ":(0, 1)"},
    {"equation", [] { return MakeEquation(MakeName("y"), MakeQuotient(MakeOne(), MakeName("x"))); },
     "=(y, /(1, x))"},
    {"binary with an empty side", [] { return MakeBinary('<', MakeName("a"), kNoObj); }, "<(a, ~)"},
    {"unary with no operand", [] { return MakeUnary('!', kNoObj); }, "!(~)"},
    {"nary", [] { return MakeNary('+', 3); }, "+(~, ~, ~)"},
    {"sqrt abs subscript power",
     [] { return MakeSqrt(MakeAbs(MakeSubscript(MakeName("x"), MakePower(MakeTwo(), MakeOne())))); },
     "%(|(_(x, ^(2, 1))))"},
    {"matrix", [] { return MakeMatrix(2, 3); }, "m(~, ~, ~; ~, ~, ~)"},
    {"row of three", [] { return MakeRow3(MakeOne(), MakeTwo(), MakeZero()); }, "m(1, 2, 0)"},
    {"empty sum", [] { return NaryOf(kObjSum, {}); }, "0"},
    {"empty product", [] { return NaryOf(kObjProduct, {}); }, "1"},
    {"one-term sum", [] { return NaryOf(kObjSum, {MakeName("a")}); }, "a"},
    {"sum of three, nested sum kept",
     [] { return NaryOf(kObjSum, {MakeName("a"), MakeSum(MakeName("b"), MakeName("c")), MakeTwo()}); },
     "+(a, +(b, c), 2)"},
    {"flat sum splices the sums among its terms",
     [] { return FlatNaryOf(kObjSum, {MakeName("a"), MakeSum(MakeName("b"), MakeName("c")), MakeTwo()}); },
     "+(a, b, c, 2)"},
    {"flat sum keeps other types nested",
     [] { return FlatNaryOf(kObjSum, {MakeProduct(MakeName("a"), MakeSum(MakeName("b"), MakeOne()))}); },
     "*(a, +(b, 1))"},
    {"flat sum of one sum is that sum's terms",
     [] { return FlatNaryOf(kObjSum, {MakeSum(MakeName("b"), MakeName("c"))}); }, "+(b, c)"},
    {"empty flat product", [] { return FlatNaryOf(kObjProduct, {}); }, "1"},
    {"empty list", [] { return NaryOf(kObjList, {}); }, ",()"},
    {"cases", [] { return MakeCases2(MakeName("a"), MakeName("p"), MakeName("b"), MakeName("q")); },
     "{(m(a, p; b, q))"},
};

TEST(Constructors, ShapesAsBuilt) {
  for (const ShapeCase& c : kShapes) {
    ObjHandle h = c.make();
    EXPECT_EQ(TreeText(h), c.shape) << c.what;
    EXPECT_FALSE(ParentOf(h)) << c.what;
    EXPECT_EQ(IndexInParent(h), -1) << c.what;
    DisposeObj(h);
  }
}

TEST(Constructors, HeaderIsClearedAndChildrenAreAdopted) {
  ObjHandle a = MakeName("a"), b = MakeName("b");
  ObjHandle sum = MakeSum(a, b);
  Obj* o = ObjPtr(sum);
  EXPECT_EQ(o->level, 0);
  EXPECT_EQ(o->flags, 0);
  EXPECT_EQ(o->flags2, 0);
  EXPECT_EQ(o->box.left + o->box.top + o->box.right + o->box.bottom + o->box.baseline, 0);
  EXPECT_EQ(ParentOf(a), sum);
  EXPECT_EQ(IndexInParent(b), 1);
  DisposeObj(sum);
}

TEST(Constructors, MatrixDimensionWordFollowsTheCells) {
  ObjHandle m = MakeMatrix(3, 2);
  int rows = 0, columns = 0;
  GetMatrixDims(m, &rows, &columns);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(columns, 2);
  EXPECT_EQ(TailWord(m), 3 << 16 | 2);
  EXPECT_EQ(ChildCount(m), 6);
  DisposeObj(m);

  ObjHandle cases = MakeCases2(MakeOne(), MakeTwo(), MakeZero(), MakeOne());
  EXPECT_EQ(TailWord(GetChild(cases, 0)), 2 * 65536 + 2);
  DisposeObj(cases);
}

TEST(Constructors, InfinityBecomesTheBuiltInWhenOneIsInstalled) {
  ObjHandle plain = MakeReal(INFINITY);  // no maker: stays a real
  EXPECT_EQ(TypeOf(plain), kObjReal);
  DisposeObj(plain);

  static int askedCode = 0;
  SetBuiltinRefMaker([](int code) {
    askedCode = code;
    return MakeName("inf");
  });
  ObjHandle pos = MakeReal(INFINITY), neg = MakeReal(-INFINITY);
  SetBuiltinRefMaker(nullptr);
  EXPECT_EQ(askedCode, kBuiltinInfinity);
  EXPECT_EQ(TreeText(pos), "inf");
  EXPECT_EQ(TreeText(neg), "-(inf)");
  DisposeObj(pos);
  DisposeObj(neg);
}

TEST(Constructors, LeafPayloads) {
  ObjHandle w = MakeWildcard('q');
  EXPECT_EQ(ObjPtr(w)->payloadBytes, 2u);
  EXPECT_EQ(LeafText(w)[1], '\0');
  DisposeObj(w);
  ObjHandle i = MakeInteger(448);
  EXPECT_EQ(IntValue(i), 448);
  DisposeObj(i);
}

TEST(Constructors, NamesAreCutToThirtyTwoBytesAtACharacterBoundary) {
  std::string longName(40, 'x');
  ObjHandle n = MakeName(longName.c_str());
  EXPECT_EQ(std::string(LeafText(n)), std::string(31, 'x'));
  EXPECT_LE(ObjPtr(n)->payloadBytes, 32u);
  DisposeObj(n);

  // 30 ASCII bytes and then a double-byte character that would end at byte 32: dropped whole.
  std::string mixed = std::string(30, 'a') + "\xB0\xA1" + "b";
  ObjHandle m = MakeName(mixed.c_str());
  EXPECT_EQ(std::string(LeafText(m)), std::string(30, 'a'));
  DisposeObj(m);

  std::string fits = std::string(29, 'a') + "\xB0\xA1";
  ObjHandle f = MakeName(fits.c_str());
  EXPECT_EQ(std::string(LeafText(f)), fits);
  DisposeObj(f);

  ObjHandle none = MakeName(nullptr);
  EXPECT_STREQ(LeafText(none), "");
  DisposeObj(none);
}

TEST(Constructors, TooManyOperandsRaises675) {
  EXPECT_EQ(RunGuarded([] { MakeNary('+', kMaxOperands + 1); }), kMsgTooManyOperands);
  ObjHandle most = MakeNary('+', kMaxOperands);
  EXPECT_EQ(ChildCount(most), kMaxOperands);
  DisposeObj(most);
}

TEST(Constructors, NaryOfFreesItsOperandsWhenItRaises) {
  std::size_t before = LiveCellCount();
  int raised = RunGuarded([] {
    std::vector<ObjHandle> terms;
    for (int i = 0; i <= kMaxOperands; ++i) terms.push_back(MakeName("t"));
    NaryOf(kObjSum, std::move(terms));
  });
  EXPECT_EQ(raised, kMsgTooManyOperands);
  EXPECT_EQ(LiveCellCount(), before);
}

}  // namespace
}  // namespace calvora
