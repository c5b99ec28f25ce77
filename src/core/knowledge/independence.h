// Questions of dependence: which expressions are constant, which variables do not depend
// on each other, and the first variable of an expression.
#pragma once
#include "core/handle.h"

namespace calvora {

// True for a number, a built-in constant, a name declared constant, and an expression made
// only of these (functions applied to them included). The matcher's a-h letters use it.
bool IsIndependentConstant(ObjHandle expr);

// True for what IsIndependentConstant accepts and for an expression whose variables are all
// independent of x (AreIndependent), x itself never: the parameters of an integral in x.
bool IsConstantFor(ObjHandle expr, ObjHandle x);

// Whether dv/dx = 0: v is constant, or the two are different variables declared
// independent (both in one mutual independence declaration, or either declared
// independent of all variables) in the current theory.
bool AreIndependent(ObjHandle v, ObjHandle x);

// The first node, depth first from the expression itself, that is a variable other than
// the excluded ones, not a built-in unless allowed, whose class is the wanted one or 2.
ObjHandle FindVarIn(ObjHandle expr, ObjHandle excluded1, ObjHandle excluded2, int wantedClass,
                    bool builtinsAllowed);

}  // namespace calvora
