#include "core/knowledge/theory.h"

#include "core/core_services.h"
#include "core/current_state.h"
#include "core/knowledge/knowledge.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"

namespace calvora {
namespace {

ObjHandle gCurrentTheory;

}  // namespace

Knowledge* SetTheory(ObjHandle container) {
  gCurrentTheory = IsTheory(container) ? container : kNoObj;
  return gCurrentTheory ? TheoryKnowledge(gCurrentTheory) : nullptr;
}

TheoryScope::TheoryScope(ObjHandle container)
    : value_(gCurrentTheory, IsTheory(container) ? container : kNoObj) {}

void ClearTheory() { gCurrentTheory = kNoObj; }

ObjHandle CurrentTheory() {
  if (gCurrentTheory && !IsLiveHandle(gCurrentTheory)) gCurrentTheory = kNoObj;
  return gCurrentTheory;
}

ObjHandle TheoryOrRoot() {
  ObjHandle theory = CurrentTheory();
  return theory ? theory : Cur().curRoot;
}

ObjHandle ParentTheory(ObjHandle theory) {
  for (ObjHandle p = ParentOf(theory); p; p = ParentOf(p))
    if (IsTheory(p)) return p;
  return kNoObj;
}

}  // namespace calvora
