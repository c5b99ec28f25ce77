#include "notebook/file/item_writer.h"

#include "algebra/commands/steps/conclusions.h"
#include "algebra/commands/steps/step_file.h"
#include "core/knowledge/decl.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "notebook/file/text_item_records.h"
#include "notebook/file/text_writer.h"

namespace calvora {
namespace {

std::vector<int> gNotes;

oOStream& Out() { return *TextWriter().out; }

void WriteStatement(ObjHandle item) {
  Out().writeString("~A");
  WriteOperands(item);
  WriteItemFlags(item);
  // A conclusion keeps its flags where a given does, after its steps and sources.
  if ((StatementFlags(item) & kStatementExecutable) != 0) Out().writeString("~d");
  if (TypeOf(item) == kObjConclusion && TextWriter().writeSteps) {
    Out().writeString("~s");
    WriteSteps(Out(), item);
  }
}

void WritePageBreak(ObjHandle item) {
  Out().writeString("~B?");
  WriteItemFlags(item);
}

char ClassLetter(int declClass) {
  switch (declClass) {
    case kClassConstant: return 'c';
    case kClassVariable: return 'v';
    case kClassMatrix: return 'm';
    case kClassLinearOperator: return 'd';
    case kClassFunction: return 'f';
    default: return '-';
  }
}

void WriteDeclaration(ObjHandle item) {
  Out().printf("~V?%c%d ", ClassLetter(DeclClassOf(item)), DeclBuiltinCode(item));
  WriteOperands(item);
  WriteItemFlags(item);
}

void WriteIndependence(ObjHandle item) {
  const MenuButton* kind = IndependenceKindButton(item);
  const int k = kind != nullptr && kind->value >= 0 && kind->value <= 2 ? kind->value : 0;
  Out().printf("~I%c", "-ea"[k]);
  WriteOperands(item);
  WriteItemFlags(item);
}

void WriteRule(ObjHandle item) {
  const MenuButton* kind = RuleKindButton(item);
  const int k = kind != nullptr ? kind->value : kRuleSimplify;
  Out().printf("~H%c", k == kRuleExpand ? 'e' : k == kRuleTransform ? 't' : 's');
  WriteOperands(item);
  WriteItemFlags(item);
}

void WriteCaseTheory(ObjHandle item) {
  Out().writeString("~T");
  WriteContainerBody(item);
  Out().writeString("~t");
  WriteItemFlags(item);
}

void WriteRoot(ObjHandle root) {
  WriteContainerBody(root);
  WriteConclusionSources(root);
}

void WriteSources(ObjHandle conclusion) {
  const std::vector<ObjHandle> sources = GetContings(conclusion);
  Out().printf("~c%d\n", static_cast<int>(sources.size()));
  if (!WriteItemRef(conclusion)) {
    gNotes.push_back(kMsgSaveSpot);
    return;
  }
  for (ObjHandle s : sources) {
    if (!WriteItemRef(s)) {
      gNotes.push_back(kMsgSaveSpot);
      return;
    }
  }
}

}  // namespace

std::vector<int>& WriterNotes() { return gNotes; }

void WriteItemFlags(ObjHandle item) {
  const std::uint8_t f = FlagsOf(item);
  const int flags = ((f & kFlagCollapsed) ? 1 : 0) | ((f & kFlagLocked) ? 2 : 0);
  Out().printf("~p%d\n%d ", flags, IsNode(item) ? ObjPtr(item)->level : 0);
  ResetTextLineLimit();
}

int ItemOperandEnd(ObjHandle item) {
  switch (TypeOf(item)) {
    case kObjGiven: case kObjConclusion: case kObjDeclaration: case kObjIndependence:
      return 1;
    case kObjRule: return 2;
    default: return IsTheory(item) ? FirstProp(item) : ChildCount(item);
  }
}

void WriteOperands(ObjHandle item) {
  const int first = FirstChildIndex(item);
  const int last = ItemOperandEnd(item);
  for (int i = first; i < last && i < ChildCount(item); ++i) {
    if (i > first) Out().writeChar(':');
    Out().writeChar('(');
    WriteObjText(GetChild(item, i), false);
    Out().writeChar(')');
  }
}

void WriteContainerBody(ObjHandle container) {
  WriteOperands(container);
  for (int i = FirstProp(container); i < ChildCount(container); ++i)
    WriteObjText(GetChild(container, i), false);
}

bool WriteItemRef(ObjHandle item) {
  std::vector<int> path;
  for (ObjHandle node = item; node && TypeOf(node) != kObjMainTheory; node = ParentOf(node)) {
    ObjHandle container = ParentOf(node);
    if (!container || !IsTheory(container)) {
      Out().writeString("-1 ");
      return false;
    }
    path.push_back(IndexInParent(node) - FirstProp(container));
  }
  if (!item || TypeOf(item) == kObjMainTheory) {
    Out().writeString("-1 ");
    return false;
  }
  for (int index : path) Out().printf("%d ", index);
  Out().writeString("-1 ");
  return true;
}

void WriteConclusionSources(ObjHandle container) {
  for (int i = FirstProp(container); i < ChildCount(container); ++i) {
    ObjHandle item = GetChild(container, i);
    if (TypeOf(item) == kObjConclusion) WriteSources(item);
    if (IsTheory(item)) WriteConclusionSources(item);
  }
}

void InstallItemWriters() {
  SetTextWriterEntry(kObjGiven, WriteStatement);
  SetTextWriterEntry(kObjConclusion, WriteStatement);
  SetTextWriterEntry(kObjPageBreak, WritePageBreak);
  SetTextWriterEntry(kObjDeclaration, WriteDeclaration);
  SetTextWriterEntry(kObjIndependence, WriteIndependence);
  SetTextWriterEntry(kObjRule, WriteRule);
  SetTextWriterEntry(kObjCaseTheory, WriteCaseTheory);
  SetTextWriterEntry(kObjMainTheory, WriteRoot);
  SetTextWriterEntry(kObjTextItem, WriteTextItem);
}

}  // namespace calvora
