#include "algebra/commands/manipulations/taylor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "algebra/commands/manipulations/apply_to_selection.h"
#include "algebra/commands/manipulations/manip_ops.h"
#include "algebra/commands/steps/conclusions.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/record/conclusion.h"
#include "algebra/record/step.h"
#include "algebra/record/step_context.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/knowledge/independence.h"
#include "core/knowledge/knowledge.h"
#include "core/knowledge/name_list.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/unique_tree.h"
#include "core/user_services.h"

namespace calvora {
namespace {

// The dialog loop's choices (owned), and the last part refused with 764, kept so that the
// message can show it.
struct TaylorState {
  ObjHandle variable;
  ObjHandle point;
  ObjHandle refused;
};
TaylorState gTaylor;

void ForgetChoice() {
  DisposeObj(gTaylor.variable);
  DisposeObj(gTaylor.point);
  gTaylor.variable = kNoObj;
  gTaylor.point = kNoObj;
}

// The first variable of the part (no built-ins), expanded about 0.
void StartChoice(ObjHandle part) {
  ForgetChoice();
  ObjHandle v = FindVarIn(part, kNoObj, kNoObj, 0, false);
  gTaylor.variable = v ? DupObj(v) : kNoObj;
  gTaylor.point = MakeZero();
}

void Show(int message) {
  GetUserServices().ShowError(message);
}

[[noreturn]] void RefuseRelation(ObjHandle part) {
  DisposeObj(gTaylor.refused);
  gTaylor.refused = part;
  RaiseErrorWithObj(kMsgTaylorOfRelation, part);
}

// The series of the part (freed when done, or on a raise).
ObjHandle Expand(UniqueTree part, ObjHandle variable, ObjHandle point, int terms) {
  return TaylorSeries(part.get(), variable, point, terms);
}

ObjHandle DeclOf(ObjHandle name) { return TypeOf(name) == kObjVarRef ? RefDecl(name) : kNoObj; }

bool IsLiveDecl(ObjHandle decl) { return IsLiveHandle(decl) && TypeOf(decl) == kObjDeclaration; }

// The step keeps the terms and the declarations of the variable and the point (none for
// the point 0); the conclusion depends on both declarations.
void RecordChoice(int terms) {
  Step* step = CurrentManipStep();
  if (!step) return;
  ObjHandle varDecl = DeclOf(gTaylor.variable);
  bool zero = IsZero(gTaylor.point);
  ObjHandle pointDecl = zero ? kNoObj : DeclOf(gTaylor.point);
  step->taylorTerms = terms;
  step->taylorVar = varDecl;
  step->taylorPoint = pointDecl;
  if (!varDecl || (!zero && !pointDecl)) step->flags |= kStepFlagTaylorNotReplayable;
  if (ObjHandle conclusion = CurConc()) {
    if (pointDecl) AddConting(conclusion, pointDecl);
    if (varDecl) AddConting(conclusion, varDecl);
  }
}

ObjHandle ReplayTaylor(ObjHandle part) {
  UniqueTree owned(part);
  const Step* step = CurrentManipStep();
  bool usable = step && !(step->flags & kStepFlagTaylorNotReplayable) && IsLiveDecl(step->taylorVar) &&
                (!step->taylorPoint || IsLiveDecl(step->taylorPoint));
  if (!usable) RaiseError(kMsgResultNotStored);
  TaylorChoiceScope scope;
  gTaylor.variable = MakeVarRef(step->taylorVar);
  gTaylor.point = step->taylorPoint ? MakeVarRef(step->taylorPoint) : MakeZero();
  int terms = std::clamp<int>(step->taylorTerms, 1, kMaxTaylorOrder + 1);
  return Expand(std::move(owned), gTaylor.variable, gTaylor.point, terms);
}

int ParseOrder(const char* text) {
  char* end = nullptr;
  long n = std::strtol(text, &end, 10);
  return end == text ? 0 : static_cast<int>(std::clamp<long>(n, -1000000, 1000000));
}

}  // namespace

ObjHandle TaylorVariable() { return gTaylor.variable; }
ObjHandle TaylorPoint() { return gTaylor.point; }

TaylorChoiceScope::~TaylorChoiceScope() { ForgetChoice(); }

bool AskTaylorOptions(ObjHandle part, int* terms) {
  TaylorArgs args;
  std::snprintf(args.orderText, sizeof args.orderText, "%d", *terms - 1);
  args.pointChoice = 0;
  if (gTaylor.variable) GetVarKnowledge(gTaylor.variable);
  PrepVarListBox(true, true, false, false);
  args.part = part;
  if (GetUserServices().RunDialog(kDialogTaylor, args) != 1) return false;
  args.orderText[sizeof args.orderText - 1] = 0;
  *terms = std::clamp(ParseOrder(args.orderText), 0, kMaxTaylorOrder) + 1;
  ForgetChoice();
  ObjHandle point = args.pointChoice ? VarListBoxItem(args.pointSelection) : kNoObj;
  gTaylor.point = point ? point : MakeZero();
  gTaylor.variable = VarListBoxItem(args.variableSelection);
  return true;
}

int ClampedTaylorOrder(const char* typed) {
  const int n = ParseOrder(typed ? typed : "");
  return n > 0 ? std::min(n, kMaxTaylorOrder) : 1;
}

void* MakeTaylorPointList() {
  ObjHandle current = gTaylor.point && !IsZero(gTaylor.point) ? gTaylor.point : kNoObj;
  return FillVarListBox(kItemTaylorPoints, current, nullptr);
}

void* MakeTaylorVarList() { return FillVarListBox(kItemTaylorVariables, gTaylor.variable, nullptr); }

ObjHandle TaylorManip(ObjHandle part) {
  if (IsRelation(part)) RefuseRelation(part);
  if (ReplayingStep()) return ReplayTaylor(part);
  TaylorChoiceScope scope;
  UniqueTree owned(part);
  int terms = kTaylorStartTerms;
  for (;;) {
    StartChoice(part);
    if (!AskTaylorOptions(part, &terms)) return owned.release();
    if (!gTaylor.variable) {
      Show(kMsgTaylorNoVariable);
    } else if (IsEqual(gTaylor.variable, gTaylor.point)) {
      Show(kMsgTaylorPointIsVariable);
    } else {
      break;
    }
  }
  ObjHandle result = Expand(std::move(owned), gTaylor.variable, gTaylor.point, terms);
  RecordChoice(terms);
  return result;
}

void DoTaylor() { ApplyToSelection(TaylorManip, kStepTaylor); }

void InstallTaylorCommands(CommandRegistrar registrar) { registrar("DoTaylor", DoTaylor); }

void RegisterTaylorManipulations() {
  RegisterScriptedManipulation("Taylor", DoTaylor);
  RegisterManipOp(ManipOp{kStepTaylor, ManipShape::kPart, TaylorManip, nullptr, false});
}

}  // namespace calvora
