#include "core/nodes/obj_tree.h"

#include <algorithm>
#include <cstring>

#include "core/knowledge/decl_index.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"

namespace calvora {
namespace {

// Points the child's header back at its place; raw blocks have no header.
void Adopt(ObjHandle node, int i, ObjHandle child) {
  PutSlot(node, i, child);
  NoteChildEdit(node, i, child);
  if (IsNode(child)) {
    Obj* c = ObjPtr(child);
    c->parent = node;
    c->index = i;
  }
}

void Renumber(ObjHandle node, int from) {
  for (int i = std::max(from, FirstChildIndex(node)); i < ChildCount(node); ++i)
    if (IsOperandSlot(node, i)) ObjPtr(GetChild(node, i))->index = i;
}

int SlackSlots(char type, int count) {
  if (type == kObjMainTheory) return count / 2;
  if (type == kObjCaseTheory) return count / 4;
  return count / 8;
}

void GrowForOneSlot(ObjHandle container) {
  Obj* o = ObjPtr(container);
  std::size_t needed = kObjHeaderBytes + o->payloadBytes + kSlotBytes;
  if (needed <= HandleCapacity(container)) return;
  std::size_t slack = static_cast<std::size_t>(SlackSlots(o->type, o->count)) * kSlotBytes;
  ResizeObjHandle(container, needed + slack);
}

}  // namespace

bool IsOperandSlot(ObjHandle node, int i) {
  return i >= FirstChildIndex(node) && IsNode(GetChild(node, i));
}

void SetChild(ObjHandle node, int i, ObjHandle child) {
  if (i < 0 || i >= ChildCount(node)) {
    CALVORA_INTERNAL_CHECK("SetChild");
    DisposeObj(child);
    return;
  }
  ObjHandle old = GetChild(node, i);
  if (old == child) return;
  if (IsNode(child) && ParentOf(child)) TakeFromParent(child);
  if (old) TakeChild(node, i);
  DisposeObj(old);
  Adopt(node, i, child);
}

ObjHandle TakeChild(ObjHandle node, int i) {
  ObjHandle child = GetChild(node, i);
  if (!child) return kNoObj;
  PutSlot(node, i, kNoObj);
  NoteChildEdit(node, i, child);
  if (IsNode(child)) {
    Obj* c = ObjPtr(child);
    c->parent = kNoObj;
    c->index = -1;
  }
  return child;
}

ObjHandle TakeFromParent(ObjHandle node) {
  if (!node) return kNoObj;
  ObjHandle parent = ParentOf(node);
  int i = IndexInParent(node);
  if (IsLiveHandle(parent) && GetChild(parent, i) == node) return TakeChild(parent, i);
  Obj* o = ObjPtr(node);
  o->parent = kNoObj;
  o->index = -1;
  return node;
}

void InsertChild(ObjHandle container, int index, ObjHandle child) {
  int count = ChildCount(container);
  if (index < 0 || index > count) {
    CALVORA_INTERNAL_CHECK("InsertChild");
    index = index < 0 ? 0 : count;
  }
  if (IsNode(child) && ParentOf(child)) TakeFromParent(child);
  GrowForOneSlot(container);
  Obj* o = ObjPtr(container);
  unsigned char* at = PayloadOf(o) + static_cast<std::size_t>(index) * kSlotBytes;
  std::size_t after = o->payloadBytes - static_cast<std::size_t>(index) * kSlotBytes;
  std::memmove(at + kSlotBytes, at, after);
  ++o->count;
  o->payloadBytes += kSlotBytes;
  PutSlot(container, index, kNoObj);
  Renumber(container, index + 1);
  Adopt(container, index, child);
}

void DeleteChildRange(ObjHandle container, int from, int to) {
  int count = ChildCount(container);
  if (from < 0) from = 0;
  if (to > count) to = count;
  if (from >= to) return;
  for (int i = from; i < to; ++i) DisposeObj(TakeChild(container, i));
  Obj* o = ObjPtr(container);
  unsigned char* at = PayloadOf(o) + static_cast<std::size_t>(from) * kSlotBytes;
  std::size_t gone = static_cast<std::size_t>(to - from) * kSlotBytes;
  std::size_t after = o->payloadBytes - static_cast<std::size_t>(to) * kSlotBytes;
  std::memmove(at, at + gone, after);
  o->count -= to - from;
  o->payloadBytes -= static_cast<std::uint32_t>(gone);
  Renumber(container, from);
}

void ReplaceInParent(ObjHandle oldNode, ObjHandle newNode) {
  ObjHandle parent = ParentOf(oldNode);
  int i = IndexInParent(oldNode);
  if (!IsLiveHandle(parent) || GetChild(parent, i) != oldNode) {
    CALVORA_INTERNAL_CHECK("ReplaceInParent");
    DisposeObj(oldNode);
    return;
  }
  SetChild(parent, i, newNode);
}

ObjHandle CopyChildRange(ObjHandle node, int from, int to) {
  if (to - from == 1) return DupObj(GetChild(node, from));
  int n = to > from ? to - from : 0;
  Obj* o = ObjPtr(node);
  std::size_t tail = TailBytesOf(o);
  ObjHandle copy = NewOperator(o->type, n, tail);
  std::memcpy(TailOf(ObjPtr(copy)), TailOf(ObjPtr(node)), tail);
  for (int k = 0; k < n; ++k) Adopt(copy, k, DupObj(GetChild(node, from + k)));
  return copy;
}

std::vector<ObjHandle> ListEntries(ObjHandle node) {
  if (!node) return {};
  if (TypeOf(node) != kObjList) return {node};
  std::vector<ObjHandle> entries;
  for (int i = 0; i < ChildCount(node); ++i) entries.push_back(GetChild(node, i));
  return entries;
}

}  // namespace calvora
