// The help rules of hover help, one per node type: what the help text under the pointer is
// for a node the walk stopped at. A rule runs with the walk's current zone holding the node's
// absolute box (its baseline the node's) and may narrow the answer's zone.
#pragma once
#include "core/handle.h"
#include "core/zone.h"

namespace calvora {

struct CursorAnswer;
struct CursorWalk;

// Help texts: one number per kind of thing the pointer can rest on.
enum CursorHelpId : int {
  kHelpExpression = 366,
  kHelpEquation = 367,
  kHelpInequality = 368,
  kHelpSum = 369,
  kHelpIntegral = 370,
  kHelpSummation = 371,
  kHelpRangeProduct = 372,
  kHelpNegation = 373,
  kHelpUndefined = 374,
  kHelpConditional = 375,
  kHelpWildcard = 376,
  kHelpEvalAt = 377,
  kHelpLimit = 378,
  kHelpMatrix = 379,
  kHelpUndeclaredName = 380,
  kHelpDeclaredName = 381,
  kHelpConstant = 382,
  kHelpVariable = 383,
  kHelpLinearOperator = 384,
  kHelpFunction = 385,
  kHelpTableFunction = 386,
  kHelpTableApplication = 387,
  kHelpBuiltinName = 388,
  kHelpBuiltinFunction = 389,
  kHelpNumber = 390,
  kHelpIcon = 391,
  kHelpGiven = 392,
  kHelpConclusion = 393,
  kHelpConclusionSteps = 394,
  kHelpExecutable = 395,
  kHelpPageBreak = 396,
  kHelpCaseTheory = 397,
  kHelpBuiltinDeclaration = 398,
  kHelpUserDeclaration = 399,
  kHelpIndependence = 400,
  kHelpRule = 401,
  kHelpTable = 402,
  kHelpComment = 403,
  kHelpSurface = 404,
  kHelpContour = 405,
  kHelpScatter = 406,
  kHelpVectorField = 407,
  kHelpCurve = 408,
  kHelpAxes = 409,
  kHelpTag = 410,
  kHelpGridLines = 411,
  kHelpGraph2D = 412,
  kHelpGraph3D = 413,
};

using CursorRule = void (*)(CursorWalk& walk, ObjHandle node, Point p, CursorAnswer& out);

// Installs the help rule of a type whose items another layer owns (the graphs'); false for a
// character that names no type.
bool InstallCursorRule(char type, CursorRule rule);

// The type's rule on the node (the default reports the internal check "UnCursor" and leaves
// the answer without help).
void RunCursorRule(CursorWalk& walk, ObjHandle node, Point p, CursorAnswer& out);

// The statement icon at the left of an item: over it, help 391 in the icon's square.
void IconHelp(const CursorWalk& walk, Point p, CursorAnswer& out);
// The help of a name or a reference to a declaration (0 for a reference of no class).
int CursorNameHelp(ObjHandle node);
// The help of a function application: the table's own head, else the first reference down
// its first operands.
int CursorApplyHelp(ObjHandle node);

}  // namespace calvora
