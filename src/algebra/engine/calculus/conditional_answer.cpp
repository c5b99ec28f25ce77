#include "algebra/engine/calculus/conditional_answer.h"

#include <vector>

#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/simplifier/simp.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

enum class Truth { kFalse, kTrue, kUnknown };

bool IsExactNumber(ObjHandle node, ExactNum* value) { return NumFromNode(node, value) && value->IsExact(); }

// The two sides of a relation as exact numbers to compare: the sides themselves, or their
// difference and 0 when that comes out as a number. A table entry used with one constant in
// two of its places compares it with itself (b^2 > c^2 for 1/(a + a cos x) reads
// a^2 > a^2), which the difference decides.
bool ComparableSides(ObjHandle relation, ExactNum* a, ExactNum* b) {
  ObjHandle left = GetChild(relation, 0), right = GetChild(relation, 1);
  if (IsExactNumber(left, a) && IsExactNumber(right, b)) return true;
  UniqueTree difference(SimpExpr(UniqueTree(MakeSum(DupObj(left), MakeNegate(DupObj(right))))));
  if (!IsExactNumber(difference.get(), a)) return false;
  *b = ExactNum::Integer(0);
  return true;
}

// Whether a relation between two exact numbers (or two sides that differ by one) holds.
Truth Decide(ObjHandle condition) {
  UniqueTree simplified(SimpCopy(condition));
  ObjHandle c = simplified.get();
  if (!IsRelation(c) || ChildCount(c) != 2) return Truth::kUnknown;
  ExactNum a, b;
  if (!ComparableSides(c, &a, &b)) return Truth::kUnknown;
  int order = CompareValues(a, b);
  bool holds = false;
  switch (TypeOf(c)) {
    case kObjLess: holds = order < 0; break;
    case kObjGreater: holds = order > 0; break;
    case kObjEqual: holds = order == 0; break;
    case kObjLessEqual: holds = order <= 0; break;
    case kObjGreaterEqual: holds = order >= 0; break;
    case kObjNotEqual: holds = order != 0; break;
    default: return Truth::kUnknown;
  }
  return holds ? Truth::kTrue : Truth::kFalse;
}

// Whether the tree divides by a numeric zero somewhere (x/0, 0^-1).
bool DividesByZero(ObjHandle node) {
  if (!node || IsLeaf(node)) return false;
  ExactNum v;
  if (TypeOf(node) == kObjQuotient && ChildCount(node) == 2 && NumFromNode(GetChild(node, 1), &v) &&
      v.IsZero())
    return true;
  if (TypeOf(node) == kObjPower && ChildCount(node) == 2 && NumFromNode(GetChild(node, 0), &v) &&
      v.IsZero()) {
    ExactNum e;
    if (NumFromNode(GetChild(node, 1), &e) && e.Sign() < 0) return true;
  }
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (IsOperandSlot(node, i) && DividesByZero(GetChild(node, i))) return true;
  return false;
}

// The settled form of one conditional (consumed): its value, a conditional of the rows that
// may hold, or none.
ObjHandle SettleOne(ObjHandle conditional) {
  UniqueTree owned(conditional);
  ObjHandle cases = ChildCount(conditional) == 1 ? GetChild(conditional, 0) : kNoObj;
  int rows = 0, cols = 0;
  if (TypeOf(cases) == kObjMatrix) GetMatrixDims(cases, &rows, &cols);
  if (cols != 2 || ChildCount(cases) != rows * 2) return owned.release();
  std::vector<int> open;
  for (int r = 0; r < rows; ++r) {
    switch (Decide(GetChild(cases, 2 * r + 1))) {
      case Truth::kFalse: break;
      case Truth::kUnknown: open.push_back(r); break;
      case Truth::kTrue: {
        // The row's value may itself be a conditional (or hold some): it is settled too,
        // before it is checked for a division by zero.
        UniqueTree value(SettleConditionalAnswer(SimpCopy(GetChild(cases, 2 * r)).release()));
        if (!value.get() || DividesByZero(value.get())) return kNoObj;
        return value.release();
      }
    }
  }
  if (open.empty()) return kNoObj;
  if (static_cast<int>(open.size()) == rows) return owned.release();
  ObjHandle kept = MakeMatrix(static_cast<int>(open.size()), 2);
  for (std::size_t k = 0; k < open.size(); ++k) {
    SetChild(kept, static_cast<int>(2 * k), DupObj(GetChild(cases, 2 * open[k])));
    SetChild(kept, static_cast<int>(2 * k + 1), DupObj(GetChild(cases, 2 * open[k] + 1)));
  }
  return MakeUnary(kObjConditional, kept);
}

// Settles the conditionals below the node in place; false when one cannot hold.
bool SettleBelow(ObjHandle node) {
  if (IsLeaf(node)) return true;
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) {
    if (!IsOperandSlot(node, i) || !GetChild(node, i)) continue;
    ObjHandle child = GetChild(node, i);
    if (TypeOf(child) == kObjConditional) {
      ObjHandle settled = SettleConditionalAnswer(TakeChild(node, i));
      if (!settled) return false;
      SetChild(node, i, settled);
    } else if (!SettleBelow(child)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool SimplifiesToZeroDivision(ObjHandle answer) {
  UniqueTree simplified(SimpCopy(answer));
  return DividesByZero(simplified.get());
}

ObjHandle SettleConditionalAnswer(ObjHandle answer) {
  if (!answer) return answer;
  if (TypeOf(answer) == kObjConditional) {
    ObjHandle settled = SettleOne(answer);
    if (!settled) return kNoObj;
    answer = settled;
  }
  UniqueTree owned(answer);
  if (!SettleBelow(answer)) return kNoObj;
  return owned.release();
}

}  // namespace calvora
