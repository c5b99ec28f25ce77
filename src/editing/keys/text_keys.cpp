// Typing into, deleting from and splitting the texts of names and typed numbers.
#include <cstring>
#include <string>
#include <vector>

#include "core/knowledge/binding.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_traits.h"
#include "editing/editing_services.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_handlers.h"
#include "editing/keys/key_state.h"
#include "editing/keys/obj_edit.h"
#include "editing/selection.h"

namespace calvora {
namespace {

bool InsideTable(ObjHandle node) {
  for (ObjHandle n = ParentOf(node); n; n = ParentOf(n))
    if (TypeOf(n) == kObjTableFunction) return true;
  return false;
}

std::string TextOf(ObjHandle leaf) { return LeafText(leaf); }

void Reselect(const SelRec& entry) { Select(entry.obj, entry.range); }

}  // namespace

int ElementCount(ObjHandle node) {
  char t = TypeOf(node);
  if (t == kObjName || t == kObjNumber || t == kObjWildcard)
    return static_cast<int>(std::strlen(LeafText(node)));
  if (t == kObjVarRef) {
    ObjHandle name = GetChild(RefDecl(node), 0);
    return TypeOf(name) == kObjName ? static_cast<int>(std::strlen(LeafText(name))) : 1;
  }
  if (IsRunNary(node)) return ChildCount(node);
  return 1;
}

void SetLeafText(ObjHandle leaf, const char* text) {
  std::size_t n = std::strlen(text);
  RetypeLeaf(leaf, TypeOf(leaf), n + 1);
  std::memcpy(PayloadOf(ObjPtr(leaf)), text, n);
}

void TypeIntoName(SelRec& entry, unsigned char c) {
  ObjHandle node = entry.obj;
  bool wordEnded = IsRunRange(entry.range) && (entry.range & kSelWordEnded);
  if ((!IsRunRange(entry.range) && entry.range >= -8) || wordEnded) {
    if (!InsideTable(node)) {
      KeyGeneric(entry);
      return;
    }
  }
  std::string text = TextOf(node);
  int len = static_cast<int>(text.size());
  int s = SelStart(entry, len), e = SelEnd(entry, len);
  if (s > len) s = len;
  if (e > len) e = len;
  if (e < s) e = s;
  std::string next = text.substr(0, static_cast<std::size_t>(s)) + static_cast<char>(c) +
                     text.substr(static_cast<std::size_t>(e));
  if (static_cast<int>(next.size()) > kMaxTypedText) {
    GetCoreServices().InvalChange(node);
    Select(node, kSelWhole);
    RaiseErrorWithObj(kMsgTooLong, node);
  }
  PrepareObjEdit(node);
  SetLeafText(node, next.c_str());
  Select(node, RunRange(s + 1, s + 1));
  NoteObjChanged(node);
}

void DeleteInText(SelRec& entry) {
  ObjHandle node = entry.obj;
  std::int32_t code = Keys().curKeyCode;
  std::string text = TextOf(node);
  int len = static_cast<int>(text.size());
  // An emptied cell of a table: the table deletes the value or marks the cell undefined.
  if (len == 0 && code != kCodeCut && TypeOf(ParentOf(node)) == kObjTableFunction && IndexInParent(node) == 1 &&
      GetEditingServices().TableCellDelete(ParentOf(node)))
    return;
  int s = SelStart(entry, len), e = SelEnd(entry, len);
  if (s > len) s = len;
  if (e > len) e = len;
  if (s == e) {
    if (code == kCodeCut) {
      Reselect(entry);
      return;
    }
    if (code == kCodeClear) {
      if (e >= len) {
        Reselect(entry);
        return;
      }
      ++e;
    } else {
      if (s == 0) {
        Select(node, kSelWhole);
        return;
      }
      --s;
    }
  }
  if (s == 0 && e >= len) {
    if (TypeOf(ParentOf(node)) == kObjTableFunction && IndexInParent(node) == 1) {
      if (GetEditingServices().TableCellDelete(ParentOf(node))) return;
      PrepareObjEdit(node);
      SetLeafText(node, "0");
      Select(node, kSelWhole);
      NoteObjChanged(node);
      return;
    }
    PrepareObjEdit(node);
    ReplaceAndSelect(node, MakeUndefined(), kSelWhole);
    return;
  }
  std::string next = text.substr(0, static_cast<std::size_t>(s)) + text.substr(static_cast<std::size_t>(e));
  PrepareObjEdit(node);
  SetLeafText(node, next.c_str());
  Select(node, RunRange(s, s));
  NoteObjChanged(node);
}

void SpaceInName(SelRec& entry) {
  ObjHandle node = entry.obj;
  std::string text = TextOf(node);
  int len = static_cast<int>(text.size());
  bool isName = TypeOf(node) == kObjName;
  int s = IsRunRange(entry.range) ? SelStart(entry, len) : -1;
  int e = IsRunRange(entry.range) ? SelEnd(entry, len) : -1;
  if (isName && s > 0 && e < len && s <= e) {
    PrepareObjEdit(node);
    std::vector<ObjHandle> parts;
    parts.push_back(MakeName(text.substr(0, static_cast<std::size_t>(s)).c_str()));
    if (e > s) parts.push_back(MakeName(text.substr(static_cast<std::size_t>(s), static_cast<std::size_t>(e - s)).c_str()));
    parts.push_back(MakeName(text.substr(static_cast<std::size_t>(e)).c_str()));
    ObjHandle focus = parts[1];  // the middle factor, or the one after the caret
    ObjHandle product = NaryOf(kObjProduct, parts);
    ReplaceInParent(node, product);
    TruncateBadSelection();
    Select(focus, e > s ? kSelWhole : kSelBefore);
    NoteObjChanged(product);
    return;
  }
  std::int32_t range = entry.range;
  if (IsRunRange(range)) range |= kSelWordEnded;
  Select(node, range);
}

}  // namespace calvora
