// Layout and drawing of expression trees straight from their nodes. Each node keeps its
// box in its header: left, top, right, bottom relative to the top-left corner of its
// parent's box, and its baseline (the line it aligns on with its neighbours) from its top.
// The box covers the node's content; the room for its parentheses lies on either side.
//
// The measure pass (SizeObj) runs the size handler of each node's type and stores the box;
// the draw pass (DrawObj) runs the draw handler through the context's port and reuses the
// stored boxes. Both take the context as an argument. Boxes stay valid while the
// size-cached flag is set at the level they were made for, so a second layout redoes only
// the nodes whose flag was dropped.
#pragma once
#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "core/zone.h"
#include "display/display_context.h"

namespace calvora {

// Handler contract. A size handler is called with the context at the node's level; it
// sizes its children (SizeObj, with a LevelScope for scripts), places them (PlaceObj) and
// returns the node's width, height and baseline (its content; SizeObj adds the room for its
// parentheses). A draw handler is called with ctx.current the node's absolute box and
// ctx.origin its top-left corner; it draws its children (DrawObj) and its own marks.
using SizeFn = LayoutSize (*)(DisplayContext& ctx, ObjHandle node);
using DrawFn = void (*)(DisplayContext& ctx, ObjHandle node);
// The handlers of a type (the per-type tables; unlisted types get UnSize and UnDraw).
SizeFn SizeHandler(char type);
DrawFn DrawHandler(char type);
// The menu button k (from 1, in the order the item's record holds them) of a plot item, null
// past them (the sentence's field then shows nothing); the width in points that the
// sentences of a container's items wrap at, 0 when it is not known (the page width is used).
using ItemButtonFn = MenuButton* (*)(ObjHandle item, int k);
using WrapWidthFn = int (*)(ObjHandle container);
// The per-type handlers of the items an area above the display owns (the graphs: graphs,
// tables and plot items), installed by that area at start-up. A null member leaves what the
// type has.
struct ItemTypeHandlers {
  SizeFn size = nullptr;
  DrawFn draw = nullptr;
  ItemButtonFn button = nullptr;
  WrapWidthFn wrapWidth = nullptr;
};
// Installs them for the type; returns every handler the type had before, for putting back.
ItemTypeHandlers InstallItemHandlers(char type, const ItemTypeHandlers& handlers);
// The item's button k and the container's wrap width through its type's handlers.
MenuButton* ItemButton(ObjHandle item, int k);
int ItemWrapWidth(ObjHandle container);
// The default entries: report the internal check "UnSize" and do nothing else.
LayoutSize UnSize(DisplayContext& ctx, ObjHandle node);
void UnDraw(DisplayContext& ctx, ObjHandle node);

// Lays the node out at the context's level, or reads its box back when it is cached at that
// level. The size returned includes the room for the node's parentheses in its parent.
LayoutSize SizeObj(DisplayContext& ctx, ObjHandle node);
// Sizes the node at the level with the parenthesis depth reset to 0; a node laid out anew
// is moved right by the room of its parentheses in its parent.
LayoutSize SizeObjAt(DisplayContext& ctx, ObjHandle node, int level);
// Draws a laid-out node at the context's draw origin.
void DrawObj(DisplayContext& ctx, ObjHandle node);
// Draws a node whose box holds absolute coordinates (origin 0, 0).
void DrawObjHere(DisplayContext& ctx, ObjHandle node);
// Sizes the root at level 0, moves its box to the point and draws it; returns its
// absolute box.
Zone LayoutAndDrawAt(DisplayContext& ctx, ObjHandle root, Point at);

// Moves the node's box: dx to left and right, dy to top and bottom.
void OffsetObjBox(ObjHandle node, int dx, int dy);
// Puts a sized child with the left of its parentheses at x and its top at y in its parent's
// box; returns the right of its parentheses.
int PlaceObj(DisplayContext& ctx, ObjHandle child, int x, int y);
// The content size of a laid-out node (no parentheses).
LayoutSize BoxSizeOf(ObjHandle node);

// The absolute box of a node: left and top summed over it and its ancestors. When any node
// on the way is not laid out, the empty zone (1, 1, -1, -1) and false.
bool GetObjAbsBox(ObjHandle node, Zone* out);

// During a draw handler: the absolute box of a child.
Zone ChildZone(const DisplayContext& ctx, ObjHandle child);

// The dotted marker of a collapsed node: marker-width long from x, one unit above the
// zone's baseline line, a dot every 5 device units with a pen two units wide.
void DrawDottedMarker(DisplayContext& ctx, int x, const Zone& zone);

}  // namespace calvora
