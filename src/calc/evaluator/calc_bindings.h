// Temporary values of variables: what sampling, ranges, sums, integrals and calls of user
// functions give a variable while expressions are evaluated. They are kept by the
// calculator, keyed by the variable's declaration (for a reference 'v') or by its text (for
// a name that nothing declares). The innermost binding of a variable is the one in force.
#pragma once
#include <cstdint>

#include "calc/values/calc_value.h"
#include "core/handle.h"

namespace calvora {

// Whether a node can carry a temporary value: a reference 'v', a name ''', or one of them
// subscripted by whole numbers (k_3).
bool IsBindableVar(ObjHandle node);

// Gives the variable the value x: the innermost binding of the variable takes the value, or
// a new binding is made when it has none (so a range putting value after value keeps one
// binding). A node that is no variable is ignored.
void BindVarReal(ObjHandle variable, double x);
void BindVarValue(ObjHandle variable, const CalcValue& value);
// Removes the innermost binding of the variable; nothing when it has none.
void UnbindVar(ObjHandle variable);

// The value in force for the variable, or null when it has none. The pointer is good until
// the next binding changes.
const CalcValue* FindVarBinding(ObjHandle variable);
// The same by a reference's declaration, or by an undeclared name's text.
const CalcValue* FindDeclBinding(ObjHandle decl);
const CalcValue* FindNameBinding(const char* text);

// The number of bindings in force (all variables).
int VarBindingCount();

// A binding that shadows every other binding of the variable for as long as the object
// lives (parameters of user functions, the index of a sum, the variable of an integral).
class ScopedVarBinding {
 public:
  ScopedVarBinding(ObjHandle variable, const CalcValue& value);
  ~ScopedVarBinding();
  ScopedVarBinding(const ScopedVarBinding&) = delete;
  ScopedVarBinding& operator=(const ScopedVarBinding&) = delete;
  // Changes the value of this binding.
  void set(const CalcValue& value);
  void set(double x);

 private:
  std::uint64_t id_;
};

}  // namespace calvora
