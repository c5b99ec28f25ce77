// The new-graph command: turns the selected statements into a graph of a kind (its axis
// variables, bound constants, main item, axes and grid lines), or adds one plot item to the
// graph nearest the selection. Menu commands reach it by name with (what, kind); the command
// codes 0x7400-0x7410 and 0x7441-0x7449 reach it through DoGraphKey.
#pragma once
#include <functional>
#include <string_view>

#include "core/handle.h"
#include "graphs/commands/new_graph_items.h"
#include "message_numbers.h"

namespace calvora {

// what = 2: a new graph of the kind; else an item kind (3-10, 95) added to the graph nearest
// the selection, of the kind classified from that graph when kind is 0. Raises 863 when
// there is no graph to add to, 864, 866 from the builders; a Cancel or a missing variable
// ends it without change.
void DoGraphCommand(int what, int kind);

// The graph kind an item is added to, classified from the graph's items; counts gets the
// graph's items by kind.
int ClassifyGraphForItem(ObjHandle graph, int what, GraphItemCounts* counts);

// Declares a new graph's bound constants under its "Graph Building Blocks" heading, with
// radius for polar kinds, the extra statements of kinds 196 and 180, and max and min for the
// axes when the notebook centres them (unless the graph sees them already).
void DeclareGraphBounds(ObjHandle graph, int kind);

// Whether the current notebook puts the axes of new graphs through zero.
bool CentredAxesOn();
// Declares max and min in the graph, unless it sees them already: centred axes cross at
// max(low, min(0, high)).
void DeclareAxisCentring(ObjHandle graph);

// A new graph of the kind right after the statement, made as the new-graph command makes one
// (its bound constants, axes, grid lines where the kind has them, ranges from the axis
// variables' declared bounds, then auto-scaled), with `addItems` appending its plot items in
// place of the main item. The context's axis and independent variables are the caller's; an
// axis it leaves empty gets the variable of its letter (x, y, z) declared within reach of the
// graph, or one declared in the graph. Its graph is set here. Undo takes the graph out again. A failure raised while the items are
// made takes the graph out before it is passed on.
ObjHandle NewGraphOfItems(ObjHandle statement, NewItemContext& c,
                          const std::function<void(NewItemContext&)>& addItems);

// The graph kind of a new-graph command code (0x7400-0x7410), 0 for none; the item kind of
// an add-item code (0x7441-0x7449), 0 for none.
int GraphKindOfCode(int code);
int ItemKindOfCode(int code);
// The command codes of the graph commands and building blocks: runs the command and returns
// true, or false for a code that is none of them.
bool DoGraphKey(int code);

// Registers "DoGraphCommand" (what, kind) and "DoGraphBlock" (code) with the dispatcher.
using GraphCommandRegistrar = std::function<void(std::string_view name, void (*action)(int, int))>;
void RegisterNewGraphCommands(const GraphCommandRegistrar& registrar);

}  // namespace calvora
