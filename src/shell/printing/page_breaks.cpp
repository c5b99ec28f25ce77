#include "shell/printing/page_breaks.h"

#include <algorithm>
#include <cstdio>

#include "core/nodes/obj.h"
#include "display/display_context.h"
#include "display/layout/obj_layout.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/views/document_view.h"
#include "ports/ports/color.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/port.h"
#include "shell/menus/key_translate.h"
#include "shell/printing/notebook_print.h"
#include "ui/window.h"

namespace calvora {
namespace {

constexpr Rgba kBreakRed{255, 0, 0, 255};
constexpr int kSolid = 0, kDotted = 1, kDashed = 2;
constexpr int kCopyMode = 1, kXorMode = 2;

struct PageBreakDisplay {
  PageTable table;
};

PageBreakDisplay& D() {
  static PageBreakDisplay d;
  return d;
}

void Line(oGraphPort& port, int width, const Rgba& colour, int style, int mode, Point from,
          Point to) {
  port.startDeluxeLine(width, colour, style, mode);
  port.moveTo(from.x, from.y);
  port.lineTo(to.x, to.y);
  port.endLine();
}

// The root laid out for the view (pagination leaves it measured at the printer's scale).
void LayOutForView(DocumentView& view, DisplayContext& ctx, int margin) {
  ObjHandle root = view.notebook->root;
  if (ObjPtr(root)->flags & kFlagSizeCached) return;
  SizeObjAt(ctx, root, 0);
  const Zone& b = ObjPtr(root)->box;
  OffsetObjBox(root, margin - b.left, margin - b.top);
}

// The screen page width: the printer's page width at the screen's scale.
int ScreenPageWidth() {
  const int w = CurrentPageMetrics().screenWidth;
  if (w >= 100 && w <= 25000) return w;
  SetPageMetrics();
  const int again = CurrentPageMetrics().screenWidth;
  return again >= 100 && again <= 25000 ? again : 600;
}

// Short exclusive-or marks at the top and bottom of the view at every page width.
void DrawWidthMarks(oGraphPort& port, const Zone& view, int rootLeft, int pageWidth, int length,
                    int pen) {
  for (int i = std::max(1, (view.left - rootLeft) / pageWidth);; ++i) {
    const int x = i * pageWidth + rootLeft;
    if (x >= view.right) break;
    Line(port, pen, kOpaqueWhite, kSolid, kXorMode, {x, view.top}, {x, view.top + length});
    Line(port, pen, kOpaqueWhite, kSolid, kXorMode, {x, view.bottom - length}, {x, view.bottom});
  }
}

// Where page `r` ends on the screen (notebook y), or -1 when its record names no item.
int BreakY(const PageRecord& r, int printerScale, int pen) {
  if (!r.breakItem || !IsNode(r.breakItem)) return -1;
  Zone box;
  if (!GetObjAbsBox(r.breakItem, &box)) return -1;
  int y = box.bottom;
  if (r.graphOffset > 0) y = box.top + r.graphOffset * Display().screenScale / printerScale;
  return y - pen;
}

void PageLabel(oGraphPort& port, int font, int n, int x, int y) {
  char text[32];
  std::snprintf(text, sizeof text, "Page %d", n);
  port.drawDeluxeString(text, font, x, y, kOpaqueBlack, kCopyMode);
}

void DrawBreakLines(oGraphPort& port, const DisplayContext& ctx, const Zone& view, int rootLeft,
                    int rootTop, int pageWidth) {
  const PageMetrics& pm = CurrentPageMetrics();
  const int pen = ctx.metrics().penWidth;
  const int screen = Display().screenScale;
  const int font = ctx.settings().Font(kPlainFonts, 0);
  const std::vector<PageRecord>& records = D().table.records;
  int previous = rootTop;
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    const int y = BreakY(records[i], pm.scale, pen);
    if (y < 0) continue;
    if (y >= view.top && y < view.bottom) {
      Line(port, pen, kOpaqueBlack, kSolid, kCopyMode, {view.left, y}, {view.right, y});
      const int x = view.right - 6 * screen;
      PageLabel(port, font, static_cast<int>(i) + 1, x, y - screen / 4);
      PageLabel(port, font, static_cast<int>(i) + 2, x, y + screen * 2 / 3);
    }
    const int limit = std::max(previous + pm.height * screen / pm.scale, y);
    if (limit >= view.top && limit < view.bottom)
      Line(port, pen, kBreakRed, kDotted, kCopyMode, {view.left, limit}, {view.right, limit});
    previous = y;
  }
  const int x = pageWidth + rootLeft;
  Line(port, pen, kOpaqueBlack, kDashed, kCopyMode, {x, view.top}, {x, view.bottom});
}

}  // namespace

bool PageBreaksStale() { return Cur().pageBreaksStale; }

void DrawPageBreaks(DocumentView& view, oGraphPort& port, bool draw) {
  if (static_cast<int>(draw) == view.pageBreakState) return;
  view.pageBreakState = draw;
  Notebook* nb = view.notebook;
  if (!nb || !nb->root || Windows().paintingSuppressed) return;
  ViewDisplay display(&view, nb->settings);
  DisplayContext& ctx = display.ctx();
  const int pageWidth = ScreenPageWidth();
  const bool breaks = draw && nb->settings.showPageBreaks && Modifiers().altCtrl &&
                      nb == Cur().curNotebook;
  if (breaks && Cur().pageBreaksStale) {
    D().table = PaginateForScreen();
    MutableCurrentState().pageBreaksStale = false;
  }
  LayOutForView(view, ctx, display.margin());
  const Zone root = NodeAbsBox(nb->root);
  const Zone shown = view.visibleZone();
  DrawWidthMarks(port, shown, root.left, pageWidth, ctx.metrics().halfScale, ctx.metrics().thinPen);
  if (breaks) DrawBreakLines(port, ctx, shown, root.left, root.top, pageWidth);
}

void PageBreakKeysChanged() {
  for (DocumentView* v = FirstDocumentView(); v; v = v->nextFileView)
    if (v->notebook && v->notebook->settings.showPageBreaks) v->invalidate();
}

}  // namespace calvora
