#include "graphs/motion/animation_given.h"

#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"

namespace calvora {
namespace {

bool IsAnimationEquation(ObjHandle statement) {
  ObjHandle e = GetChild(statement, 0);
  return TypeOf(e) == kObjEqual && ChildCount(e) == 2 && IsVariable(GetChild(e, 0));
}

}  // namespace

ObjHandle FindAnimationGiven(ObjHandle graph) {
  if (!IsGraph(graph)) return kNoObj;
  ObjHandle first;
  for (int i = FirstProp(graph); i < ChildCount(graph); ++i) {
    ObjHandle item = GetChild(graph, i);
    if (TypeOf(item) != kObjGiven || !IsAnimationEquation(item)) continue;
    // The given the animation made is preferred over one the user put there.
    if (StatementDataOf(item)->flags & kStatementExecutable) return item;
    if (!first) first = item;
  }
  return first;
}

void SetAnimationValue(ObjHandle graph, ObjHandle variable, double value) {
  ObjHandle given = FindAnimationGiven(graph);
  if (given) {
    SetChild(GetChild(given, 0), 1, MakeReal(value));
    return;
  }
  given = NewProp(MakeEquation(DupObj(variable), MakeReal(value)));
  StatementDataOf(given)->flags |= kStatementExecutable;
  InsertDecl(given, graph);
  BuildKnowledgeQuiet(graph);
}

void DeleteAnimationGiven(ObjHandle graph) {
  ObjHandle given = FindAnimationGiven(graph);
  if (!given) return;
  int at = ObjPtr(given)->index;
  DeleteChildRange(graph, at, at + 1);
  BuildKnowledgeQuiet(graph);
}

}  // namespace calvora
