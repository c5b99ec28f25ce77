#include "notebook/notebook_display.h"

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "display/items/theory_layout.h"
#include "display/layout/obj_layout.h"
#include "display/pictures/item_state.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_settings.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

// Every node of the tree, its raw blocks and data slots skipped.
template <class Fn>
void ForEachNode(ObjHandle node, const Fn& fn) {
  if (!node || !IsNode(node)) return;
  fn(node);
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) ForEachNode(GetChild(node, i), fn);
}

bool ShowsNotebook(const Notebook& nb, const FileView* view) {
  for (int i = 0; i < nb.viewCount; ++i)
    if (nb.views[i] == view) return true;
  return false;
}

}  // namespace

oMeasurePort& NotebookMeasurePort() {
  if (oMeasurePort* port = Ports().measurePort) return *port;
  static oMeasurePort fallback(nullptr, 16, 0);
  return fallback;
}

ViewDisplay::ViewDisplay(FileView* view, const NotebookSettings& settings) {
  const DisplaySettings display = DisplaySettingsOf(settings);
  if (oGraphPort* port = view ? view->drawPort() : nullptr)
    ctx_.emplace(*port, display);
  else
    ctx_.emplace(NotebookMeasurePort(), display);
}

class NotebookChangeTarget::ViewAdapter final : public InvalView {
 public:
  explicit ViewAdapter(FileView* view) : view_(view) {}
  void invalidate(const Zone* zone) override {
    if (zone)
      view_->invalidateZone(*zone);
    else
      view_->invalidate();
  }
  Zone visibleZone() const override { return view_->visibleZone(); }
  FileView* view() const { return view_; }

 private:
  FileView* view_;
};

NotebookChangeTarget::NotebookChangeTarget(Notebook& nb) {
  target_.root = nb.root;
  for (int i = 0; i < nb.viewCount; ++i) {
    adapters_.push_back(std::make_unique<ViewAdapter>(nb.views[i]));
    target_.views.push_back(adapters_.back().get());
    if (nb.views[i] == Cur().activeView) target_.active = adapters_.back().get();
  }
  if (target_.active) {
    active_.emplace(Cur().activeView, nb.settings);
    target_.ctx = &active_->ctx();
  }
}

void LayoutAndDrawNotebook(Notebook& nb, FileView* view, const Zone& zone) {
  ViewDisplay display(view, nb.settings);
  if (!display.canDraw()) return;
  DisplayContext& ctx = display.ctx();
  ctx.update = zone;
  const int margin = display.margin();
  DrawNotebookAt(ctx, nb.root, Point{margin, margin});
}

void InvalNotebookChange(ObjHandle node) {
  Notebook* nb = Cur().curNotebook;
  if (!nb) {
    // Without a notebook there is no view to invalidate; the layout is still dropped.
    InvalSizeUp(ProcessItemState(), node);
    return;
  }
  NotebookChangeTarget t(*nb);
  InvalChange(t.target(), node);
}

void InvalNotebookObj(ObjHandle node) {
  Notebook* nb = Cur().curNotebook;
  if (!nb) return;
  NotebookChangeTarget t(*nb);
  InvalObj(t.target(), node);
}

void InvalCurrentNotebook() {
  Notebook* nb = Cur().curNotebook;
  if (!nb) return;
  NotebookChangeTarget t(*nb);
  InvalNotebook(t.target());
}

void InvalTextItems() {
  Notebook* nb = Cur().curNotebook;
  if (!nb) return;
  NotebookChangeTarget t(*nb);
  InvalTextItems(t.target());
}

void InvalNodeSizeUp(ObjHandle node) { InvalSizeUp(ProcessItemState(), node); }

Zone NodeAbsBox(ObjHandle node) {
  Zone z;
  GetObjAbsBox(node, &z);
  return z;
}

int NotebookIconSize() {
  const Notebook* nb = Cur().curNotebook;
  if (!nb) return ViewDisplay(nullptr, NotebookSettings{}).ctx().metrics().iconSize;
  FileView* view = ShowsNotebook(*nb, Cur().activeView) ? Cur().activeView : nullptr;
  return ViewDisplay(view, nb->settings).ctx().metrics().iconSize;
}

int NotebookRuleGap() {
  const Notebook* nb = Cur().curNotebook;
  FileView* view = nb && ShowsNotebook(*nb, Cur().activeView) ? Cur().activeView : nullptr;
  return ViewDisplay(view, nb ? nb->settings : NotebookSettings{}).ctx().metrics().twoUnits;
}

void DropNotebookPictures(Notebook& nb) {
  ItemDisplayState& items = ProcessItemState();
  ForEachNode(nb.root, [&](ObjHandle n) { items.Forget(n); });
}

// The pictures only: the sentences' line records belong to the layouts the items keep.
void DropAllItemPictures() { ProcessItemState().pictures.Clear(); }

}  // namespace calvora
