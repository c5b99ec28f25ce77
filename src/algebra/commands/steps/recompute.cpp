#include "algebra/commands/steps/recompute.h"

#include <algorithm>
#include <functional>

#include "algebra/algebra_services.h"
#include "algebra/commands/steps/conclusions.h"
#include "calc/evaluator/calc_definitions.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/notebook_settings.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"

namespace calvora {
namespace {

ObjHandle gCurConc;

// Every item of the container and of the containers inside it.
void ForEachItem(ObjHandle container, const std::function<void(ObjHandle)>& fn) {
  if (!IsTheory(container)) return;
  for (int i = FirstProp(container); i < ChildCount(container); ++i) {
    ObjHandle item = GetChild(container, i);
    if (!IsNode(item)) continue;
    fn(item);
    if (IsTheory(item)) ForEachItem(item, fn);
  }
}

// The graph whose header slot (an animation slot, before its items) holds the node.
ObjHandle AnimationGraphOf(ObjHandle node) {
  for (ObjHandle n = node; n; n = ParentOf(n)) {
    ObjHandle parent = ParentOf(n);
    if (IsGraph(parent)) return IndexInParent(n) < FirstProp(parent) ? parent : kNoObj;
  }
  return kNoObj;
}

}  // namespace

void SetCurConc(ObjHandle statement) { gCurConc = statement; }

ObjHandle CurConc() { return gCurConc; }

void RecomputeCalcServices::RecordCalcDependency(ObjHandle statement) {
  if (gCurConc && IsLiveHandle(gCurConc) && IsNode(gCurConc)) AddConting(gCurConc, statement);
}

void PropChanged(ObjHandle node) {
  ObjHandle statement = FindProp(node);
  if (!statement) return;
  if (ObjHandle graph = AnimationGraphOf(node)) GetAlgebraServices().SyncAnimationRange(graph);
  if (StatementFlags(statement) & kStatementCascadeStopBelow) return;
  ObjHandle root = FindRoot(statement);
  if (!root) return;
  AlgebraServices& services = GetAlgebraServices();
  const NotebookSettings& settings = CurrentSettingsOrDefaults();
  bool queueNow = settings.rippleImmediately != 0 && settings.alwaysRecompute != 0;
  ForEachItem(root, [&](ObjHandle item) {
    if (item == statement || !DependsOn(item, statement)) return;
    if (IsGraph(item)) {
      services.InvalidateGraph(item, false);
      return;
    }
    if (TypeOf(item) != kObjConclusion) return;
    if (StatementFlags(item) & kStatementCascadeStopAbove) return;
    SetStatementFlags(item, kStatementStale, 0);
    GetCoreServices().InvalChange(item);
    if (queueNow) QueueReCompute(item);
  });
}

void PropDeleted(ObjHandle item) {
  if (!IsNode(item)) return;
  std::vector<ObjHandle> gone{item};
  ForEachItem(item, [&](ObjHandle inner) { gone.push_back(inner); });
  Notebook* nb = FindNotebook(item);
  if (std::deque<ObjHandle>* queue = GetAlgebraServices().RecomputeQueue(nb)) {
    for (ObjHandle g : gone) queue->erase(std::remove(queue->begin(), queue->end(), g), queue->end());
  }
  ObjHandle root = FindRoot(item);
  if (!root || root == item) return;
  ForEachItem(root, [&](ObjHandle other) {
    for (ObjHandle g : gone)
      if (other != g) RemoveConting(other, g);
  });
}

void QueueReCompute(ObjHandle conclusion) {
  if (TypeOf(conclusion) != kObjConclusion) return;
  std::deque<ObjHandle>* queue = GetAlgebraServices().RecomputeQueue(FindNotebook(conclusion));
  if (!queue) return;
  if (std::find(queue->begin(), queue->end(), conclusion) == queue->end()) queue->push_back(conclusion);
}

bool RecomputeOne(Notebook& notebook) {
  AlgebraServices& services = GetAlgebraServices();
  std::deque<ObjHandle>* queue = services.RecomputeQueue(&notebook);
  if (!queue || queue->empty()) return false;
  ObjHandle conclusion = queue->front();
  queue->pop_front();
  if (IsLiveHandle(conclusion) && TypeOf(conclusion) == kObjConclusion) ReplayConclusion(conclusion);
  // The replay may have queued the conclusion's own dependants.
  queue = services.RecomputeQueue(&notebook);
  if (queue && queue->empty()) services.RecomputeQueueEmptied(&notebook);
  return true;
}

void ReComputeAll() {
  ObjHandle root = Cur().curRoot;
  ForEachItem(root, [](ObjHandle item) {
    if (TypeOf(item) == kObjConclusion && IsStale(item)) QueueReCompute(item);
  });
}

}  // namespace calvora
