#include "calc/evaluator/calc_eval.h"

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_fast_eval.h"
#include "calc/calc_messages.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/calc_services.h"
#include "calc/values/calc_stack.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

ObjTypeTable<CalcFn> gCalcTable{
    UnCalc,
    {
        {kObjInteger, CalcIntegerNode},
        {kObjReal, CalcRealNode},
        {kObjNumber, CalcNumberNode},
        {kObjUndefined, CalcUndefinedNode},
        {kObjName, CalcNameNode},
        {kObjVarRef, CalcVarRefNode},
        {kObjSum, CalcOperatorNode},
        {kObjProduct, CalcProductNode},
        {kObjNegate, CalcOperatorNode},
        {kObjQuotient, CalcOperatorNode},
        {kObjPower, CalcOperatorNode},
        {kObjSqrt, CalcOperatorNode},
        {kObjRoot, CalcOperatorNode},
        {kObjAbs, CalcOperatorNode},
        {kObjFactorial, CalcOperatorNode},
        {kObjAdjoint, CalcOperatorNode},
        {kObjCross, CalcOperatorNode},
        {kObjDot, CalcOperatorNode},
        {kObjLess, CalcOperatorNode},
        {kObjEqual, CalcOperatorNode},
        {kObjGreater, CalcOperatorNode},
        {kObjLessEqual, CalcOperatorNode},
        {kObjNotEqual, CalcOperatorNode},
        {kObjGreaterEqual, CalcOperatorNode},
        {kObjParens, CalcParensNode},
        {kObjList, CalcListNode},
        {kObjMatrix, CalcMatrixNode},
        {kObjSubscript, CalcSubscriptNode},
        {kObjConditional, CalcConditionalNode},
        {kObjApply, CalcApplyNode},
        {kObjSummation, CalcSummationNode},
        {kObjRangeProduct, CalcRangeProductNode},
        {kObjIntegral, CalcIntegralNode},
        {kObjEvalAt, CalcEvalAtNode},
        {kObjLimit, CalcLimitNode},
        {kObjDerivative, CalcDerivativeNode},
    }};

struct EvalState {
  int nesting = 0;
  unsigned polls = 0;
  ObjHandle lastUnresolved;
  // While the general path evaluates the nodes of a direct attempt that stopped, the node
  // it stopped at: the attempt is not repeated for the nodes evaluated before that one.
  ObjHandle fastStoppedAt;
  bool fastOff = false;
};

EvalState& State() {
  static EvalState state;
  return state;
}

class NestingGuard {
 public:
  NestingGuard() {
    if (State().nesting >= kMaxCalcNesting) RaiseError(kMsgDefinitionTooDeep);
    ++State().nesting;
  }
  ~NestingGuard() { --State().nesting; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
};

// Escape is polled every 64 nodes: often enough for a long evaluation, rarely enough for
// the many short ones of sampling.
constexpr unsigned kPollMask = 63;

// Restores the node a stopped direct attempt is waiting for, also when an error unwinds.
class FastStopScope {
 public:
  explicit FastStopScope(ObjHandle stopped) : saved_(State().fastStoppedAt) { State().fastStoppedAt = stopped; }
  ~FastStopScope() { State().fastStoppedAt = saved_; }
  FastStopScope(const FastStopScope&) = delete;
  FastStopScope& operator=(const FastStopScope&) = delete;

 private:
  ObjHandle saved_;
};

}  // namespace

void UnCalc(ObjHandle node) { RaiseErrorWithObj(kMsgCalcNotReal, node); }

CalcFn CalcHandler(char type) { return gCalcTable[type]; }

bool InstallCalcHandler(char type, CalcFn fn) {
  if (!fn || !gCalcTable.Install(type, fn)) return false;
  if (IsFastScalarType(type)) State().fastOff = true;
  return true;
}

bool DirectEvaluationAllowed() { return !State().fastOff && FastScalarEnabled(); }

void CountCalcNode() {
  if ((++State().polls & kPollMask) == 0) CheckUserAbort();
}

void CountCalcNodes(unsigned count) {
  unsigned before = State().polls;
  State().polls += count;
  if (count > 0 && (before & ~kPollMask) != (State().polls & ~kPollMask)) CheckUserAbort();
}

void CalcObj(ObjHandle node) {
  NestingGuard guard;
  EvalState& state = State();
  if (!node) {
    CountCalcNode();
    UnCalc(node);
  }
  if (state.fastStoppedAt == node) state.fastStoppedAt = kNoObj;
  // Near the nesting limit the general path evaluates, so that it raises where it would.
  if (!state.fastStoppedAt && !state.fastOff && FastScalarEnabled() &&
      state.nesting + kMaxFastScalarDepth < kMaxCalcNesting) {
    // The direct evaluator counts the visits of the nodes it reaches, this one first.
    CalcValue value;
    ObjHandle stopped;
    if (TryFastScalar(node, value, stopped)) return PushValue(value);
    if (stopped && stopped != node) {
      FastStopScope scope(stopped);
      gCalcTable[TypeOf(node)](node);
      return;
    }
    if (stopped == node) return gCalcTable[TypeOf(node)](node);
  }
  CountCalcNode();
  gCalcTable[TypeOf(node)](node);
}

CalcValue CalcEvalValue(ObjHandle node) {
  CalcObj(node);
  return PopValue();
}

double CalcEvalReal(ObjHandle node) {
  CalcObj(node);
  return PopReal();
}

CalcValue CalcEvalBody(const CalcBody& body) {
  if (body.from < 0) return CalcEvalValue(body.node);
  CalcFactors(body.node, body.from, body.to);
  return PopValue();
}

double CalcEvalRealAt(const CalcBody& body, ObjHandle variable, double x) {
  ScopedVarBinding binding(variable, RealValue(x));
  if (body.from < 0) return CalcEvalReal(body.node);
  CalcFactors(body.node, body.from, body.to);
  return PopReal();
}

bool BuiltinValueFromHook(int code, CalcValue* out) { return GetCalcServices().BuiltinValue(code, out); }

ObjHandle LastUnresolvedVar() { return State().lastUnresolved; }
void SetLastUnresolvedVar(ObjHandle node) { State().lastUnresolved = node; }

void RaiseCalcUnresolved(ObjHandle node) {
  SetLastUnresolvedVar(node);
  RaiseErrorWithObj(kMsgUndefinedValue, node);
}

ObjHandle CalcSkipParens(ObjHandle node) {
  while (TypeOf(node) == kObjParens && ChildCount(node) == 1) node = GetChild(node, 0);
  return node;
}

}  // namespace calvora
