#include "core/knowledge/binding.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/decl_index.h"
#include "core/knowledge/declare.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"

namespace calvora {
namespace {

struct RememberedName {
  ObjHandle root;  // the root theory it was declared under (none when detached)
  std::string name;
};

// By declaration: a build remembers every name it enters, so a scan would make it quadratic.
std::unordered_map<ObjHandle, RememberedName, ObjHandleHash> gNames;

const char* RememberedNameOf(ObjHandle decl) {
  auto it = gNames.find(decl);
  return it == gNames.end() ? nullptr : it->second.name.c_str();
}

// Reads the theory's slots directly: outside a build, typing replays look names up this way
// once per name typed, so the per-item cost counts. Nothing here changes the theory.
template <class Match>
ObjHandle FindDecl(ObjHandle theory, Match&& match) {
  for (ObjHandle t = theory; t; t = ParentTheory(t)) {
    if (!IsTheory(t)) break;
    Obj* o = ObjPtr(t);
    const ObjHandle* slots = SlotsOf(o);
    for (int i = FirstProp(t), count = o->count; i < count; ++i) {
      ObjHandle item = slots[i];
      if (TypeOf(item) == kObjDeclaration && match(item)) return item;
    }
  }
  return kNoObj;
}

void Retype(ObjHandle node, const char* text) {
  if (!text) {
    RetypeLeaf(node, kObjUndefined, 0);
    return;
  }
  std::size_t n = std::strlen(text);
  if (n > kMaxNameBytes - 1) n = kMaxNameBytes - 1;
  RetypeLeaf(node, kObjName, kMaxNameBytes);
  std::memcpy(PayloadOf(ObjPtr(node)), text, n);
}

}  // namespace

bool IsDeclaredNameSlot(ObjHandle name) {
  ObjHandle slot = name;
  while (TypeOf(ParentOf(slot)) == kObjParens) slot = ParentOf(slot);
  return TypeOf(ParentOf(slot)) == kObjDeclaration && IndexInParent(slot) == 0;
}

const char* DeclNameText(ObjHandle decl) {
  if (TypeOf(decl) != kObjDeclaration) return nullptr;
  ObjHandle name = GetChild(decl, 0);
  return TypeOf(name) == kObjName ? LeafText(name) : nullptr;
}

const char* NameTextOf(ObjHandle node) {
  if (TypeOf(node) == kObjName) return LeafText(node);
  if (TypeOf(node) == kObjVarRef) return DeclNameText(getvardef(node));
  return nullptr;
}

ObjHandle VarLookupStr(ObjHandle container, const char* name) {
  if (!name || !*name) return kNoObj;
  if (DeclIndexActive()) {
    for (ObjHandle t = container; t; t = ParentTheory(t)) {
      if (!IsTheory(t)) break;
      if (ObjHandle decl = IndexedOwnDecl(t, name)) return decl;
    }
    return kNoObj;
  }
  return VarLookupStrByScan(container, name);
}

ObjHandle VarLookupStrByScan(ObjHandle container, const char* name) {
  if (!name || !*name) return kNoObj;
  return FindDecl(container, [name](ObjHandle decl) {
    const char* text = DeclNameText(decl);
    return text && std::strcmp(text, name) == 0;
  });
}

ObjHandle VarLookup(ObjHandle theory, ObjHandle name) {
  return TypeOf(name) == kObjName ? VarLookupStr(theory, LeafText(name)) : kNoObj;
}

ObjHandle FindBuiltinDecl(ObjHandle theory, int code) {
  if (code == 0) return kNoObj;
  return FindDecl(theory, [code](ObjHandle decl) { return DeclBuiltinCode(decl) == code; });
}

ObjHandle getvardef(ObjHandle ref) {
  if (TypeOf(ref) != kObjVarRef) return kNoObj;
  ObjHandle decl = RefDecl(ref);
  return IsLiveHandle(decl) && TypeOf(decl) == kObjDeclaration ? decl : kNoObj;
}

int BuiltinCodeOf(ObjHandle node) {
  ObjHandle decl = getvardef(node);
  return decl ? DeclBuiltinCode(decl) : 0;
}

char BindVarName(ObjHandle name) {
  if (TypeOf(name) != kObjName) return TypeOf(name);
  if (IsDeclaredNameSlot(name)) return kObjName;
  ObjHandle decl = VarLookup(FindTheory(name), name);
  if (!decl) return kObjName;
  RetypeLeaf(name, kObjVarRef, sizeof(ObjHandle));
  SetRefDecl(name, decl);
  return kObjVarRef;
}

char BindNameForEncode(ObjHandle name, bool full, bool relayout) {
  if (full) return DeclareNewName(name, true, relayout);
  return BindVarName(name);
}

void UnbindVarRef(ObjHandle node) {
  if (TypeOf(node) != kObjVarRef) return;
  ObjHandle decl = RefDecl(node);
  const char* text = nullptr;
  std::string kept;
  if (IsLiveHandle(decl) && TypeOf(decl) == kObjDeclaration) {
    if (const char* t = DeclNameText(decl)) kept = t, text = kept.c_str();
  } else if (const char* t = RememberedNameOf(decl)) {
    kept = t;
    text = kept.c_str();
  }
  Retype(node, text);
}

void UnbindAllRefs(ObjHandle tree) {
  TraverseObj(
      tree, [](ObjHandle) {},
      [](ObjHandle n) {
        if (TypeOf(n) == kObjVarRef) UnbindVarRef(n);
      });
}

void RememberDeclName(ObjHandle decl) {
  const char* text = DeclNameText(decl);
  auto it = gNames.find(decl);
  if (it != gNames.end()) {
    if (text) it->second.name = text;
    return;
  }
  if (text) gNames.emplace(decl, RememberedName{FindRoot(decl), text});
}

void ForgetFreedDeclNames(ObjHandle root) {
  std::erase_if(gNames, [root](const auto& entry) {
    const RememberedName& r = entry.second;
    return !IsLiveHandle(entry.first) && (r.root == root || !IsLiveHandle(r.root));
  });
}

}  // namespace calvora
