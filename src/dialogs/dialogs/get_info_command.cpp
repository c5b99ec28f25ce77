#include "dialogs/dialogs/get_info_command.h"

#include <algorithm>
#include <vector>

#include "algebra/commands/steps/conclusions.h"
#include "core/code_page_copy.h"
#include "core/knowledge/binding.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/knowledge/knowledge.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/text/resstrings.h"
#include "core/knowledge/theory.h"
#include "editing/highlight.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook_layout.h"
#include "notebook/notebook_services.h"
#include "notebook/outline.h"
#include "editing/textitems/text_focus.h"

namespace calvora {
namespace {

// The statement chosen in a details dialog is revealed, selected and scrolled to.
void GoToStatement(ObjHandle statement) {
  if (!statement) return;
  GetCoreServices().ClearSelection();
  RevealAndSelect(statement);
  GetCoreServices().InvalChange(statement);
  UpdateViews(statement, kSelWhole);
}

void ShowVariableDetails(ObjHandle object) {
  ObjHandle variable = object;
  while (TypeOf(variable) == '_') variable = GetChild(variable, 0);
  if (BuiltinCodeOf(variable) != 0) {
    ObjHandle declaration = getvardef(variable);
    if (BuiltinDetailsDialog(declaration) >= 2) GoToStatement(declaration);
    return;
  }
  VariableDetails details = VariableDetailsOf(object);
  int result = VariableDetailsDialog(&details);
  if (result >= 2 && result - 2 < kVariableEntries) GoToStatement(details.entries[result - 2]);
}

void ShowDependentDetails(ObjHandle object) {
  DependentDetails details = DependentDetailsOf(object);
  int result = DependentDetailsDialog(&details);
  if (result >= 2 && result - 2 < std::min(details.sourceCount, kShownSources))
    GoToStatement(details.sources[result - 2]);
}

// A text item being edited joins the selection whole, with the highlight off meanwhile.
void SelectEditedTextItem() {
  ObjHandle item = FocusedTextItem();
  if (!item) return;
  ShowHilite(false);
  ClearTextFocus();
  ToggleSelect(item, kSelWhole);
  ShowHilite(true);
}

}  // namespace

GetInfoState InfoAbout(ObjHandle object) {
  GetInfoState s;
  if (TypeOf(object) == '(') object = GetChild(object, 0);
  char type = TypeOf(object);
  s.object = object;
  s.detailsEnabled = IsVariable(object) || IsDependent(object);
  if (int id = InfoTypeNameId(type)) CopyStringCut(s.typeName, sizeof s.typeName, GetResString(id));
  if (IsTheory(object)) {
    s.statementCount = ChildCount(object) - FirstProp(object);
    s.subexprCount = FirstProp(object) - FirstChildIndex(object);
  } else {
    s.statementCount = -1;
    s.subexprCount = ChildCount(object) - FirstChildIndex(object);
  }
  if (type == 'm') {
    int rows = 0, cols = 0;
    GetMatrixDims(object, &rows, &cols);
    s.matrixRows = rows;
    s.matrixCols = cols;
  }
  s.hasClass = !IsProp(object) && type != '\'';
  if (s.hasClass) {
    int cls = GetClass(object);
    if (cls >= 1 && cls <= 5)
      CopyStringCut(s.classText, sizeof s.classText,
               GetCoreServices().MenuItemText(kFirstClassCommand + cls - 1));
  }
  return s;
}

VariableDetails VariableDetailsOf(ObjHandle variable) {
  while (TypeOf(variable) == '_') variable = GetChild(variable, 0);
  VariableDetails d{};
  d.entries[0] = getvardef(variable);
  TheoryScope theory(FindTheory(variable));  // the theory of the item that holds it
  KnowledgeEntry* entry = nullptr;
  // A variable with no entry in its theory shows its declaration alone.
  if (RunGuarded([&] { entry = GetVarKnowledge(variable); }) != 0) ClearErrorFlag();
  if (!entry) return d;
  d.entries[1] = entry->definition;
  d.entries[2] = entry->lowerBound;
  d.entries[3] = entry->upperBound;
  d.entries[4] = GetVarDefinitionD(variable);
  d.entries[5] = GetVarDefinitionO(variable);
  return d;
}

DependentDetails DependentDetailsOf(ObjHandle object) {
  DependentDetails d{};
  std::vector<ObjHandle> sources = GetContings(object);
  d.sourceCount = static_cast<std::int32_t>(sources.size());
  for (int i = 0; i < kShownSources && i < d.sourceCount; ++i) d.sources[i] = sources[i];
  return d;
}

void GetInfo() {
  SelectEditedTextItem();
  SelList* list = Cur().curSelList;
  if (!list) return;
  int count = SelCount(*list);
  if (count == 0) RaiseError(kMsgNothingSelected);
  // The details dialogs change the selection: the parts are taken from it first.
  std::vector<ObjHandle> parts;
  for (int i = 0; i < count; ++i)
    if (SelEntryLive(list->slots[i])) parts.push_back(list->slots[i].obj);
  for (ObjHandle part : parts) {
    if (!IsLiveHandle(part)) continue;
    GetInfoState state = InfoAbout(part);
    if (GetInfoDialog(&state) != 2) continue;
    if (IsVariable(state.object)) {
      ShowVariableDetails(state.object);
    } else if (IsDependent(state.object)) {
      ShowDependentDetails(state.object);
    }
  }
}

}  // namespace calvora
