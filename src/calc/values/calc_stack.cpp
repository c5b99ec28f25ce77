#include "calc/values/calc_stack.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <vector>

#include "calc/calc_messages.h"
#include "core/errors.h"

namespace calvora {
namespace {

constexpr std::size_t kHeaderBytes = 16;

struct OpenCalc {
  std::size_t base;  // offset of the top when it opened
  int mode;
};

// The block and its top (an offset into the block; kCalcStackBytes when empty), the
// number of entries and the open evaluations, kept together.
struct CalcStackState {
  std::unique_ptr<unsigned char[]> block;
  std::size_t top = kCalcStackBytes;
  int count = 0;
  std::vector<OpenCalc> open;
};

CalcStackState g_calc;

std::size_t ElementBytes(CalcValueType t) {
  switch (t) {
    case CalcValueType::kInteger: return 4;
    case CalcValueType::kDouble: return 8;
    case CalcValueType::kComplex: return 16;
  }
  return 16;
}

unsigned char* Block() {
  if (!g_calc.block) InitCalcStack();
  return g_calc.block.get();
}

CalcStackEntry HeaderAt(std::size_t offset) {
  CalcStackEntry e;
  std::memcpy(&e, Block() + offset, sizeof e);
  return e;
}

// Offset of the entry `depth` places below the top; the top must hold that many entries.
std::size_t OffsetOf(int depth) {
  std::size_t at = g_calc.top;
  for (int i = 0; i < depth; ++i) at += static_cast<std::size_t>(HeaderAt(at).bytes);
  return at;
}

bool CheckNotEmpty() {
  if (g_calc.count > 0) return true;
  CALVORA_INTERNAL_CHECK("empty calculator stack");
  return false;
}

// Drops entries until the top is back at `base` (an offset at or above the top).
void DropTo(std::size_t base) {
  while (g_calc.top < base && g_calc.count > 0) {
    g_calc.top += static_cast<std::size_t>(HeaderAt(g_calc.top).bytes);
    --g_calc.count;
  }
  g_calc.top = base;
}

}  // namespace

void InitCalcStack() {
  if (g_calc.block) return;
  g_calc.block = std::make_unique<unsigned char[]>(kCalcStackBytes);
  g_calc.top = kCalcStackBytes;
  g_calc.count = 0;
}

void StartCalc(int mode) {
  Block();
  if (g_calc.open.empty()) {
    g_calc.top = kCalcStackBytes;
    g_calc.count = 0;
  }
  g_calc.open.push_back({g_calc.top, mode});
}

void EndCalc() {
  if (g_calc.open.empty()) {
    CALVORA_INTERNAL_CHECK("EndCalc");
    DropTo(kCalcStackBytes);
    return;
  }
  std::size_t base = g_calc.open.back().base;
  g_calc.open.pop_back();
  if (g_calc.top != base) CALVORA_INTERNAL_CHECK("EndCalc");
  DropTo(base);
}

int CalcMode() { return g_calc.open.empty() ? 0 : g_calc.open.back().mode; }
int CalcDepth() { return static_cast<int>(g_calc.open.size()); }

CalcScope::CalcScope(int mode) : index_(g_calc.open.size()), uncaught_(std::uncaught_exceptions()) {
  StartCalc(mode);
}

CalcScope::~CalcScope() {
  if (g_calc.open.size() <= index_) {
    CALVORA_INTERNAL_CHECK("EndCalc");
    return;
  }
  // Evaluations opened inside this one and left open are closed with it.
  std::size_t base = g_calc.open[index_].base;
  bool unwinding = std::uncaught_exceptions() > uncaught_;
  if (!unwinding && (g_calc.open.size() != index_ + 1 || g_calc.top != base)) CALVORA_INTERNAL_CHECK("EndCalc");
  g_calc.open.resize(index_);
  DropTo(base);
}

int CalcStackCount() { return g_calc.count; }
std::size_t CalcStackBytesUsed() { return kCalcStackBytes - g_calc.top; }

CalcStackEntry PeekEntry(int depth) {
  if (depth < 0 || depth >= g_calc.count) {
    CALVORA_INTERNAL_CHECK("empty calculator stack");
    return {CalcValueType::kDouble, 0, 0, 0};
  }
  return HeaderAt(OffsetOf(depth));
}

bool TopIsScalar() {
  if (!CheckNotEmpty()) return true;
  CalcStackEntry e = HeaderAt(g_calc.top);
  return e.rows == 0 && e.cols == 0;
}

char TopType() {
  if (!CheckNotEmpty()) return static_cast<char>(CalcValueType::kDouble);
  return static_cast<char>(HeaderAt(g_calc.top).type);
}

void PushValue(const CalcValue& v) {
  unsigned char* block = Block();
  std::size_t elem = ElementBytes(v.type);
  std::size_t n = v.data.size();
  // Entries are limited by the block, so the size check is made before any product can wrap.
  if (n > (kCalcStackBytes - kHeaderBytes) / elem) RaiseError(kMsgDefinitionTooDeep);
  std::size_t bytes = (kHeaderBytes + n * elem + 7) & ~std::size_t{7};
  if (bytes > g_calc.top) RaiseError(kMsgDefinitionTooDeep);
  std::size_t at = g_calc.top - bytes;
  CalcStackEntry e{v.type, v.rows, v.cols, static_cast<std::int32_t>(bytes)};
  std::memcpy(block + at, &e, sizeof e);
  unsigned char* p = block + at + kHeaderBytes;
  for (std::size_t i = 0; i < n; ++i) {
    const Complex& z = v.data[i];
    if (v.type == CalcValueType::kInteger) {
      std::int32_t k = FitsInt32(z.real()) ? static_cast<std::int32_t>(z.real()) : 0;
      std::memcpy(p + i * 4, &k, 4);
    } else if (v.type == CalcValueType::kDouble) {
      double x = z.real();
      std::memcpy(p + i * 8, &x, 8);
    } else {
      double parts[2] = {z.real(), z.imag()};
      std::memcpy(p + i * 16, parts, 16);
    }
  }
  g_calc.top = at;
  ++g_calc.count;
}

void PushInteger(std::int32_t n) { PushValue(IntegerValue(n)); }
void PushReal(double x) { PushValue(RealValue(x)); }
void PushComplex(double re, double im) { PushValue(ComplexValue(Complex(re, im))); }
void PushComplex(Complex z) { PushValue(ComplexValue(z)); }

void PushRealMatrix(std::int32_t rows, std::int32_t cols, const double* elements) {
  CalcValue v = MatrixValue(rows, cols, CalcValueType::kDouble);
  for (std::size_t i = 0; i < v.data.size(); ++i) v.data[i] = Complex(elements[i], 0.0);
  PushValue(v);
}

void PushRealVector(std::int32_t n, const double* elements) { PushRealMatrix(1, n, elements); }

CalcValue PopValue() {
  if (!CheckNotEmpty()) return UndefinedValue();
  const unsigned char* block = Block();
  CalcStackEntry e = HeaderAt(g_calc.top);
  CalcValue v;
  v.type = e.type;
  v.rows = e.rows;
  v.cols = e.cols;
  std::size_t n = v.isScalar() ? 1 : static_cast<std::size_t>(e.rows) * static_cast<std::size_t>(e.cols);
  v.data.assign(n, Complex(0.0, 0.0));
  const unsigned char* p = block + g_calc.top + kHeaderBytes;
  for (std::size_t i = 0; i < n; ++i) {
    if (e.type == CalcValueType::kInteger) {
      std::int32_t k;
      std::memcpy(&k, p + i * 4, 4);
      v.data[i] = Complex(static_cast<double>(k), 0.0);
    } else if (e.type == CalcValueType::kDouble) {
      double x;
      std::memcpy(&x, p + i * 8, 8);
      v.data[i] = Complex(x, 0.0);
    } else {
      double parts[2];
      std::memcpy(parts, p + i * 16, 16);
      v.data[i] = Complex(parts[0], parts[1]);
    }
  }
  g_calc.top += static_cast<std::size_t>(e.bytes);
  --g_calc.count;
  return v;
}

double ComplexToReal(Complex z) {
  if (z.imag() == 0.0) return z.real();
  if (std::isnan(z.real()) || std::isnan(z.imag())) return std::numeric_limits<double>::quiet_NaN();
  if (std::abs(z.imag()) <= 1e-12 * std::abs(z)) return z.real();
  return std::numeric_limits<double>::quiet_NaN();
}

Complex PopComplex() {
  if (!CheckNotEmpty()) return Complex(std::numeric_limits<double>::quiet_NaN(), 0.0);
  CalcStackEntry e = HeaderAt(g_calc.top);
  bool numeric = e.type == CalcValueType::kInteger || e.type == CalcValueType::kDouble ||
                 e.type == CalcValueType::kComplex;
  bool scalar = e.rows == 0 && e.cols == 0;
  if (!numeric || !scalar) {
    g_calc.top += static_cast<std::size_t>(e.bytes);
    --g_calc.count;
    RaiseError(numeric ? kMsgCalcMatrixForReal : kMsgCalcNotReal);
  }
  return PopValue().data[0];
}

double PopReal() { return ComplexToReal(PopComplex()); }

std::int32_t PopInteger() {
  double x = PopReal();
  if (!FitsInt32(x)) RaiseError(kMsgCalcNotReal);
  return static_cast<std::int32_t>(x);
}

void DropEntries(int skip, int count) {
  if (skip < 0 || count < 0 || skip + count > g_calc.count) {
    CALVORA_INTERNAL_CHECK("DropEntries");
    return;
  }
  if (count == 0) return;
  unsigned char* block = Block();
  std::size_t keepEnd = OffsetOf(skip);            // end of the kept top entries
  std::size_t dropEnd = keepEnd;
  for (int i = 0; i < count; ++i) dropEnd += static_cast<std::size_t>(HeaderAt(dropEnd).bytes);
  std::size_t keepBytes = keepEnd - g_calc.top;
  std::memmove(block + dropEnd - keepBytes, block + g_calc.top, keepBytes);
  g_calc.top = dropEnd - keepBytes;
  g_calc.count -= count;
}

}  // namespace calvora
