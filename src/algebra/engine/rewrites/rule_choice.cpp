#include "algebra/engine/rewrites/rule_choice.h"

#include <vector>

#include "algebra/engine/simplifier/rule_source.h"
#include "algebra/engine/simplifier/simp.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/knowledge/matcher.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/unique_tree.h"
#include "core/user_abort.h"
#include "core/user_services.h"

namespace calvora {
namespace {

bool gAsked = true;
ObjHandle gRememberedRule;

// A dialog that keeps asking for pages without choosing ends as a Cancel.
constexpr int kMaxDialogRuns = 1000;

void ClearChoices() {
  RuleChoiceList& list = RuleChoices();
  for (int i = 0; i < list.count; ++i) {
    list.candidates[i] = kNoObj;
    list.rules[i] = kNoObj;
  }
  list.count = 0;
  list.firstShown = 0;
}

}  // namespace

RuleChoiceList& RuleChoices() {
  static RuleChoiceList list;
  return list;
}

bool SetRuleChoicesAsked(bool asked) {
  bool old = gAsked;
  gAsked = asked;
  return old;
}

void RememberConting(ObjHandle rule) { gRememberedRule = rule; }
ObjHandle RememberedRule() { return gRememberedRule; }

int ChooseRuleResult(ObjHandle part) {
  RuleChoiceList& list = RuleChoices();
  list.firstShown = 0;
  for (int run = 0; run < kMaxDialogRuns; ++run) {
    RuleChoiceArgs args;
    args.shown = part;
    int result = gAsked ? GetUserServices().RunDialog(kDialogResultChoice, args) : -1;
    if (result == 5) {
      if (list.firstShown + kChoicesPerPage < list.count) list.firstShown += kChoicesPerPage;
      continue;
    }
    if (result == 6) {
      if (list.firstShown >= kChoicesPerPage) list.firstShown -= kChoicesPerPage;
      continue;
    }
    if (result >= 1 && result <= kChoicesPerPage) {
      int index = list.firstShown + result - 1;
      return index < list.count ? index : -1;
    }
    return -1;  // Cancel, or a dialog that cannot be shown
  }
  return -1;
}

UniqueTree LookupTrans(UniqueTree part) {
  CheckUserAbort();
  ClearChoices();
  RuleChoiceList& list = RuleChoices();
  // The list lends the candidates to the choice dialog; they are owned here.
  std::vector<UniqueTree> candidates;
  bool theory = ForEachRule(kRuleTransform, [&](ObjHandle rule) {
    if (list.count >= kMaxRuleChoices) return false;
    if (MatchPattern(part.get(), GetChild(rule, 0))) {
      candidates.emplace_back(InstantiateMatch(GetChild(rule, 1)));
      list.candidates[list.count] = candidates.back().get();
      list.rules[list.count] = rule;
      ++list.count;
    }
    return list.count < kMaxRuleChoices;
  });
  if (!theory) CALVORA_INTERNAL_CHECK("LookupTrans");
  if (list.count == 0) {
    RememberConting(kNoObj);
    return part;
  }
  int chosen = 0;
  if (list.count > 1) {
    try {
      chosen = ChooseRuleResult(part.get());
    } catch (...) {
      ClearChoices();  // the candidates it lent are freed with their owners
      throw;
    }
  }
  UniqueTree result = std::move(part);
  if (chosen >= 0) {
    RememberConting(list.rules[chosen]);
    result = std::move(candidates[static_cast<std::size_t>(chosen)]);
  } else {
    RememberConting(kNoObj);
  }
  ClearChoices();
  return result;
}

ObjHandle TransformManip(ObjHandle part) { return SimpOne(LookupTrans(UniqueTree(part))).release(); }

int ChooseOneOfTwo(ObjHandle first, ObjHandle second, const char* nameText) {
  ClearChoices();
  RuleChoiceList& list = RuleChoices();
  list.candidates[0] = first;
  list.candidates[1] = second;
  list.count = 2;
  ObjHandle name = MakeName(nameText);
  RuleChoiceArgs args;
  args.shown = name;
  int result = gAsked ? GetUserServices().RunDialog(kDialogChooseOneOfTwo, args) : -1;
  DisposeObj(name);
  ClearChoices();
  return result < 0 ? 0 : result;
}

bool HasRuleChoice(int i) {
  const RuleChoiceList& list = RuleChoices();
  return i >= 0 && list.firstShown + i < list.count;
}

ObjHandle ShownRuleChoice(int i) {
  if (!HasRuleChoice(i)) return kNoObj;
  const RuleChoiceList& list = RuleChoices();
  return list.candidates[list.firstShown + i];
}

bool HasNextChoicePage() {
  const RuleChoiceList& list = RuleChoices();
  return list.firstShown + kChoicesPerPage < list.count;
}

bool HasPreviousChoicePage() { return RuleChoices().firstShown != 0; }

}  // namespace calvora
