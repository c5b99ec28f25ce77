#include "graphs/graph_draw_context.h"

#include <algorithm>

#include "display/display_context.h"
#include "ports/ports/port.h"

namespace calvora {

int GraphDrawContext::lineWidth() const { return std::max(1, dotUnit / 2); }

int GraphDrawContext::hairlineWidth() const { return std::max(1, lineWidth() / 2); }

int GraphDrawContext::scale() const { return port.scale; }

GraphDrawContext MakeGraphDrawContext(oGraphPort& port, int dotUnit) {
  return GraphDrawContext{port, dotUnit > 0 ? dotUnit : std::max(1, port.roundScale),
                          MetricsForScale(port.scale)};
}

GraphDrawContext MakeGraphDrawContext(oGraphPort& port, const Zone& update, bool copyMode) {
  GraphDrawContext ctx = MakeGraphDrawContext(port);
  ctx.update = update;
  ctx.copyMode = copyMode;
  return ctx;
}

GraphDrawContext MakeGraphDrawContext(const DisplayContext& display) {
  return MakeGraphDrawContext(display.drawPort(), display.update, display.forOutput);
}

}  // namespace calvora
