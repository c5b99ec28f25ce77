// Keys that change the operator around a selected placeholder (<= from < and =, power from
// two stars ...) and the function words that type templates before an opening bracket.
#include <cstring>

#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "editing/keys/key_handlers.h"
#include "editing/keys/obj_edit.h"

namespace calvora {
namespace {

// The node takes a new type: a new node of that type gets its operands (and its tail).
ObjHandle Retype(ObjHandle node, char type) {
  int n = ChildCount(node);
  ObjHandle fresh = MakeNary(type, n);
  for (int i = 0; i < n; ++i) SetChild(fresh, i, TakeChild(node, i));
  ReplaceInParent(node, fresh);
  return fresh;
}

void ChangeOperatorType(ObjHandle p, char type, bool wholeProduct) {
  ObjHandle q = ParentOf(p);
  PrepareObjEdit(q);
  q = ParentOf(p);
  if (ChildCount(q) < 3) {
    ObjHandle fresh = Retype(q, type);
    TruncateBadSelection();
    Select(p, kSelWhole);
    NoteObjChanged(fresh);
    return;
  }
  int i = IndexInParent(p);
  if (i < 1) {
    Select(p, kSelWhole);
    return;
  }
  if (!wholeProduct) {
    ObjHandle base = TakeChild(q, i - 1);
    ObjHandle exponent = TakeChild(q, i);
    DeleteChildRange(q, i - 1, i + 1);
    InsertChild(q, i - 1, MakeBinary(type, base, exponent));
  } else {
    ObjHandle taken = TakeChild(q, i);
    DeleteChildRange(q, i, i + 1);
    ObjHandle parent = ParentOf(q);
    int at = IndexInParent(q);
    ObjHandle product = TakeChild(parent, at);
    SetChild(parent, at, MakeBinary(type, product, taken));
    q = GetChild(parent, at);
  }
  Select(p, kSelWhole);
  NoteObjChanged(q);
}

struct WordRow {
  const char* word;
  char type;
  int operands;
};

constexpr WordRow kTemplateWords[] = {
    {"abs", '|', 1},         {"sqrt", '%', 1},        {"root", '$', 2},
    {"Diff", 'p', 3},        {"Partial", 'p', 3},     {"Derivative", 'p', 3},
    {"POverPx", 'p', 3},     {"DOverDx", 'p', 3},     {"Adjoint", 'a', 1},
    {"CrossProduct", 'c', 2}, {"DotProduct", 'd', 2}, {"Conditional", '{', 1},
    {"Integral", 'j', 1},    {"EvaluateAt", ')', 2},  {"Summation", 's', 3},
    {"PiProduct", 'x', 4},   {"Limit", 'l', 4},       {"LimitP", 'l', 4},
    {"LimitN", 'l', 4},
};

}  // namespace

bool CombineRelationKey(SelRec& entry, unsigned char c) {
  ObjHandle p = entry.obj;
  ObjHandle q = ParentOf(p);
  char t = TypeOf(q);
  char to = 0;
  if (t == kObjLess && c == '=') to = kObjLessEqual;
  else if (t == kObjGreater && c == '=') to = kObjGreaterEqual;
  else if (t == kObjLess && c == '>') to = kObjNotEqual;
  if (to) {
    PrepareObjEdit(q);
    q = ParentOf(p);
    ObjHandle fresh = Retype(q, to);
    TruncateBadSelection();
    Select(p, kSelWhole);
    NoteObjChanged(fresh);
    return true;
  }
  if (t == kObjRange && c == '.') {
    Select(p, kSelWhole);
    return true;
  }
  if (t == kObjProduct && c == '*') {
    ChangeOperatorType(p, kObjPower, false);
    return true;
  }
  if (t == kObjProduct && c == '@') {
    ChangeOperatorType(p, kObjDot, true);
    return true;
  }
  if (t == kObjProduct && c == '#') {
    ChangeOperatorType(p, kObjCross, true);
    return true;
  }
  if (t == kObjPower && c == '*' && IndexInParent(p) == 1) {
    PrepareObjEdit(q);
    q = ParentOf(p);
    ObjHandle adjoint = MakeUnary(kObjAdjoint, TakeChild0(q));
    ReplaceInParent(q, adjoint);
    TruncateBadSelection();
    Select(adjoint, kSelAfter);
    NoteObjChanged(adjoint);
    return true;
  }
  return false;
}

bool IsTemplateWord(const char* text) {
  for (const WordRow& w : kTemplateWords)
    if (w.word[0] == text[0] && std::strcmp(w.word, text) == 0) return true;
  return false;
}

bool TemplateWord(SelRec& entry) {
  ObjHandle name = entry.obj;
  const char* text = LeafText(name);
  const WordRow* row = nullptr;
  for (const WordRow& w : kTemplateWords)  // the first letters first: most names are no word
    if (w.word[0] == text[0] && std::strcmp(w.word, text) == 0) row = &w;
  if (!row || !ParentOf(name)) return false;
  int count = row->operands;
  std::int32_t word = 0;
  bool twoOperandDerivative = false;
  if (row->type == 'l') {
    count = 3;
    char sixth = std::strlen(text) > 5 ? text[5] : 0;
    word = sixth == 'P' ? '+' : sixth == 'N' ? '-' : 0;
  } else if (row->type == 'p') {
    if (std::strcmp(text, "DOverDx") == 0) {
      word = 'u';
      twoOperandDerivative = true;
    } else if (std::strcmp(text, "POverPx") == 0) {
      word = 'v';
      twoOperandDerivative = true;
    } else {
      word = std::strcmp(text, "Derivative") == 0 ? 'd' : 'p';
    }
    count = twoOperandDerivative ? 2 : 1;
  }
  ObjHandle node = MakeNary(row->type, count);
  for (int i = 0; i < count; ++i) SetChild(node, i, MakeUndefined());
  if (twoOperandDerivative) SetChild(node, 1, MakeUnary(kObjParens, MakeUndefined()));
  if (row->type == 'l' || row->type == 'p') SetTailWord(node, word);
  ObjHandle first = MakeUndefined();
  SetChild(node, 0, MakeUnary(kObjParens, first));
  PrepareObjEdit(name);
  ReplaceInParent(name, node);
  TruncateBadSelection();
  Select(first, kSelWhole);
  NoteObjChanged(node);
  return true;
}

}  // namespace calvora
