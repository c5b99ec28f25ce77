#include "core/nodes/obj.h"

#include <new>

#include "core/knowledge/decl_index.h"
#include "core/errors.h"
#include "core/nodes/obj_storage.h"

namespace calvora {
namespace {

bool SlotInRange(Obj* o, int i) { return i >= 0 && i < o->count; }

// The payload of a leaf of `type` holding at least `bytes`, or null after an internal check.
unsigned char* LeafPayload(ObjHandle h, char type, std::size_t bytes, const char* what) {
  Obj* o = ObjPtr(h);
  if (o->type != type || o->payloadBytes < bytes) {
    CALVORA_INTERNAL_CHECK(what);
    return nullptr;
  }
  return PayloadOf(o);
}

unsigned char* DataSlot(ObjHandle h, int i) {
  Obj* o = ObjPtr(h);
  if (!SlotInRange(o, i)) {
    CALVORA_INTERNAL_CHECK("slot index");
    return nullptr;
  }
  return reinterpret_cast<unsigned char*>(SlotsOf(o) + i);
}

}  // namespace

void RaiseNotANode() {
  CALVORA_INTERNAL_CHECK("raw block used as a node");
  RaiseError(0);
}

ObjHandle NewObj(char type, std::size_t payloadBytes) {
  ObjHandle h = AllocObjHandle(kObjHeaderBytes + payloadBytes);
  MarkNodeBlock(h);
  Obj* o = new (HandleBlock(h)) Obj{};
  o->type = type;
  o->payloadBytes = static_cast<std::uint32_t>(payloadBytes);
  return h;
}

ObjHandle NewOperator(char type, int slots, std::size_t tailBytes) {
  ObjHandle h = NewObj(type, static_cast<std::size_t>(slots) * kSlotBytes + tailBytes);
  ObjPtr(h)->count = slots;
  return h;
}

void SetFlags(ObjHandle h, std::uint8_t set, std::uint8_t clear) {
  Obj* o = ObjPtr(h);
  o->flags = static_cast<std::uint8_t>((o->flags & ~clear) | set);
}

void RetypeLeaf(ObjHandle h, char type, std::size_t payloadBytes) {
  if (ObjPtr(h)->count != 0) {  // its children would be lost
    CALVORA_INTERNAL_CHECK("RetypeLeaf");
    return;
  }
  NoteLeafRetype(h);
  ResizeObjHandle(h, kObjHeaderBytes + payloadBytes);
  Obj* o = ObjPtr(h);
  std::memset(PayloadOf(o), 0, payloadBytes);
  o->type = type;
  o->count = 0;
  o->payloadBytes = static_cast<std::uint32_t>(payloadBytes);
}

std::int32_t IntValue(ObjHandle h) {
  std::int32_t v = 0;
  if (auto* p = LeafPayload(h, kObjInteger, sizeof v, "IntValue")) std::memcpy(&v, p, sizeof v);
  return v;
}

double RealValue(ObjHandle h) {
  double v = 0;
  if (auto* p = LeafPayload(h, kObjReal, sizeof v, "RealValue")) std::memcpy(&v, p, sizeof v);
  return v;
}

const char* LeafText(ObjHandle h) {
  Obj* o = ObjPtr(h);
  if (!(TypeTraitFlags(o->type) & kTraitText) || o->payloadBytes == 0) {
    CALVORA_INTERNAL_CHECK("LeafText");
    return "";
  }
  // Makers always end the text with a NUL; the last payload byte is forced to one anyway.
  PayloadOf(o)[o->payloadBytes - 1] = 0;
  return reinterpret_cast<const char*>(PayloadOf(o));
}

ObjHandle RefDecl(ObjHandle h) {
  ObjHandle d;
  if (auto* p = LeafPayload(h, kObjVarRef, sizeof d, "RefDecl")) std::memcpy(&d, p, sizeof d);
  return d;
}

void SetRefDecl(ObjHandle h, ObjHandle decl) {
  if (auto* p = LeafPayload(h, kObjVarRef, sizeof decl, "SetRefDecl"))
    std::memcpy(p, &decl, sizeof decl);
}

char WildcardLetter(ObjHandle h) {
  auto* p = LeafPayload(h, kObjWildcard, 1, "WildcardLetter");
  return p ? static_cast<char>(p[0]) : 0;
}

std::int32_t SlotWord(ObjHandle h, int i) {
  std::int32_t v = 0;
  if (auto* p = DataSlot(h, i)) std::memcpy(&v, p, sizeof v);
  return v;
}

void SetSlotWord(ObjHandle h, int i, std::int32_t value) {
  if (auto* p = DataSlot(h, i)) {
    std::memset(p, 0, kSlotBytes);
    std::memcpy(p, &value, sizeof value);
  }
}

float SlotFloat(ObjHandle h, int i) {
  float v = 0;
  if (auto* p = DataSlot(h, i)) std::memcpy(&v, p, sizeof v);
  return v;
}

void SetSlotFloat(ObjHandle h, int i, float value) {
  if (auto* p = DataSlot(h, i)) {
    std::memset(p, 0, kSlotBytes);
    std::memcpy(p, &value, sizeof value);
  }
}

void PutSlot(ObjHandle h, int i, ObjHandle value) {
  if (auto* p = DataSlot(h, i)) std::memcpy(p, &value, sizeof value);
}

}  // namespace calvora
