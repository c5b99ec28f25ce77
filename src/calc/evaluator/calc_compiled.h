// A function of one real variable compiled once into a flat program, for expressions that
// are evaluated many times (integrands, the functions of root finding, graph samples and
// tables). The program is a stack machine over doubles: numbers, the variable, other bound
// variables and built-in constants (taken as their values when it is compiled), sums,
// products, quotients, negation, powers, square roots and the built-in functions of one
// number, which it calls directly (the C library's functions where the built-in is one of
// them, its erf and tgamma for erf and Gamma). A sum of constant multiples of whole powers
// of the variable is one step of Horner's rule.
//
// The program only answers where its value is an ordinary real number: at the first step
// whose result is not finite, or whose case the calculator settles otherwise (a negative
// number to a fractional power or under a square root, which are complex; a zero base,
// which is exact), it gives up and the calculator's general path evaluates that point, so
// exact, undefined and complex values keep their current paths. Its values are those of
// the direct evaluator (calc_fast_eval.h) except for polynomials (Horner's rule) and erf and
// Gamma, which agree to rounding. Compiling fails, and every point takes the general path,
// for any other node (a definition, a user function, an operator, a matrix), when the
// direct evaluator is off, or when a subsystem installed its own handler for a node type.
// The program never polls Escape: its callers poll (an integral for every panel, a root
// search for every evaluation).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_nodes.h"
#include "core/handle.h"

namespace calvora {

class CompiledProgram {
 public:
  enum class Code : std::uint8_t { kConst, kVar, kAdd, kMul, kDiv, kNeg, kPowInt, kPow, kSqrt, kCall, kCallVar, kHorner };
  struct Op {
    Code code;
    std::int32_t count = 0;  // operands of a sum or product, the power of kPowInt, the terms of kHorner
    double value = 0.0;      // kConst
    double (*fn)(double) = nullptr;  // kCall, and kCallVar (of the variable itself)
    std::int32_t offset = 0;         // kHorner: the first coefficient, the highest power first
  };

  // The program of `body` in `variable`, which must be bound while it compiles (its
  // binding tells the variable's occurrences apart from other names); empty when some node
  // cannot be compiled.
  static CompiledProgram Compile(const CalcBody& body, ObjHandle variable);

  bool empty() const { return ops_.empty(); }
  std::size_t size() const { return ops_.size(); }
  // The value at x; false when the general path must evaluate this point.
  bool Evaluate(double x, double& out) const;

  // The deepest stack a program may use.
  static constexpr int kMaxStack = 64;

 private:
  friend class ProgramBuilder;
  std::vector<Op> ops_;
  std::vector<double> coefficients_;
};

// A function of one real variable for repeated evaluation: the compiled program at the
// points where it answers, the calculator's general path (through a binding of the
// variable that lives as long as this object) at the others. Real values as PopReal gives
// them (NaN for none); errors of the general path are raised as the calculator raises them.
class CompiledRealFunction {
 public:
  CompiledRealFunction(const CalcBody& body, ObjHandle variable);
  double operator()(double x) {
    double y;
    return program_.Evaluate(x, y) ? y : General(x);
  }
  // Whether the expression compiled (otherwise every point takes the general path).
  bool compiled() const { return !program_.empty(); }

 private:
  double General(double x);

  CalcBody body_;
  ScopedVarBinding binding_;
  CompiledProgram program_;
};

}  // namespace calvora
