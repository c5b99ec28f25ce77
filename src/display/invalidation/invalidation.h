// Keeping the layout and the screen in step after a change. The layouts of exactly the
// nodes that can have changed are dropped, the notebook is laid out again from its root
// (which redoes only those), and only the rectangles whose contents moved or changed size
// are invalidated in the active view; the windows repaint them through the normal paint
// road. Coarser operations lay a whole notebook out again or invalidate all of its views.
//
// Every operation takes what it works on as a ChangeTarget: the notebook's root, its views,
// the active view and the context the active view lays out (and draws) with.
#pragma once
#include <vector>

#include "core/handle.h"
#include "core/zone.h"
#include "display/display_context.h"

namespace calvora {

class ItemDisplayState;

// A view of a notebook as invalidation sees it.
class InvalView {
 public:
  virtual ~InvalView() = default;
  // Marks the zone (document coordinates; null: the whole view) to be painted again.
  virtual void invalidate(const Zone* zone) = 0;
  // The part of the document the view shows now.
  virtual Zone visibleZone() const = 0;
};

struct ChangeTarget {
  ObjHandle root;                  // the notebook's root theory; none: no current notebook
  std::vector<InvalView*> views;   // all views of the notebook (at most 4)
  InvalView* active = nullptr;     // the view that gets incremental invalidation, or none
  // The active view's context (its port and the notebook's settings): the relayout measures
  // with it and RedrawChange draws with it. None without an active view.
  DisplayContext* ctx = nullptr;
  // The item pictures to drop (null: the process-wide state).
  ItemDisplayState* items = nullptr;
};

// The longest chain of ancestors a change is laid out again along; a longer one (a very
// deep expression, a chain that never reaches the root) lays the whole notebook out again.
inline constexpr int kMaxChangeChain = 30;

// After a change of the node (its contents, size or children).
void InvalChange(const ChangeTarget& target, ObjHandle node);
// InvalChange, then the area around the change is drawn at once in the active view.
void RedrawChange(const ChangeTarget& target, ObjHandle node);
// Invalidates the node's area in every view and drops the pictures up its chain; a
// declaration on the chain lays the notebook out again and rebuilds the name palettes.
void InvalObj(const ChangeTarget& target, ObjHandle node);
// Drops the layout of the node and its ancestors and the picture of its item; no screen
// area is invalidated.
void InvalSizeUp(ItemDisplayState& items, ObjHandle node);
// A full relayout: every view invalidated, every picture and every layout dropped.
void InvalNotebook(const ChangeTarget& target);
// Every view invalidated whole.
void InvalAllViews(const ChangeTarget& target);
// InvalAllViews, and the picture of every item dropped (containers recursed into).
void InvalAllViewsAndPixmaps(const ChangeTarget& target);
// Every text item (graph tags included) laid out anew, with the sizes above it and the
// pictures of the items holding it dropped; every view invalidated whole. The other items
// keep their layout.
void InvalTextItems(const ChangeTarget& target);

}  // namespace calvora
