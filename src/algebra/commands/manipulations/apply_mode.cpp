#include "algebra/commands/manipulations/apply_mode.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "algebra/algebra_services.h"
#include "algebra/commands/manipulations/manip_site.h"
#include "algebra/commands/steps/conclusions.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/engine/numbers/relation_util.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/conclusion.h"
#include "algebra/record/step.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

struct PendingApply {
  ObjHandle conclusion;
  std::vector<std::int32_t> relationPath;  // from the conclusion to the wrapped node
  std::vector<std::int32_t> codes;
  // The conclusion's expression as Apply copied it: the keys recorded are also typed into the
  // conclusion while they are shown, so the result is computed from this copy, not from what
  // the typing made of it.
  ObjHandle original;
};
PendingApply* gPending = nullptr;

bool Applicable(ObjHandle node) {
  switch (TypeOf(node)) {
    case kObjEqual: case kObjLess: case kObjGreater: case kObjLessEqual: case kObjGreaterEqual:
    case kObjSum: case kObjNegate: case kObjProduct: case kObjQuotient:
      return true;
    default:
      return false;
  }
}

bool IsOperatorChar(int c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }

int TypedChar(std::int32_t code) {
  if (code < kTypedCharBase || code > kTypedCharBase + 0xFF) return -1;
  return code - kTypedCharBase;
}

ObjHandle Operand(const std::string& text) {
  bool digits = !text.empty(), letters = !text.empty();
  bool point = false;
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '.' && !point) point = true;
    else if (!std::isdigit(u)) digits = false;
    if (!std::isalpha(u)) letters = false;
  }
  if (digits && text != ".") {
    if (point) return MakeReal(std::strtod(text.c_str(), nullptr));
    return text.size() <= 9 ? MakeInteger(std::atoi(text.c_str())) : MakeNumber(text.c_str());
  }
  if (letters && text.size() < kMaxNameBytes) return MakeName(text.c_str());
  RaiseError(kMsgApplyNeedsRelation);
}

ObjHandle Combine(int op, ObjHandle side, ObjHandle operand) {
  switch (op) {
    case '+': return MakeSum(side, operand);
    case '-': return MakeDifference(side, operand);
    case '*': return MakeProduct(side, operand);
    case '/': return MakeQuotient(side, operand);
    default: return MakePower(side, operand);
  }
}

// The copy that Apply made goes again.
void RemoveCopy(ObjHandle conclusion) {
  GetCoreServices().UndoSavePropDel(conclusion);
  PropDeleted(conclusion);
  ObjHandle container = ParentOf(conclusion);
  int index = IndexInParent(conclusion);
  TakeFromParent(conclusion);
  if (container) DeleteChildRange(container, index, index + 1);
  DisposeObj(conclusion);
  GetCoreServices().MarkNotebookChanged(nullptr);
}

void EndQuietly() {
  if (gPending && IsLiveHandle(gPending->original)) DisposeObj(gPending->original);
  delete gPending;
  gPending = nullptr;
  GetAlgebraServices().CheckApplyItem(false);
}

}  // namespace

bool ApplyPending() { return gPending != nullptr; }

ObjHandle ApplyKeys(ObjHandle relation, const std::vector<std::int32_t>& codes) {
  UniqueTree owned(relation);
  int op = codes.empty() ? -1 : TypedChar(codes[0]);
  std::string text;
  for (std::size_t i = 1; i < codes.size(); ++i) text += static_cast<char>(TypedChar(codes[i]));
  if (!IsOperatorChar(op) || text.empty()) RaiseError(kMsgApplyNeedsRelation);
  ObjHandle operand = Operand(text);
  if (!IsRelation(relation)) return Combine(op, owned.release(), operand);
  // Multiplying or dividing an inequality by a negative number turns it round.
  if ((op == '*' || op == '/') && IsOrderRelation(TypeOf(relation)) && NumberSign(operand) < 0)
    ObjPtr(relation)->type = MirroredRelation(TypeOf(relation));
  for (int i = 0; i < 2; ++i) {
    ObjHandle side = TakeChild(relation, i);
    SetChild(relation, i, Combine(op, side, i == 0 ? DupObj(operand) : operand));
  }
  return owned.release();
}

void StartApplying() {
  ErrorFrame frame;
  EndApplying();
  CoreServices& core = GetCoreServices();
  SelectedPart entry = SelectionCount() == 1 ? SelectionEntry(0) : SelectedPart{};
  ObjHandle statement = FindProp(entry.obj);
  ObjHandle node = entry.obj == statement && IsStatement(statement) ? GetChild(statement, 0) : entry.obj;
  if (!IsStatement(statement) || (entry.range != -1 && entry.range != -2) || !Applicable(node))
    RaiseError(kMsgApplyNeedsRelation);
  std::vector<std::int32_t> path = PathFrom(statement, node);
  ObjHandle conclusion = NewConclusion(DupObj(GetChild(statement, 0)));
  ObjPtr(conclusion)->level = ObjPtr(statement)->level;
  AddConting(conclusion, statement);
  InsertPropAfter(conclusion, statement);
  GetCoreServices().UndoReset();
  GetCoreServices().UndoSavePropIns(conclusion);
  core.InvalChange(conclusion);
  core.ClearSelection();
  core.Select(NodeAt(conclusion, path), -1);
  gPending = new PendingApply{conclusion, path, {}, DupObj(GetChild(statement, 0))};
  GetAlgebraServices().CheckApplyItem(true);
  GetCoreServices().MarkNotebookChanged(nullptr);
}

void RecordApplyingKey(std::int32_t code) {
  if (!gPending) return;
  int c = TypedChar(code);
  bool fits = gPending->codes.empty() ? IsOperatorChar(c)
                                      : c > ' ' && !IsOperatorChar(c) && (std::isalnum(c) || c == '.');
  if (!fits) {
    EndApplying();
    return;
  }
  gPending->codes.push_back(code);
}

void EndApplying() {
  if (!gPending) return;
  PendingApply pending = *gPending;
  UniqueTree original(pending.original);
  gPending->original = kNoObj;
  EndQuietly();
  ObjHandle conclusion = pending.conclusion;
  if (!IsLiveHandle(conclusion) || TypeOf(conclusion) != kObjConclusion) return;
  if (pending.codes.size() >= 2 && original.get()) {
    // What was typed while the keys were recorded goes: the keys act on the copy.
    DisposeObj(TakeChild0(conclusion));
    SetChild0(conclusion, original.release());
  }
  ObjHandle node = NodeAt(conclusion, pending.relationPath);
  if (!node || pending.codes.size() < 2) {
    RemoveCopy(conclusion);  // nothing was applied
    return;
  }
  ObjHandle result;
  try {
    result = ApplyKeys(DupObj(node), pending.codes);
    if (AutoSimplifyFlag()) result = SimpExpr(UniqueTree(result)).release();
  } catch (...) {
    RemoveCopy(conclusion);
    throw;
  }
  ObjHandle placed = PlaceResult(node, -1, result);
  Step step;
  step.kind = kStepApply;
  step.path = pending.relationPath;
  step.path.insert(step.path.end(), pending.codes.begin(), pending.codes.end());
  step.flags = static_cast<std::int32_t>(pending.relationPath.size());
  step.autoSimplify = AutoSimplifyFlag();
  step.autoCasing = AutoCasingFlag();
  AppendStep(conclusion, step);
  GetCoreServices().InvalChange(conclusion);
  GetCoreServices().ClearSelection();
  GetCoreServices().Select(placed, -1);
  if (IsRelation(placed) && TypeOf(placed) != kObjEqual) {
    SetStatementFlags(conclusion, kStatementStale, 0);
    QueueReCompute(conclusion);
  }
  GetCoreServices().MarkNotebookChanged(nullptr);
}

}  // namespace calvora
