#include <algorithm>

#include "algebra/commands/manipulations/apply_mode.h"
#include "algebra/commands/manipulations/manip_site.h"
#include "algebra/commands/steps/conclusions.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/engine/rewrites/rule_choice.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/conclusion.h"
#include "algebra/record/step.h"
#include "algebra/record/step_context.h"
#include "algebra/record/switches.h"
#include "core/knowledge/declare.h"
#include "core/core_services.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

bool gReplaying = false;

// The statement a conclusion was derived from: the first statement of its list.
ObjHandle OriginOf(ObjHandle conclusion, const std::vector<ObjHandle>& contings) {
  for (ObjHandle c : contings)
    if (c != conclusion && IsStatement(c)) return c;
  return kNoObj;
}

// Every step but the mark of a given turned conclusion derives something.
bool Replayable(const Step& step) { return step.kind != kStepFromGiven; }

// Apply: the path names the wrapped node (its length in the flags), then the typed codes.
void ReplayApply(ObjHandle scratch, const Step& step) {
  std::size_t n = static_cast<std::size_t>(step.flags & 0xFF);
  if (n > step.path.size()) RaiseError(kMsgResultNotStored);
  std::vector<std::int32_t> path(step.path.begin(), step.path.begin() + static_cast<long>(n));
  std::vector<std::int32_t> codes(step.path.begin() + static_cast<long>(n), step.path.end());
  ObjHandle node = NodeAt(scratch, path);
  if (!node) RaiseError(kMsgResultNotStored);
  ObjHandle result = ApplyKeys(DupObj(node), codes);
  if (step.autoSimplify) {
    SwitchScope on(AutoSimplifyFlag(), 1);
    result = SimpExpr(UniqueTree(result)).release();
  }
  PlaceResult(node, -1, result);
}

void ReplayStep(ObjHandle scratch, const Step& step, const std::vector<ObjHandle>& equations) {
  if (step.kind == kStepApply) return ReplayApply(scratch, step);
  if (step.kind == kStepFromGiven) return;
  const ManipOp* op = FindManipOp(step.kind);
  // A step this engine cannot run again would leave a wrong result: the replay fails.
  if (!op) RaiseError(kMsgResultNotStored);
  std::vector<std::int32_t> path = step.path;
  std::int32_t range = -1;
  if ((step.flags & kStepFlagRangeInPath) && !path.empty()) {
    range = path.back();
    path.pop_back();
  }
  ObjHandle node = NodeAt(scratch, path);
  if (!node) RaiseError(kMsgResultNotStored);  // the step's part is no longer there
  SwitchScope simplify(AutoSimplifyFlag(), step.autoSimplify);
  SwitchScope casing(AutoCasingFlag(), step.autoCasing);
  SiteContext ctx;
  ctx.replay = true;
  ctx.autoSimplify = step.autoSimplify != 0;
  ctx.rule = step.rule;
  ctx.equations = equations;
  Step recorded = step;
  SiteResult r;
  {
    StepScope scope(&recorded, true);
    r = ComputeAt(*op, node, range, ctx);
  }
  if (r.results.empty()) return;
  std::size_t pick = op->shape == ManipShape::kSolve ? static_cast<std::size_t>(step.flags & kStepFlagSolutionMask) : 0;
  if (pick >= r.results.size()) {
    r.Dispose();
    RaiseError(kMsgCannotIsolate);
  }
  ObjHandle chosen = r.results[pick];
  r.results[pick] = kNoObj;
  r.Dispose();
  PlaceResult(r.site, r.range, chosen);
}

// Runs the steps on the scratch statement; the message raised, or -1 when all ran.
int ReplaySteps(ObjHandle conclusion, ObjHandle scratch, const std::vector<Step>& steps,
                const std::vector<ObjHandle>& equations) {
  ObjHandle savedConc = CurConc();
  ScopedValue replaying(gReplaying, true);
  SetCurConc(conclusion);
  TheoryScope theory(FindTheory(conclusion));
  // Nothing is asked while steps are replayed: no name question, no choice of rules.
  bool savedAsk = AskUndeclared();
  SetAskUndeclared(false);
  bool savedAsked = SetRuleChoicesAsked(false);
  int message = -1;
  try {
    ErrorFrame frame;
    for (const Step& step : steps) ReplayStep(scratch, step, equations);
  } catch (const CalvoraError& e) {
    message = e.message();
  } catch (...) {
    SetCurConc(savedConc);
    SetAskUndeclared(savedAsk);
    SetRuleChoicesAsked(savedAsked);
    throw;
  }
  SetAskUndeclared(savedAsk);
  SetRuleChoicesAsked(savedAsked);
  SetCurConc(savedConc);
  return message;
}

}  // namespace

bool Replaying() { return gReplaying; }

bool ReplayConclusion(ObjHandle conclusion) {
  if (TypeOf(conclusion) != kObjConclusion) return false;
  if (StatementFlags(conclusion) & kStatementCascadeStopAbove) return false;
  std::vector<Step> steps = GetSteps(conclusion);
  std::vector<ObjHandle> contings = GetContings(conclusion);
  ObjHandle origin = OriginOf(conclusion, contings);
  bool replayable = std::any_of(steps.begin(), steps.end(), Replayable);
  if (!origin || !replayable) return false;
  std::vector<ObjHandle> equations;
  for (ObjHandle c : contings)
    if (c != origin && IsStatement(c) && TypeOf(GetChild(c, 0)) == kObjEqual) equations.push_back(GetChild(c, 0));

  ObjHandle scratch = NewConclusion(DupObj(GetChild(origin, 0)));
  int message = ReplaySteps(conclusion, scratch, steps, equations);
  CoreServices& core = GetCoreServices();
  if (message == kMsgUserCancelled) {
    DisposeObj(scratch);
    RaiseError(message);
  }
  if (message >= 0) {
    DisposeObj(scratch);
    SetConclusionError(conclusion, message ? message : kMsgResultNotStored);
    SetStatementFlags(conclusion, kStatementStale, 0);
    core.InvalChange(conclusion);
    return false;
  }
  ObjHandle result = TakeChild(scratch, 0);
  DisposeObj(scratch);
  bool changed = !IsEqual(result, GetChild(conclusion, 0));
  if (changed) SetChild(conclusion, 0, result);
  else DisposeObj(result);
  SetConclusionError(conclusion, 0);
  SetStatementFlags(conclusion, 0, kStatementStale);
  core.InvalChange(conclusion);
  // Only a new result goes on down the cascade, so that statements that read each other
  // settle instead of recomputing each other for ever.
  if (changed) {
    GetCoreServices().MarkNotebookChanged(FindNotebook(conclusion));
    PropChanged(conclusion);
  }
  return true;
}

}  // namespace calvora
