#include <vector>

#include "algebra/engine/factoring/factor.h"
#include "algebra/engine/factoring/factor_macros.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/polynomials/polynomial_tree.h"
#include "algebra/engine/rewrites/manip.h"
#include "algebra/engine/simplifier/depend.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/step_context.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

class Solutions {
 public:
  explicit Solutions(ObjHandle var) : var_(var) {}
  Solutions(const Solutions&) = delete;
  Solutions& operator=(const Solutions&) = delete;

  // The message that stopped the solving (0: none).
  int Refusal() const { return refusal_; }

  // The factors of the factored difference (consumed), a power counting once.
  void FromFactors(UniqueTree e, bool below) {
    ExactNum v;
    switch (TypeOf(e.get())) {
      case kObjNegate:
      case kObjParens:
        return FromFactors(Operand(e, 0), below);
      case kObjProduct:
        for (int i = 0; i < ChildCount(e.get()); ++i) FromFactors(Operand(e, i), below);
        return;
      case kObjQuotient: {
        UniqueTree bottom = Operand(e, 1);
        FromFactors(Operand(e, 0), below);
        return FromFactors(std::move(bottom), true);
      }
      case kObjPower:
        if (NumFromNode(GetChild(e.get(), 1), &v) && v.IsInteger() && v.Sign() > 0)
          return FromFactors(Operand(e, 0), below);
        break;
      default:
        break;
    }
    Add(std::move(e), below);
  }

  std::vector<ObjHandle> Take() { return ReleaseAll(list_); }

 private:
  static UniqueTree Operand(const UniqueTree& node, int i) { return UniqueTree(TakeChild(node.get(), i)); }

  void Add(UniqueTree factor, bool below) {
    ExactNum v;
    bool number = NumFromNode(factor.get(), &v);
    bool free = IndepOf(factor.get(), var_);
    if (below && !free) {
      // A root of the numerator could be a pole: not solved here.
      Refuse(kMsgCannotSolveByFactoring);
      return;
    }
    if (below || (number && !v.IsZero())) return;
    if (free) {
      Keep(UniqueTree(MakeEquation(factor.release(), MakeZero())));
      return;
    }
    if (refusal_) return;
    std::vector<UniqueTree> roots;
    int message = RunGuarded([&] {
      for (ObjHandle r : Isolate(MakeEquation(factor.release(), MakeZero()), var_)) roots.emplace_back(r);
    });
    if (message) Refuse(message == kMsgUserCancelled ? message : kMsgCannotSolveByFactoring);
    for (UniqueTree& r : roots) Keep(std::move(r));
  }

  void Keep(UniqueTree s) {
    if (AutoSimplifyFlag()) s = SimpExpr(std::move(s));
    for (const UniqueTree& known : list_)
      if (IsEqual(known.get(), s.get())) return;
    list_.push_back(std::move(s));
  }

  void Refuse(int message) {
    if (!refusal_) refusal_ = message;
  }

  ObjHandle var_;
  int refusal_ = 0;
  std::vector<UniqueTree> list_;
};

}  // namespace

std::vector<ObjHandle> SolveByFactoring(ObjHandle equation, ObjHandle variable) {
  if (TypeOf(equation) != kObjEqual || ChildCount(equation) != 2) RaiseError(kMsgCannotSolveByFactoring);
  std::vector<ObjHandle> vars = PolynomialVariables(equation);
  ObjHandle var = variable ? variable : vars.empty() ? kNoObj : vars[0];
  if (!var) RaiseError(kMsgCannotSolveByFactoring);
  UniqueTree difference;
  {
    SwitchScope on(AutoSimplifyFlag(), 1);
    difference = SimpExpr(UniqueTree(MakeDifference(DupObj(GetChild(equation, 0)), DupObj(GetChild(equation, 1)))));
  }
  if (IsZero(difference.get()) || IndepOf(difference.get(), var)) RaiseError(kMsgCannotSolveByFactoring);
  Solutions solutions(var);
  solutions.FromFactors(FactorExpr(std::move(difference), FactorMode{}), false);
  RaiseIfError(solutions.Refusal());
  std::vector<ObjHandle> out = solutions.Take();
  if (out.empty()) RaiseError(kMsgCannotSolveByFactoring);
  return out;
}

ObjHandle SolveByFactoringManip(ObjHandle part) {
  Step* step = CurrentManipStep();
  std::uint32_t flags = step ? static_cast<std::uint32_t>(step->flags) : 0;
  std::size_t pick = flags & 0xFF, index = flags >> 16 & 0xFF;
  UniqueTree owned(part);
  std::vector<ObjHandle> vars = PolynomialVariables(part);
  std::vector<ObjHandle> found;
  if (TypeOf(part) == kObjEqual && index < vars.size()) {
    int message = RunGuarded([&] { found = SolveByFactoring(part, vars[index]); });
    if (message == kMsgUserCancelled) RaiseError(message);
  }
  owned.reset();
  ObjHandle chosen = kNoObj;
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (i == pick) chosen = found[i];
    else DisposeObj(found[i]);
  }
  if (!chosen) RaiseError(kMsgCannotSolveByFactoring);
  return chosen;
}

}  // namespace calvora
