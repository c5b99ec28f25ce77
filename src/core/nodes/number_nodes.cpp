#include "core/nodes/number_nodes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"

namespace calvora {
namespace {

void SetNumberText(ObjHandle node, const std::string& text) {
  std::size_t n = std::min<std::size_t>(text.size(), kMaxNumberBytes - 1);
  RetypeLeaf(node, kObjNumber, n + 1);
  std::memcpy(PayloadOf(ObjPtr(node)), text.data(), n);
}

// The value of a text of decimal digits, when it fits 32 bits.
bool DigitsValue(const char* text, std::int32_t* value) {
  if (!*text) return false;
  std::int64_t v = 0;
  for (const char* s = text; *s; ++s) {
    if (*s < '0' || *s > '9') return false;
    v = v * 10 + (*s - '0');
    if (v > std::numeric_limits<std::int32_t>::max()) return false;
  }
  *value = static_cast<std::int32_t>(v);
  return true;
}

template <class T>
void SetLeafValue(ObjHandle node, char type, T value) {
  RetypeLeaf(node, type, sizeof value);
  std::memcpy(PayloadOf(ObjPtr(node)), &value, sizeof value);
}

std::int32_t ClampRange(std::int32_t code, std::int32_t length) {
  if (code < 0) return code;
  std::int32_t start = std::min(code >> 16, length);
  std::int32_t end = std::min(code & 0x7FFF, length);
  return start << 16 | (code & 0x8000) | end;
}

}  // namespace

void IntToNumText(ObjHandle node) {
  if (TypeOf(node) != kObjInteger) {
    CALVORA_INTERNAL_CHECK("IntToNumText");
    return;
  }
  SetNumberText(node, LongToText(IntValue(node)));
}

void RealToNumText(ObjHandle node, std::int32_t* range) {
  if (TypeOf(node) != kObjReal) {
    CALVORA_INTERNAL_CHECK("RealToNumText");
    return;
  }
  std::string text = RealToText(RealValue(node), false, RealTextMode::kDisplay);
  SetNumberText(node, text);
  if (range) *range = ClampRange(*range, static_cast<std::int32_t>(std::strlen(LeafText(node))));
}

void TypeNumNode(ObjHandle node) {
  if (TypeOf(node) != kObjNumber) {
    CALVORA_INTERNAL_CHECK("TypeNumNode");
    return;
  }
  std::string text = LeafText(node);
  std::int32_t whole = 0;
  if (DigitsValue(text.c_str(), &whole)) {
    SetLeafValue(node, kObjInteger, whole);
    return;
  }
  double value = ParseNumText(text.c_str());
  if (std::isnan(value)) {
    RetypeLeaf(node, kObjUndefined, 0);
    return;
  }
  SetLeafValue(node, kObjReal, value);
}

}  // namespace calvora
