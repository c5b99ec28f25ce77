// Where a node is parenthesised in its parent, how much room its parentheses take and how
// they are drawn: round outermost, square inside them, curly inside those, then round again;
// a function's argument always in round ones.
#pragma once
#include "core/handle.h"
#include "core/zone.h"
#include "display/display_context.h"

namespace calvora {

inline constexpr int kParenRound = 0;
inline constexpr int kParenSquare = 1;
inline constexpr int kParenCurly = 2;

// Whether the child is parenthesised in the parent (null: a root).
bool NeedParens(ObjHandle parent, ObjHandle child);
// The room one parenthesis takes beside a child of that height: height / 16 + quarter scale.
int ParenWidthFor(const DisplayContext& ctx, int height);
// The room of one of the node's parentheses in its parent (0 when it has none), from its
// laid-out height.
int ParenWidthOf(const DisplayContext& ctx, ObjHandle node);
// The style of the node's parentheses: round for a function's argument, else the nesting
// style kept in its header.
int ParenStyleOf(ObjHandle node);
// Draws the node's parentheses around ctx.current (the node's absolute box), in that style.
void DrawParens(DisplayContext& ctx, ObjHandle node);
// One small stroked parenthesis in the zone; b is the child's baseline (the tip of a curly
// one).
void DrawParen(DisplayContext& ctx, Zone zone, bool left, int style, int b);

}  // namespace calvora
