// The command that finds a root on the current 2-D graph, within the region it shows: the
// zero of a plotted curve over its parameter range, or the crossing of the zero contours of
// two contour plots over the same ranges. The result goes into the notebook right after the
// graph as a new group of two givens: for a curve the variable's value and the residual of
// the function there, for two contours the values of both variables.
#pragma once
#include "core/handle.h"
#include "graphs/tables/table_commands.h"
#include "message_numbers.h"

namespace calvora {

// What the scan of the graph's items chose: a curve, or a first and a second contour.
struct GraphRootChoice {
  ObjHandle curve;
  ObjHandle firstContour;
  ObjHandle secondContour;
};

// Scans the items of the prepared graph in order (groups by the same rules, each from a fresh
// start): a curve whose values at the ends of its range lie within ten heights of the graph's
// vertical range is chosen, and the scan stops at one whose values there differ in sign or
// when a curve follows a contour; the first contour waits for a second, which ends the scan.
GraphRootChoice ChooseGraphRootItems(ObjHandle graph);

// The command: works on the graph that graph commands act on (FindGraphForCommand). 786
// without a 2-D graph or a usable curve, or with one contour only; 788 when two contours do
// not share their ranges; 787 when no root is found. Evaluation errors and Escape (613) pass
// on; nothing is inserted then.
void FindGraphRoot();

// Registers "FindGraphRoot" (command 10243).
void RegisterGraphRootCommands(const TableCommandRegistrar& registrar);

}  // namespace calvora
