#include "core/nodes/constructors.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "core/code_page_copy.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

BuiltinRefMaker gBuiltinRefMaker = nullptr;

// Bytes kept after the operands by the types that have a tail.
std::size_t TailBytesForType(char type) {
  switch (type) {
    case kObjMatrix: case kObjLimit: case kObjDerivative: return sizeof(std::int32_t);
    default: return 0;
  }
}



ObjHandle MakeTextLeaf(char type, const char* text, std::size_t maxBytes) {
  if (!text) text = "";
  std::size_t n = FittingLength(text, maxBytes - 1);
  ObjHandle h = NewObj(type, n + 1);
  std::memcpy(PayloadOf(ObjPtr(h)), text, n);
  return h;
}

// True when x is an integer to within a few units in the last place and fits 32 bits.
bool IsNearInt32(double x, double* rounded) {
  double r = std::nearbyint(x);
  if (std::fabs(r) > std::numeric_limits<std::int32_t>::max()) return false;
  double magnitude = std::fmax(std::fabs(x), std::fabs(r));
  double ulp = std::nextafter(magnitude, INFINITY) - magnitude;
  *rounded = r;
  return std::fabs(x - r) <= 4 * ulp;
}

ObjHandle MakeInfinity(bool negative) {
  ObjHandle inf = gBuiltinRefMaker ? gBuiltinRefMaker(kBuiltinInfinity) : MakeRealLeaf(INFINITY);
  return negative ? MakeNegate(inf) : inf;
}

}  // namespace

void SetBuiltinRefMaker(BuiltinRefMaker maker) { gBuiltinRefMaker = maker; }

ObjHandle MakeRealLeaf(double value) {
  ObjHandle h = NewObj(kObjReal, sizeof value);
  std::memcpy(PayloadOf(ObjPtr(h)), &value, sizeof value);
  return h;
}

ObjHandle MakeUndefined() { return NewObj(kObjUndefined, 0); }

ObjHandle MakeInteger(std::int32_t value) {
  if (value == std::numeric_limits<std::int32_t>::min()) return MakeReal(value);
  if (value < 0) return MakeNegate(MakeInteger(-value));
  ObjHandle h = NewObj(kObjInteger, sizeof value);
  std::memcpy(PayloadOf(ObjPtr(h)), &value, sizeof value);
  return h;
}

ObjHandle MakeZero() { return MakeInteger(0); }
ObjHandle MakeOne() { return MakeInteger(1); }
ObjHandle MakeTwo() { return MakeInteger(2); }
ObjHandle MakeMinusOne() { return MakeInteger(-1); }

ObjHandle MakeReal(double value) {
  if (std::isnan(value)) return MakeUndefined();
  if (std::isinf(value)) return MakeInfinity(value < 0);
  double rounded = 0;
  if (IsNearInt32(value, &rounded)) return MakeInteger(static_cast<std::int32_t>(rounded));
  if (value < 0) return MakeNegate(MakeRealLeaf(-value));
  return MakeRealLeaf(value);
}

ObjHandle MakeName(const char* text) { return MakeTextLeaf(kObjName, text, kMaxNameBytes); }
ObjHandle MakeNumber(const char* text) { return MakeTextLeaf(kObjNumber, text, kMaxNumberBytes); }

ObjHandle MakeWildcard(char letter) {
  ObjHandle h = NewObj(kObjWildcard, 2);
  PayloadOf(ObjPtr(h))[0] = static_cast<unsigned char>(letter);
  return h;
}

ObjHandle MakeVarRef(ObjHandle decl) {
  ObjHandle h = NewObj(kObjVarRef, sizeof(ObjHandle));
  SetRefDecl(h, decl);
  return h;
}

ObjHandle MakeNary(char type, int n) {
  if (n > kMaxOperands) RaiseError(kMsgTooManyOperands);
  return NewOperator(type, n < 0 ? 0 : n, TailBytesForType(type));
}

ObjHandle NaryOf(char type, std::vector<ObjHandle> operands) {
  if (operands.empty()) {
    if (type == kObjSum) return MakeZero();
    if (type == kObjProduct) return MakeOne();
  }
  if (operands.size() == 1) return operands[0];
  std::vector<UniqueTree> owned;
  owned.reserve(operands.size());
  for (ObjHandle h : operands) owned.emplace_back(h);
  ObjHandle node = MakeNary(type, static_cast<int>(owned.size()));
  for (std::size_t i = 0; i < owned.size(); ++i) SetChild(node, static_cast<int>(i), owned[i].release());
  return node;
}

ObjHandle FlatNaryOf(char type, std::vector<ObjHandle> operands) {
  std::vector<ObjHandle> flat;
  for (ObjHandle h : operands) {
    if (TypeOf(h) != type) {
      flat.push_back(h);
      continue;
    }
    for (int i = 0; i < ChildCount(h); ++i) flat.push_back(TakeChild(h, i));
    DisposeObj(h);
  }
  return NaryOf(type, std::move(flat));
}

ObjHandle MakeUnary(char type, ObjHandle a) {
  ObjHandle h = MakeNary(type, 1);
  if (a) SetChild(h, 0, a);
  return h;
}

ObjHandle MakeBinary(char type, ObjHandle a, ObjHandle b) {
  ObjHandle h = MakeNary(type, 2);
  if (a) SetChild(h, 0, a);
  if (b) SetChild(h, 1, b);
  return h;
}

ObjHandle MakeSum(ObjHandle a, ObjHandle b) { return MakeBinary(kObjSum, a, b); }
ObjHandle MakeProduct(ObjHandle a, ObjHandle b) { return MakeBinary(kObjProduct, a, b); }

ObjHandle MakeProduct3(ObjHandle a, ObjHandle b, ObjHandle c) {
  ObjHandle h = MakeNary(kObjProduct, 3);
  SetChild(h, 0, a);
  SetChild(h, 1, b);
  SetChild(h, 2, c);
  return h;
}

ObjHandle MakeDifference(ObjHandle a, ObjHandle b) { return MakeSum(a, MakeNegate(b)); }
ObjHandle MakeQuotient(ObjHandle a, ObjHandle b) { return MakeBinary(kObjQuotient, a, b); }
ObjHandle MakePower(ObjHandle a, ObjHandle b) { return MakeBinary(kObjPower, a, b); }
ObjHandle MakeSubscript(ObjHandle a, ObjHandle b) { return MakeBinary(kObjSubscript, a, b); }
ObjHandle MakeRange(ObjHandle a, ObjHandle b) { return MakeBinary(kObjRange, a, b); }
ObjHandle MakeEquation(ObjHandle a, ObjHandle b) { return MakeBinary(kObjEqual, a, b); }
ObjHandle MakeApply(ObjHandle f, ObjHandle x) { return MakeBinary(kObjApply, f, x); }
ObjHandle MakeNegate(ObjHandle a) { return MakeUnary(kObjNegate, a); }
ObjHandle MakeSqrt(ObjHandle a) { return MakeUnary(kObjSqrt, a); }
ObjHandle MakeAbs(ObjHandle a) { return MakeUnary(kObjAbs, a); }
ObjHandle MakeRoot(ObjHandle radicand, ObjHandle index) { return MakeBinary(kObjRoot, radicand, index); }

std::int32_t TailWord(ObjHandle node) {
  auto* w = TailRecord<std::int32_t>(node);
  if (!w) CALVORA_INTERNAL_CHECK("TailWord");
  return w ? *w : 0;
}

void SetTailWord(ObjHandle node, std::int32_t word) {
  if (auto* w = TailRecord<std::int32_t>(node)) {
    *w = word;
  } else {
    CALVORA_INTERNAL_CHECK("SetTailWord");
  }
}

ObjHandle MakeMatrix(int rows, int columns) {
  ObjHandle m = MakeNary(kObjMatrix, rows * columns);
  SetMatrixDims(m, rows, columns);
  return m;
}

void GetMatrixDims(ObjHandle matrix, int* rows, int* columns) {
  std::int32_t word = TailWord(matrix);
  *rows = word >> 16;
  *columns = word & 0xFFFF;
}

void SetMatrixDims(ObjHandle matrix, int rows, int columns) {
  SetTailWord(matrix, rows << 16 | (columns & 0xFFFF));
}

ObjHandle MakeRow2(ObjHandle a, ObjHandle b) {
  ObjHandle m = MakeMatrix(1, 2);
  SetChild(m, 0, a);
  SetChild(m, 1, b);
  return m;
}

ObjHandle MakeRow3(ObjHandle a, ObjHandle b, ObjHandle c) {
  ObjHandle m = MakeMatrix(1, 3);
  SetChild(m, 0, a);
  SetChild(m, 1, b);
  SetChild(m, 2, c);
  return m;
}

ObjHandle MakeCases2(ObjHandle value1, ObjHandle condition1, ObjHandle value2,
                     ObjHandle condition2) {
  ObjHandle m = MakeMatrix(2, 2);
  SetChild(m, 0, value1);
  SetChild(m, 1, condition1);
  SetChild(m, 2, value2);
  SetChild(m, 3, condition2);
  return MakeUnary(kObjConditional, m);
}

}  // namespace calvora
