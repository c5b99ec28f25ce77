#include "algebra/engine/simplifier/simp.h"

#include <cstdint>
#include <vector>

#include "algebra/engine/calculus/derivative.h"
#include "algebra/engine/numbers/tree_hash.h"
#include "algebra/engine/simplifier/rule_source.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "algebra/record/switches.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/knowledge/matcher.h"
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

// Rules and declarations are patterns and names, not expressions to simplify.
UniqueTree KeepAsItIs(UniqueTree node) { return node; }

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
// The Simplify rules in force, gathered once by the outermost SimpExpr for its theory: a
// simplification changes no rule, and walking every item of the theories at each node made
// a big tree's simplification cost its size times the notebook's.
struct SimplifyRules {
  ObjHandle theory;
  std::vector<ObjHandle> rules;
};
SimplifyRules* gSimplifyRules = nullptr;

class SimplifyRulesScope {
 public:
  SimplifyRulesScope() {
    if (gSimplifyRules) return;
    own_.theory = CurrentTheory();
    ForEachRule(kRuleSimplify, [this](ObjHandle rule) {
      own_.rules.push_back(rule);
      return true;
    });
    gSimplifyRules = &own_;
  }
  ~SimplifyRulesScope() {
    if (gSimplifyRules == &own_) gSimplifyRules = nullptr;
  }
  SimplifyRulesScope(const SimplifyRulesScope&) = delete;
  SimplifyRulesScope& operator=(const SimplifyRulesScope&) = delete;

 private:
  SimplifyRules own_;
};

UniqueTree SimpPasses(UniqueTree e, bool merged, SimpEnd* end);

// The simplifications under way, outermost first: their number.
int gSimpDepth = 0;

class SimpDepthScope {
 public:
  SimpDepthScope() { ++gSimpDepth; }
  ~SimpDepthScope() { --gSimpDepth; }
  SimpDepthScope(const SimpDepthScope&) = delete;
  SimpDepthScope& operator=(const SimpDepthScope&) = delete;
};

// The tree last said to be finished inside a pass (NoteFinishedTree), with its hash and what
// it was finished under: the simplification it belongs to (by depth) and the switches.
struct FinishedTree {
  ObjHandle tree;
  std::uint64_t hash = 0;
  int depth = 0;
  EngineSwitches switches;
};
FinishedTree gFinished;

bool SameSwitches(const EngineSwitches& a, const EngineSwitches& b) {
  return a.autoSimplify == b.autoSimplify && a.autoCasing == b.autoCasing &&
         a.manipulationDrag == b.manipulationDrag;
}

// Whether the pass of this simplification that gave e (hash: its hash) gave a tree already
// finished under the same conditions.
bool IsFinished(ObjHandle e, std::uint64_t hash) {
  const FinishedTree& f = gFinished;
  return f.tree && f.tree == e && f.hash == hash && f.depth == gSimpDepth &&
         SameSwitches(f.switches, Switches());
}

UniqueTree ApplySimplifyRules(UniqueTree node) {
  ObjHandle replacement;
  auto tryRule = [&](ObjHandle rule) {
    if (!MatchPattern(node.get(), GetChild(rule, 0))) return true;
    replacement = InstantiateMatch(GetChild(rule, 1));
    return false;
  };
  if (gSimplifyRules && gSimplifyRules->theory == CurrentTheory()) {
    for (ObjHandle rule : gSimplifyRules->rules)
      if (!tryRule(rule)) break;
  } else {
    ForEachRule(kRuleSimplify, tryRule);
  }
  if (!replacement) return node;
  return UniqueTree(Mark(replacement));
}

}  // namespace

ObjHandle Mark(ObjHandle node) {
  if (node) SetFlags(node, kFlagSimplified, 0);
  return node;
}

void SimpChildren(ObjHandle node) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) {
    if (!IsOperandSlot(node, i)) continue;
    UniqueTree child(TakeChild(node, i));
    SetChild(node, i, SimpNode(std::move(child)).release());
  }
}

UniqueTree UnSimp(UniqueTree node) {
  SimpChildren(node.get());
  return node;
}

bool InstallSimpHandler(char type, SimpFn fn) { return gSimpTable.Install(type, fn); }

UniqueTree SimpNode(UniqueTree node) {
  if (!IsNode(node.get())) return node;
  if (IsStackDeep()) RaiseError(kMsgTooDeep);
  char type = TypeOf(node.get());
  return ApplySimplifyRules(gSimpTable[type](std::move(node)));
}

UniqueTree SimpOne(UniqueTree expression) {
  CheckUserAbort();
  return SimpNode(std::move(expression));
}

UniqueTree SimpCopy(ObjHandle expression) {
  if (!expression) return UniqueTree();
  SimplifyRulesScope rules;
  // A long sum of like monomials is read, not copied: the first pass would begin by
  // shortening it anyway, and the shortened sum is new.
  if (UniqueTree merged = MergeLikeMonomials(expression)) return SimpPasses(std::move(merged), true, nullptr);
  return SimpPasses(UniqueTree(DupObj(expression)), false, nullptr);
}

void NoteFinishedTree(ObjHandle tree, std::uint64_t hash) {
  gFinished = FinishedTree{tree, hash, gSimpDepth, Switches()};
}

UniqueTree SimpExpr(UniqueTree e) { return SimpExprToEnd(std::move(e), nullptr); }

UniqueTree SimpExprToEnd(UniqueTree e, SimpEnd* end) {
  if (!e) return e;
  SimplifyRulesScope rules;
  return SimpPasses(std::move(e), false, end);
}

namespace {

// The passes of SimpExpr over e (merged: e is a sum of like monomials already shortened).
UniqueTree SimpPasses(UniqueTree e, bool merged, SimpEnd* end) {
  SimpDepthScope depth;
  int passes = AutoSimplifyFlag() ? kMaxSimplifyPasses : 1;
  std::uint64_t hash = 0;
  bool hashed = false;  // whether `hash` is the hash of e as it stands
  for (int pass = 0; pass < passes; ++pass) {
    // A long sum of like monomials is shortened before the first pass, as that pass would
    // shorten it: it then surely changes, so it is not compared.
    bool shortened = pass == 0 && merged;
    if (pass == 0 && !merged) {
      if (UniqueTree shorter = MergeLikeMonomials(e.get())) {
        e = std::move(shorter);
        shortened = true;
      }
    }
    // A pass that gives back the tree it was given ends the passes. Equal trees hash
    // alike, so a changed hash means a change; an unchanged hash of 64 bits is taken as
    // no change, which saves a copy of the whole tree and a comparison with it per pass
    // (a collision would only end the passes one early).
    bool compare = pass + 1 < passes && !shortened;
    std::uint64_t before = compare ? (hashed ? hash : HashTree(e.get())) : 0;
    gFinished.tree = kNoObj;
    e = SimpOne(std::move(e));
    hashed = compare;
    if (!compare) continue;
    hash = HashTree(e.get());
    if (hash == before || IsFinished(e.get(), hash)) {
      if (end) *end = SimpEnd{true, hash};
      break;
    }
  }
  gFinished.tree = kNoObj;
  return e;
}

}  // namespace

}  // namespace calvora
