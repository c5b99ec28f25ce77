// One operation at one place of a statement: computing the results from a detached copy
// (the tree is not touched, so a raise leaves it as it was) and putting a result back.
// Shared by the commands and by the replay of recorded steps.
#pragma once
#include <cstdint>
#include <vector>

#include "algebra/commands/manipulations/manip_ops.h"
#include "core/handle.h"

namespace calvora {

struct SiteContext {
  // A detached part of the caller's own, given to the operation instead of a copy of the
  // selected part (the site is then what holds its place), and an equal tree, only read,
  // that the result is compared with.
  ObjHandle ownPart;
  ObjHandle sameAs;
  // A part that is only read, by the operation's copying form (the site holds its place);
  // the result is compared with it.
  ObjHandle readPart;
  bool replay = false;
  bool autoSimplify = true;       // the switch as the command (or the step) had it
  ObjHandle rule;                 // replay of Transform: the recorded rule
  std::vector<ObjHandle> equations;  // Substitute: the equations (the caller's)
};

// The place an operation changes and what goes there. No results: nothing changed.
struct SiteResult {
  ObjHandle site;
  std::int32_t range = -1;
  std::vector<ObjHandle> results;
  void Dispose();  // frees results not placed
};

// Whether a selection range code takes the whole node (-1), or the whole node with its
// parentheses (-2).
inline bool IsWholeRange(std::int32_t range) { return range == -1 || range == -2; }

// The operand path from an ancestor down to the node, and the node at a path.
std::vector<std::int32_t> PathFrom(ObjHandle ancestor, ObjHandle node);
ObjHandle NodeAt(ObjHandle root, const std::vector<std::int32_t>& path);

// Runs the operation on the part of `node` given by the range. The results are new trees;
// when the operation's result equals what stood there, none is given.
SiteResult ComputeAt(const ManipOp& op, ObjHandle node, std::int32_t range, const SiteContext& ctx);
// Puts the result (which it takes) in place of the part of the site and returns the node
// that now holds it.
ObjHandle PlaceResult(ObjHandle site, std::int32_t range, ObjHandle result);

}  // namespace calvora
