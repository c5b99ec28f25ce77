#include "calc/evaluator/calc_fast_eval.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "calc/values/calc_arith.h"
#include "calc/evaluator/calc_bindings.h"
#include "calc/builtins/calc_builtins.h"
#include "calc/evaluator/calc_eval.h"
#include "core/knowledge/decl.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"

namespace calvora {
namespace {

constexpr int kMaxFastDepth = kMaxFastScalarDepth;

// A scalar as the value stack holds it: an integer (a whole double in the int32 range), a
// double (imaginary part 0) or a complex number.
struct Num {
  CalcValueType type;
  Complex z;
};

bool WholeInt32(double x);

Num FromValue(const CalcValue& v) {
  Num n{v.type, v.data[0]};
  if (n.type == CalcValueType::kInteger) {
    double x = n.z.real();
    n.z = Complex(WholeInt32(x) ? static_cast<double>(static_cast<std::int32_t>(x)) : 0.0, 0.0);
  } else if (n.type == CalcValueType::kDouble) {
    n.z = Complex(n.z.real(), 0.0);
  }
  return n;
}

CalcValue ToValue(const Num& n) {
  CalcValue v;
  v.type = n.type;
  v.data[0] = n.z;
  return v;
}

Num Integer(std::int64_t k) {
  if (k >= INT32_MIN && k <= INT32_MAX) return {CalcValueType::kInteger, Complex(static_cast<double>(k), 0.0)};
  return {CalcValueType::kDouble, Complex(static_cast<double>(k), 0.0)};
}

// A real result from real operands, as ScalarResult makes it: undefined when finite
// operands gave a value that is not finite, or when it is not a number.
Num RealResult(double r, bool operandsFinite) {
  if ((operandsFinite && !std::isfinite(r)) || std::isnan(r))
    return {CalcValueType::kDouble, Complex(std::numeric_limits<double>::quiet_NaN(), 0.0)};
  return {CalcValueType::kDouble, Complex(r, 0.0)};
}

bool IsInt(const Num& n) { return n.type == CalcValueType::kInteger; }

bool WholeInt32(double x) { return std::isfinite(x) && x == std::floor(x) && x >= -2147483648.0 && x <= 2147483647.0; }
bool IsReal(const Num& n) { return n.type != CalcValueType::kComplex; }

// The calculator's scalar sum and product for integers and reals; complex operands go to
// the calculator's own operations.
Num Add(const Num& a, const Num& b) {
  if (IsInt(a) && IsInt(b))
    return Integer(static_cast<std::int64_t>(a.z.real()) + static_cast<std::int64_t>(b.z.real()));
  if (IsReal(a) && IsReal(b))
    return RealResult(a.z.real() + b.z.real(), std::isfinite(a.z.real()) && std::isfinite(b.z.real()));
  return FromValue(AddValues(ToValue(a), ToValue(b)));
}

Num Multiply(const Num& a, const Num& b) {
  if (IsInt(a) && IsInt(b))
    return Integer(static_cast<std::int64_t>(a.z.real()) * static_cast<std::int64_t>(b.z.real()));
  if (IsReal(a) && IsReal(b))
    return RealResult(a.z.real() * b.z.real(), std::isfinite(a.z.real()) && std::isfinite(b.z.real()));
  return FromValue(MultiplyValues(ToValue(a), ToValue(b)));
}

// A real to a whole power, as the calculator's scalar power computes it; the other cases
// (integers to integer powers, a zero base, complex operands) go to that power itself.
Num Power(const Num& a, const Num& b) {
  double x = a.z.real(), y = b.z.real();
  if (IsReal(a) && IsReal(b) && !(IsInt(a) && IsInt(b)) && x != 0.0 && WholeInt32(y) && std::fabs(y) <= 1024.0)
    return RealResult(std::pow(x, y), std::isfinite(x) && std::isfinite(y));
  return FromValue(PowerValues(ToValue(a), ToValue(b)));
}

Num Divide(const Num& a, const Num& b) { return FromValue(DivideValues(ToValue(a), ToValue(b))); }

Num Negate(const Num& a) {
  if (IsInt(a)) return Integer(-static_cast<std::int64_t>(a.z.real()));
  if (IsReal(a)) return {CalcValueType::kDouble, Complex(-a.z.real(), 0.0)};
  return FromValue(NegateValue(ToValue(a)));
}

// The node behind a live handle of a node, or null (no handle, a stale one, a raw block):
// the test HandleKind and ObjPtr make, without their calls.
Obj* LiveNode(ObjHandle h) {
  ObjCell* cell = h.cell;
  if (!cell || cell->kind != BlockKind::kNode || cell->generation != h.generation) return nullptr;
  return reinterpret_cast<Obj*>(cell->block);
}

class FastEvaluator {
 public:
  explicit FastEvaluator(ObjHandle& stopped) : stopped_(stopped) {}

  // Counts the visits not yet counted for the polling of Escape.
  void Finish() {
    CountCalcNodes(uncounted_);
    uncounted_ = 0;
  }

  // A node's value: leaves at once, inner nodes through Inner. Leaves are the most common
  // nodes by far, so their case stays inline in the parent's loop.
  [[gnu::always_inline]] inline bool Eval(ObjHandle node, Num& out, int depth) {
    if (++uncounted_ == kCountBatch) {
      uncounted_ = 0;
      CountCalcNodes(kCountBatch);
    }
    Obj* o = depth <= kMaxFastDepth ? LiveNode(node) : nullptr;
    if (!o) return Stop(node);
    switch (o->type) {
      case kObjInteger: {
        std::int32_t k;
        if (o->payloadBytes < sizeof k) return Stop(node);
        std::memcpy(&k, PayloadOf(o), sizeof k);
        out = {CalcValueType::kInteger, Complex(static_cast<double>(k), 0.0)};
        return true;
      }
      case kObjReal: {
        double x;
        if (o->payloadBytes < sizeof x) return Stop(node);
        std::memcpy(&x, PayloadOf(o), sizeof x);
        out = {CalcValueType::kDouble, Complex(x, 0.0)};
        return true;
      }
      case kObjName: {
        if (o->payloadBytes == 0) return Stop(node);
        return Bound(node, FindNameBinding(reinterpret_cast<const char*>(PayloadOf(o))), out);
      }
      default: return Inner(node, o, out, depth);
    }
  }

 private:
  [[gnu::noinline]] bool Inner(ObjHandle node, Obj* o, Num& out, int depth) {
    ObjHandle* child = SlotsOf(o);
    int n = o->count;
    switch (o->type) {
      case kObjVarRef: {
        ObjHandle decl;
        if (o->payloadBytes < sizeof decl) return Stop(node);
        std::memcpy(&decl, PayloadOf(o), sizeof decl);
        return Reference(node, decl, out);
      }
      case kObjParens:
        if (n != 1) return Stop(node);
        return Eval(child[0], out, depth + 1);
      case kObjSum: return Fold<Add>(node, child, n, out, depth);
      // An operator factor (a sum sign, a derivative) is a node not handled, so a product
      // holding one goes to the general path.
      case kObjProduct: return Fold<Multiply>(node, child, n, out, depth);
      case kObjNegate:
        if (n != 1) return Stop(node);
        if (!Eval(child[0], out, depth + 1)) return false;
        out = Negate(out);
        return true;
      case kObjQuotient: return Binary<Divide>(node, child, n, out, depth);
      case kObjPower: return Binary<Power>(node, child, n, out, depth);
      case kObjApply: return Apply(node, child, n, out, depth);
      default: return Stop(node);
    }
  }

  bool Stop(ObjHandle node) {
    stopped_ = node;
    return false;
  }

  bool Bound(ObjHandle node, const CalcValue* v, Num& out) {
    if (!v || !v->isScalar()) return Stop(node);
    out = FromValue(*v);
    return true;
  }

  bool Reference(ObjHandle node, ObjHandle decl, Num& out) {
    if (int code = IsLiveHandle(decl) ? DeclBuiltinCode(decl) : 0) {
      const BuiltinCalcEntry* e = FindBuiltinCalc(code);
      if (!e || e->kind != BuiltinCalcKind::kConstant) return Stop(node);
      out = FromValue(BuiltinConstantValue(code));
      return true;
    }
    return Bound(node, FindDeclBinding(decl), out);
  }

  // n operands pushed in order and combined from the top of the stack down, as the
  // calculator does: c0 op (c1 op (... op c(n-1))).
  template <Num (*op)(const Num&, const Num&)>
  bool Fold(ObjHandle node, ObjHandle* child, int n, Num& out, int depth) {
    if (n < 1) return Stop(node);
    if (n == 1) return Eval(child[0], out, depth + 1);
    if (n == 2) return Binary<op>(node, child, n, out, depth);
    std::size_t base = scratch_.size();
    bool ok = true;
    Num operand;
    for (int i = 0; i < n && ok; ++i) {
      ok = Eval(child[i], operand, depth + 1);
      if (ok) scratch_.push_back(operand);
    }
    if (ok) {
      Num acc = scratch_.back();
      for (std::size_t i = scratch_.size() - 1; i-- > base;) acc = op(scratch_[i], acc);
      out = acc;
    }
    scratch_.resize(base);
    return ok;
  }

  template <Num (*op)(const Num&, const Num&)>
  bool Binary(ObjHandle node, ObjHandle* child, int n, Num& out, int depth) {
    if (n != 2) return Stop(node);
    Num a, b;
    if (!Eval(child[0], a, depth + 1) || !Eval(child[1], b, depth + 1)) return false;
    out = op(a, b);
    return true;
  }

  bool Result(ObjHandle node, const CalcValue& v, Num& out) {
    if (!v.isScalar()) return Stop(node);
    out = FromValue(v);
    return true;
  }

  // A built-in function of one number, applied as the calculator applies it.
  bool Apply(ObjHandle node, ObjHandle* child, int n, Num& out, int depth) {
    if (n != 2) return Stop(node);
    ObjHandle function = child[0];
    while (TypeOf(function) == kObjParens && ChildCount(function) == 1) function = GetChild(function, 0);
    int code = RefBuiltinCode(function);
    const BuiltinCalcEntry* e = code ? FindBuiltinCalc(code) : nullptr;
    if (!e || (e->kind != BuiltinCalcKind::kFunction && e->kind != BuiltinCalcKind::kPart)) return Stop(node);
    Num argument;
    if (!Eval(child[1], argument, depth + 1)) return false;
    return Result(node, ApplyBuiltin(code, ToValue(argument)), out);
  }

  static constexpr unsigned kCountBatch = 16;
  ObjHandle& stopped_;
  unsigned uncounted_ = 0;

 public:
  // The operands of the folds in progress, shared by all evaluations (one thread evaluates).
  static std::vector<Num> scratch_;
};

std::vector<Num> FastEvaluator::scratch_;

bool gFastScalarEnabled = true;

}  // namespace

bool SetFastScalarEnabled(bool enabled) {
  bool before = gFastScalarEnabled;
  gFastScalarEnabled = enabled;
  return before;
}

bool FastScalarEnabled() { return gFastScalarEnabled; }

bool IsFastScalarType(char type) {
  switch (type) {
    case kObjInteger: case kObjReal: case kObjName: case kObjVarRef: case kObjParens: case kObjSum:
    case kObjProduct: case kObjNegate: case kObjQuotient: case kObjPower: case kObjApply:
      return true;
    default: return false;
  }
}

bool TryFastScalar(ObjHandle node, CalcValue& out, ObjHandle& stopped) {
  stopped = kNoObj;
  // Left over when Escape unwound an evaluation.
  FastEvaluator::scratch_.clear();
  FastEvaluator evaluator(stopped);
  Num n;
  bool done = evaluator.Eval(node, n, 0);
  evaluator.Finish();
  if (done) out = ToValue(n);
  return done;
}

}  // namespace calvora
