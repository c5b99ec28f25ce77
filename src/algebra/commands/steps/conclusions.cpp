#include "algebra/commands/steps/conclusions.h"

#include <algorithm>
#include <cstring>

#include "algebra/algebra_services.h"
#include "algebra/record/conclusion.h"
#include "algebra/record/step.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"

namespace calvora {
namespace {

ObjHandle ListOf(ObjHandle item) {
  if (!KeepsContings(item) || ChildCount(item) <= kContingSlot) return kNoObj;
  ObjHandle list = GetChild(item, kContingSlot);
  if (!IsLiveHandle(list) || HandleKind(list) != BlockKind::kRaw) return kNoObj;
  if (HandleCapacity(list) < sizeof(std::int32_t)) return kNoObj;
  return list;
}

// The references of a list, as many as the count says and the block holds.
std::vector<ObjHandle> ReadList(ObjHandle list) {
  std::vector<ObjHandle> out;
  if (!list) return out;
  const unsigned char* p = HandleBlock(list);
  std::int32_t count = 0;
  std::memcpy(&count, p, sizeof count);
  std::size_t room = (HandleCapacity(list) - sizeof count) / sizeof(ObjHandle);
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), room);
  for (std::size_t i = 0; i < n; ++i) {
    ObjHandle h;
    std::memcpy(&h, p + sizeof count + i * sizeof h, sizeof h);
    out.push_back(h);
  }
  return out;
}

void WriteList(ObjHandle item, const std::vector<ObjHandle>& refs) {
  ObjHandle list = ListOf(item);
  if (!list) return;
  std::size_t need = sizeof(std::int32_t) + refs.size() * sizeof(ObjHandle);
  if (HandleCapacity(list) < need) ResizeObjHandle(list, need);
  unsigned char* p = HandleBlock(list);
  std::int32_t count = static_cast<std::int32_t>(refs.size());
  std::memcpy(p, &count, sizeof count);
  for (std::size_t i = 0; i < refs.size(); ++i)
    std::memcpy(p + sizeof count + i * sizeof(ObjHandle), &refs[i], sizeof(ObjHandle));
}

void LeaveQueue(ObjHandle item) {
  Notebook* nb = FindNotebook(item);
  std::deque<ObjHandle>* queue = GetAlgebraServices().RecomputeQueue(nb);
  if (!queue) return;
  queue->erase(std::remove(queue->begin(), queue->end(), item), queue->end());
}

}  // namespace

bool KeepsContings(ObjHandle item) { return IsDependent(item); }

std::vector<ObjHandle> GetContings(ObjHandle item) {
  std::vector<ObjHandle> out;
  for (ObjHandle h : ReadList(ListOf(item)))
    if (IsLiveHandle(h) && IsNode(h)) out.push_back(h);
  return out;
}

bool AddConting(ObjHandle target, ObjHandle node) {
  if (!ListOf(target)) return false;
  ObjHandle source = FindProp(node);
  if (!source) return false;
  if (source == target) return true;
  std::vector<ObjHandle> refs = ReadList(ListOf(target));
  if (std::find(refs.begin(), refs.end(), source) != refs.end()) return true;
  refs.push_back(source);
  WriteList(target, refs);
  return true;
}

bool DependsOn(ObjHandle item, ObjHandle statement) {
  std::vector<ObjHandle> refs = ReadList(ListOf(item));
  return statement && std::find(refs.begin(), refs.end(), statement) != refs.end();
}

void RemoveConting(ObjHandle item, ObjHandle statement) {
  std::vector<ObjHandle> refs = ReadList(ListOf(item));
  auto end = std::remove(refs.begin(), refs.end(), statement);
  if (end == refs.end()) return;
  refs.erase(end, refs.end());
  WriteList(item, refs);
}

void ZeroContings(ObjHandle item) {
  if (ListOf(item)) WriteList(item, {});
}

void ZeroSteps(ObjHandle item) {
  if (TypeOf(item) != kObjConclusion) return;
  LeaveQueue(item);
  SetSteps(item, {});
}

bool txconc(ObjHandle statement, ObjHandle source) {
  bool wasConclusion = TypeOf(statement) == kObjConclusion;
  if (wasConclusion) LeaveQueue(statement);
  if (!GivenToConclusion(statement)) return false;
  if (wasConclusion) ZeroContings(statement);
  if (source) AddConting(statement, source);
  Step step;
  step.kind = kStepFromGiven;
  SetSteps(statement, {step});
  return true;
}

bool ConcToProp(ObjHandle conclusion) {
  if (TypeOf(conclusion) != kObjConclusion || ChildCount(conclusion) < 3) return false;
  LeaveQueue(conclusion);
  ObjHandle list = GetChild(conclusion, kConclusionContingSlot);
  ObjHandle steps = GetChild(conclusion, kConclusionStepsSlot);
  PutSlot(conclusion, kConclusionContingSlot, kNoObj);
  PutSlot(conclusion, kConclusionStepsSlot, kNoObj);
  DeleteChildRange(conclusion, 1, ChildCount(conclusion));
  if (IsLiveHandle(list)) DisposeObjHandle(list);
  if (IsLiveHandle(steps)) DisposeObjHandle(steps);
  ObjPtr(conclusion)->type = kObjGiven;
  if (StatementData* d = StatementWords(conclusion)) {
    d->error = 0;
    d->flags &= ~static_cast<std::uint32_t>(kStatementStale);
  }
  return true;
}

std::int32_t ConclusionError(ObjHandle conclusion) {
  StatementData* d = TypeOf(conclusion) == kObjConclusion ? StatementWords(conclusion) : nullptr;
  return d ? d->error : 0;
}

void SetConclusionError(ObjHandle conclusion, std::int32_t error) {
  StatementData* d = TypeOf(conclusion) == kObjConclusion ? StatementWords(conclusion) : nullptr;
  if (d) d->error = error;
}

std::uint32_t StatementFlags(ObjHandle statement) {
  StatementData* d = StatementWords(statement);
  return d ? d->flags : 0;
}

void SetStatementFlags(ObjHandle statement, std::uint32_t set, std::uint32_t clear) {
  if (StatementData* d = StatementWords(statement)) d->flags = (d->flags & ~clear) | set;
}

bool IsStale(ObjHandle statement) { return StatementFlags(statement) & kStatementStale; }

}  // namespace calvora
