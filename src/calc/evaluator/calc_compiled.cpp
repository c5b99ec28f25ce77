#include "calc/evaluator/calc_compiled.h"

#include <cmath>
#include <map>

#include "calc/builtins/calc_builtins.h"
#include "calc/evaluator/calc_eval.h"
#include "calc/evaluator/calc_fast_eval.h"
#include "calc/values/calc_stack.h"
#include "core/knowledge/decl.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"

namespace calvora {
namespace {

constexpr int kErf = 50, kGamma = 49;
// Powers above this are left to pow rather than to a polynomial's coefficients.
constexpr int kMaxHornerDegree = 4096;
// The calculator's powers by pow for whole exponents up to this size.
constexpr double kMaxWholePower = 1024.0;

using RealFn = double (*)(double);

// The C library's functions for the built-ins whose real evaluators are exactly them (off
// their domains the library gives NaN or an infinity as those do, which sends the point to
// the general path), and erf and tgamma for erf and Gamma.
RealFn LibraryFunction(int code) {
  switch (code) {
    case 256: return static_cast<RealFn>(std::sin);
    case 257: return static_cast<RealFn>(std::cos);
    case 258: return static_cast<RealFn>(std::tan);
    case 274: return static_cast<RealFn>(std::atan);
    case 288: return static_cast<RealFn>(std::sinh);
    case 289: return static_cast<RealFn>(std::cosh);
    case 290: return static_cast<RealFn>(std::tanh);
    case 291: return static_cast<RealFn>(std::exp);
    case 304: return static_cast<RealFn>(std::asinh);
    case 307: return static_cast<RealFn>(std::log);
    case kErf: return static_cast<RealFn>(std::erf);
    case kGamma: return static_cast<RealFn>(std::tgamma);
    default: return nullptr;
  }
}

bool WholeInRange(double y) { return y == std::floor(y) && std::fabs(y) <= kMaxWholePower; }

}  // namespace

// Turns a tree into the program, depth first; fails (false) at the first node it cannot
// compile.
class ProgramBuilder {
 public:
  ProgramBuilder(CompiledProgram& program, const CalcValue* variable) : p_(program), variable_(variable) {}

  bool Body(const CalcBody& body) {
    if (body.from < 0) return Node(body.node, 0);
    int to = body.to < 0 ? ChildCount(body.node) : body.to;
    return Fold(body.node, body.from, to, CompiledProgram::Code::kMul, 0);
  }
  bool Fits() const { return maxDepth_ <= CompiledProgram::kMaxStack; }

 private:
  using Code = CompiledProgram::Code;

  void Emit(CompiledProgram::Op op, int stackChange) {
    p_.ops_.push_back(op);
    depth_ += stackChange;
    maxDepth_ = std::max(maxDepth_, depth_);
  }
  void Constant(double v) { Emit({Code::kConst, 0, v}, 1); }

  // The value of a leaf that is no variable here: a number, a bound variable or a built-in
  // constant, when it is real.
  bool ValueOf(const CalcValue* v, double& out) {
    if (!v || !v->isScalar() || v->data[0].imag() != 0.0) return false;
    out = v->data[0].real();
    return std::isfinite(out);
  }

  // Whether node is the variable: a name or reference whose binding in force is the
  // variable's, as the calculator would find it.
  bool IsVariable(ObjHandle node) {
    switch (TypeOf(node)) {
      case kObjName: return FindNameBinding(LeafText(node)) == variable_;
      case kObjVarRef: {
        ObjHandle decl = RefDecl(node);
        return IsLiveHandle(decl) && !DeclBuiltinCode(decl) && FindDeclBinding(decl) == variable_;
      }
      default: return false;
    }
  }

  // A leaf's constant value.
  bool Leaf(ObjHandle node, double& out) {
    switch (TypeOf(node)) {
      case kObjInteger: out = IntValue(node); return true;
      case kObjReal: out = RealValue(node); return std::isfinite(out);
      case kObjName: return ValueOf(FindNameBinding(LeafText(node)), out);
      case kObjVarRef: {
        ObjHandle decl = RefDecl(node);
        if (int code = IsLiveHandle(decl) ? DeclBuiltinCode(decl) : 0) {
          const BuiltinCalcEntry* e = FindBuiltinCalc(code);
          if (!e || e->kind != BuiltinCalcKind::kConstant) return false;
          CalcValue v = BuiltinConstantValue(code);
          return ValueOf(&v, out);
        }
        return ValueOf(FindDeclBinding(decl), out);
      }
      default: return false;
    }
  }

  bool Node(ObjHandle node, int level) {
    if (level > kMaxFastScalarDepth || !node) return false;
    if (IsVariable(node)) {
      Emit({Code::kVar}, 1);
      return true;
    }
    double v;
    if (Leaf(node, v)) {
      Constant(v);
      return true;
    }
    int n = ChildCount(node);
    switch (TypeOf(node)) {
      case kObjParens: return n == 1 && Node(GetChild(node, 0), level + 1);
      case kObjSum: return Polynomial(node) || Fold(node, 0, n, Code::kAdd, level);
      case kObjProduct: return Fold(node, 0, n, Code::kMul, level);
      case kObjNegate:
        if (n != 1 || !Node(GetChild(node, 0), level + 1)) return false;
        Emit({Code::kNeg}, 0);
        return true;
      case kObjQuotient:
        if (n != 2 || !Node(GetChild(node, 0), level + 1) || !Node(GetChild(node, 1), level + 1)) return false;
        Emit({Code::kDiv}, -1);
        return true;
      case kObjPower: return n == 2 && Power(node, level);
      case kObjSqrt:
        if (n != 1 || CalcHandler(kObjSqrt) != CalcOperatorNode || !Node(GetChild(node, 0), level + 1)) return false;
        Emit({Code::kSqrt}, 0);
        return true;
      case kObjApply: return n == 2 && Apply(node, level);
      default: return false;
    }
  }

  // n operands, combined from the last one down as the calculator combines them.
  bool Fold(ObjHandle node, int from, int to, Code code, int level) {
    if (to - from < 1) return false;
    for (int i = from; i < to; ++i)
      if (!Node(GetChild(node, i), level + 1)) return false;
    if (to - from > 1) Emit({code, to - from}, -(to - from - 1));
    return true;
  }

  bool Power(ObjHandle node, int level) {
    ObjHandle exponent = CalcSkipParens(GetChild(node, 1));
    double k;
    if (!Node(GetChild(node, 0), level + 1)) return false;
    if (Leaf(exponent, k) && !IsVariable(exponent) && WholeInRange(k)) {
      Emit({Code::kPowInt, static_cast<std::int32_t>(k)}, 0);
      return true;
    }
    if (!Node(GetChild(node, 1), level + 1)) return false;
    Emit({Code::kPow}, -1);
    return true;
  }

  bool Apply(ObjHandle node, int level) {
    ObjHandle function = CalcSkipParens(GetChild(node, 0));
    int code = RefBuiltinCode(function);
    const BuiltinCalcEntry* e = code ? FindBuiltinCalc(code) : nullptr;
    if (!e || e->kind != BuiltinCalcKind::kFunction || !e->real) return false;
    if (!Node(GetChild(node, 1), level + 1)) return false;
    CompiledProgram::Op op{Code::kCall};
    op.fn = LibraryFunction(code);
    if (!op.fn) op.fn = e->real;
    // A function of the variable itself is one step.
    if (p_.ops_.back().code == Code::kVar) {
      p_.ops_.pop_back();
      op.code = Code::kCallVar;
      Emit(op, 0);  // in place of the variable's push
      return true;
    }
    Emit(op, 0);
    return true;
  }

  // A factor of a polynomial's term: a constant (times c) or a whole power of the variable
  // (its power added to k), under any number of negations.
  bool Factor(ObjHandle f, double& c, int& k) {
    f = CalcSkipParens(f);
    if (TypeOf(f) == kObjNegate && ChildCount(f) == 1) {
      c = -c;
      return Factor(GetChild(f, 0), c, k);
    }
    if (TypeOf(f) == kObjProduct) {
      for (int i = 0; i < ChildCount(f); ++i)
        if (!Factor(GetChild(f, i), c, k)) return false;
      return true;
    }
    double v, power;
    if (IsVariable(f)) {
      power = 1;
    } else if (TypeOf(f) == kObjPower && ChildCount(f) == 2 && IsVariable(CalcSkipParens(GetChild(f, 0)))) {
      ObjHandle e = CalcSkipParens(GetChild(f, 1));
      if (IsVariable(e) || !Leaf(e, power) || power != std::floor(power) || power < 0) return false;
    } else if (Leaf(f, v)) {
      c *= v;
      return true;
    } else {
      return false;
    }
    k += static_cast<int>(std::fmin(power, kMaxHornerDegree + 1.0));
    return k <= kMaxHornerDegree;
  }

  // A term c x^k of a polynomial.
  bool Term(ObjHandle term, double& c, int& k) {
    c = 1.0;
    k = 0;
    return Factor(term, c, k);
  }

  // A sum of at least three terms c x^k with some k > 1, as Horner's rule.
  bool Polynomial(ObjHandle sum) {
    int n = ChildCount(sum);
    if (n < 3) return false;
    std::map<int, double> terms;
    for (int i = 0; i < n; ++i) {
      double c;
      int k;
      if (!Term(GetChild(sum, i), c, k)) return false;
      terms[k] += c;
    }
    int degree = terms.rbegin()->first;
    if (degree < 2) return false;
    CompiledProgram::Op op{Code::kHorner, degree + 1};
    op.offset = static_cast<std::int32_t>(p_.coefficients_.size());
    for (int k = degree; k >= 0; --k) {
      auto it = terms.find(k);
      p_.coefficients_.push_back(it == terms.end() ? 0.0 : it->second);
    }
    Emit({Code::kVar}, 1);
    Emit(op, 0);
    return true;
  }

  CompiledProgram& p_;
  const CalcValue* variable_;
  int depth_ = 0, maxDepth_ = 0;
};

CompiledProgram CompiledProgram::Compile(const CalcBody& body, ObjHandle variable) {
  CompiledProgram program;
  const CalcValue* slot = FindVarBinding(variable);
  if (!slot || !DirectEvaluationAllowed()) return program;
  ProgramBuilder builder(program, slot);
  if (!builder.Body(body) || !builder.Fits()) return CompiledProgram{};
  return program;
}

bool CompiledProgram::Evaluate(double x, double& out) const {
  // A built-in function of the variable, the commonest program of all, without the loop.
  if (ops_.size() == 1 && ops_[0].code == Code::kCallVar) {
    out = ops_[0].fn(x);
    return std::isfinite(out);
  }
  double stack[kMaxStack];
  int top = -1;
  for (const Op& op : ops_) {
    double r = 0.0;
    switch (op.code) {
      case Code::kConst: stack[++top] = op.value; continue;
      case Code::kVar: stack[++top] = x; continue;
      case Code::kAdd:
      case Code::kMul: {
        double* first = stack + top - op.count + 1;
        r = stack[top];
        if (op.code == Code::kAdd)
          for (double* s = stack + top - 1; s >= first; --s) r = *s + r;
        else
          for (double* s = stack + top - 1; s >= first; --s) r = *s * r;
        top -= op.count - 1;
        break;
      }
      case Code::kDiv:
        r = stack[top - 1] / stack[top];
        --top;
        break;
      case Code::kNeg: r = -stack[top]; break;
      case Code::kPowInt:
        if (stack[top] == 0.0) return false;
        r = std::pow(stack[top], static_cast<double>(op.count));
        break;
      case Code::kPow: {
        double a = stack[top - 1], b = stack[top];
        if (!(a > 0.0 || (a < 0.0 && WholeInRange(b)))) return false;
        r = std::pow(a, b);
        --top;
        break;
      }
      case Code::kSqrt:
        if (!(stack[top] >= 0.0)) return false;
        r = std::sqrt(stack[top]);
        break;
      case Code::kCall: r = op.fn(stack[top]); break;
      case Code::kCallVar: r = op.fn(x); ++top; break;
      case Code::kHorner: {
        const double* c = coefficients_.data() + op.offset;
        double t = stack[top];
        r = c[0];
        for (int i = 1; i < op.count; ++i) r = r * t + c[i];
        break;
      }
    }
    if (!std::isfinite(r)) return false;
    stack[top] = r;
  }
  if (top != 0) return false;
  out = stack[0];
  return true;
}

CompiledRealFunction::CompiledRealFunction(const CalcBody& body, ObjHandle variable)
    : body_(body), binding_(variable, RealValue(0.0)), program_(CompiledProgram::Compile(body, variable)) {}

double CompiledRealFunction::General(double x) {
  binding_.set(x);
  if (body_.from < 0) return CalcEvalReal(body_.node);
  CalcFactors(body_.node, body_.from, body_.to);
  return PopReal();
}

}  // namespace calvora
