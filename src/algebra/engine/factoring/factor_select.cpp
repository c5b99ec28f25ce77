#include <vector>

#include "algebra/engine/factoring/factor_macros.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/step_context.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// Where the factor stands, in the step's flags (the low byte and the range bit stay clear):
// bits 24-30 the term of the sum, bits 16-23 the operand of the term's product (0xFF: the term
// itself), bit 15 the base of the power standing there, bits 9-14 the length of a run of the
// product's operands less one.
constexpr std::uint32_t kWholeTerm = 0xFF;
constexpr int kMaxTerms = 127;
constexpr int kMaxRun = 64;

std::int32_t gPending = -1;

struct Place {
  int term = 0;
  int operand = kWholeTerm;
  bool base = false;
  int run = 1;
};

std::int32_t Encode(const Place& p) {
  std::uint32_t v = static_cast<std::uint32_t>(p.term) << 24 | static_cast<std::uint32_t>(p.operand) << 16 |
                    (p.base ? 1u << 15 : 0u) | static_cast<std::uint32_t>(p.run - 1) << 9;
  return static_cast<std::int32_t>(v);
}

Place Decode(std::int32_t flags) {
  std::uint32_t v = static_cast<std::uint32_t>(flags);
  return Place{static_cast<int>(v >> 24 & 0x7F), static_cast<int>(v >> 16 & 0xFF), (v >> 15 & 1) != 0,
               static_cast<int>(v >> 9 & 0x3F) + 1};
}

ObjHandle Stripped(ObjHandle term) { return TypeOf(term) == kObjNegate ? GetChild(term, 0) : term; }

// The factor at the place in the sum (a new tree), or null.
ObjHandle FactorAt(ObjHandle sum, const Place& p) {
  if (TypeOf(sum) != kObjSum || p.term >= ChildCount(sum)) return kNoObj;
  ObjHandle term = Stripped(GetChild(sum, p.term));
  ObjHandle node = term;
  if (p.operand != static_cast<int>(kWholeTerm)) {
    if (TypeOf(term) != kObjProduct || p.operand + p.run > ChildCount(term)) return kNoObj;
    if (p.run > 1) return CopyChildRange(term, p.operand, p.operand + p.run);
    node = GetChild(term, p.operand);
  }
  if (p.base) {
    if (TypeOf(node) != kObjPower) return kNoObj;
    node = GetChild(node, 0);
  }
  return DupObj(node);
}

ObjHandle Simplified(ObjHandle e) {
  SwitchScope on(AutoSimplifyFlag(), 1);
  return SimpExpr(UniqueTree(e)).release();
}

}  // namespace

void SetPendingFactorSelect(std::int32_t flags) { gPending = flags; }

bool FactorSelectFlags(ObjHandle selected, std::int32_t range, ObjHandle* sum, std::int32_t* flags) {
  Place p;
  ObjHandle node = selected;
  if (range >= 0) {
    // A run of a product's operands.
    if (TypeOf(selected) != kObjProduct) return false;
    int start = static_cast<int>(static_cast<std::uint32_t>(range) >> 16);
    int end = range & 0x7FFF;
    if (start < 0 || end <= start || end > ChildCount(selected) || end - start > kMaxRun) return false;
    if (end - start < ChildCount(selected)) {
      p.operand = start;
      p.run = end - start;
    }
  } else {
    ObjHandle parent = ParentOf(node);
    if (parent && TypeOf(parent) == kObjPower && IndexInParent(node) == 0) {
      p.base = true;
      node = parent;
      parent = ParentOf(node);
    }
    if (parent && TypeOf(parent) == kObjProduct) {
      p.operand = IndexInParent(node);
      node = parent;
    }
  }
  ObjHandle up = ParentOf(node);
  if (up && TypeOf(up) == kObjNegate) {
    node = up;
    up = ParentOf(node);
  }
  if (!up || TypeOf(up) != kObjSum || ChildCount(up) < 2) return false;
  p.term = IndexInParent(node);
  if (p.term > kMaxTerms || (p.operand != static_cast<int>(kWholeTerm) && p.operand > 254)) return false;
  *sum = up;
  *flags = Encode(p);
  return true;
}

ObjHandle FactorSelectManip(ObjHandle part) {
  Step* step = CurrentManipStep();
  std::int32_t flags = gPending;
  if (step && ReplayingStep()) flags = step->flags;
  else if (step) step->flags |= flags;
  gPending = -1;
  UniqueTree owned(part);
  UniqueTree factor(flags < 0 ? kNoObj : FactorAt(part, Decode(flags)));
  ExactNum v;
  if (factor && NumFromNode(factor.get(), &v) && v.IsZero()) factor.reset();
  if (!factor) RaiseError(kMsgNotFactorOfSum);
  std::vector<UniqueTree> rest;
  for (int i = 0; i < ChildCount(part); ++i)
    rest.emplace_back(Simplified(MakeQuotient(TakeChild(part, i), DupObj(factor.get()))));
  owned.reset();
  ObjHandle sum = NaryOf(kObjSum, ReleaseAll(rest));
  return MakeProduct(factor.release(), sum);
}

}  // namespace calvora
