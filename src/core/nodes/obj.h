// The expression node: a header followed by the operand slots (child handles) and then the
// node's tail (data after the children, such as a matrix's dimension word), or, for a leaf,
// by its payload. Blocks move when they grow: an Obj* is good only until the next call that
// may grow or free a node, so keep handles, not pointers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/handle.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_types.h"
#include "core/zone.h"

namespace calvora {

struct Notebook;

// First flag byte.
enum ObjFlag : std::uint8_t {
  kFlagCollapsed = 1 << 0,
  kFlagSimplified = 1 << 1,  // set by the simplifier on a node it produced
  kFlagLocked = 1 << 2,
  kFlagHidden = 1 << 3,
  kFlagSizeCached = 1 << 4,
  kFlagDrawn = 1 << 5,
  kFlagOwnsSubtree = 1 << 6,  // a statement that heads an outline subtree
};
// Second flag byte: bits 0-1 parenthesis style, bits 2-3 size level of the cached box.
inline constexpr std::uint8_t kFlags2ParenMask = 0x03;
inline constexpr std::uint8_t kFlags2SizeLevelMask = 0x0C;

inline constexpr std::uint8_t kLevelContinuesRow = 255;

struct Obj {
  char type = 0;
  std::uint8_t level = 0;
  std::uint8_t flags = 0;
  std::uint8_t flags2 = 0;
  Zone box;
  std::int32_t count = 0;  // operand slots
  ObjHandle parent;
  std::int32_t index = -1;  // index in the parent; -1 when detached
  // Bytes after the header: the slots (count of them) and the tail, or a leaf's payload.
  std::uint32_t payloadBytes = 0;
};

inline constexpr std::size_t kSlotBytes = sizeof(ObjHandle);
inline constexpr std::size_t kObjHeaderBytes = sizeof(Obj);

// Reports a raw block used as a node and raises message 0 (ObjPtr's failure).
[[noreturn]] void RaiseNotANode();

// The node of a live handle (an internal check and a raise for a stale one, see HandleBlock).
// The node readers are inline: every walk over a tree goes through them.
inline Obj* ObjPtr(ObjHandle h) {
  unsigned char* block = HandleBlock(h);
  if (h.cell->kind != BlockKind::kNode) [[unlikely]]
    RaiseNotANode();
  return reinterpret_cast<Obj*>(block);
}
// True for a live handle of a node (not a raw block).
inline bool IsNode(ObjHandle h) { return HandleKind(h) == BlockKind::kNode; }

inline unsigned char* PayloadOf(Obj* o) { return reinterpret_cast<unsigned char*>(o + 1); }
inline ObjHandle* SlotsOf(Obj* o) { return reinterpret_cast<ObjHandle*>(PayloadOf(o)); }
inline std::size_t TailBytesOf(const Obj* o) {
  std::size_t slots = static_cast<std::size_t>(o->count) * kSlotBytes;
  return o->payloadBytes > slots ? o->payloadBytes - slots : 0;
}
inline unsigned char* TailOf(Obj* o) { return PayloadOf(o) + o->count * kSlotBytes; }

// A new node with a cleared header (no children, no parent, index -1) and a zero-filled
// payload of that many bytes. NewObj('B', 0) is a page break.
ObjHandle NewObj(char type, std::size_t payloadBytes);
// A new operator node with `slots` empty operand slots and `tailBytes` of zeroed tail
// (graphs: NewOperator('G', kGraph2DSlots, 0), then their data slots are filled).
ObjHandle NewOperator(char type, int slots, std::size_t tailBytes);

// The node behind h for the null-safe readers: null for no handle and for a raw block (a
// raw block in an operand slot, such as a contingency list, reads as no node). A stale
// handle still raises through ObjPtr.
inline Obj* ReadableNode(ObjHandle h) {
  if (!h || HandleKind(h) == BlockKind::kRaw) return nullptr;
  return ObjPtr(h);
}

// Null-safe readers: a null handle (or a raw block) gives type 0, no children, no parent.
inline char TypeOf(ObjHandle h) {
  Obj* o = ReadableNode(h);
  return o ? o->type : 0;
}
inline int ChildCount(ObjHandle h) {
  Obj* o = ReadableNode(h);
  return o ? o->count : 0;
}
// Child i, or no handle when i is out of range.
inline ObjHandle GetChild(ObjHandle h, int i) {
  Obj* o = ReadableNode(h);
  return o && i >= 0 && i < o->count ? SlotsOf(o)[i] : kNoObj;
}
inline ObjHandle ParentOf(ObjHandle h) {
  Obj* o = ReadableNode(h);
  return o ? o->parent : kNoObj;
}
inline int IndexInParent(ObjHandle h) {
  Obj* o = ReadableNode(h);
  return o ? o->index : -1;
}
inline std::uint8_t FlagsOf(ObjHandle h) {
  Obj* o = ReadableNode(h);
  return o ? o->flags : 0;
}
void SetFlags(ObjHandle h, std::uint8_t set, std::uint8_t clear);

// Changes a node's type and payload in place (the handle stays); for the in-place
// conversions of leaves. The payload is zero-filled to the new size.
void RetypeLeaf(ObjHandle h, char type, std::size_t payloadBytes);

// Leaf payloads. Each checks the type and the payload size; a mismatch reports an internal
// check and gives 0 / an empty text.
std::int32_t IntValue(ObjHandle h);            // 'i'
double RealValue(ObjHandle h);                 // 'r'
const char* LeafText(ObjHandle h);             // ''' '`' 'n': always NUL-terminated
ObjHandle RefDecl(ObjHandle h);                // 'v': the declaration it refers to
void SetRefDecl(ObjHandle h, ObjHandle decl);  // 'v'
char WildcardLetter(ObjHandle h);              // '`'

// Data words kept in operand slots before FirstChildIndex (graph settings and the like).
std::int32_t SlotWord(ObjHandle h, int i);
void SetSlotWord(ObjHandle h, int i, std::int32_t value);
float SlotFloat(ObjHandle h, int i);
void SetSlotFloat(ObjHandle h, int i, float value);
// Writes a handle into slot i without touching the old content or the new child's parent;
// for data slots that hold raw blocks, and for makers filling fresh slots.
void PutSlot(ObjHandle h, int i, ObjHandle value);

// The tail as a record of type T (checked against the tail's size; null when too small).
template <class T>
T* TailRecord(ObjHandle h, std::size_t offset = 0) {
  Obj* o = ObjPtr(h);
  if (TailBytesOf(o) < offset + sizeof(T)) return nullptr;
  return reinterpret_cast<T*>(TailOf(o) + offset);
}

}  // namespace calvora
