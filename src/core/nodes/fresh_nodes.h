// Nodes for a tree built top-down in one go, where thousands are made at once (the terms of
// an expansion): each node is written whole and put straight into its slot, without the
// checks and bookkeeping that an edit of a tree in the notebook needs. Each node is made in
// an empty slot of a fresh parent (a node made here, in no theory), or as a root, so that
// the root's owner frees everything made so far when an allocation fails.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/handle.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_types.h"

namespace calvora {

// A node of `type` with `slots` empty operand slots followed by `bytes` zeroed bytes (a
// leaf's payload, an operator's tail), with `flags`; put in slot i of `parent`, or a root
// when parent is none.
// Inline, as making the node's block and cell is: an expansion makes thousands.
inline ObjHandle FreshNode(ObjHandle parent, int i, char type, int slots, std::size_t bytes, std::uint8_t flags);
// An integer leaf (as MakeInteger makes for a value >= 0), put as FreshNode puts it.
inline ObjHandle FreshInteger(ObjHandle parent, int i, std::int32_t value, std::uint8_t flags);
// A copy of a leaf (as DupObj makes it, its layout cache left out) with `flags` added, put
// as FreshNode puts it.
inline ObjHandle FreshLeafCopy(ObjHandle parent, int i, ObjHandle leaf, std::uint8_t flags);

// Reports a slot that FreshNode cannot fill (out of range), frees the new node and raises
// message 0.
[[noreturn]] void RefuseFreshSlot(ObjHandle node);
// Reports an operator given to FreshLeafCopy and raises message 0.
[[noreturn]] void RefuseFreshLeafCopy();

inline ObjHandle FreshNode(ObjHandle parent, int i, char type, int slots, std::size_t bytes, std::uint8_t flags) {
  const std::size_t payload = static_cast<std::size_t>(slots) * kSlotBytes + bytes;
  ObjHandle h = AllocObjHandle(kObjHeaderBytes + payload);  // zero-filled
  h.cell->kind = BlockKind::kNode;
  Obj* o = reinterpret_cast<Obj*>(h.cell->block);
  o->type = type;
  o->flags = flags;
  o->count = slots;
  o->index = -1;
  o->payloadBytes = static_cast<std::uint32_t>(payload);
  if (!parent) return h;
  Obj* p = ObjPtr(parent);
  if (i < 0 || i >= p->count) [[unlikely]]
    RefuseFreshSlot(h);
  SlotsOf(p)[i] = h;
  o->parent = parent;
  o->index = i;
  return h;
}

inline ObjHandle FreshInteger(ObjHandle parent, int i, std::int32_t value, std::uint8_t flags) {
  ObjHandle h = FreshNode(parent, i, kObjInteger, 0, sizeof value, flags);
  std::memcpy(PayloadOf(reinterpret_cast<Obj*>(h.cell->block)), &value, sizeof value);
  return h;
}

// Copies n bytes; up to 16 with fixed-size moves, which the compiler makes inline (a leaf's
// payload is a reference's handle or a short name).
inline void CopyFewBytes(unsigned char* to, const unsigned char* from, std::size_t n) {
  if (n > 16) {
    std::memcpy(to, from, n);
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else {
    for (std::size_t k = 0; k < n; ++k) to[k] = from[k];
  }
}

inline ObjHandle FreshLeafCopy(ObjHandle parent, int i, ObjHandle leaf, std::uint8_t flags) {
  const Obj* from = ObjPtr(leaf);
  if (from->count != 0) [[unlikely]]
    RefuseFreshLeafCopy();
  // As a copy of the leaf: its flags and level stay, its layout cache does not.
  const auto own = static_cast<std::uint8_t>(from->flags & ~(kFlagSizeCached | kFlagDrawn));
  const std::uint32_t bytes = from->payloadBytes;
  const std::uint8_t level = from->level;
  const auto flags2 = static_cast<std::uint8_t>(from->flags2 & ~kFlags2SizeLevelMask);
  ObjHandle h = FreshNode(parent, i, from->type, 0, bytes, own | flags);
  Obj* o = reinterpret_cast<Obj*>(h.cell->block);
  o->level = level;
  o->flags2 = flags2;
  CopyFewBytes(PayloadOf(o), PayloadOf(ObjPtr(leaf)), bytes);
  return h;
}

}  // namespace calvora
