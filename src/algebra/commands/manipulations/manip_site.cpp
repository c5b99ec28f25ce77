#include "algebra/commands/manipulations/manip_site.h"

#include <utility>
#include <vector>

#include "algebra/algebra_services.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// Frees the result when it equals `before` (nothing changed) and says so. `before` is
// only read.
bool Unchanged(ObjHandle before, ObjHandle result) {
  bool same = before && result && IsEqual(before, result);
  if (same) DisposeObj(result);
  return same;
}

SiteResult PartSite(const ManipOp& op, ObjHandle node, std::int32_t range, const SiteContext& ctx) {
  SiteResult out{node, range, {}};
  if (ctx.readPart && op.copying) {
    ObjHandle result = FinishResult(op, op.copying(ctx.readPart), ctx.autoSimplify);
    if (!Unchanged(ctx.readPart, result)) out.results.push_back(result);
    return out;
  }
  // The operation takes its operand: the caller's own detached part, else a copy of the
  // selected part. A whole node selected stays in the tree as it was, so the result is
  // compared with it; a run of operands is compared with a copy of the run.
  ObjHandle part = ctx.ownPart ? ctx.ownPart : GetAlgebraServices().ExtractSel(node, range);
  if (!part) return out;
  UniqueTree runCopy;
  ObjHandle before = ctx.ownPart ? ctx.sameAs : node;
  if (!ctx.ownPart && !IsWholeRange(range)) {
    runCopy.reset(DupObj(part));
    before = runCopy.get();
  }
  ObjHandle result;
  if (op.shape == ManipShape::kSubstitute)
    result = Substitute(part, ctx.equations);
  else if (ctx.replay && op.kind == kStepTransform)
    result = ReplayTransform(part, ctx.rule);
  else
    result = op.part(part);
  result = FinishResult(op, result, ctx.autoSimplify);
  if (!Unchanged(before, result)) out.results.push_back(result);
  return out;
}

SiteResult RelationSite(const ManipOp& op, ObjHandle node, const SiteContext& ctx) {
  ObjHandle relation = EnclosingRelation(node);
  int refusal = op.shape == ManipShape::kSolve ? kMsgCannotIsolate : kMsgCannotMoveOver;
  if (!relation || (op.shape == ManipShape::kInRelation && relation == node)) RaiseError(refusal);
  SiteResult out{relation, -1, {}};
  if (op.shape == ManipShape::kSolve) {
    std::vector<UniqueTree> solutions;
    for (ObjHandle s : SolveFor(relation, node)) solutions.emplace_back(s);
    std::vector<UniqueTree> finished;
    finished.reserve(solutions.size());
    for (UniqueTree& s : solutions) {
      // A solution stays owned until its finished form is.
      finished.emplace_back(FinishResult(op, s.get(), ctx.autoSimplify));
      (void)s.release();
    }
    out.results = ReleaseAll(finished);
    if (out.results.size() == 1 && Unchanged(relation, out.results[0])) out.results.clear();
    return out;
  }
  ObjHandle copy = DupObj(relation);
  ObjHandle selected = NodeAt(copy, PathFrom(relation, node));
  ObjHandle result = FinishResult(op, op.inRelation(copy, selected), ctx.autoSimplify);
  if (!Unchanged(relation, result)) out.results.push_back(result);
  return out;
}

}  // namespace

void SiteResult::Dispose() {
  for (ObjHandle r : results) DisposeObj(r);
  results.clear();
}

std::vector<std::int32_t> PathFrom(ObjHandle ancestor, ObjHandle node) {
  std::vector<std::int32_t> path;
  for (ObjHandle n = node; n && n != ancestor; n = ParentOf(n)) path.insert(path.begin(), IndexInParent(n));
  return path;
}

ObjHandle NodeAt(ObjHandle root, const std::vector<std::int32_t>& path) {
  ObjHandle n = root;
  for (std::int32_t i : path) {
    if (!IsNode(n) || i < 0 || i >= ChildCount(n)) return kNoObj;
    n = GetChild(n, i);
  }
  return IsNode(n) ? n : kNoObj;
}

SiteResult ComputeAt(const ManipOp& op, ObjHandle node, std::int32_t range, const SiteContext& ctx) {
  if (!IsNode(node)) return SiteResult{};
  if (op.shape == ManipShape::kInRelation || op.shape == ManipShape::kSolve)
    return RelationSite(op, node, ctx);
  return PartSite(op, node, range, ctx);
}

ObjHandle PlaceResult(ObjHandle site, std::int32_t range, ObjHandle result) {
  ObjHandle parent = ParentOf(site);
  int index = IndexInParent(site);
  ObjHandle placed = GetAlgebraServices().ReplaceSel(site, range, result);
  if (parent && GetChild(parent, index) != placed) SetChild(parent, index, placed);
  // A replacement that was copied in (a block of matrix cells) is no one's any more.
  if (result != placed && IsLiveHandle(result) && IsNode(result) && !ParentOf(result)) {
    DisposeObj(result);
    return placed;
  }
  return IsLiveHandle(result) && IsNode(result) && ParentOf(result) ? result : placed;
}

}  // namespace calvora
