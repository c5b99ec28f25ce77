#include "shell/services/graphs_view_services.h"

#include <chrono>
#include <thread>

#include "core/nodes/obj.h"
#include "display/display_services.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/graph_draw_context.h"
#include "graphs/interaction/graph_turn_drag.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_layout.h"
#include "platform/windows/window.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/pixmap.h"
#include "shell/menus/menu_buttons.h"
#include "shell/services/user_services_impl.h"
#include "ui/pane.h"

namespace calvora {

// The button's menu pops up at the point; the command of the item chosen, 0 for none.
std::int32_t GraphsViewServices::PopUpValueMenu(const MenuButton& button, Point at) {
  MenuButton chosen = button;
  if (!PtInZone(chosen.zone, at)) {
    const int w = chosen.zone.right - chosen.zone.left, h = chosen.zone.bottom - chosen.zone.top;
    chosen.zone = Zone{at.x, at.y, at.x + (w > 0 ? w : 1), at.y + (h > 0 ? h : 1), 0, 0};
  }
  MenuButtonPlace place;
  if (oWidget* widget = ActiveViewWidget()) {
    place.originX = widget->originX;
    place.originY = widget->originY;
    if (platform::Window* native = widget->nativeWindow())
      place.toScreen = [native](Point p) { return native->contentToScreen(p); };
  }
  return TrackMenuButton(chosen, at, place, 0, 0) ? chosen.command : 0;
}

}  // namespace calvora
