#include "notebook/file/kept_records.h"

#include <cstring>
#include <unordered_map>

#include "core/nodes/obj.h"

namespace calvora {
namespace {

// Keyed by the node's handle; an entry is only trusted while the handle is a live node of
// the same type and carries the serial stored in its payload.
struct KeptRecord {
  char type;
  std::string text;
};
std::unordered_map<std::uint64_t, KeptRecord> gKept;
std::uint64_t gNextSerial = 1;

}  // namespace

ObjHandle NewKeptRecordItem(char type, std::string text) {
  ObjHandle node = NewObj(type, sizeof(std::uint64_t) * 2);
  const std::uint64_t serial = gNextSerial++;
  // The first word stays 0 (an item's own pointer field); the serial follows it.
  std::memcpy(PayloadOf(ObjPtr(node)) + sizeof(std::uint64_t), &serial, sizeof serial);
  gKept[serial] = KeptRecord{type, std::move(text)};
  return node;
}

const std::string* KeptRecordText(ObjHandle node) {
  if (!IsNode(node)) return nullptr;
  Obj* o = ObjPtr(node);
  if (o->count != 0 || o->payloadBytes != sizeof(std::uint64_t) * 2) return nullptr;
  std::uint64_t serial = 0;
  std::memcpy(&serial, PayloadOf(o) + sizeof(std::uint64_t), sizeof serial);
  auto it = gKept.find(serial);
  if (it == gKept.end() || it->second.type != o->type) return nullptr;
  return &it->second.text;
}

}  // namespace calvora
