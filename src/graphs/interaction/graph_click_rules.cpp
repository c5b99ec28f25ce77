#include "graphs/interaction/graph_click_rules.h"

#include "core/nodes/menu_button.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "display/layout/obj_layout.h"
#include "editing/clicks/click_obj.h"
#include "editing/clicks/click_rules.h"
#include "editing/clicks/cursor_help.h"
#include "editing/clicks/cursor_rules.h"
#include "editing/clicks/item_buttons.h"
#include "editing/clicks/rclick_obj.h"
#include "editing/editing_services.h"
#include "editing/selection.h"
#include "graphs/axes/graph_axes.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/interaction/item_button_clicks.h"
#include "graphs/interaction/where_in_graph.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/table_node.h"
#include "graphs/plots/curve_item.h"
#include "graphs/plots/scatter_item.h"
#include "graphs/plots/vector_field.h"
#include "graphs/tables/table_clicks.h"

namespace calvora {
namespace {

constexpr char kPlotItemTypes[] = {'L', 'O', 'S', 'F', 'X', 'Y', 'R', 'D'};

// The expression children of a plot item that a click tries, from child 1 on (child 0 holds
// its sample data): a surface its children 1-3, and child 4 unless its colour mapping is solid.
int PlotChildCount(ObjHandle item) {
  switch (TypeOf(item)) {
    case 'L': case 'Y': return 2;
    case 'S': case 'F': case 'X': return 3;
    case 'O': case 'R': case 'D': return 4;
    default: return 0;
  }
}

// The colour a plot item is drawn in, which its colour button sets (null: none).
Rgba* PlotColourOf(ObjHandle item) {
  switch (TypeOf(item)) {
    case kObjCurve:
      if (CurveItemStyle* s = CurveStyle(item)) return &s->colourBytes;
      break;
    case kObjScatter:
      if (ScatterItemStyle* s = ScatterStyle(item)) return &s->colourBytes;
      break;
    case kObjVectorField:
      if (VectorFieldStyle* s = VectorStyle(item)) return &s->colourBytes;
      break;
    case kObjAxes:
      if (AxesStyle* s = AxesStyleOf(item)) return &s->colourBytes;
      break;
    case kObjGridLines:
      if (GridLinesStyle* s = GridStyle(item)) return &s->colourBytes;
      break;
    case kObjTag:
      if (TagStyle* s = TagStyleOf(item)) return &s->colourBytes;
      break;
    default:
      break;
  }
  return nullptr;
}

// The pop-up buttons of a graph's settings and of surfaces and contours, whose changes the
// graphs apply themselves; the item lies at the click's current zone.
bool ClickOwnButtons(ClickContext& ctx, ObjHandle item) {
  const bool hit = ClickPlotItemButtons(
      item, ctx.point, ctx.current.left, ctx.current.top, [](MenuButton& b, Point q, int x, int y) {
        return GetEditingServices().TrackMenuButton(b, q, x, y);
      });
  if (hit) ctx.acted = true;
  return hit;
}

// Whether a graph shows its details or its animation sentence (its items can be clicked).
bool ShowsItems(ObjHandle graph) {
  return (GraphFlags(graph) & (kGraphShowDetails | kGraphShowSentence)) != 0;
}

bool OnIcon(const ClickContext& ctx) {
  const int icon = ctx.metrics().iconSize;
  return ctx.anchor.x < ctx.current.left + icon && ctx.anchor.y < ctx.current.top + icon;
}

// The pop-up buttons of a plot item (colour, line style, marker ...): a chosen colour goes
// into the item's colour, any change is noted and redrawn.
bool ClickPlotButtons(ClickContext& ctx, ObjHandle item) {
  if (TypeOf(item) == 'D' || TypeOf(item) == 'O') return ClickOwnButtons(ctx, item);
  for (int k = 1;; ++k) {
    MenuButton* button = ItemButton(item, k);
    if (!button) return false;
    const bool hit = ClickButton(ctx, button, [&] {
      if (button->menu == kMenuColours)
        if (Rgba* colour = PlotColourOf(item)) ApplyColourButton(*button, *colour);
      NotifyAndRedraw(item);
    });
    if (hit) return true;
  }
}

// ---- Left clicks.

bool ClickTableItem(ClickContext& ctx, ObjHandle item, SelRec& out) {
  if (ClickChildren(ctx, item, 0, 0, out, ClickObj)) return true;
  switch (TableClick(item, ctx.anchor)) {
    case TableClickResult::kToEditor:
      // The editor (the table's second child) now lies under the press: it takes the
      // click and places the caret, or, not yet laid out there, is selected whole.
      if (ClickChildren(ctx, item, kTableEditorSlot, kTableEditorSlot, out, ClickObj)) return true;
      out = SelRec{GetChild(item, kTableEditorSlot), kSelWhole};
      return true;
    case TableClickResult::kHandled: ctx.acted = true; return true;
    default: return ClickItemIcon(ctx, item, out, true);
  }
}

bool ClickGraphItem(ClickContext& ctx, ObjHandle item, SelRec& out) {
  if (ShowsItems(item) && ClickChildren(ctx, item, FirstProp(item), ChildCount(item) - 1, out, ClickObj))
    return true;
  if (ClickOwnButtons(ctx, item)) return true;
  if (OnIcon(ctx)) return ClickItemIcon(ctx, item, out, true);
  ClickGraph(item, ctx.point);
  ctx.acted = true;
  return true;
}

bool ClickPlotItem(ClickContext& ctx, ObjHandle item, SelRec& out) {
  if (ClickChildren(ctx, item, 1, PlotChildCount(item), out, ClickObj)) return true;
  if (ClickPlotButtons(ctx, item)) return true;
  return ClickItemIcon(ctx, item, out, true);
}

// ---- Right clicks.

bool RClickTableItem(ClickContext& ctx, ObjHandle item, SelRec& out) {
  if (ClickChildren(ctx, item, 0, 0, out, RClickObj)) return true;
  switch (TableRClick(item, ctx.point)) {
    case TableClickResult::kToEditor:
      // The editor (the table's second child) now lies under the press: its own menu acts
      // on the cell.
      if (ClickChildren(ctx, item, kTableEditorSlot, kTableEditorSlot, out, RClickObj)) return true;
      [[fallthrough]];
    case TableClickResult::kHandled: ctx.acted = true; return true;
    default: break;
  }
  return ShowContextMenu(ctx, kMenuContext);
}

bool RClickPlotItem(ClickContext& ctx, ObjHandle item, SelRec& out) {
  if (ClickChildren(ctx, item, 1, PlotChildCount(item), out, RClickObj)) return true;
  if (ClickPlotButtons(ctx, item)) return true;
  return ShowContextMenu(ctx, kMenuContext);
}

bool RClickGraphItem(ClickContext& ctx, ObjHandle item, SelRec& out) {
  if (ShowsItems(item) && ClickChildren(ctx, item, FirstProp(item), ChildCount(item) - 1, out, RClickObj))
    return true;
  if (ClickOwnButtons(ctx, item)) return true;
  if (!OnIcon(ctx) && RClickGraph(item, ctx.point)) {
    ctx.acted = true;
    return true;
  }
  return ShowContextMenu(ctx, kMenuContext);
}

// ---- Hover help: a graph's own parts (its strip, corners and sections) refine the answer.
template <int Help>
void GraphHelp(CursorWalk&, ObjHandle node, Point p, CursorAnswer& out) {
  out.help = Help;
  WhereInGraph(node, p, &out.kind, &out.help, &out.zone);
}

}  // namespace

void InstallGraphClickRules() {
  InstallClickRule(kObjTableFunction, ClickTableItem);
  InstallRClickRule(kObjTableFunction, RClickTableItem);
  for (char graph : {kObjGraph2D, kObjGraph3D}) {
    InstallClickRule(graph, ClickGraphItem);
    InstallRClickRule(graph, RClickGraphItem);
  }
  InstallCursorRule(kObjGraph2D, GraphHelp<kHelpGraph2D>);
  InstallCursorRule(kObjGraph3D, GraphHelp<kHelpGraph3D>);
  for (char plot : kPlotItemTypes) {
    InstallClickRule(plot, ClickPlotItem);
    InstallRClickRule(plot, RClickPlotItem);
  }
}

}  // namespace calvora
