#include "dialogs/framework/dialog_widget.h"

#include <map>
#include <utility>

#include "core/current_state.h"
#include "dialogs/framework/dialog_state.h"
#include "platform/surfaces/region.h"
#include "ports/ports/dc_pool.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/portdc.h"

namespace calvora {

namespace {

std::map<platform::WindowId, oDlgWidget*>& Views() {
  static std::map<platform::WindowId, oDlgWidget*> views;
  return views;
}

DialogExprDrawer g_drawer = nullptr;

}  // namespace

oDlgWidget::oDlgWidget(platform::DialogHandle dialog, int id, DlgDrawCallback draw)
    : oNativePort(NewPortdc(kPortWindow, platform::ViewWindow(dialog, id), id), Display().screenScale, 0),
      dialog_(dialog), id_(id), view_(platform::ViewWindow(dialog, id)), draw_(std::move(draw)) {
  Zone z = platform::ItemRect(dialog, id);
  OffsetZone(z, -z.left, -z.top);
  originX = originY = 0;
  frame = clip = z;
  width = z.right;
  height = z.bottom;
  if (view_) Views()[view_] = this;
}

oDlgWidget::~oDlgWidget() {
  auto it = Views().find(view_);
  if (it != Views().end() && it->second == this) Views().erase(it);
  if (view_ && platform::ViewWindow(dialog_, id_) == view_) platform::ShowItem(dialog_, id_, false);
}

void oDlgWidget::getMouse(int* x, int* y) {
  Point p = platform::ItemCursorPoint(dialog_, id_);
  *x = p.x - originX;
  *y = p.y - originY;
}

void oDlgWidget::drawNow() {
  if (draw_) draw_(id_);
}

oDlgWidget* AttachDlgWidget(int id, DlgDrawCallback draw) {
  return new oDlgWidget(CurrentDialog(), id, std::move(draw));
}

void PaintDlgWidget(platform::WindowId view, int id, const Zone& invalid) {
  auto it = Views().find(view);
  if (it == Views().end() || it->second->itemId() != id) return;
  BeginPortPaint(view, platform::Region(invalid));
  struct End {
    platform::WindowId view;
    ~End() { EndPortPaint(view); }
  } end{view};
  it->second->drawNow();
}

ObjHandle& DialogExpr() { return MutableCurrentState().publishedExpr; }

void SetDialogExprDrawer(DialogExprDrawer drawer) { g_drawer = drawer; }

void DrawDialogExpr(oGraphPort& port, bool erase) {
  if (erase) port.eraseZone(port.frame);
  if (g_drawer && DialogExpr()) g_drawer(port, DialogExpr(), port.frame);
}

}  // namespace calvora
