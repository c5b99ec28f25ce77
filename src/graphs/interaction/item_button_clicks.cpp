#include "graphs/interaction/item_button_clicks.h"

#include "core/core_services.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "editing/clicks/item_buttons.h"
#include "editing/undo_buffer.h"
#include "graphs/animation/graph_anim_sentence.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "graphs/plots/contour_item.h"
#include "graphs/plots/surface_item.h"
#include "graphs/sampling/plot_grid.h"

namespace calvora {
namespace {

// A change that alters how the graph is drawn: the notebook is changed and the picture of
// the graph that holds the item is drawn again.
void Redraw(ObjHandle item) {
  NotifyAndRedraw(item);
  GetCoreServices().MarkNotebookChanged(FindNotebook(item));
  if (ObjHandle graph = IsGraph(item) ? item : EnclosingGraph(item)) DeDrawGraph(graph, true);
}

bool ClickDetails(ObjHandle graph, Point p, int dx, int dy, const ButtonTracker& track) {
  for (int slot : {kGraphAspectSlot, kGraphCroppingSlot, kGraphPerspectiveSlot}) {
    if (slot == kGraphPerspectiveSlot && !Is3DGraph(graph)) continue;
    MenuButton button = GraphButton(graph, slot);
    const int result = track(button, p, dx, dy);
    if (result == 0) continue;
    if (result == 2) {
      UndoSaveObj(graph);
      SetGraphButton(graph, slot, button);
      GetCoreServices().InvalChange(graph);
      Redraw(graph);
    }
    return true;
  }
  return false;
}

bool ClickGraphButtons(ObjHandle graph, Point p, int dx, int dy, const ButtonTracker& track) {
  const std::uint8_t flags = GraphFlags(graph);
  if ((flags & kGraphShowSentence) && ClickAnimationSentence(graph, p, Point{dx, dy})) return true;
  return (flags & kGraphShowDetails) && ClickDetails(graph, p, dx, dy, track);
}

// A new colour mapping decides what the two buttons after it show.
void ApplyMapping(ObjHandle surface) {
  SurfaceSettings* s = SurfaceSettingsOf(surface);
  if (!s) return;
  auto hide = [](MenuButton& b) { b.zone = Zone{}; };
  switch (s->mapping.value) {
    case 1: SetSurfaceColourItem(surface, false, 1); hide(SurfaceSettingsOf(surface)->second); break;
    case 2:
      SetSurfaceColourItem(surface, false, 4);
      SetSurfaceColourItem(surface, true, 1);
      break;
    case 3:
      s->first = MakeMenuButton(kMenuColourScheme, 3, s->first.value);
      hide(s->second);
      break;
    case 5: hide(s->first); hide(s->second); break;
    case 6:
      s->first = MakeMenuButton(kMenuColourModel, 1, s->first.value);
      hide(s->second);
      break;
    default: break;
  }
}

bool ClickSurfaceButtons(ObjHandle surface, Point p, int dx, int dy, const ButtonTracker& track) {
  for (int k = 0; k < 5; ++k) {
    SurfaceSettings* s = SurfaceSettingsOf(surface);
    if (!s) return false;
    MenuButton* fields[] = {&s->mesh, &s->optics, &s->mapping, &s->first, &s->second};
    MenuButton button = *fields[k];
    const int result = track(button, p, dx, dy);
    if (result == 0) continue;
    if (result == 2) {
      UndoSaveObj(surface);
      s = SurfaceSettingsOf(surface);
      MenuButton* again[] = {&s->mesh, &s->optics, &s->mapping, &s->first, &s->second};
      *again[k] = button;
      if (k == 2) ApplyMapping(surface);
      if (k >= 3 && button.menu == kMenuColours) ApplyColourButton(*again[k], k == 3 ? s->firstColour : s->secondColour);
      Redraw(surface);
    }
    return true;
  }
  return false;
}

// The exponent of a contour's resolution value: 2-10 stand for 9 down to 1, 1 ("matching")
// for the graph's own.
int ResolutionExponent(std::int32_t value, int graphExponent) {
  return value == 1 ? graphExponent : 11 - value;
}

void ChangeResolution(ObjHandle contour, std::int32_t before, std::int32_t after) {
  const int graphExponent = GraphResolution(contour);
  int d = ResolutionExponent(after, graphExponent) - ResolutionExponent(before, graphExponent);
  while (d != 0) {
    NotifyAndRedraw(contour);
    RescaleContourGrid(contour, d > 0 ? 1 : -1);
    d += d > 0 ? -1 : 1;
  }
  Redraw(contour);
}

bool ClickContourButtons(ObjHandle contour, Point p, int dx, int dy, const ButtonTracker& track) {
  for (int k = 0; k < 5; ++k) {
    ContourSettings* s = ContourSettingsOf(contour);
    if (!s) return false;
    MenuButton* fields[] = {&s->spacing, &s->colour, &s->lineStyle, &s->resolution, &s->labels};
    MenuButton button = *fields[k];
    const std::int32_t before = button.value;
    const int result = track(button, p, dx, dy);
    if (result == 0) continue;
    if (result == 2) {
      UndoSaveObj(contour);
      s = ContourSettingsOf(contour);
      MenuButton* again[] = {&s->spacing, &s->colour, &s->lineStyle, &s->resolution, &s->labels};
      *again[k] = button;
      if (k == 1) ApplyColourButton(*again[k], s->colourBytes);
      if (k == 3) ChangeResolution(contour, before, button.value);
      else Redraw(contour);
    }
    return true;
  }
  return false;
}

}  // namespace

bool ClickPlotItemButtons(ObjHandle item, Point p, int dx, int dy, const ButtonTracker& track) {
  if (IsGraph(item)) return ClickGraphButtons(item, p, dx, dy, track);
  if (TypeOf(item) == kObjSurface) return ClickSurfaceButtons(item, p, dx, dy, track);
  if (TypeOf(item) == kObjContour) return ClickContourButtons(item, p, dx, dy, track);
  return false;
}

}  // namespace calvora
