#include "display/invalidation/invalidation.h"

#include <algorithm>

#include "core/core_services.h"
#include "core/knowledge/decl.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "display/display_services.h"
#include "display/items/text_items.h"
#include "display/layout/obj_layout.h"
#include "display/pictures/item_state.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

ItemDisplayState& ItemsOf(const ChangeTarget& t) { return t.items ? *t.items : ProcessItemState(); }

bool KeepsPicture(ObjHandle node) { return TypeTraitFlags(TypeOf(node)) & kTraitCached; }
bool LaysOutInARow(ObjHandle node) { return TypeTraitFlags(TypeOf(node)) & kTraitRow; }
bool IsContainer(ObjHandle node) { return IsTheory(node); }
bool IsItem(ObjHandle node) { return IsProp(node) || IsTheory(node); }

bool IsEmpty(const Zone& z) { return z.left >= z.right || z.top >= z.bottom; }

void ClearDrawn(ObjHandle node) { SetFlags(node, 0, kFlagDrawn); }

// Every node of the tree from its first operand on (raw blocks and data slots skipped).
template <class Fn>
void ForEachNode(ObjHandle node, const Fn& fn) {
  if (!node || !IsNode(node)) return;
  fn(node);
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) ForEachNode(GetChild(node, i), fn);
}

void DropPicturesBelow(ItemDisplayState& items, ObjHandle container) {
  for (int i = FirstChildIndex(container); i < ChildCount(container); ++i) {
    ObjHandle child = GetChild(container, i);
    if (!child || !IsNode(child)) continue;
    items.pictures.Forget(child);
    if (IsContainer(child)) DropPicturesBelow(items, child);
  }
}

// A link of the chain: the node and its box before the relayout.
struct ChainLink {
  ObjHandle node;
  Zone old;
};

Zone AbsBox(ObjHandle node) {
  Zone z;
  GetObjAbsBox(node, &z);
  return z;
}

void InvalidateActive(const ChangeTarget& t, const Zone& z) {
  if (t.active && !IsEmpty(z)) t.active->invalidate(&z);
}

// The rows of item n (index i of container P): with `width`, the rows of its shown block
// from its left edge; else everything from its top down.
void InvalidateItemRows(const ChangeTarget& t, ObjHandle P, ObjHandle n, bool width) {
  const int i = IndexInParent(n);
  const Zone V = t.active->visibleZone();
  Zone Z = AbsBox(P);
  const Zone& nb = ObjPtr(n)->box;
  ClearDrawn(P);
  if (width) {
    const int k = EndOfShownProp(P, i);
    if (k < ChildCount(P)) Z.bottom = Z.top + ObjPtr(GetChild(P, k))->box.top;
    Z.top += nb.top;
    Z.right = std::max(V.right, Z.right + nb.left);
    Z.left += nb.left;
  } else {
    Z.top += nb.top;
    Z.left = V.left;
    Z.right = V.right;
    Z.bottom = std::max(V.bottom, Z.bottom);
  }
  InvalidateActive(t, Z);
  for (int j = i; j < ChildCount(P); ++j)
    if (ObjHandle item = GetChild(P, j)) ClearDrawn(item);
}

// The rest of a row after n: from n's left edge to the parent's right edge.
void InvalidateRestOfRow(const ChangeTarget& t, ObjHandle P, ObjHandle n) {
  Zone Z = AbsBox(P);
  Z.left += ObjPtr(n)->box.left;
  InvalidateActive(t, Z);
  ClearDrawn(P);
  for (int j = IndexInParent(n); j < ChildCount(P); ++j)
    if (ObjHandle c = GetChild(P, j); c && IsNode(c)) ClearDrawn(c);
}

// Compares one link of the chain with its new box; false ends the walk.
bool InvalidateLink(const ChangeTarget& t, const ChainLink& link, ObjHandle P) {
  const Zone& now = ObjPtr(link.node)->box;
  const bool right = now.right != link.old.right, bottom = now.bottom != link.old.bottom;
  if (LaysOutInARow(P)) {
    if (bottom) {
      InvalObj(t, P);
      return false;
    }
    if (right) InvalidateRestOfRow(t, P, link.node);
  } else if (IsContainer(P)) {
    if (right) InvalidateItemRows(t, P, link.node, true);
    if (bottom) InvalidateItemRows(t, P, link.node, false);
  } else if (right || bottom) {
    InvalObj(t, P);
  }
  return true;
}

// Lays the notebook out again from its root; only the nodes of the chain are not cached.
void Relayout(const ChangeTarget& t) {
  DisplayContext& ctx = *t.ctx;
  ContextStateScope keep(ctx);
  VerticalScope horizontal(ctx, false);
  const Zone before = ObjPtr(t.root)->box;
  SizeObjAt(ctx, t.root, 0);
  const Zone& after = ObjPtr(t.root)->box;
  OffsetObjBox(t.root, before.left - after.left, before.top - after.top);
}

// The node whose area RedrawChange draws: a few levels above the changed one.
ObjHandle RedrawArea(ObjHandle node) {
  ObjHandle a = node;
  for (int steps = 0; steps < 2; ++steps) {
    ObjHandle p = ParentOf(a);
    if (!p || IsContainer(p) || IsItem(p)) break;
    a = p;
  }
  if (ObjHandle p = ParentOf(a); p && !IsContainer(p)) a = p;
  return a;
}

}  // namespace

void InvalObj(const ChangeTarget& t, ObjHandle node) {
  if (!node) {
    CALVORA_INTERNAL_CHECK("obj");
    return;
  }
  ClearDrawn(node);
  if (t.root) {
    for (InvalView* view : t.views) {
      if (node == t.root) {
        view->invalidate(nullptr);
        continue;
      }
      Zone box;
      if (GetObjAbsBox(node, &box) && !IsEmpty(box)) view->invalidate(&box);
    }
  }
  ItemDisplayState& items = ItemsOf(t);
  for (ObjHandle n = node; n; n = ParentOf(n)) {
    if (TypeOf(n) == kObjDeclaration) {
      InvalNotebook(t);
      GetCoreServices().RebuildNamePalettes();
    }
    if (KeepsPicture(n)) items.pictures.Forget(n);
  }
}

void InvalChange(const ChangeTarget& t, ObjHandle node) {
  if (!node) {
    CALVORA_INTERNAL_CHECK("start");
    return;
  }
  InvalObj(t, node);
  if (TypeOf(ParentOf(node)) == kObjTableFunction && IndexInParent(node) == 1) return;
  std::vector<ChainLink> chain;
  for (ObjHandle n = node; n; n = ParentOf(n)) {
    // Every ancestor loses its layout, also past the links that are compared afterwards.
    if (chain.size() < static_cast<std::size_t>(kMaxChangeChain)) chain.push_back({n, ObjPtr(n)->box});
    SetFlags(n, 0, kFlagSizeCached);
  }
  if (!t.active || !t.ctx || !t.root) return;
  if (chain.size() >= static_cast<std::size_t>(kMaxChangeChain) || chain.back().node != t.root) {
    InvalNotebook(t);
    return;
  }
  Relayout(t);
  for (std::size_t k = chain.size() - 1; k-- > 0;)
    if (!InvalidateLink(t, chain[k], chain[k + 1].node)) break;
}

void RedrawChange(const ChangeTarget& t, ObjHandle node) {
  const bool active = t.active && t.ctx && t.ctx->canDraw();
  ObjHandle area = node ? RedrawArea(node) : node;
  Zone old{1, 1, -1, -1, 0, 0};
  if (active && area) GetObjAbsBox(area, &old);
  InvalChange(t, node);
  if (!active || !area) return;
  DisplayContext& ctx = *t.ctx;
  Zone now;
  if (!GetObjAbsBox(area, &now)) return;
  oGraphPort& port = ctx.drawPort();
  if (!IsEmpty(old)) port.eraseZone(old);
  if (IsEmpty(old) || !ZoneInZone(old, now)) port.eraseZone(now);
  ContextStateScope keep(ctx);
  VerticalScope horizontal(ctx, false);
  ctx.update = now;
  ctx.parenDepth = ObjPtr(area)->flags2 & kFlags2ParenMask;
  const Zone& box = ObjPtr(area)->box;
  const int dx = now.left - box.left, dy = now.top - box.top;
  OffsetObjBox(area, dx, dy);
  struct MoveBack {
    ObjHandle n;
    int dx, dy;
    ~MoveBack() { OffsetObjBox(n, -dx, -dy); }
  } moveBack{area, dx, dy};
  DrawObjHere(ctx, area);
}

void InvalSizeUp(ItemDisplayState& items, ObjHandle node) {
  ObjHandle n = node;
  for (; n && !IsItem(n); n = ParentOf(n)) SetFlags(n, 0, kFlagSizeCached);
  if (n) items.pictures.Forget(n);
  for (; n; n = ParentOf(n)) SetFlags(n, 0, kFlagSizeCached);
}

void InvalTextItems(const ChangeTarget& t) {
  if (!t.root) return;
  ItemDisplayState& items = ItemsOf(t);
  ForEachNode(t.root, [&](ObjHandle n) {
    if (TypeOf(n) != kObjTextItem) return;
    RelayoutTextItem(n);
    for (ObjHandle a = n; a; a = ParentOf(a)) {
      SetFlags(a, 0, kFlagSizeCached);
      if (a == n || KeepsPicture(a)) items.pictures.Forget(a);
    }
  });
  InvalAllViews(t);
}

void InvalNotebook(const ChangeTarget& t) {
  if (!t.root) return;
  InvalAllViewsAndPixmaps(t);
  ForEachNode(t.root, [](ObjHandle n) {
    SetFlags(n, 0, kFlagSizeCached | kFlagDrawn);
    if (TypeOf(n) == kObjDeclaration)
      if (VarDeclData* d = DeclData(n)) d->nameBoxesValid = 0;
    if (TypeOf(n) == kObjTextItem) RelayoutTextItem(n);
  });
}

void InvalAllViews(const ChangeTarget& t) {
  for (InvalView* view : t.views) view->invalidate(nullptr);
}

void InvalAllViewsAndPixmaps(const ChangeTarget& t) {
  InvalAllViews(t);
  if (t.root) DropPicturesBelow(ItemsOf(t), t.root);
}

}  // namespace calvora
