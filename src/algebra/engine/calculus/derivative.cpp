#include "algebra/engine/calculus/derivative.h"

#include <vector>

#include "algebra/engine/calculus/derivative_internal.h"
#include "algebra/engine/simplifier/depend.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "algebra/record/switches.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/knowledge/independence.h"
#include "core/nodes/numsupport.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

constinit ObjTypeTable<DerivFn> gDerivTable{
    UnDeriv,
    {{kObjSum, DerivSum}, {kObjNegate, DerivNegate}, {kObjParens, DerivParens},
     {kObjProduct, DerivProduct}, {kObjQuotient, DerivQuotient}, {kObjPower, DerivPower},
     {kObjSqrt, DerivSqrt}, {kObjRoot, DerivRoot}, {kObjAbs, DerivAbs},
     {kObjMatrix, DerivElementwise}, {kObjList, DerivElementwise}, {kObjEqual, DerivEquation},
     {kObjIntegral, DerivIntegral}, {kObjApply, DerivApply}}};

// The derivatives being simplified: an unevaluated derivative of one of them that turns up
// while its own result is simplified stays as it is, so that the simplifier's entry for 'p'
// never carries out the same derivative inside itself.
struct Pending {
  ObjHandle expression;
  ObjHandle var;
  bool partial;
};
std::vector<Pending> gPending;

class PendingScope {
 public:
  PendingScope(ObjHandle e, ObjHandle var, bool partial) { gPending.push_back({e, var, partial}); }
  ~PendingScope() { gPending.pop_back(); }
  PendingScope(const PendingScope&) = delete;
  PendingScope& operator=(const PendingScope&) = delete;
};

// How many times a derivative was found pending: a result simplified while one was holds
// it unevaluated, and is finished only under that condition.
long gPendingFound = 0;

bool IsPending(ObjHandle e, ObjHandle var, bool partial) {
  for (const Pending& p : gPending)
    if (p.partial == partial && IsEqual(p.var, var) && IsEqual(p.expression, e)) {
      ++gPendingFound;
      return true;
    }
  return false;
}

// The raw derivative, simplified as automatic simplification would (all passes).
ObjHandle SimplifiedDerivative(ObjHandle e, ObjHandle var, bool partial) {
  DerivCtx ctx{var, partial};
  UniqueTree raw = Deriv(e, ctx);
  PendingScope pending(e, var, partial);
  SwitchScope on(AutoSimplifyFlag(), 1);
  return SimpExpr(std::move(raw)).release();
}

bool NameConstantIn(ObjHandle name, ObjHandle var, bool partial) {
  if (IsIndependentConstant(name)) return true;
  if (partial) return IndepOf(name, var);
  return IndepOf(name, var) && AreIndependent(name, var);
}

bool IsDerivativeVariable(ObjHandle v) { return IsVariable(v) || TypeOf(v) == kObjName; }

}  // namespace

bool ConstantIn(ObjHandle e, ObjHandle var, bool partial) {
  if (!e) return true;
  if (IsEqual(e, var)) return false;
  switch (TypeOf(e)) {
    case kObjInteger: case kObjReal: case kObjNumber:
      return true;
    case kObjVarRef:
      return NameConstantIn(e, var, partial);
    case kObjName:
      return true;  // an undeclared name is a parameter: nothing says it depends on anything
    case kObjUndefined: case kObjWildcard:
      return false;
    case kObjSubscript:
      if (IsVariable(e)) return NameConstantIn(e, var, partial);
      break;
    case kObjApply:
      if (ChildCount(e) == 2 && IsFunctionHead(GetChild(e, 0))) return ConstantIn(GetChild(e, 1), var, partial);
      break;
    default:
      break;
  }
  if (IsLeaf(e)) return true;
  for (int i = FirstChildIndex(e); i < ChildCount(e); ++i)
    if (IsOperandSlot(e, i) && !ConstantIn(GetChild(e, i), var, partial)) return false;
  return true;
}

UniqueTree Deriv(ObjHandle e, const DerivCtx& ctx) {
  if (IsEqual(e, ctx.var)) return UniqueTree(MakeOne());
  if (ConstantIn(e, ctx.var, ctx.partial)) return UniqueTree(MakeZero());
  CheckUserAbort();
  if (IsStackDeep()) RaiseError(kMsgTooDeep);
  return gDerivTable[TypeOf(e)](e, ctx);
}

ObjHandle MakeDerivativeNode(ObjHandle expression, ObjHandle variable, bool partial) {
  ObjHandle node = MakeBinary(kObjDerivative, DupObj(variable), DupObj(expression));
  SetTailWord(node, partial ? 'v' : 'u');
  return node;
}

UniqueTree UnDeriv(ObjHandle e, const DerivCtx& ctx) {
  return UniqueTree(MakeDerivativeNode(e, ctx.var, ctx.partial));
}

UniqueTree DSum(UniqueTree a, UniqueTree b) {
  if (IsZero(a.get())) return b;
  if (IsZero(b.get())) return a;
  return UniqueTree(MakeSum(a.release(), b.release()));
}

UniqueTree DProduct(UniqueTree a, UniqueTree b) {
  if (IsZero(a.get()) || IsZero(b.get())) return UniqueTree(MakeZero());
  auto isOne = [](ObjHandle t) { return TypeOf(t) == kObjInteger && IntValue(t) == 1; };
  if (isOne(a.get())) return b;
  if (isOne(b.get())) return a;
  // One flat product: a chain rule through n nested functions gives n factors side by side,
  // which the simplifier collects once instead of once per level.
  return UniqueTree(FlatNaryOf(kObjProduct, {a.release(), b.release()}));
}

ObjHandle BuiltinRefIfDeclared(int code) {
  ObjHandle decl = FindBuiltinDecl(TheoryOrRoot(), code);
  return decl ? MakeVarRef(decl) : kNoObj;
}

bool IsFunctionHead(ObjHandle f) {
  if (TypeOf(f) != kObjVarRef) return false;
  if (int code = BuiltinCodeOf(f)) {
    const BuiltinDef* row = FindBuiltinDef(code);
    return row && row->kind == kBuiltinKindFunction;
  }
  ObjHandle decl = getvardef(f);
  return decl && DeclClassOf(decl) == kClassFunction;
}

ObjHandle DerivativeOf(ObjHandle expression, ObjHandle variable) {
  return SimplifiedDerivative(expression, variable, false);
}

ObjHandle PartialDerivativeOf(ObjHandle expression, ObjHandle variable) {
  return SimplifiedDerivative(expression, variable, true);
}

UniqueTree SimpDerivative(UniqueTree node) {
  std::int32_t kind = TailWord(node.get());
  node = UnSimp(std::move(node));
  if ((kind != 'u' && kind != 'v') || ChildCount(node.get()) != 2) return node;
  ObjHandle var = GetChild(node.get(), 0);
  ObjHandle f = GetChild(node.get(), 1);
  bool partial = kind == 'v';
  if (!f || !IsDerivativeVariable(var) || IsPending(f, var, partial)) return node;
  DerivCtx ctx{var, partial};
  UniqueTree raw = Deriv(f, ctx);
  if (IsEqual(raw.get(), node.get())) return node;
  PendingScope pending(f, var, partial);
  const long pendingFound = gPendingFound;
  SimpEnd end;
  UniqueTree result = SimpExprToEnd(std::move(raw), &end);
  Mark(result.get());
  // Simplified to its end with no derivative held pending in it: the simplification this
  // derivative is part of need not go over it once more when it is the whole expression.
  if (end.reached && gPendingFound == pendingFound) NoteFinishedTree(result.get(), end.hash);
  return result;
}

UniqueTree ApplyDerivativeOperator(ObjHandle product, bool* acts) {
  *acts = false;
  if (TypeOf(product) != kObjProduct) return UniqueTree();
  const int first = FirstChildIndex(product);
  const int n = ChildCount(product);
  for (int i = n - 2; i >= first; --i) {
    ObjHandle op = GetChild(product, i);
    if (TypeOf(op) != kObjDerivative || ChildCount(op) != 1) continue;
    const std::int32_t kind = TailWord(op);
    if (kind == 'u' || kind == 'v') continue;
    *acts = true;
    ObjHandle var = GetChild(op, 0);
    if (!IsDerivativeVariable(var)) continue;
    UniqueTree operand(CopyChildRange(product, i + 1, n));
    UniqueTree applied(MakeDerivativeNode(operand.get(), var, kind != 'd'));
    if (i > first) applied.reset(MakeProduct(CopyChildRange(product, first, i), applied.release()));
    return applied;
  }
  return UniqueTree();
}

}  // namespace calvora
