// The derivative rules' shared context and builders.
#pragma once
#include "core/handle.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

struct DerivCtx {
  ObjHandle var;
  bool partial = false;
};

// The raw (unsimplified) derivative of the expression, which stays the caller's.
UniqueTree Deriv(ObjHandle e, const DerivCtx& ctx);
// The unevaluated derivative of the expression.
UniqueTree UnDeriv(ObjHandle e, const DerivCtx& ctx);

// A per-type rule: the expression (the caller's) is not constant and not the variable.
using DerivFn = UniqueTree (*)(ObjHandle e, const DerivCtx& ctx);

// The rules of derivative_rules.cpp, and the application of a function.
UniqueTree DerivSum(ObjHandle e, const DerivCtx& ctx);
UniqueTree DerivNegate(ObjHandle e, const DerivCtx& ctx);
UniqueTree DerivParens(ObjHandle e, const DerivCtx& ctx);
UniqueTree DerivProduct(ObjHandle e, const DerivCtx& ctx);
UniqueTree DerivQuotient(ObjHandle e, const DerivCtx& ctx);
UniqueTree DerivPower(ObjHandle e, const DerivCtx& ctx);
UniqueTree DerivSqrt(ObjHandle e, const DerivCtx& ctx);
UniqueTree DerivRoot(ObjHandle e, const DerivCtx& ctx);
UniqueTree DerivAbs(ObjHandle e, const DerivCtx& ctx);
UniqueTree DerivElementwise(ObjHandle e, const DerivCtx& ctx);
UniqueTree DerivEquation(ObjHandle e, const DerivCtx& ctx);
UniqueTree DerivIntegral(ObjHandle e, const DerivCtx& ctx);
UniqueTree DerivApply(ObjHandle e, const DerivCtx& ctx);

// Builders that keep the raw trees small: a zero term or a factor of one disappears.
// Each takes its operands.
UniqueTree DSum(UniqueTree a, UniqueTree b);
UniqueTree DProduct(UniqueTree a, UniqueTree b);

// A reference to the declaration of the built-in within reach of the current theory, or
// none when it is not declared (the rules never ask the user to declare one).
ObjHandle BuiltinRefIfDeclared(int code);

// Whether the node names a function: a built-in function or a name declared of class 5.
bool IsFunctionHead(ObjHandle f);

}  // namespace calvora
