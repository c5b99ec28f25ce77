#include "algebra/engine/simplifier/simp.h"

#include "algebra/engine/calculus/derivative.h"
#include "algebra/engine/simplifier/rule_source.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "algebra/record/switches.h"
#include "core/equality.h"
#include "core/errors.h"
#include "core/items.h"
#include "core/matcher.h"
#include "core/numsupport.h"
#include "core/obj.h"
#include "core/obj_lifetime.h"
#include "core/obj_traits.h"
#include "core/obj_tree.h"
#include "core/unique_tree.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

// Rules and declarations are patterns and names, not expressions to simplify.
ObjHandle KeepAsItIs(ObjHandle node) { return node; }

constinit ObjTypeTable<SimpFn> gSimpTable{
    UnSimp,
    {{kObjSum, SimpSum}, {kObjProduct, SimpProduct}, {kObjQuotient, SimpQuotient},
     {kObjNegate, SimpNegate}, {kObjPower, SimpPower}, {kObjSqrt, SimpSqrt},
     {kObjRoot, SimpRoot}, {kObjParens, SimpParens}, {kObjIntegral, SimpIntegral},
     {kObjAbs, SimpAbs}, {kObjFactorial, SimpFactorial}, {kObjRule, KeepAsItIs},
     {kObjDeclaration, KeepAsItIs}, {kObjIndependence, KeepAsItIs},
     {kObjDerivative, SimpDerivative}, {kObjApply, SimpApply}, {kObjLimit, SimpLimit}}};

// The first Simplify rule in force whose left side matches the node replaces it (one rule
// per node and pass, so that rules that feed each other cannot loop).
ObjHandle ApplySimplifyRules(ObjHandle node) {
  ObjHandle replacement;
  ForEachRule(kRuleSimplify, [&](ObjHandle rule) {
    if (!MatchPattern(node, GetChild(rule, 0))) return true;
    replacement = InstantiateMatch(GetChild(rule, 1));
    return false;
  });
  if (!replacement) return node;
  DisposeObj(node);
  return Mark(replacement);
}

}  // namespace

ObjHandle Mark(ObjHandle node) {
  if (node) SetFlags(node, kFlagSimplified, 0);
  return node;
}

void SimpChildren(ObjHandle node) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) {
    if (!IsOperandSlot(node, i)) continue;
    ObjHandle child = TakeChild(node, i);
    SetChild(node, i, SimpNode(child));
  }
}

ObjHandle UnSimp(ObjHandle node) {
  SimpChildren(node);
  return node;
}

bool InstallSimpHandler(char type, SimpFn fn) { return gSimpTable.Install(type, fn); }

ObjHandle SimpNode(ObjHandle node) {
  if (!IsNode(node)) return node;
  if (IsStackDeep()) {
    DisposeObj(node);
    RaiseError(kMsgTooDeep);
  }
  ObjHandle result = gSimpTable[TypeOf(node)](node);
  return ApplySimplifyRules(result);
}

ObjHandle SimpOne(ObjHandle expression) {
  CheckUserAbort();
  return SimpNode(expression);
}

ObjHandle SimpExpr(ObjHandle expression, bool consumed) {
  if (!expression) return expression;
  ObjHandle e = consumed ? expression : DupObj(expression);
  int passes = AutoSimplifyFlag() ? kMaxSimplifyPasses : 1;
  for (int pass = 0; pass < passes; ++pass) {
    // A long sum of like monomials is shortened before the first pass, as that pass would
    // shorten it: it then surely changes, so no copy is kept to compare with.
    bool shortened = false;
    if (pass == 0) {
      if (ObjHandle merged = MergeLikeMonomials(e)) {
        e = merged;
        shortened = true;
      }
    }
    UniqueTree before(pass + 1 < passes && !shortened ? DupObj(e) : kNoObj);
    e = SimpOne(e);
    if (before && IsEqual(before.get(), e)) break;
  }
  return e;
}

}  // namespace calvora
