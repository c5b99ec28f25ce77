#include "display/display_context.h"

#include "core/errors.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

std::uint64_t gLayoutContexts = 0;

}  // namespace

std::uint64_t LayoutContextsMade() { return gLayoutContexts; }

void NoteLayoutContext() { ++gLayoutContexts; }

DisplayContext::DisplayContext(oMeasurePort& port, const DisplaySettings& settings)
    : measure_(&port),
      draw_(nullptr),
      settings_(settings),
      metrics_(MakeTypesetMetrics(port.scale, settings.levelPoints)) {
  NoteLayoutContext();
}

DisplayContext::DisplayContext(oGraphPort& port, const DisplaySettings& settings)
    : measure_(&port),
      draw_(&port),
      settings_(settings),
      metrics_(MakeTypesetMetrics(port.scale, settings.levelPoints)) {
  NoteLayoutContext();
}

oGraphPort& DisplayContext::drawPort() const {
  if (draw_) return *draw_;
  // A measuring context asked to draw: a fault of the caller. The bare drawing port draws
  // nothing (each of its slots reports its own internal check).
  CALVORA_INTERNAL_CHECK("DisplayContext::drawPort");
  static oGraphPort nowhere(nullptr, 16, 0);
  return nowhere;
}

}  // namespace calvora
