#include "core/knowledge/decl_index.h"

#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>

#include "core/knowledge/binding.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/knowledge/theory.h"

namespace calvora {
namespace {

using NameMap = std::unordered_map<std::string, ObjHandle>;

struct DeclIndexState {
  int depth = 0;
  std::unordered_map<ObjHandle, NameMap, ObjHandleHash> byTheory;
  // The theory looked up last and its names (a read looks up in one theory again and again);
  // the map's entries stay put until erased.
  ObjHandle lastTheory;
  NameMap* lastNames = nullptr;
};
DeclIndexState gIndex;

void ForgetLast() {
  gIndex.lastTheory = kNoObj;
  gIndex.lastNames = nullptr;
}

void Drop(ObjHandle theory) {
  if (theory == gIndex.lastTheory) ForgetLast();
  gIndex.byTheory.erase(theory);
}

NameMap& Built(ObjHandle theory) {
  if (gIndex.lastNames && theory == gIndex.lastTheory) return *gIndex.lastNames;
  auto [it, made] = gIndex.byTheory.try_emplace(theory);
  gIndex.lastTheory = theory;
  gIndex.lastNames = &it->second;
  if (made) {
    for (int i = FirstProp(theory); i < ChildCount(theory); ++i) {
      ObjHandle item = GetChild(theory, i);
      if (TypeOf(item) != kObjDeclaration) continue;
      if (const char* text = DeclNameText(item)) it->second.try_emplace(text, item);  // first wins
    }
  }
  return it->second;
}

bool StillFirstCandidate(ObjHandle decl, ObjHandle theory, const char* name) {
  if (!IsLiveHandle(decl) || TypeOf(decl) != kObjDeclaration || ParentOf(decl) != theory) return false;
  const char* text = DeclNameText(decl);
  return text && std::strcmp(text, name) == 0;
}

ObjHandle Find(NameMap& names, const char* name) {
  auto it = names.find(name);
  return it == names.end() ? kNoObj : it->second;
}

}  // namespace

DeclIndexScope::DeclIndexScope() { ++gIndex.depth; }

DeclIndexScope::~DeclIndexScope() {
  if (--gIndex.depth == 0) {
    ForgetLast();
    gIndex.byTheory.clear();
  }
}

bool DeclIndexActive() { return gIndex.depth > 0; }

ObjHandle IndexedOwnDecl(ObjHandle theory, const char* name) {
  ObjHandle decl = Find(Built(theory), name);
  if (!decl || StillFirstCandidate(decl, theory, name)) return decl;
  // An edit the primitives did not report: scan afresh rather than trust the entry.
  Drop(theory);
  return Find(Built(theory), name);
}

void NoteChildEdit(ObjHandle container, int index, ObjHandle child) {
  if (gIndex.depth == 0 || gIndex.byTheory.empty()) return;
  if (IsNode(child) && TypeOf(child) == kObjDeclaration) Drop(container);
  if (index == 0 && TypeOf(container) == kObjDeclaration) Drop(ParentOf(container));
}

void NoteLeafRetype(ObjHandle leaf) {
  if (gIndex.depth == 0 || gIndex.byTheory.empty()) return;
  ObjHandle parent = ParentOf(leaf);
  if (parent && IndexInParent(leaf) == 0 && TypeOf(parent) == kObjDeclaration) Drop(ParentOf(parent));
}

}  // namespace calvora
