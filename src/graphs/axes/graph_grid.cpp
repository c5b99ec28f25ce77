#include "graphs/axes/graph_grid.h"

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_tree.h"
#include "graphs/model/plot_item_colour.h"
#include "graphs/model/plot_menus.h"
#include "graphs/sampling/curve_sampling.h"
#include "graphs/sampling/plot_points.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook_settings.h"

namespace calvora {
namespace {

// The line table block: the count, then the entries.
struct LineTableHeader {
  std::int32_t count = 0;
};
// The entries start one handle's size in, which keeps them aligned.
constexpr std::size_t kEntriesOffset = sizeof(ObjHandle);
static_assert(sizeof(LineTableHeader) <= kEntriesOffset);

std::size_t TableBytes(int n) { return kEntriesOffset + static_cast<std::size_t>(n) * sizeof(ObjHandle); }

ObjHandle Table(ObjHandle item) {
  ObjHandle t = GetChild(item, 0);
  return HandleKind(t) == BlockKind::kRaw ? t : kNoObj;
}

LineTableHeader* Header(ObjHandle table) {
  return reinterpret_cast<LineTableHeader*>(HandleBlock(table));
}

ObjHandle* Entries(ObjHandle table) {
  return reinterpret_cast<ObjHandle*>(HandleBlock(table) + kEntriesOffset);
}

ObjHandle NewLineTable(int n) {
  ObjHandle table = AllocObjHandle(TableBytes(n));  // zero-filled: every entry empty
  Header(table)->count = n;
  return table;
}

// The table's entries grown to n, the new ones empty.
void GrowTableTo(ObjHandle table, int n) {
  int old = Header(table)->count;
  if (n <= old) return;
  ResizeObjHandle(table, TableBytes(n));
  ObjHandle* e = Entries(table);
  for (int i = old; i < n; ++i) e[i] = kNoObj;
  Header(table)->count = n;
}

ObjHandle DupGridLinesNode(ObjHandle node) {
  ObjHandle copy = UnDup(node);
  ClearGridLinesCopy(copy);
  return copy;
}

void DisposeGridLinesNode(ObjHandle node) {
  DisposeGridLines(node);
  UnDispose(node);
}

}  // namespace

MenuButton ColourButtonOfValue(std::int32_t value) {
  for (int item = kColourItemWhite; item <= 12; ++item)
    if (item != 5 && ColourItemValue(item) == value) return MakeMenuButton(kMenuColour, item, value);
  MenuButton b = MakeMenuButton(kMenuColour, 0, value);
  b.command = 0;
  return b;
}

Rgba NewItemColour() {
  const NotebookSettings* s = Cur().curSettings;
  static const NotebookSettings kDefaults;
  const std::uint8_t* c = s ? s->newGraphColour : kDefaults.newGraphColour;
  return Rgba{c[0], c[1], c[2], 255};
}

void InstallGridLineHandlers() {
  InstallDupHandler(kObjGridLines, DupGridLinesNode);
  InstallDisposeHandler(kObjGridLines, DisposeGridLinesNode);
}

ObjHandle NewGridLines(ObjHandle point, ObjHandle traced, ObjHandle stepped, ObjHandle spacing) {
  static const bool installed = (InstallGridLineHandlers(), true);
  (void)installed;
  ObjHandle item = NewOperator(kObjGridLines, 5, sizeof(GridLinesStyle));
  PutSlot(item, 0, NewLineTable(kFreshGridLineEntries));
  SetChild(item, kGridPointSlot, point);
  SetChild(item, kGridTracedSlot, traced);
  SetChild(item, kGridSteppedSlot, stepped);
  SetChild(item, kGridSpacingSlot, spacing);
  GridLinesStyle* style = GridStyle(item);
  Rgba c = NewItemColour();
  style->colour = ColourButtonOfValue(c.r << 16 | c.g << 8 | c.b);
  style->colourBytes = c;
  style->lineStyle = DefaultLineStyleButton();
  return item;
}

GridLinesStyle* GridStyle(ObjHandle item) {
  GridLinesStyle* style =
      TypeOf(item) == kObjGridLines ? TailRecord<GridLinesStyle>(item) : nullptr;
  if (!style) CALVORA_INTERNAL_CHECK("GridStyle");
  return style;
}

void SetGridColour(ObjHandle item, const MenuButton& colour) {
  if (GridLinesStyle* style = GridStyle(item)) {
    style->colour = colour;
    style->colourBytes = UnpackColourValue(colour.value);
  }
}

void SetGridLineStyle(ObjHandle item, const MenuButton& lineStyle) {
  if (GridLinesStyle* style = GridStyle(item)) style->lineStyle = lineStyle;
}

int GridLineCount(ObjHandle item) {
  ObjHandle table = Table(item);
  return table ? Header(table)->count : 0;
}

ObjHandle GridLineArray(ObjHandle item, int i) {
  ObjHandle table = Table(item);
  if (!table || i < 0 || i >= Header(table)->count) return kNoObj;
  ObjHandle a = Entries(table)[i];
  return IsLiveHandle(a) ? a : kNoObj;
}

void SetGridLineArray(ObjHandle item, int i, ObjHandle array) {
  ObjHandle table = Table(item);
  if (!table || i < 0 || i >= Header(table)->count) {
    CALVORA_INTERNAL_CHECK("SetGridLineArray");
    if (IsLiveHandle(array)) DisposeObjHandle(array);
    return;
  }
  ObjHandle old = Entries(table)[i];
  Entries(table)[i] = array;
  if (old != array && IsLiveHandle(old)) DisposeObjHandle(old);
}

void GrowGridLines(ObjHandle item, int n) {
  if (n > kMaxGridLines) RaiseErrorWithObj(kMsgTooManyGridLines, item);
  ObjHandle table = Table(item);
  if (!table) {
    PutSlot(item, 0, NewLineTable(n > 0 ? n : 0));
    return;
  }
  int count = Header(table)->count;
  if (n >= count) GrowTableTo(table, count + n);
}

void EnsureGridLines(ObjHandle item, int n) {
  ObjHandle table = Table(item);
  if (!table) PutSlot(item, 0, NewLineTable(n > 0 ? n : 0));
  else GrowTableTo(table, n);
}

void FreeGridLinesFrom(ObjHandle item, int from) {
  ObjHandle table = Table(item);
  if (!table) return;
  for (int i = from < 0 ? 0 : from; i < Header(table)->count; ++i) {
    ObjHandle a = Entries(table)[i];
    if (!a) break;
    if (IsLiveHandle(a)) DisposeObjHandle(a);
    Entries(table)[i] = kNoObj;
  }
}

void DisposeGridLines(ObjHandle item) {
  ObjHandle table = Table(item);
  if (!table) return;
  ObjHandle* e = Entries(table);
  for (int i = 0; i < Header(table)->count; ++i)
    if (IsLiveHandle(e[i])) DisposeObjHandle(e[i]);
  DisposeObjHandle(table);
  PutSlot(item, 0, kNoObj);
}

void ClearGridLinesCopy(ObjHandle copy) {
  ObjHandle table = Table(copy);
  // The copy still names the source's table: it gets one of its own, all entries empty.
  PutSlot(copy, 0, NewLineTable(table ? Header(table)->count : kFreshGridLineEntries));
}

void ResetGridLineSamples(ObjHandle item) {
  for (int i = 0; i < GridLineCount(item); ++i) {
    ObjHandle a = GridLineArray(item, i);
    if (!a) continue;
    ResizePointArray(a, kGridLineSamples);
    SpreadCurvePoints(a);
  }
}

void ThinGridLineSamples(ObjHandle item, int delta) {
  for (int i = 0; i < GridLineCount(item); ++i) {
    ObjHandle a = GridLineArray(item, i);
    if (!a) continue;
    ObjHandle thinned = ThinCurvePoints(a, delta, item);
    ObjHandle table = Table(item);
    Entries(table)[i] = thinned;  // ThinCurvePoints freed the old block when it made a new one
  }
}

}  // namespace calvora
