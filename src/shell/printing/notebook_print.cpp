#include "shell/printing/notebook_print.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/build_knowledge.h"
#include "dialogs/dialogs/print_dialogs.h"
#include "display/display_context.h"
#include "display/invalidation/invalidation.h"
#include "display/items/theory_layout.h"
#include "display/layout/obj_layout.h"
#include "editing/selection.h"
#include "graphs/drawing/graph_draw.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_settings.h"
#include "platform/system/clock.h"
#include "platform/surfaces/session_printer.h"
#include "platform/system/settings.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/port.h"
#include "shell/printing/page_header.h"
#include "shell/printing/print_job.h"
#include "shell/printing/printer_setup.h"
#include "platform/system/product_registry.h"
#include "ui/window.h"

namespace calvora {
namespace {

constexpr const char* kPageSetupSetting = "PageSetup";

struct NotebookPrintState {
  PageMetrics metrics;
  PageTable table;
  bool wide = false;
  std::string title;
  std::time_t when = 0;
  bool laidOut = false;  // the notebook is laid out at the printer's scale for this job
  struct Marker {
    ObjHandle parent;
    ObjHandle node;
  };
  std::vector<Marker> markers;
};

NotebookPrintState& State() {
  static NotebookPrintState state;
  return state;
}

bool IsGraphType(char t) { return t == 'G' || t == 'Z'; }
bool IsContainer(char t) { return t == 'M' || t == 'T'; }

Zone AbsBox(ObjHandle node) {
  Zone z{0, 0, 0, 0, 0, 0};
  GetObjAbsBox(node, &z);
  return z;
}

// Every layout of the notebook dropped, so that the next layout measures at its own scale.
void DropLayout(Notebook& nb) {
  ChangeTarget t;
  t.root = nb.root;
  InvalNotebook(t);
}

// While the notebook is laid out or drawn for the printer, the parts that measure through
// the program's measuring port (graphs and tables) measure at the printer's scale too.
class MeasurePortScope {
 public:
  explicit MeasurePortScope(oMeasurePort& port) : saved_(Ports().measurePort) {
    Ports().measurePort = &port;
  }
  ~MeasurePortScope() { Ports().measurePort = saved_; }
  MeasurePortScope(const MeasurePortScope&) = delete;
  MeasurePortScope& operator=(const MeasurePortScope&) = delete;

 private:
  oMeasurePort* saved_;
};

// The notebook laid out in the context with its root at the origin.
void LayOut(DisplayContext& ctx, Notebook& nb) {
  MeasurePortScope measure(ctx.measurePort());
  DropLayout(nb);
  SizeObjAt(ctx, nb.root, 0);
  Zone& box = ObjPtr(nb.root)->box;
  OffsetZone(box, -box.left, -box.top);
}

// The notebook back at its views' scale, its views painted again.
void LayOutForViews() {
  State().laidOut = false;
  if (Notebook* nb = Cur().curNotebook) DropLayout(*nb);
  InvalCurrentNotebook();
}

PageItem Describe(ObjHandle node) {
  PageItem item;
  item.type = TypeOf(node);
  item.node = node;
  const Zone box = AbsBox(node);
  item.top = box.top;
  item.bottom = box.bottom;
  item.right = box.right;
  item.level = ObjPtr(node)->level;
  item.hidden = (FlagsOf(node) & kFlagHidden) != 0;
  if (IsContainer(item.type) || IsGraphType(item.type)) {
    item.children = DescribeItems(node, 0);
    item.childBase = FirstProp(node);
    if (!item.children.empty()) item.headerHeight = item.children.front().top - item.top;
  }
  if (IsGraphType(item.type)) {
    const Zone frame = GraphFrameZone(node);
    item.plotShown = frame.bottom > frame.top;
    item.plotHeight = std::clamp(frame.bottom - item.top, 0, item.bottom - item.top);
    const int below = item.children.empty() ? item.bottom : item.children.front().top;
    item.caption = std::max(0, below - item.top - item.plotHeight);
  }
  return item;
}

void InsertSplitMarkers(const std::vector<SplitRequest>& splits) {
  // From the last to the first, so that the indexes of the walk stay right.
  for (auto it = splits.rbegin(); it != splits.rend(); ++it) {
    ObjHandle marker = NewTextItemNode(nullptr);
    InsertChild(it->parent, it->index, marker);
    State().markers.push_back({it->parent, marker});
  }
}

std::string ViewTitle() {
  oWindow* w = Windows().lastActivated;
  return w ? w->getTitle() : std::string();
}

// The layout of a print job and the split markers go again whatever ends the job.
struct JobCleanup {
  ~JobCleanup() {
    RemoveSplitMarkers();
    LayOutForViews();
  }
};

}  // namespace

const PageMetrics& CurrentPageMetrics() { return State().metrics; }

void SetPageMetrics() {
  const PageInfo info = GetPageInfo();
  PageMetrics m;
  m.scale = (2 * info.dpi + 4) / 9;
  if (m.scale <= 0) m.scale = 16;
  m.width = info.size.x;
  m.height = std::max(1, info.size.y - m.scale);
  const int screen = Display().screenScale;
  m.screenWidth = m.width * screen / m.scale;
  if (m.screenWidth < 100 || m.screenWidth > 25000) {
    m.screenWidth = 600;
    m.width = 600;
  }
  // The printer's page layout already starts the page at its printable corner.
  m.marginX = info.zone.left;
  m.marginY = info.zone.top;
  State().metrics = m;
}

std::vector<PageItem> DescribeItems(ObjHandle container, int) {
  std::vector<PageItem> items;
  for (int i = FirstProp(container); i < ChildCount(container); ++i)
    if (ObjHandle child = GetChild(container, i)) items.push_back(Describe(child));
  return items;
}

namespace {

// The notebook laid out at the printer's scale and described for the walk.
struct PrinterLayout {
  std::vector<PageItem> items;
  int first = 0;
  int rootWidth = 0;
  PageMetricsInput m;
};

PrinterLayout LayOutForPrinter(Notebook& nb) {
  NotebookPrintState& s = State();
  SetPageMetrics();
  std::unique_ptr<oMeasurePort> port(NewMeasurePort(s.metrics.scale, 0));
  DisplayContext ctx(*port, DisplaySettingsOf(nb.settings));
  MeasurePortScope measure(*port);  // the graphs' plot zones too, at the printer's scale
  LayOut(ctx, nb);
  PrinterLayout out;
  out.m.pageHeight = s.metrics.height;
  out.m.pageWidth = s.metrics.width;
  out.m.splitMarkerHeight = ctx.metrics().iconSize + 2 * ctx.metrics().unit;
  out.items = DescribeItems(nb.root, 0);
  out.first = FirstProp(nb.root);
  out.rootWidth = ObjPtr(nb.root)->box.right;
  return out;
}

}  // namespace

PageTable PaginateForScreen() {
  Notebook* nb = Cur().curNotebook;
  if (!nb) return PageTable{};
  const PrinterLayout l = LayOutForPrinter(*nb);
  PageTable table = PaginateFlow(l.items, l.first, l.m).table;
  DropLayout(*nb);
  return table;
}

const PageTable& PaginateNotebook(bool wide) {
  NotebookPrintState& s = State();
  Notebook* nb = Cur().curNotebook;
  s.table = PageTable{};
  s.wide = wide;
  if (!nb) return s.table;
  const PrinterLayout l = LayOutForPrinter(*nb);
  const std::vector<PageItem>& items = l.items;
  const PageMetricsInput& m = l.m;
  const int first = l.first;
  if (wide) {
    WideResult r = PaginateWide(items, first, l.rootWidth, m);
    if (r.midLineBreak) {
      Select(r.midLineBreak, 0);
      RaiseError(kMsgMidLineBreak);
    }
    s.table = std::move(r.table);
  } else {
    FlowResult r = PaginateFlow(items, first, m);
    InsertSplitMarkers(r.splits);
    s.table = std::move(r.table);
  }
  s.laidOut = false;  // the markers (and the printer's own port) want a fresh layout
  return s.table;
}

void RemoveSplitMarkers() {
  NotebookPrintState& s = State();
  bool removed = false;
  for (auto it = s.markers.rbegin(); it != s.markers.rend(); ++it) {
    if (!IsNode(it->parent)) continue;
    for (int i = 0; i < ChildCount(it->parent); ++i)
      if (GetChild(it->parent, i) == it->node) {
        DeleteChildRange(it->parent, i, i + 1);
        removed = true;
        break;
      }
  }
  s.markers.clear();
  for (PageRecord& r : s.table.records) {
    r.splitParent = kNoObj;
    r.splitIndex = 0;
  }
  if (removed && Cur().curNotebook) BuildKnowledge(Cur().curNotebook->root);
}

int SplitMarkerCount() { return static_cast<int>(State().markers.size()); }

void PrintNotebookPage(wPrinterPort& port, int page) {
  NotebookPrintState& s = State();
  Notebook* nb = Cur().curNotebook;
  if (!nb || s.table.records.size() < 2) return;
  const PageMetrics& m = s.metrics;
  DisplayContext ctx(port, DisplaySettingsOf(nb->settings));
  if (!s.laidOut) {
    LayOut(ctx, *nb);
    s.laidOut = true;
  }
  const PagePlace place = FindPageRecord(s.table, page, s.wide);
  const PageRecord& rec = s.table.records[place.record];
  const PageRecord& next = s.table.records[place.record + 1];
  const int top = m.scale + m.marginY;
  const Zone zone{m.marginX, top, m.marginX + m.width, top + next.pageTop - rec.pageTop, 0, 0};
  const Point at{m.marginX - place.column * m.width, top - rec.pageTop};
  {
    ctx.forOutput = true;  // graphs render straight into the printer
    port.clipToZone(&zone);
    ctx.update = zone;
    MeasurePortScope measure(port);
    const int error = RunGuarded([&] { DrawNotebookAt(ctx, nb->root, at); });
    port.clipToZone(nullptr);
    if (error) RaiseError(error);
  }
  port.eraseZone(Zone{zone.right, zone.top, std::max(zone.right, port.width), zone.bottom, 0, 0});
  // The header band above the page's zone.
  port.eraseZone(Zone{m.marginX, m.marginY, m.marginX + m.width, top, 0, 0});
  PageHeaderContext header;
  header.wide = s.wide;
  header.column = place.column;
  header.pageNumber = place.record + 1;
  header.title = s.title;
  header.when = s.when;
  const std::string text = ExpandPageHeader(nb->settings.printHeader, header);
  port.drawString(text, ctx.settings().Font(kPlainFonts, 0),
                  port.frame.left + ctx.metrics().iconSize + m.marginX,
                  m.scale / 2 + port.frame.top + m.marginY + 4);
  // A page that ended early shows nothing of the next page's items.
  if (rec.pageBottom >= 1) {
    const int from = top + rec.pageBottom;
    port.eraseZone(Zone{zone.left, from, zone.right, std::max(from, top + m.height), 0, 0});
  }
}

void PrintNotebook() {
  Notebook* nb = Cur().curNotebook;
  if (!nb || !Cur().activeView) return;
  NotebookPrintState& s = State();
  // The notebook's print-across flag: 1 pages across as well as down.
  const bool wide = nb->settings.printVerticalOnly == 1;
  s.title = ViewTitle();
  s.when = platform::CurrentTime();
  JobCleanup cleanup;
  if (!PrintJobDialog()) return;
  const PageTable& table = PaginateNotebook(wide);
  if (wide && !ConfirmPrintAcross(table.pagesAcross, true)) return;
  PrintPages(table.pageCount, PrintNotebookPage);
}

void PageSetup() {
  PrintSetupDialog();
  const std::string text = platform::PageSetupText();
  if (!text.empty())
    platform::WriteSetting(platform::SettingsScope::kUser, ProductRegistryKey(),
                           kPageSetupSetting, text);
  SetPageMetrics();
}

void LoadPageSetup() {
  if (auto text = platform::ReadSetting(platform::SettingsScope::kUser, ProductRegistryKey(),
                                        kPageSetupSetting))
    platform::ApplyPageSetupText(*text);
  SetPageMetrics();
}

}  // namespace calvora
