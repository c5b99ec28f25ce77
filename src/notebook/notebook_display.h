// The typeset display as a notebook uses it: the display settings taken from the notebook's
// settings, the layout context of one of its views (the view's drawing port, or the
// measuring port when the view has none), and the change target made of its views, which
// the re-layout and invalidation after a change work on.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/handle.h"
#include "display/display_context.h"
#include "display/display_settings.h"
#include "display/invalidation/invalidation.h"

namespace calvora {

struct Notebook;
struct NotebookSettings;
class FileView;

// The measuring port a view without a drawing port lays out with: the ports' measuring
// port, else one of scale 16 kept for the program's lifetime.
oMeasurePort& NotebookMeasurePort();

// The context a view lays out (and, when it has a drawing port, draws) with.
class ViewDisplay {
 public:
  ViewDisplay(FileView* view, const NotebookSettings& settings);
  DisplayContext& ctx() { return *ctx_; }
  bool canDraw() const { return ctx_->canDraw(); }
  // The margin the root is drawn at from the view's corner: half a scale unit.
  int margin() const { return ctx_->metrics().halfScale; }

 private:
  std::optional<DisplayContext> ctx_;
};

// The views of a notebook as the invalidation sees them, with the active view's context
// when the active view shows this notebook.
class NotebookChangeTarget {
 public:
  explicit NotebookChangeTarget(Notebook& notebook);
  NotebookChangeTarget(const NotebookChangeTarget&) = delete;
  NotebookChangeTarget& operator=(const NotebookChangeTarget&) = delete;
  const ChangeTarget& target() const { return target_; }

 private:
  class ViewAdapter;
  std::vector<std::unique_ptr<ViewAdapter>> adapters_;
  std::optional<ViewDisplay> active_;
  ChangeTarget target_;
};

// Lays a notebook out in a view and draws the zone of it (nothing without a drawing port).
void LayoutAndDrawNotebook(Notebook& notebook, FileView* view, const Zone& zone);
// The re-layout after a change of the node in the current notebook, and its invalidation
// in the notebook's views.
void InvalNotebookChange(ObjHandle node);
// The node's area invalidated in every view of the current notebook; the whole current
// notebook laid out again.
void InvalNotebookObj(ObjHandle node);
void InvalCurrentNotebook();
// The current notebook's text items laid out anew and its views repainted whole (what the
// ruler and invisible-mark switch changes).
void InvalTextItems();
// The layout of the node and its ancestors dropped (no area invalidated).
void InvalNodeSizeUp(ObjHandle node);
// The node's absolute box (the empty zone 1, 1, -1, -1 when it is not laid out).
Zone NodeAbsBox(ObjHandle node);
// The icon size and the gap of the outline's rules in the current notebook's active view.
int NotebookIconSize();
int NotebookRuleGap();
// Forgets the pictures and sentence lines the display keeps for the notebook's items.
void DropNotebookPictures(Notebook& notebook);
// Every item picture dropped (a change of the fonts or the icons of all notebooks).
void DropAllItemPictures();

}  // namespace calvora
