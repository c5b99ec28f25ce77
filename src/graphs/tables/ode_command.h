// The command that integrates the selected differential equations numerically and puts
// each solution into a new table.
#pragma once
#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// Reads a left side as the derivative of a variable: d/dt y written with the derivative
// operator (as a factor before y, applied to y, or in its two-operand form) or as the
// quotient of the differentials d y / d t (each "d y" a product with the differential, or
// one undeclared name "dy"). 0 and the two variables when it is one: nodes of the left side,
// or for a name "dy" a variable y made for it, which lives until the next collection;
// otherwise 790 when it is no derivative, 791 when what it differentiates, or by what, is no
// variable.
int ReadDerivative(ObjHandle lhs, ObjHandle* dependent, ObjHandle* independent);

// Collects the selected statements as equations into the program's solver state (records
// kept from earlier runs keep their initial values; new ones start at 0). Raises 712 when
// nothing is selected, 789 for a selected item that is no equation, 790 or 791 (see
// ReadDerivative; 791 also when the equations differ in their independent variable or two
// of them are for the same variable, or one is for its own independent variable).
void CollectOdeEquations();

// The command: collects the equations, asks for the settings (AskOdeSettings) and stops when
// they are cancelled; otherwise integrates count rows from start in steps of step (method 0
// fourth-order Runge-Kutta, 1 Euler) with the right sides evaluated by the calculator, and
// inserts one table y(t) per equation after the last equation. A count below 1 raises 679, a
// step of 0 685, a start or step that is no finite number 684, a count past the largest
// table 626. An error while integrating (Escape as 613) inserts nothing.
void DoIntegrateODE();

}  // namespace calvora
