#include "shell/services/developer_random.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "algebra/engine/simplifier/simp.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"

namespace calvora {
namespace {

constexpr double kSeed = 0.234567374;
double gState = kSeed;

// Integers stop growing at this size, so that a long run of doublings cannot overflow.
constexpr std::int64_t kIntegerLimit = std::int64_t{1} << 30;

ObjHandle RandomInteger() {
  std::int64_t a = RandomUnit() & 1;
  while ((RandomUnit() & 3) != 0) {
    const int bit = RandomUnit() & 1;
    if (a < kIntegerLimit) a = a * 2 + bit;
  }
  if (RandomUnit() & 1) a = -a;
  return MakeInteger(static_cast<std::int32_t>(a));
}

// Divisions in floating point: a zero divisor gives an infinity or NaN, which the real
// constructor turns into the infinity symbol or the undefined node.
ObjHandle RandomReal() {
  const double r = RandomUnit();
  double c = r / std::sqrt(std::fabs(static_cast<double>(RandomUnit())));
  while ((RandomUnit() & 7) != 0) {
    const double top = RandomUnit();
    c *= top / RandomUnit();
  }
  return MakeReal(c);
}

ObjHandle RandomQuotientRaw() {
  ObjHandle p = RandomInteger();
  if (RandomUnit() & 1) {
    ObjHandle q = RandomInteger();
    if (TypeOf(q) == kObjInteger && IntValue(q) == 0) {
      DisposeObj(q);
      q = RandomInteger();
    }
    p = MakeQuotient(p, q);
  }
  return p;
}

ObjHandle RandomPolynomial() {
  ObjHandle p = RandomQuotientRaw();
  for (int k = 1; (RandomUnit() & 3) != 0; ++k)
    p = MakeSum(p, MakeProduct(RandomQuotientRaw(), MakePower(MakeName("x"), MakeInteger(k))));
  return SimpExpr(UniqueTree(p)).release();
}

}  // namespace

int RandomUnit() {
  double x = gState * (gState * 987.6541 + 76.59876) + 3456.782145;
  double whole = 0;
  x = std::modf(x, &whole);
  gState = x;
  return static_cast<int>(x * 65535 - 32768);
}

void ResetRandomUnit() { gState = kSeed; }

ObjHandle RandomExpression(RandomKind kind) {
  switch (kind) {
    case RandomKind::kInteger: return RandomInteger();
    case RandomKind::kReal: return RandomReal();
    case RandomKind::kIntegerOrQuotient: return SimpExpr(UniqueTree(RandomQuotientRaw())).release();
    case RandomKind::kPolynomial: return RandomPolynomial();
  }
  return RandomInteger();
}

void RandomizeSelection(RandomKind kind) {
  SetTheory(Cur().curRoot);
  SelList saved;
  SaveSelection(saved);
  ClearSelection();
  for (const SelRec& entry : saved.slots) {
    if (!entry.obj) break;
    ObjHandle e = RandomExpression(kind);
    ReplaceInParent(entry.obj, e);
    Select(e, kSelWhole);
  }
  ClearTheory();
}

}  // namespace calvora
