#include "algebra/record/conclusion.h"

#include <cstring>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_tree.h"

namespace calvora {
namespace {

// An empty step list: a raw block whose first word (the byte length of the records) is 0.
ObjHandle EmptyStepBlock() { return AllocObjHandle(sizeof(std::int32_t)); }

}  // namespace

ObjHandle ContingList(ObjHandle source) {
  std::int32_t count = source ? 1 : 0;
  ObjHandle list = AllocObjHandle(sizeof count + sizeof(ObjHandle));
  unsigned char* block = HandleBlock(list);
  std::memcpy(block, &count, sizeof count);
  std::memcpy(block + sizeof count, &source, sizeof source);
  return list;
}

ObjHandle NewConclusion(ObjHandle expression) {
  ObjHandle conclusion = NewOperator(kObjConclusion, 3, sizeof(StatementData));
  SetChild(conclusion, 0, expression);
  PutSlot(conclusion, kConclusionContingSlot, ContingList(kNoObj));
  PutSlot(conclusion, kConclusionStepsSlot, EmptyStepBlock());
  return conclusion;
}

bool GivenToConclusion(ObjHandle statement) {
  switch (TypeOf(statement)) {
    case kObjConclusion: {
      ObjHandle old = GetChild(statement, kConclusionStepsSlot);
      PutSlot(statement, kConclusionStepsSlot, EmptyStepBlock());
      if (IsLiveHandle(old)) DisposeObjHandle(old);
      return true;
    }
    case kObjGiven:
      if (ChildCount(statement) != 1) return false;
      InsertChild(statement, kConclusionContingSlot, ContingList(kNoObj));
      InsertChild(statement, kConclusionStepsSlot, EmptyStepBlock());
      ObjPtr(statement)->type = kObjConclusion;
      return true;
    default:
      return false;
  }
}

StatementData* StatementWords(ObjHandle statement) {
  char t = TypeOf(statement);
  if (t != kObjGiven && t != kObjConclusion) return nullptr;
  return TailRecord<StatementData>(statement);
}

}  // namespace calvora
