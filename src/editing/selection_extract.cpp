#include "editing/selection_extract.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/number_nodes.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/knowledge/binding.h"
#include "editing/selection.h"
#include "editing/selection_matrix.h"

namespace calvora {
namespace {

// Start and end of a run on a node of `length` elements, clamped to [0, length].
void RunBounds(std::int32_t range, int length, int* start, int* end) {
  SelRec entry{kNoObj, range};
  *start = std::clamp(SelStart(entry, length), 0, length);
  *end = std::clamp(SelEnd(entry, length), 0, length);
}

ObjHandle TrimToRun(ObjHandle leaf, std::int32_t range) {
  int length = static_cast<int>(std::strlen(LeafText(leaf)));
  int start = 0;
  int end = 0;
  RunBounds(range, length, &start, &end);
  return TrimTextRange(leaf, start, end);
}

ObjHandle ExtractRun(ObjHandle obj, std::int32_t range, bool forManipulation) {
  ObjHandle copy = DupObj(obj);
  switch (TypeOf(obj)) {
    case kObjInteger:
      if (forManipulation) return copy;
      IntToNumText(copy);
      return TrimToRun(copy, range);
    case kObjReal:
      RealToNumText(copy, &range);
      return forManipulation ? copy : TrimToRun(copy, range);
    case kObjName: case kObjNumber: case kObjWildcard:
      return forManipulation ? copy : TrimToRun(copy, range);
    case kObjVarRef: {
      if (forManipulation) return copy;
      UnbindVarRef(copy);
      if (TypeOf(copy) != kObjName) return copy;  // a declaration without a name: '?'
      copy = TrimToRun(copy, range);
      if (copy) BindVarName(copy);
      return copy;
    }
    default:
      return copy;
  }
}

// Refuses a handle whose node was freed since it was selected.
bool CheckLive(ObjHandle obj) {
  if (IsNode(obj)) return true;
  CALVORA_INTERNAL_CHECK("stale selection entry");
  return false;
}

}  // namespace

ObjHandle TrimTextRange(ObjHandle leaf, int start, int end) {
  std::string text = LeafText(leaf);
  int length = static_cast<int>(text.size());
  start = std::clamp(start, 0, length);
  end = std::clamp(end, start, length);
  if (start == end) {
    DisposeObj(leaf);
    return kNoObj;
  }
  std::string kept = text.substr(start, end - start);
  RetypeLeaf(leaf, TypeOf(leaf), kept.size() + 1);
  std::memcpy(PayloadOf(ObjPtr(leaf)), kept.data(), kept.size());
  return leaf;
}

ObjHandle ExtractSel(ObjHandle obj, std::int32_t range, bool forManipulation) {
  if (!CheckLive(obj)) return kNoObj;
  if (range == kSelWhole || range == kSelWholeParens) return DupObj(obj);
  if (range == kSelBefore || range == kSelAfter) return kNoObj;
  if (IsNary(obj)) {
    int start = 0;
    int end = 0;
    RunBounds(range, ChildCount(obj), &start, &end);
    if (forManipulation) CheckDLinearRange(obj, start, end);
    if (start >= end) return kNoObj;  // a caret between operands holds nothing
    return CopyChildRange(obj, start, end);
  }
  if (TypeOf(obj) == kObjMatrix) return CopySubMatrix(obj, SelMatrixRange(obj, range));
  return ExtractRun(obj, range, forManipulation);
}

ObjHandle ReplaceSel(ObjHandle obj, std::int32_t range, ObjHandle replacement) {
  if (!CheckLive(obj)) {
    DisposeObj(replacement);
    RaiseError(0);
  }
  if (range == kSelAfter || range == kSelBefore) {
    TakeFromParent(obj);  // the product becomes obj's only parent
    return range == kSelAfter ? MakeProduct(obj, replacement) : MakeProduct(replacement, obj);
  }
  if (range == kSelWhole || range == kSelWholeParens) {
    DisposeObj(obj);
    return replacement;
  }
  if (TypeOf(obj) == kObjMatrix) {
    MatrixRange block = SelMatrixRange(obj, range);
    if (!IsWholeMatrix(obj, block)) {
      PasteIntoMatrix(obj, block, replacement);
      return obj;
    }
  } else if (IsNary(obj)) {
    int start = 0;
    int end = 0;
    RunBounds(range, ChildCount(obj), &start, &end);
    if (start > 0 || end < ChildCount(obj)) {
      DeleteChildRange(obj, start, end);
      InsertChild(obj, start, replacement);
      return obj;
    }
  }
  DisposeObj(obj);
  return replacement;
}

}  // namespace calvora
