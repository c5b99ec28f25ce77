#include "core/knowledge/matcher.h"

#include <array>
#include <cstring>

#include "core/knowledge/decl.h"
#include "core/nodes/equality.h"
#include "core/knowledge/independence.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"

namespace calvora {
namespace {

using Bindings = std::array<ObjHandle, 26>;

struct MatchState {
  Bindings bindings{};
  ObjHandle constantsFor = kNoObj;  // the variable of ConstantsForScope, if any
};
MatchState gMatch;

bool MatchNode(ObjHandle e, ObjHandle p);

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

bool LetterAccepts(char letter, ObjHandle e) {
  if (letter <= 'h')
    return IsIndependentConstant(e) || (gMatch.constantsFor && IsConstantFor(e, gMatch.constantsFor));
  if (letter <= 'n') return TypeOf(e) == kObjInteger;
  if (letter <= 'r') return true;
  return IsIndependentConstant(e) || IsVariable(e);
}

bool MatchWildcard(ObjHandle e, ObjHandle p) {
  char letter = WildcardLetter(p);
  if (!IsLower(letter)) return IsEqual(e, p);
  ObjHandle& bound = gMatch.bindings[letter - 'a'];
  if (bound) return IsEqual(e, bound);
  if (!e || !LetterAccepts(letter, e)) return false;
  bound = e;
  return true;
}

bool MatchInOrder(ObjHandle e, ObjHandle p) {
  Bindings saved = gMatch.bindings;
  for (int i = FirstChildIndex(p); i < ChildCount(p); ++i) {
    if (!MatchNode(GetChild(e, i), GetChild(p, i))) {
      gMatch.bindings = saved;
      return false;
    }
  }
  return true;
}

// Gives pattern operands k... distinct, still unused expression operands.
bool AssignOperands(ObjHandle e, ObjHandle p, int k, unsigned used) {
  int n = ChildCount(p);
  if (k == n) return true;
  for (int j = 0; j < n; ++j) {
    if (used & (1u << j)) continue;
    Bindings saved = gMatch.bindings;
    if (MatchNode(GetChild(e, j), GetChild(p, k)) && AssignOperands(e, p, k + 1, used | 1u << j))
      return true;
    gMatch.bindings = saved;
  }
  return false;
}

bool SameTail(ObjHandle e, ObjHandle p) {
  Obj* oe = ObjPtr(e);
  Obj* op = ObjPtr(p);
  std::size_t n = TailBytesOf(op);
  return n == TailBytesOf(oe) && std::memcmp(TailOf(oe), TailOf(op), n) == 0;
}

bool MatchNode(ObjHandle e, ObjHandle p) {
  if (!p || !e) return !p && !e;
  if (TypeOf(p) == kObjWildcard) return MatchWildcard(e, p);
  if (TypeOf(e) != TypeOf(p) || ChildCount(e) != ChildCount(p)) return false;
  if (IsLeaf(p)) return IsEqual(e, p);
  if (!SameTail(e, p)) return false;
  if (MatchInOrder(e, p)) return true;
  return IsNary(p) && ChildCount(p) <= kMaxCommutativeOperands && AssignOperands(e, p, 0, 0);
}

void InstantiateOperands(ObjHandle node) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) {
    if (!IsOperandSlot(node, i)) continue;
    ObjHandle child = GetChild(node, i);
    if (TypeOf(child) == kObjWildcard && IsLower(WildcardLetter(child))) {
      ObjHandle bound = gMatch.bindings[WildcardLetter(child) - 'a'];
      if (bound) SetChild(node, i, DupObj(bound));
    } else {
      InstantiateOperands(child);
    }
  }
}

}  // namespace

ConstantsForScope::ConstantsForScope(ObjHandle variable) : previous_(gMatch.constantsFor) {
  gMatch.constantsFor = variable;
}
ConstantsForScope::~ConstantsForScope() { gMatch.constantsFor = previous_; }

bool MatchPattern(ObjHandle expr, ObjHandle pattern) {
  gMatch.bindings = Bindings{};
  return MatchNode(expr, pattern);
}

ObjHandle MatchBinding(char letter) {
  return IsLower(letter) ? gMatch.bindings[letter - 'a'] : kNoObj;
}

ObjHandle InstantiateMatch(ObjHandle side) {
  if (TypeOf(side) == kObjWildcard && MatchBinding(WildcardLetter(side)))
    return DupObj(MatchBinding(WildcardLetter(side)));
  ObjHandle copy = DupObj(side);
  if (copy) InstantiateOperands(copy);
  return copy;
}

ObjHandle ReplaceAll(ObjHandle tree, ObjHandle old, ObjHandle replacement) {
  if (!tree) return tree;
  if (IsEqual(tree, old)) {
    DisposeObj(tree);
    return DupObj(replacement);
  }
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i) {
    if (!IsOperandSlot(tree, i)) continue;
    ObjHandle child = GetChild(tree, i);
    ObjHandle result = ReplaceAll(child, old, replacement);
    if (result != child) SetChild(tree, i, result);
  }
  return tree;
}

}  // namespace calvora
