// Small helpers shared by the size and draw handlers.
#pragma once
#include "core/handle.h"
#include "core/nodes/obj.h"
#include "core/zone.h"
#include "display/display_context.h"
#include "display/layout/obj_layout.h"
#include "ports/ports/port.h"

namespace calvora {

// A child sized at the context's level (all zero when the slot is empty or missing).
inline LayoutSize SizeChild(DisplayContext& ctx, ObjHandle node, int i) {
  ObjHandle c = GetChild(node, i);
  return c ? SizeObj(ctx, c) : LayoutSize{};
}
// A child sized at a level.
inline LayoutSize SizeChildAt(DisplayContext& ctx, ObjHandle node, int i, int level) {
  LevelScope scope(ctx, level);
  return SizeChild(ctx, node, i);
}
// Draws a child when the slot holds one.
inline void DrawChild(DisplayContext& ctx, ObjHandle node, int i) {
  if (ObjHandle c = GetChild(node, i)) DrawObj(ctx, c);
}
// The absolute box of child i during a draw handler (empty at the node's top-left when the
// slot is empty).
inline Zone ChildZoneAt(const DisplayContext& ctx, ObjHandle node, int i) {
  ObjHandle c = GetChild(node, i);
  return c ? ChildZone(ctx, c) : Zone{ctx.origin.x, ctx.origin.y, ctx.origin.x, ctx.origin.y, 0, 0};
}
inline bool IsNumberNode(ObjHandle n) {
  char t = TypeOf(n);
  return t == kObjInteger || t == kObjReal || t == kObjNumber;
}

// A stroked polyline: opened with the pen width, ended at the end of the scope.
class PenStroke {
 public:
  PenStroke(oGraphPort& port, int width) : port_(port) { port.startLine(width); }
  ~PenStroke() { port_.endLine(); }
  PenStroke(const PenStroke&) = delete;
  PenStroke& operator=(const PenStroke&) = delete;
  oGraphPort* operator->() const { return &port_; }

 private:
  oGraphPort& port_;
};

}  // namespace calvora

namespace calvora {

// The box of a laid-out node, or an empty box for an empty slot.
inline Zone BoxOr(ObjHandle node) { return node ? ObjPtr(node)->box : Zone{}; }

}  // namespace calvora
