#include "graphs/graphs_services.h"

#include <chrono>

#include "core/core_services.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/file_view.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/port.h"

namespace calvora {

int GraphsServices::MeasureScale() {
  oMeasurePort* port = Ports().measurePort;
  return port ? port->scale : 16;
}

Zone GraphsServices::ItemAbsoluteBox(ObjHandle item) {
  return IsNode(item) ? ObjPtr(item)->box : Zone{};
}

int GraphsServices::ScreenBits() { return Display().bitsPerPixel; }


}  // namespace calvora
