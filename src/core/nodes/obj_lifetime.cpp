#include "core/nodes/obj_lifetime.h"

#include <algorithm>
#include <cstring>

#include "core/errors.h"
#include "core/knowledge/knowledge.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_tree.h"

namespace calvora {
namespace {

ObjHandle DupRaw(ObjHandle block) {
  std::size_t size = HandleCapacity(block);
  ObjHandle copy = AllocObjHandle(size);
  std::memcpy(HandleBlock(copy), HandleBlock(block), size);
  return copy;
}

// A data slot that holds a raw block of the node's own: copied, or emptied.
void CopyOwnedBlock(ObjHandle copy, int slot) {
  ObjHandle block = GetChild(copy, slot);
  PutSlot(copy, slot, IsLiveHandle(block) ? DupRaw(block) : kNoObj);
}

void FreeOwnedBlock(ObjHandle node, int slot) {
  ObjHandle block = GetChild(node, slot);
  if (IsLiveHandle(block)) DisposeObjHandle(block);
  PutSlot(node, slot, kNoObj);
}

void FreeKnowledge(ObjHandle theory) {
  ObjHandle table = GetChild(theory, 0);
  PutSlot(theory, 0, kNoObj);
  if (IsLiveHandle(table)) DisposeKnowledgeBlock(table);
}

// Theories: the knowledge table is rebuilt for a copy, never shared with it.
ObjHandle DupTheory(ObjHandle node) {
  ObjHandle copy = UnDup(node);
  PutSlot(copy, 0, kNoObj);
  if (TypeOf(node) == kObjGraph2D || TypeOf(node) == kObjGraph3D) CopyOwnedBlock(copy, 1);
  return copy;
}

void DisposeTheory(ObjHandle node) {
  FreeKnowledge(node);
  if (TypeOf(node) == kObjGraph2D || TypeOf(node) == kObjGraph3D) FreeOwnedBlock(node, 1);
  UnDispose(node);
}

// Plot items keep their sample store in slot 0.
ObjHandle DupPlotItem(ObjHandle node) {
  ObjHandle copy = UnDup(node);
  CopyOwnedBlock(copy, 0);
  return copy;
}

void DisposePlotItem(ObjHandle node) {
  FreeOwnedBlock(node, 0);
  UnDispose(node);
}

// A text item's payload starts with a pointer to an object of the display layer, which a
// copy must not share; the words after it (the serial of a record kept from a file) are the
// item's own and go with the copy, so that an undone deletion writes the item again.
ObjHandle DupForeignPointer(ObjHandle node) {
  ObjHandle copy = UnDup(node);
  Obj* o = ObjPtr(copy);
  const std::size_t pointer = std::min<std::size_t>(o->payloadBytes, sizeof(void*));
  void* foreign = nullptr;
  std::memcpy(&foreign, PayloadOf(o), pointer);
  if (foreign) CALVORA_INTERNAL_CHECK("UnDup");  // its display object is not copied
  std::memset(PayloadOf(o), 0, pointer);
  return copy;
}

constinit ObjTypeTable<DupFn> gDupTable{
    UnDup,
    {{kObjMainTheory, DupTheory}, {kObjCaseTheory, DupTheory}, {kObjGraph2D, DupTheory},
     {kObjGraph3D, DupTheory}, {kObjSurface, DupPlotItem}, {kObjVectorField, DupPlotItem},
     {kObjCurve, DupPlotItem}, {kObjContour, DupPlotItem}, {kObjGridLines, DupPlotItem},
     {kObjScatter, DupPlotItem}, {kObjAxes, DupPlotItem}, {kObjTag, DupPlotItem},
     {kObjTextItem, DupForeignPointer}}};

constinit ObjTypeTable<DisposeFn> gDisposeTable{
    UnDispose,
    {{kObjMainTheory, DisposeTheory}, {kObjCaseTheory, DisposeTheory},
     {kObjGraph2D, DisposeTheory}, {kObjGraph3D, DisposeTheory},
     {kObjSurface, DisposePlotItem}, {kObjVectorField, DisposePlotItem},
     {kObjCurve, DisposePlotItem}, {kObjContour, DisposePlotItem},
     {kObjGridLines, DisposePlotItem}, {kObjScatter, DisposePlotItem},
     {kObjAxes, DisposePlotItem}, {kObjTag, DisposePlotItem}}};

void DisposeTree(ObjHandle node) {
  if (HandleKind(node) == BlockKind::kRaw) {
    DisposeObjHandle(node);
    return;
  }
  gDisposeTable[TypeOf(node)](node);
}

}  // namespace

ObjHandle UnDup(ObjHandle node) {
  Obj* o = ObjPtr(node);
  ObjHandle copy = NewObj(o->type, o->payloadBytes);
  Obj* c = ObjPtr(copy);
  o = ObjPtr(node);
  std::memcpy(static_cast<void*>(c), o, kObjHeaderBytes + o->payloadBytes);
  c->parent = kNoObj;
  c->index = -1;
  c->flags &= static_cast<std::uint8_t>(~(kFlagSizeCached | kFlagDrawn));
  c->flags2 &= static_cast<std::uint8_t>(~kFlags2SizeLevelMask);
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) {
    ObjHandle child = GetChild(node, i);
    PutSlot(copy, i, kNoObj);
    if (child) SetChild(copy, i, DupObj(child));
  }
  return copy;
}

void UnDispose(ObjHandle node) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) {
    ObjHandle child = GetChild(node, i);
    if (!child) continue;
    if (IsLiveHandle(child)) {
      DisposeTree(child);
    } else {
      CALVORA_INTERNAL_CHECK("stale child");
    }
  }
  DisposeObjHandle(node);
}

ObjHandle DupObj(ObjHandle node) {
  if (!node) return kNoObj;
  if (HandleKind(node) == BlockKind::kRaw) return DupRaw(node);
  return gDupTable[TypeOf(node)](node);
}

void DisposeObj(ObjHandle node) {
  if (!node) return;
  if (!IsLiveHandle(node)) {
    CALVORA_INTERNAL_CHECK("DisposeObj of a stale handle");
    return;
  }
  if (IsNode(node) && ParentOf(node)) TakeFromParent(node);
  DisposeTree(node);
}

bool InstallDupHandler(char type, DupFn fn) { return gDupTable.Install(type, fn); }
bool InstallDisposeHandler(char type, DisposeFn fn) { return gDisposeTable.Install(type, fn); }
DisposeFn DisposeHandlerOf(char type) { return gDisposeTable[type]; }

}  // namespace calvora
