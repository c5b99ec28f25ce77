// The context that the measure pass and the draw pass of the typeset display take as an
// argument: the ports, the metrics derived from the measuring port, the settings, and the
// state that changes while a tree is walked (size level, parenthesis depth, draw origin,
// current zone, update zone). Nothing of it is global; nested changes are made through the
// scope guards below, so that a raise out of a long layout (the Escape poll) leaves the
// context as it was.
#pragma once
#include <climits>
#include <cstdint>

#include "core/zone.h"
#include "display/typeset_metrics.h"
#include "display/display_settings.h"

namespace calvora {

class oMeasurePort;
class oGraphPort;
class ItemDisplayState;

// Width, height and baseline of a laid-out node. The width includes the room for the
// node's parentheses in its parent, where it has them.
struct LayoutSize {
  int width = 0;
  int height = 0;
  int baseline = 0;
};

// How many measuring or drawing contexts (those of expressions and of text layouts alike)
// were made so far. Nothing is laid out or drawn without one, so a caller that sees the
// count unchanged over some work knows that the work laid nothing out and drew nothing.
std::uint64_t LayoutContextsMade();
// Counts one more (the contexts' constructors call it).
void NoteLayoutContext();

class DisplayContext {
 public:
  // Measuring only: the draw handlers must not be called on this context.
  DisplayContext(oMeasurePort& port, const DisplaySettings& settings);
  // Measuring and drawing through the same port.
  DisplayContext(oGraphPort& port, const DisplaySettings& settings);
  DisplayContext(const DisplayContext&) = delete;
  DisplayContext& operator=(const DisplayContext&) = delete;

  oMeasurePort& measurePort() const { return *measure_; }
  oGraphPort& drawPort() const;
  bool canDraw() const { return draw_ != nullptr; }
  const TypesetMetrics& metrics() const { return metrics_; }
  const DisplaySettings& settings() const { return settings_; }
  // The metrics of the current size level, and of any level.
  const LevelMetrics& lm() const { return metrics_.level[level]; }
  const LevelMetrics& lm(int l) const { return metrics_.level[l]; }
  int font(FontSet set) const { return settings_.Font(set, level); }
  int font(FontSet set, int l) const { return settings_.Font(set, l); }

  int level = 0;        // 0-2
  int parenDepth = 0;   // enclosing parenthesised nodes, modulo 3
  Point origin;         // top-left of the box of the node whose children are drawn
  Zone current;         // absolute box of the node being drawn
  Zone update{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2, 0, 0};
  // The vertical-drawing flag: the oriented drawing of fences and tree nodes exchanges x and
  // y while it is set. Items and sentences always lay out and draw with it clear.
  bool vertical = false;
  // Items keep pictures of themselves and draw from them when they can (false for contexts
  // whose drawing must not be cached or copied, such as one-off pictures).
  bool cachePictures = true;
  // A printout or a copied picture is drawn: no cached pictures are used, outlined texts are
  // drawn plain, rules take their printing pen, and graphs render straight into the port
  // without icons.
  bool forOutput = false;
  long nodesMeasured = 0;  // size handlers run (cached nodes not counted)
  long nodesDrawn = 0;     // draw handlers run

  // The pictures and sentence lines of items that this context uses instead of the
  // process-wide ones (tests, a preview); null for those (see ItemStateOf).
  ItemDisplayState* ownItemState() const { return items_; }
  void useItemState(ItemDisplayState* state) { items_ = state; }

 private:
  friend class DrawPortScope;
  oMeasurePort* measure_;
  oGraphPort* draw_;
  ItemDisplayState* items_ = nullptr;
  DisplaySettings settings_;
  TypesetMetrics metrics_;
};

// Sets the size level for the scope.
class LevelScope {
 public:
  LevelScope(DisplayContext& ctx, int level) : ctx_(ctx), saved_(ctx.level) { ctx.level = level; }
  ~LevelScope() { ctx_.level = saved_; }
  LevelScope(const LevelScope&) = delete;
  LevelScope& operator=(const LevelScope&) = delete;

 private:
  DisplayContext& ctx_;
  int saved_;
};

// Sets the parenthesis depth for the scope.
class ParenDepthScope {
 public:
  ParenDepthScope(DisplayContext& ctx, int depth) : ctx_(ctx), saved_(ctx.parenDepth) {
    ctx.parenDepth = depth;
  }
  ~ParenDepthScope() { ctx_.parenDepth = saved_; }
  ParenDepthScope(const ParenDepthScope&) = delete;
  ParenDepthScope& operator=(const ParenDepthScope&) = delete;

 private:
  DisplayContext& ctx_;
  int saved_;
};

// Keeps the draw origin, the current zone and the level of the context and puts them back
// at the end of the scope.
class DrawStateScope {
 public:
  explicit DrawStateScope(DisplayContext& ctx)
      : ctx_(ctx), origin_(ctx.origin), current_(ctx.current), level_(ctx.level) {}
  ~DrawStateScope() {
    ctx_.origin = origin_;
    ctx_.current = current_;
    ctx_.level = level_;
  }
  DrawStateScope(const DrawStateScope&) = delete;
  DrawStateScope& operator=(const DrawStateScope&) = delete;

 private:
  DisplayContext& ctx_;
  Point origin_;
  Zone current_;
  int level_;
};

// Draws through another port for the scope (a picture being made); the measuring port and
// the metrics stay those of the context.
class DrawPortScope {
 public:
  DrawPortScope(DisplayContext& ctx, oGraphPort& port) : ctx_(ctx), saved_(ctx.draw_) {
    ctx.draw_ = &port;
  }
  ~DrawPortScope() { ctx_.draw_ = saved_; }
  DrawPortScope(const DrawPortScope&) = delete;
  DrawPortScope& operator=(const DrawPortScope&) = delete;

 private:
  DisplayContext& ctx_;
  oGraphPort* saved_;
};

// Sets the vertical-drawing flag for the scope.
class VerticalScope {
 public:
  VerticalScope(DisplayContext& ctx, bool vertical) : ctx_(ctx), saved_(ctx.vertical) {
    ctx.vertical = vertical;
  }
  ~VerticalScope() { ctx_.vertical = saved_; }
  VerticalScope(const VerticalScope&) = delete;
  VerticalScope& operator=(const VerticalScope&) = delete;

 private:
  DisplayContext& ctx_;
  bool saved_;
};

// Keeps every changing part of the context (level, parenthesis depth, origin, current and
// update zones, the vertical-drawing flag) and puts it back at the end of the scope, also
// when a raise (Escape, an error) leaves a layout or a drawing half done. The entry points
// of the item layout and the invalidation open one.
class ContextStateScope {
 public:
  explicit ContextStateScope(DisplayContext& ctx)
      : ctx_(ctx),
        level_(ctx.level),
        parenDepth_(ctx.parenDepth),
        origin_(ctx.origin),
        current_(ctx.current),
        update_(ctx.update),
        vertical_(ctx.vertical) {}
  ~ContextStateScope() {
    ctx_.level = level_;
    ctx_.parenDepth = parenDepth_;
    ctx_.origin = origin_;
    ctx_.current = current_;
    ctx_.update = update_;
    ctx_.vertical = vertical_;
  }
  ContextStateScope(const ContextStateScope&) = delete;
  ContextStateScope& operator=(const ContextStateScope&) = delete;

 private:
  DisplayContext& ctx_;
  int level_;
  int parenDepth_;
  Point origin_;
  Zone current_;
  Zone update_;
  bool vertical_;
};

}  // namespace calvora
