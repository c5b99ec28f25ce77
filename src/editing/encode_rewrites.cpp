#include "editing/encode_rewrites.h"

#include "core/knowledge/binding.h"
#include "core/core_services.h"
#include "core/knowledge/encode.h"
#include "core/nodes/number_nodes.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "editing/editing_services.h"
#include "editing/encode_handlers.h"
#include "editing/selection.h"
#include "editing/size_caches.h"
#include "editing/undo_buffer.h"

namespace calvora {
namespace {

EncodeMode gMode;

struct Row {
  char type;
  EncodeFn fn;
};

// Every type that occurs in expressions; the others keep core's default.
constexpr char kChildrenTypes[] = "!$%)+,-/:<=>?ABCDFGHILMOPQRSTXYZ[\\]^acdfijlmprsvx{|`";

constexpr Row kRows[] = {
    {kObjName, EncodeName},       {kObjParens, EncodeParens}, {kObjProduct, EncodeProduct},
    {kObjApply, EncodeApply},     {kObjTableFunction, EncodeTable},
    {kObjDeclaration, EncodeDecl}, {kObjSubscript, EncodeSubscript},
    {kObjNumber, EncodeNumber},
};

// Selection entries on a node that goes move to the node that takes its place, so that what
// was selected stays selected (a caret after typed parentheses, say).
void MoveSelectionEntries(ObjHandle from, ObjHandle to) {
  SelList* list = CurrentSelList();
  if (!list) return;
  for (int i = 0; i < kMaxSelEntries && list->slots[i].obj; ++i)
    if (list->slots[i].obj == from) list->slots[i].obj = to;
}

// The parenthesis node gives its place to its content.
void DropParens(ObjHandle parens) {
  ObjHandle content = GetChild(parens, 0);
  if (!content || !ParentOf(parens)) return;
  UndoWidenSaved(parens);
  MoveSelectionEntries(parens, content);
  ReplaceInParent(parens, TakeChild(parens, 0));
  RelayoutRewritten(content);
}

}  // namespace

EncodeMode CurrentEncodeMode() { return gMode; }

ScopedEncodeMode::ScopedEncodeMode(EncodeMode mode) : saved_(gMode) { gMode = mode; }
ScopedEncodeMode::~ScopedEncodeMode() { gMode = saved_; }

void InstallEncodeRewrites() {
  for (const char* c = kChildrenTypes; *c; ++c) InstallEncodeHandler(*c, EncodeChildren);
  for (const Row& r : kRows) InstallEncodeHandler(r.type, r.fn);
}

void UninstallEncodeRewrites() {
  for (const char* c = kChildrenTypes; *c; ++c) InstallEncodeHandler(*c, UnEncode);
  for (const Row& r : kRows) InstallEncodeHandler(r.type, UnEncode);
}

void RelayoutRewritten(ObjHandle node) {
  if (gMode.quiet)
    ClearSizeCachesUp(node);
  else
    GetCoreServices().InvalChange(node);
}

void EncodeOperands(ObjHandle node) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) {
    if (!IsOperandSlot(node, i)) continue;
    const int before = ChildCount(node);
    EncodeObj(GetChild(node, i));
    if (ChildCount(node) > before) i += ChildCount(node) - before;
  }
}

void EncodeChildren(ObjHandle node) { EncodeOperands(node); }

void EncodeName(ObjHandle name) { BindNameForEncode(name, gMode.full, !gMode.quiet); }

void EncodeParens(ObjHandle parens) {
  EncodeOperands(parens);
  if (gMode.full) DropParens(parens);
}

void EncodeNumber(ObjHandle number) {
  if (!gMode.full) return;
  TypeNumNode(number);
  RelayoutRewritten(number);
}

void EncodeSubscript(ObjHandle subscript) {
  for (int i = 0; i < 2 && i < ChildCount(subscript); ++i) EncodeObj(GetChild(subscript, i));
}

void EncodeDecl(ObjHandle decl) {
  while (TypeOf(GetChild(decl, 0)) == kObjParens && GetChild(GetChild(decl, 0), 0))
    DropParens(GetChild(decl, 0));
}

// A table defined by "f x" is the function f at x: the product becomes an application, the
// function and the argument are encoded, and the table's data follow the definition.
void EncodeTable(ObjHandle table) {
  ObjHandle e = GetChild(table, 0);
  if (TypeOf(e) == kObjProduct && ChildCount(e) == 2) {
    ObjPtr(e)->type = kObjApply;
    ClearSizeCachesUp(e);
  }
  if (TypeOf(e) == kObjApply) {
    EncodeObj(GetChild(e, 0));
    e = GetChild(e, 1);
  }
  EncodeObj(e);
  GetEditingServices().UpdateTableData(table);
}

}  // namespace calvora
