#include "algebra/engine/calculus/integrate_table.h"

#include <array>
#include <utility>
#include <vector>

#include "algebra/engine/calculus/conditional_answer.h"
#include "algebra/engine/calculus/integrate.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/step_context.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/nodes/items.h"
#include "core/knowledge/matcher.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "core/user_abort.h"
#include "core/dialog_args.h"
#include "core/user_services.h"
#include "integrals/integral_table.h"

namespace calvora {
namespace {

constexpr int kPlaceholderCount = 31;
constexpr char kPlaceholders[kPlaceholderCount + 1] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345";
constexpr int kPlaceholderCodes[kPlaceholderCount] = {
    1,   2,   3,   4,   16,  32,  307, 256, 257, 258, 260, 261, 262, 272, 273, 274,
    276, 277, 278, 288, 289, 290, 292, 293, 294, 304, 305, 306, 308, 309, 310};

using Declarations = std::array<ObjHandle, kPlaceholderCount>;

struct IntegralTableState {
  std::vector<ObjHandle> entries;  // 1 .. kIntegralRuleCount; empty while not loaded
  bool loading = false;
  bool declined = false;
  // The working copy, made for the declarations of the built-ins found when it was made;
  // its entry kIntegralRuleCount is a reference of its own to the declaration of e.
  std::vector<ObjHandle> working;
  Declarations madeFor{};
};

IntegralTableState& State() {
  static IntegralTableState state;
  return state;
}

void FreeAll(std::vector<ObjHandle>* trees) {
  for (ObjHandle t : *trees) DisposeObj(t);
  trees->clear();
}

// A factor of a flattened integrand: a sum, or the sum under a square root, simplified once.
ObjHandle PrepareFactor(ObjHandle f) {
  if (TypeOf(f) == kObjSum) return SimpOne(UniqueTree(f)).release();
  if (TypeOf(f) == kObjSqrt && ChildCount(f) == 1 && TypeOf(GetChild(f, 0)) == kObjSum)
    SetChild(f, 0, SimpOne(UniqueTree(TakeChild(f, 0))).release());
  return f;
}

void CollectFactors(ObjHandle node, ObjHandle flat) {
  if (TypeOf(node) == kObjProduct) {
    for (int i = 0; i < ChildCount(node); ++i) CollectFactors(GetChild(node, i), flat);
    return;
  }
  InsertChild(flat, ChildCount(flat), PrepareFactor(DupObj(node)));
}

// A rule whose left side is an integral over a product becomes the rule over the flattened
// product; anything else stays as it is.
UniqueTree FlattenEntry(UniqueTree entry) {
  ObjHandle e = entry.get();
  if (ChildCount(e) < 2) return entry;
  ObjHandle left = GetChild(e, 0);
  if (TypeOf(left) != kObjIntegral || ChildCount(left) < 1) return entry;
  ObjHandle product = GetChild(left, 0);
  if (TypeOf(product) != kObjProduct) return entry;
  UniqueTree flat(MakeNary(kObjProduct, 0));
  CollectFactors(product, flat.get());
  return UniqueTree(NewSimplifyRule(MakeUnary(kObjIntegral, flat.release()), DupObj(GetChild(e, 1))));
}

// Every entry of the table by its number (entry 0 unused), flattened.
std::vector<ObjHandle> BuildEntries() {
  std::vector<UniqueTree> entries(kIntegralRuleCount + 1);
  for (int n = 1; n <= kIntegralRuleCount; ++n) entries[n].reset(MakeZero());
  for (int k = 1; k <= kIntegralRuleCount / 100 + 1; ++k) {
    CheckUserAbort();
    IntegralRuleBuilder build = IntegralTableBuilder(k);
    for (int j = 1; j <= 100; ++j) {
      int number = (k - 1) * 100 + j;
      UniqueTree entry(build(number));
      if (number <= kIntegralRuleCount) entries[number] = std::move(entry);
    }
  }
  for (int n = 1; n <= kIntegralRuleCount; ++n) entries[n] = FlattenEntry(std::move(entries[n]));
  std::vector<ObjHandle> built;
  built.reserve(entries.size());
  for (UniqueTree& e : entries) built.push_back(e.release());
  return built;
}

int PlaceholderIndex(char letter) {
  for (int i = 0; i < kPlaceholderCount; ++i)
    if (kPlaceholders[i] == letter) return i;
  return -1;
}

// The reference that stands for the placeholder node, or none when it is no placeholder or
// (without mayAsk) its built-in is not declared.
ObjHandle PlaceholderRef(ObjHandle node, const Declarations& decls, bool mayAsk) {
  int i = TypeOf(node) == kObjWildcard ? PlaceholderIndex(WildcardLetter(node)) : -1;
  if (i < 0) return kNoObj;
  if (decls[i]) return MakeVarRef(decls[i]);
  return mayAsk ? GetBuiltin(kPlaceholderCodes[i]) : kNoObj;
}

void ReplaceWildcards(ObjHandle node, const Declarations& decls, bool mayAsk) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) {
    if (!IsOperandSlot(node, i)) continue;
    ObjHandle child = GetChild(node, i);
    if (TypeOf(child) != kObjWildcard)
      ReplaceWildcards(child, decls, mayAsk);
    else if (ObjHandle ref = PlaceholderRef(child, decls, mayAsk))
      SetChild(node, i, ref);
  }
}


Declarations FindDeclarations() {
  Declarations decls{};
  ObjHandle theory = TheoryOrRoot();
  for (int i = 0; i < kPlaceholderCount; ++i)
    decls[i] = theory ? FindBuiltinDecl(theory, kPlaceholderCodes[i]) : kNoObj;
  return decls;
}

// The end marker of the working copy still refers to the declaration of e now in reach, and
// the other built-ins are the ones the copy was made for.
bool WorkingCopyCurrent(const Declarations& now) {
  IntegralTableState& s = State();
  if (s.working.empty() || now != s.madeFor) return false;
  ObjHandle marker = s.working[kIntegralRuleCount];
  ObjHandle e = now[1];
  if (!e) return TypeOf(marker) != kObjVarRef;
  return TypeOf(marker) == kObjVarRef && RefDecl(marker) == e;
}

ObjHandle ResolveWith(ObjHandle tree, const Declarations& decls) {
  if (ObjHandle ref = PlaceholderRef(tree, decls, false)) {
    DisposeObj(tree);
    return ref;
  }
  ReplaceWildcards(tree, decls, false);
  return tree;
}

void MakeWorkingCopy(const Declarations& now) {
  IntegralTableState& s = State();
  FreeAll(&s.working);
  std::vector<ObjHandle> working(kIntegralRuleCount + 1);
  for (int n = 1; n < kIntegralRuleCount; ++n)
    working[n] = ResolveWith(DupObj(s.entries[n]), now);
  working[kIntegralRuleCount] = now[1] ? MakeVarRef(now[1]) : MakeZero();
  s.working = std::move(working);
  s.madeFor = now;
}

// The answer to dialog 4119: 1 load, 0 not.
int AskToLoad() {
  IntegralTableState& s = State();
  if (ReplayingStep()) return RecordedAnswer() == 1 ? 1 : 0;
  int answer = 0;
  if (s.declined) {
    s.declined = false;
  } else {
    DialogArgs none;
    answer = GetUserServices().RunDialog(kDialogLoadIntegralTable, none);
    if (answer != 1) {
      answer = 0;
      s.declined = true;
    }
  }
  RecordAnswer(answer);
  return answer;
}

}  // namespace

void LoadIntegralTable() {
  IntegralTableState& s = State();
  FreeAll(&s.working);
  FreeAll(&s.entries);
  s.loading = true;
  std::vector<ObjHandle> entries;
  try {
    entries = BuildEntries();
  } catch (...) {
    s.loading = false;
    throw;
  }
  s.entries = std::move(entries);
  s.loading = false;
}

bool IntegralTableLoaded() { return !State().entries.empty(); }

ObjHandle IntegralTableEntry(int number) {
  IntegralTableState& s = State();
  if (s.entries.empty() || number < 1 || number > kIntegralRuleCount) return kNoObj;
  return s.entries[number];
}

void UnloadIntegralTable() {
  IntegralTableState& s = State();
  FreeAll(&s.working);
  FreeAll(&s.entries);
  s.madeFor = Declarations{};
  s.declined = false;
}

bool IntegralTableReady() {
  IntegralTableState& s = State();
  if (IntegralTableLoaded()) return true;
  if (s.loading || AskToLoad() != 1) return false;
  // A replay loads the table only when it needs to ask nothing (e is declared).
  if (ReplayingStep() && !(TheoryOrRoot() && FindBuiltinDecl(TheoryOrRoot(), kBuiltinE)))
    return false;
  LoadIntegralTable();
  return IntegralTableLoaded();
}

bool IntegralTableDeclined() { return State().declined; }

ObjHandle MatchIntegralTable(ObjHandle integral, int* number) {
  if (!IntegralTableLoaded()) return kNoObj;
  Declarations now = FindDeclarations();
  if (!WorkingCopyCurrent(now)) MakeWorkingCopy(now);
  IntegralTableState& s = State();
  // Parameters may be variables declared independent of the variable of integration.
  IntegralForm form;
  ConstantsForScope parameters(GetIntegralForm(integral, &form) ? form.variable : kNoObj);
  for (int n = 1; n < kIntegralRuleCount; ++n) {
    ObjHandle entry = s.working[n];
    if (ChildCount(entry) < 2 || !MatchPattern(integral, GetChild(entry, 0))) continue;
    ObjHandle result = InstantiateMatch(GetChild(entry, 1));
    // A replay asks for no declaration: a result that needs one is no result.
    result = ResolvePlaceholders(result, MayAskForDeclarations());
    if (HoldsPlaceholder(result)) {
      DisposeObj(result);
      return kNoObj;
    }
    // A conditional answer keeps the rows that may hold; one that none can give, or an
    // answer that divides by zero, leaves the integral to the next entry.
    if (ObjHandle settled = SettleConditionalAnswer(result)) {
      if (SimplifiesToZeroDivision(settled)) {
        DisposeObj(settled);
        continue;
      }
      if (number) *number = n;
      return settled;
    }
  }
  return kNoObj;
}

int PlaceholderCode(char letter) {
  int i = PlaceholderIndex(letter);
  return i < 0 ? 0 : kPlaceholderCodes[i];
}

namespace {
int gQuietDepth = 0;
}  // namespace

NoDeclarationQuestions::NoDeclarationQuestions() { ++gQuietDepth; }
NoDeclarationQuestions::~NoDeclarationQuestions() { --gQuietDepth; }
bool MayAskForDeclarations() { return gQuietDepth == 0 && !ReplayingStep(); }

ObjHandle ResolvePlaceholders(ObjHandle tree, bool mayAsk) {
  if (!tree) return tree;
  UniqueTree owned(tree);
  Declarations decls = FindDeclarations();
  if (ObjHandle ref = PlaceholderRef(tree, decls, mayAsk)) return ref;
  ReplaceWildcards(tree, decls, mayAsk);
  return owned.release();
}

bool HoldsPlaceholder(ObjHandle node) {
  if (!node) return false;
  if (TypeOf(node) == kObjWildcard) return PlaceholderIndex(WildcardLetter(node)) >= 0;
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (IsOperandSlot(node, i) && HoldsPlaceholder(GetChild(node, i))) return true;
  return false;
}

}  // namespace calvora
