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



}  // namespace calvora
