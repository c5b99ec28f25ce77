// Evaluation of expression trees onto the value stack through the per-type calculate
// table. Every node type with a numeric meaning has a handler; any other type falls back to
// UnCalc, which raises the calculator's message with the node.
#pragma once
#include "calc/values/calc_value.h"
#include "core/handle.h"
#include "core/nodes/obj_types.h"

namespace calvora {

// Evaluates a node and pushes its value (use between StartCalc and EndCalc, or inside a
// CalcScope). Nesting deeper than kMaxCalcNesting raises 676; Escape is polled now and then.
// Scalar arithmetic is first tried by the direct evaluator (calc_fast_eval.h), whose
// values are the table's to the bit.
void CalcObj(ObjHandle node);
inline constexpr int kMaxCalcNesting = 2000;
// Counts a node's visit for the polling of Escape, as CalcObj does; CountCalcNodes counts
// several at once (and polls when they pass a multiple of the polling interval).
void CountCalcNode();
void CountCalcNodes(unsigned count);

// Whether scalar arithmetic may be computed outside the calculate table (calc_fast_eval.h,
// calc_compiled.h): the direct evaluator is on and no subsystem replaced the handler of a
// type it computes.
bool DirectEvaluationAllowed();

// A handler of the calculate table: evaluates the node and pushes exactly one entry.
using CalcFn = void (*)(ObjHandle node);
// The default entry: raises kMsgCalcNotReal with the node.
[[noreturn]] void UnCalc(ObjHandle node);
// The handler in force for a type.
CalcFn CalcHandler(char type);
// Installs a handler at start-up (a subsystem whose items have a numeric meaning); false for
// a character that names no type. A handler for a type the direct evaluator knows turns the
// direct evaluator off, so that the handler is always called.
bool InstallCalcHandler(char type, CalcFn fn);

// The value of a node, evaluated on top of the stack and popped again.
CalcValue CalcEvalValue(ObjHandle node);
// The same as a real number (PopReal's rules: 738 for a matrix).
double CalcEvalReal(ObjHandle node);

// The values of built-in codes that the calculator's own table does not know (the graph
// bounds, 64-72, which only the graph being drawn can answer): true and the value when
// CalcServices::BuiltinValue answers for the code.
bool BuiltinValueFromHook(int code, CalcValue* out);

// The name or variable whose missing value made the last evaluation raise kMsgUndefinedValue
// (none after a success of FindUnknownVar's evaluation). Set just before that raise.
ObjHandle LastUnresolvedVar();
void SetLastUnresolvedVar(ObjHandle node);

}  // namespace calvora
