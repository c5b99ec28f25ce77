#include "display/layout/obj_layout.h"

#include <cctype>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/user_abort.h"
#include "display/layout/parens.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

constexpr std::uint8_t kLevelShift = 2;

bool IsItemType(char type) { return std::isupper(static_cast<unsigned char>(type)) != 0; }
bool HandlesOwnCollapse(char type) { return type == kObjSum || type == kObjProduct; }

int CachedLevel(const Obj* o) { return (o->flags2 & kFlags2SizeLevelMask) >> kLevelShift; }

bool CachedAt(ObjHandle node, int level) {
  const Obj* o = ObjPtr(node);
  return (o->flags & kFlagSizeCached) && CachedLevel(o) == level;
}

void HideChildren(ObjHandle node) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (ObjHandle c = GetChild(node, i)) SetFlags(c, kFlagHidden, 0);
}

// Large results of the simplifier (flag bit 1) fold into a dotted marker when the
// notebook asks for it; items and relations never do.
bool CollapsesAutomatically(DisplayContext& ctx, ObjHandle node, const LayoutSize& size) {
  if (!(FlagsOf(node) & kFlagSimplified)) return false;
  SetFlags(node, 0, kFlagSimplified);
  const int s = ctx.metrics().scale;
  if (!ctx.settings().autoHide || IsItemType(TypeOf(node)) || IsRelation(node)) return false;
  return size.width > 32 * s || size.height > 16 * s;
}

LayoutSize SizeContent(DisplayContext& ctx, ObjHandle node, bool parenthesised) {
  const char type = TypeOf(node);
  if (IsItemType(type)) return SizeHandler(type)(ctx, node);
  if (!(FlagsOf(node) & kFlagCollapsed) || HandlesOwnCollapse(type)) {
    LayoutSize size;
    {
      ParenDepthScope depth(ctx, parenthesised ? (ctx.parenDepth + 1) % 3 : ctx.parenDepth);
      size = SizeHandler(type)(ctx, node);
      CheckUserAbort();
    }
    if (CollapsesAutomatically(ctx, node, size)) {
      SetFlags(node, kFlagCollapsed, 0);
      return SizeContent(ctx, node, parenthesised);
    }
    return size;
  }
  HideChildren(node);
  const LevelMetrics& m = ctx.lm();
  return LayoutSize{m.marker, m.size, m.half};
}

void StoreBox(DisplayContext& ctx, ObjHandle node, const LayoutSize& size) {
  Obj* o = ObjPtr(node);
  o->box.left = o->box.top = 0;
  o->box.right = size.width;
  o->box.bottom = size.height;
  o->box.baseline = size.baseline;
  o->flags2 = static_cast<std::uint8_t>((o->flags2 & ~(kFlags2SizeLevelMask | kFlags2ParenMask)) |
                                        (ctx.level << kLevelShift) | (ctx.parenDepth & 3));
  o->flags |= kFlagSizeCached;
}

bool MeetsUpdate(const Zone& z, const Zone& u) {
  return z.left < u.right && u.left < z.right && u.top < z.bottom && z.top < u.bottom;
}

}  // namespace

LayoutSize UnSize(DisplayContext&, ObjHandle) {
  CALVORA_INTERNAL_CHECK("UnSize");
  return LayoutSize{};
}

void UnDraw(DisplayContext&, ObjHandle) { CALVORA_INTERNAL_CHECK("UnSize"); }

LayoutSize BoxSizeOf(ObjHandle node) {
  if (!node) return LayoutSize{};
  const Zone& b = ObjPtr(node)->box;
  return LayoutSize{b.right - b.left, b.bottom - b.top, b.baseline};
}

LayoutSize SizeObj(DisplayContext& ctx, ObjHandle node) {
  if (!node) {
    CALVORA_INTERNAL_CHECK("obj");
    return LayoutSize{};
  }
  if (!CachedAt(node, ctx.level)) {
    ++ctx.nodesMeasured;
    const bool parenthesised = NeedParens(ParentOf(node), node);
    LayoutSize size = SizeContent(ctx, node, parenthesised);
    StoreBox(ctx, node, size);
  }
  LayoutSize size = BoxSizeOf(node);
  size.width += 2 * ParenWidthOf(ctx, node);
  return size;
}

LayoutSize SizeObjAt(DisplayContext& ctx, ObjHandle node, int level) {
  if (!node) return SizeObj(ctx, node);
  const bool anew = !CachedAt(node, level);
  LayoutSize size;
  {
    LevelScope levelScope(ctx, level);
    ParenDepthScope depth(ctx, 0);
    size = SizeObj(ctx, node);
  }
  if (anew) OffsetObjBox(node, ParenWidthOf(ctx, node), 0);
  return size;
}

void OffsetObjBox(ObjHandle node, int dx, int dy) {
  Zone& b = ObjPtr(node)->box;
  b.left += dx;
  b.right += dx;
  b.top += dy;
  b.bottom += dy;
}

int PlaceObj(DisplayContext& ctx, ObjHandle child, int x, int y) {
  if (!child) return x;
  const int pw = ParenWidthOf(ctx, child);
  const Zone& b = ObjPtr(child)->box;
  OffsetObjBox(child, x + pw - b.left, y - b.top);
  return ObjPtr(child)->box.right + pw;
}

bool GetObjAbsBox(ObjHandle node, Zone* out) {
  Zone z{0, 0, 0, 0, 0, 0};
  for (ObjHandle n = node; n; n = ParentOf(n)) {
    const Obj* o = ObjPtr(n);
    if (!(o->flags & kFlagSizeCached)) {
      *out = Zone{1, 1, -1, -1, 0, 0};
      return false;
    }
    z.left += o->box.left;
    z.top += o->box.top;
  }
  LayoutSize s = BoxSizeOf(node);
  z.right = z.left + s.width;
  z.bottom = z.top + s.height;
  z.baseline = s.baseline;
  *out = z;
  return node ? true : false;
}

Zone ChildZone(const DisplayContext& ctx, ObjHandle child) {
  Zone z = ObjPtr(child)->box;
  OffsetZone(z, ctx.origin.x, ctx.origin.y);
  return z;
}

void DrawDottedMarker(DisplayContext& ctx, int x, const Zone& zone) {
  oGraphPort& port = ctx.drawPort();
  const int y = zone.top + zone.baseline - ctx.metrics().unit;
  const int end = x + ctx.lm().marker;
  port.startLine(ctx.metrics().twoUnits);
  for (int dx = x; dx < end; dx += 5) port.dotAt(dx, y);
  port.endLine();
}

void DrawObj(DisplayContext& ctx, ObjHandle node) {
  if (!node) {
    CALVORA_INTERNAL_CHECK("DrawObj");
    return;
  }
  {
    DrawStateScope saved(ctx);
    const Obj* o = ObjPtr(node);
    const char type = o->type;
    ctx.current = ChildZone(ctx, node);
    ctx.level = CachedLevel(o);
    if (MeetsUpdate(ctx.current, ctx.update)) {
      if (!(o->flags & kFlagCollapsed) || IsItemType(type) || HandlesOwnCollapse(type)) {
        ctx.origin = Point{ctx.current.left, ctx.current.top};
        ++ctx.nodesDrawn;
        DrawHandler(type)(ctx, node);
        DrawParens(ctx, node);
      } else {
        DrawDottedMarker(ctx, ctx.current.left, ctx.current);
      }
    }
  }
  SetFlags(node, kFlagDrawn, kFlagHidden);
}

void DrawObjHere(DisplayContext& ctx, ObjHandle node) {
  DrawStateScope saved(ctx);
  ctx.origin = Point{0, 0};
  DrawObj(ctx, node);
}

Zone LayoutAndDrawAt(DisplayContext& ctx, ObjHandle root, Point at) {
  SizeObjAt(ctx, root, 0);
  if (!root) return Zone{1, 1, -1, -1, 0, 0};
  const Zone& b = ObjPtr(root)->box;
  OffsetObjBox(root, at.x - b.left, at.y - b.top);
  DrawObjHere(ctx, root);
  Zone abs;
  GetObjAbsBox(root, &abs);
  return abs;
}

}  // namespace calvora
