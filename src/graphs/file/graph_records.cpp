#include "graphs/file/graph_records.h"

#include <charconv>
#include <string>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/io/stream.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "editing/selection.h"
#include "graphs/axes/graph_axes.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/file/sample_records.h"
#include "graphs/file/table_records.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"
#include "graphs/model/plot_menus.h"
#include "graphs/plots/contour_item.h"
#include "graphs/plots/curve_item.h"
#include "graphs/model/vector_field_menus.h"
#include "graphs/plots/scatter_item.h"
#include "graphs/plots/surface_item.h"
#include "graphs/sampling/plot_grid.h"
#include "graphs/plots/vector_field.h"
#include "notebook/file/field_reader.h"
#include "notebook/file/item_writer.h"
#include "notebook/file/notebook_reader.h"
#include "notebook/file/text_writer.h"
#include "notebook/notebook.h"

namespace calvora {
namespace {

constexpr int kFileFlagDisplay = 0x03;     // the graph's two display bits
constexpr int kFileFlagNoRepeat = 0x04;    // the repeat setting (menu 88) is 0
constexpr int kFileFlagAnimating = 0x08;   // the graph's animation runs
constexpr std::int32_t kDefaultItemColour = 8405120;

oOStream& Out() { return *TextWriter().out; }

int FileFlags(ObjHandle graph) {
  int flags = GraphFlags(graph) & kFileFlagDisplay;
  if (GraphButtonValue(graph, kGraphRepeatSlot) == 0) flags |= kFileFlagNoRepeat;
  Notebook* nb = FindNotebook(graph);
  if (nb != nullptr && nb->pendingAnimation == graph) flags |= kFileFlagAnimating;
  return flags;
}

void UnwrapGraphRanges(ObjHandle graph);

void WriteGraphTail(ObjHandle graph) {
  // A graph read back without plot items may still hold its ranges in the parentheses
  // they were typed in: they go, so that the file holds each range once wrapped.
  UnwrapGraphRanges(graph);
  WriteContainerBody(graph);
  Out().writeString("~t");
  WriteItemFlags(graph);
}

void WriteGraph2D(ObjHandle graph) {
  const Zone f = GraphFrame(graph);
  Out().printf("~G%d %d %d %d\n", f.top, f.left, f.bottom, f.right);
  Out().printf("%d %d %d %d %d\n", FileFlags(graph), GraphButtonValue(graph, kGraphAspectSlot),
               SamplingExponent(graph), GraphButtonValue(graph, kGraphCroppingSlot),
               GraphButtonValue(graph, kGraphSpeedSlot));
  WriteGraphTail(graph);
}

void WriteGraph3D(ObjHandle graph) {
  const Zone f = GraphFrame(graph);
  Out().printf("~Z%d %d %d %d %d\n", f.top, f.left, f.bottom, f.right, FileFlags(graph));
  float m[9];
  GraphRotation(graph, m);
  for (int row = 0; row < 3; ++row)
    Out().printf("%1.5f %1.5f %1.5f\n", m[row * 3], m[row * 3 + 1], m[row * 3 + 2]);
  Out().printf("%d %d %d %d %d 0 0 ? ?\n", GraphButtonValue(graph, kGraphAspectSlot),
               GraphButtonValue(graph, kGraphPerspectiveSlot),
               GraphButtonValue(graph, kGraphCroppingSlot), SamplingExponent(graph),
               GraphButtonValue(graph, kGraphSpeedSlot));
  WriteGraphTail(graph);
}

void WriteCurve(ObjHandle item) {
  const CurveItemStyle* style = CurveStyle(item);
  Out().printf("~L%d %d ? ", style ? style->lineStyle.value : kLineNormal,
               style ? style->colour.value : kColourBlackValue);
  WriteOperands(item);
  WriteItemFlags(item);
}

// The settings shared by both kinds of graph, then the graph goes in after the entry.
struct GraphFields {
  FileRect frame;
  int flags = 0, aspect = 1, perspective = 4, cropping = 4, exponent = 5, size = 10;
};

void PlaceGraph(UniqueTree& owned, const GraphFields& g, ObjHandle entry, std::int32_t range) {
  ObjHandle graph = owned.get();
  SetGraphFrame(graph, Zone{g.frame.left, g.frame.top, g.frame.right, g.frame.bottom, 0, 0});
  SetGraphFlags(graph, static_cast<std::uint8_t>(g.flags & kFileFlagDisplay), kFileFlagDisplay);
  SetSamplingExponent(graph, g.exponent);
  SetGraphButtonByValue(graph, kGraphAspectSlot, kMenuAspect, g.aspect);
  SetGraphButtonByValue(graph, kGraphCroppingSlot, kMenuCropping, g.cropping);
  SetGraphButtonByValue(graph, kGraphSpeedSlot, kMenuSpeed, g.size);
  if (TypeOf(graph) == kObjGraph3D)
    SetGraphButtonByValue(graph, kGraphPerspectiveSlot, kMenuPerspective, g.perspective);
  if (g.flags & kFileFlagNoRepeat) SetGraphButtonByValue(graph, kGraphRepeatSlot, kMenuRepeat, 0);
  graph = InsertRecordItem(owned, entry, range);
  if ((g.flags & kFileFlagAnimating) && Reader().notebook != nullptr)
    Reader().notebook->pendingAnimation = graph;
  ReaderState& r = Reader();
  if (r.contexts.empty()) RaiseError(kMsgNotebookDataError);
  InsertionContext& ctx = r.contexts[static_cast<std::size_t>(r.context)];
  if (ctx.nesting >= kMaxRecordNesting) RaiseError(kMsgNotebookDataError);
  ++ctx.nesting;
  Select(GetChild(graph, FirstChildIndex(graph)), -1);
}

void ReadGraph2D(ObjHandle entry, std::int32_t range) {
  GraphFields g;
  g.frame = ReadRect();
  g.flags = ReadShort(0, 15);
  g.aspect = ReadShort(1, 2);
  g.exponent = ReadShort(0, 12);
  g.cropping = ReadShort(0, 7);
  if (g.cropping == 0) g.cropping = 4;
  g.size = ReadShort(-1, 120);
  if (g.size == -1) g.size = 10;
  UniqueTree graph(NewGraph2D(MakeUndefined(), MakeUndefined()));
  PlaceGraph(graph, g, entry, range);
}

void ReadGraph3D(ObjHandle entry, std::int32_t range) {
  GraphFields g;
  g.frame = ReadRect();
  if (Reader().below151) {
    g.frame.top -= 20, g.frame.left -= 20, g.frame.bottom += 20, g.frame.right += 20;
  }
  g.flags = ReadShort(0, 15);
  float m[9];
  for (int row = 0; row < 3; ++row) {
    double v[3];
    ReadVec3(v);
    for (int c = 0; c < 3; ++c) m[row * 3 + c] = static_cast<float>(v[c]);
  }
  g.aspect = ReadShort(1, 2);
  g.perspective = ReadShort(1, 10);
  g.cropping = ReadShort(1, 10);
  g.exponent = ReadShort(0, 12);
  g.size = ReadShort(-1, 120);
  if (g.size == -1) g.size = 10;
  // The turning speeds of a graph that was turning are read and not resumed.
  ReadShort(-9999, 9999);
  ReadShort(-9999, 9999);
  ReadShort(-99, 99);
  ReadShort(-99, 99);
  UniqueTree graph(NewGraph3D(MakeUndefined(), MakeUndefined(), MakeUndefined()));
  SetGraphRotation(graph.get(), m);
  PlaceGraph(graph, g, entry, range);
}

// A line style button that keeps its value (grid lines use values no menu item has).
MenuButton LineStyleButton(int value) {
  static constexpr int kValues[] = {1, 2, 3, 4, 8, 9};
  int item = 1;
  for (int i = 0; i < 6; ++i)
    if (kValues[i] == value) item = i + 1;
  return MakeMenuButton(kMenuLineStyle, item, value);
}

// The colour menu's item with the value; a colour no item has keeps its value and no item,
// as the button of a new item of that colour does, so the box shows the colour again.
MenuButton ColourButton(std::int32_t value) { return ColourButtonOfValue(value); }

// The colour of axes, tags and grid lines: -1 is the default colour of new graphs.
std::int32_t ItemColourField() {
  const std::int32_t colour = ReadLong(-1, 0x10FFFFFF);
  return colour == -1 ? kDefaultItemColour : colour;
}

// The axis ranges of a graph are typed back as "(a...b)", which the replay keeps as a range
// in parentheses: the parentheses are dropped, so the graph holds the range it was saved
// with.
void UnwrapGraphRanges(ObjHandle graph) {
  for (int axis = 0; axis < GraphAxisCount(graph); ++axis) {
    const int slot = GraphRangeSlot(graph, axis);
    ObjHandle range = slot >= 0 ? GetChild(graph, slot) : kNoObj;
    if (TypeOf(range) != kObjParens || GraphRange(graph, axis) == range) continue;
    ObjHandle owner = ParentOf(GraphRange(graph, axis));
    ObjHandle inner = TakeChild(owner, IndexInParent(GraphRange(graph, axis)));
    SetChild(graph, slot, inner);
  }
}

// A plot item's record may only stand inside a graph, whose ranges are read by then: the
// item would be placed in the graph (not beside it, after the graph's end record).
void CheckInGraph(ObjHandle entry, std::int32_t range) {
  ObjHandle graph = RecordItemContainer(entry, range);
  if (!IsGraph(graph)) RaiseError(kMsgNotebookDataError);
  UnwrapGraphRanges(graph);
}

ObjHandle PlacePlotItem(UniqueTree& item, ObjHandle entry, std::int32_t range) {
  ObjHandle placed = InsertRecordItem(item, entry, range);
  Select(GetChild(placed, FirstChildIndex(placed)), -1);
  return placed;
}

void WriteAxes(ObjHandle item) {
  const AxesStyle* s = AxesStyleOf(item);
  Out().printf("~X%d %d ", s ? s->sides.value : kAxisThisSide, s ? s->colour.value : 0);
  WriteOperands(item);
  WriteItemFlags(item);
}

void ReadAxes(ObjHandle entry, std::int32_t range) {
  const int sides = ReadShort(1, 2);
  const std::int32_t colour = ItemColourField();
  CheckInGraph(entry, range);
  UniqueTree item(NewGraphAxes(MakeUndefined(), MakeUndefined(), MakeUndefined(),
                               GraphResolution(entry)));
  SetAxesSides(item.get(), AxisSidesButton(sides));
  SetAxesColour(item.get(), ColourButton(colour));
  PlacePlotItem(item, entry, range);
}

void WriteTag(ObjHandle item) {
  const TagStyle* s = TagStyleOf(item);
  Out().printf("~Y%d %d ? ? %d ", s ? s->alignment.value : kTagCentred,
               s ? s->leader.value : kTagNoLeader, s ? s->colour.value : 0);
  WriteOperands(item);
  WriteItemFlags(item);
}

void ReadTag(ObjHandle entry, std::int32_t range) {
  const int alignment = ReadShort(11, 33);
  const int leader = ReadShort(0, 1);
  ReadShort(-32768, 32767);
  ReadShort(-32768, 32767);
  const std::int32_t colour = ItemColourField();
  CheckInGraph(entry, range);
  UniqueTree item(NewGraphTag(MakeUndefined(), MakeUndefined(), GraphResolution(entry)));
  if (TagStyle* s = TagStyleOf(item.get())) {
    for (int i = 1; i <= 11; ++i)
      if (TagAlignmentValue(i) == alignment) s->alignment = TagAlignmentButton(i);
    s->leader = TagLeaderButton(leader == kTagLeaderShown ? 1 : kTagNoLeaderItem);
  }
  SetTagColour(item.get(), ColourButton(colour));
  PlacePlotItem(item, entry, range);
}

void WriteGridLines(ObjHandle item) {
  const GridLinesStyle* s = GridStyle(item);
  Out().printf("~R%d %d ", s ? s->colour.value : 0, s ? s->lineStyle.value : kLineNormal);
  WriteOperands(item);
  WriteItemFlags(item);
}

void ReadGridLines(ObjHandle entry, std::int32_t range) {
  const std::int32_t colour = ItemColourField();
  int lineStyle = ReadShort(0, 128);
  if (lineStyle < 1) lineStyle = 1;
  CheckInGraph(entry, range);
  UniqueTree item(NewGridLines(MakeUndefined(), MakeUndefined(), MakeUndefined(), MakeUndefined()));
  SetGridColour(item.get(), ColourButton(colour));
  SetGridLineStyle(item.get(), LineStyleButton(lineStyle));
  PlacePlotItem(item, entry, range);
}

MenuButton MarkerButton(int value) {
  static constexpr int kValues[] = {1, 2, 3, 4, 5, 6, 0, 17, 21};  // item 7 is a separator
  int item = kMarkerTriangle;
  for (int i = 0; i < 9; ++i)
    if (kValues[i] == value && value != 0) item = i + 1;
  return MakeMenuButton(kMenuMarker, item, value);
}

void WriteScatter(ObjHandle item) {
  const ScatterItemStyle* s = ScatterStyle(item);
  Out().printf("~S%d ? %d ? ? ", s ? s->marker.value : kMarkerTriangle,
               s ? s->colour.value : kColourBlueValue);
  WriteOperands(item);
  WriteItemFlags(item);
}

void ReadScatter(ObjHandle entry, std::int32_t range) {
  const int marker = ReadShort(1, 2000);
  ReadShort(-32768, 32767);
  const std::int32_t colour = ReadLong(0, 0x16FFFFFF);
  ReadShort(-32768, 32767);
  ReadShort(-32768, 32767);
  CheckInGraph(entry, range);
  UniqueTree item(NewScatterPlot(MakeUndefined(), MakeUndefined(), MakeUndefined(),
                                 GraphResolution(entry)));
  if (ScatterItemStyle* s = ScatterStyle(item.get())) s->marker = MarkerButton(marker);
  SetScatterColour(item.get(), ColourButton(colour));
  PlacePlotItem(item, entry, range);
}

int VectorValue(ObjHandle item, int menu, int fallback) {
  const MenuButton* b = VectorFieldButton(item, menu);
  return b != nullptr ? b->value : fallback;
}

void WriteVectorField(ObjHandle item) {
  Out().printf("~F%d %d %d %d ? ? %d ? ? ", VectorValue(item, 96, 1), VectorValue(item, 97, 1),
               VectorValue(item, 98, 3), VectorValue(item, 99, 2),
               VectorValue(item, kMenuPlotColour, 0));
  WriteOperands(item);
  WriteItemFlags(item);
}

// Sets the field's button of the menu to the item with the value (unchanged when none has).
void SetVectorValue(ObjHandle item, int menu, std::int32_t value) {
  std::int32_t v = 0;
  for (int i = 1; i <= 8; ++i)
    if (VectorMenuValue(menu, i, &v) && v == value) {
      SetVectorFieldButton(item, MenuCommand(menu, i));
      return;
    }
}

void ReadVectorField(ObjHandle entry, std::int32_t range) {
  const int arms = ReadShort(1, 6);
  const int heads = ReadShort(0, 1);
  const int density = ReadShort(1, 5);
  const int size = ReadShort(0, 5);
  ReadShort(-32768, 32767);
  ReadShort(-32768, 32767);
  const std::int32_t colour = ReadLong(-1, 0x16FFFFFF);
  ReadShort(-32768, 32767);
  ReadShort(-32768, 32767);
  CheckInGraph(entry, range);
  VectorFieldOptions options;
  ObjHandle graph = FindProp(entry);
  if (!IsGraph(graph)) graph = ParentOf(graph);
  options.dimensions = Is3DGraph(graph) ? 3 : 2;
  UniqueTree item(NewVectorFieldPlot(MakeUndefined(), MakeUndefined(), MakeUndefined(),
                                     GraphResolution(entry), options));
  SetVectorValue(item.get(), 96, arms);
  SetVectorValue(item.get(), 97, heads);
  SetVectorValue(item.get(), 98, density);
  SetVectorValue(item.get(), 99, size);
  SetVectorFieldColour(item.get(), ColourButton(colour == -1 ? kDefaultItemColour : colour));
  PlacePlotItem(item, entry, range);
}

// Colourings of a surface (menu 79).
constexpr int kColourOne = 1, kColourTwo = 2, kColourScheme = 3, kColourModel = 6;

void WriteSurface(ObjHandle item) {
  const SurfaceSettings* s = SurfaceSettingsOf(item);
  if (s == nullptr) return;
  const int mapping = s->mapping.value;
  Out().printf("~D%d %d %d ", s->mesh.value, s->optics.value, mapping);
  if (mapping == kColourOne) {
    Out().printf("%d ? ? ", s->first.value);
  } else if (mapping == kColourTwo) {
    Out().printf("%d %d ? ", s->first.value, s->second.value);
  } else if (mapping == kColourScheme || mapping == kColourModel) {
    Out().printf("%d ? ? ", s->first.value);
  } else {
    Out().writeString("? ? ? ");
  }
  WriteOperands(item);
  WriteItemFlags(item);
}

void ReadSurface(ObjHandle entry, std::int32_t range) {
  const int mesh = ReadShort(1, 4);
  int optics = ReadShort(1, 10);
  if (optics < 3) optics = 3;
  const int mapping = ReadShort(1, 100);
  const std::int32_t a = ReadLong(0, 0x16FFFFFF);
  const std::int32_t b = ReadLong(0, 0x16FFFFFF);
  ReadShort(-32768, 32767);
  CheckInGraph(entry, range);
  UniqueTree item(NewSurfacePlot(MakeUndefined(), MakeUndefined(), MakeUndefined(),
                                 MakeUndefined(), kGridWhenDrawn));
  if (SurfaceSettings* s = SurfaceSettingsOf(item.get())) {
    // Menu 76 lists the optics 3 to 6; the items of menus 77 and 79 to 81 are their values.
    s->optics = MakeMenuButton(kMenuSurfaceOptics, optics >= 3 && optics <= 6 ? optics - 2 : 1, optics);
    s->mesh = MakeMenuButton(kMenuSurfaceMesh, mesh, mesh);
    s->mapping = MakeMenuButton(kMenuColourMapping, mapping, mapping);
    if (mapping == kColourOne || mapping == kColourTwo) {
      s->first = ColourButton(a);
      s->firstColour = UnpackColourValue(a);
    }
    if (mapping == kColourTwo) {
      s->second = ColourButton(b);
      s->secondColour = UnpackColourValue(b);
    }
    if (mapping == kColourScheme) s->first = MakeMenuButton(kMenuColourScheme, a, a);
    if (mapping == kColourModel) s->first = MakeMenuButton(kMenuColourModel, a, a);
  }
  PlacePlotItem(item, entry, range);
}

constexpr int kMenuContourSpacing = 90;
constexpr int kMenuContourResolution = 91;
constexpr int kMenuContourLabels = 92;

// The spacing (its value less one), then labels, line style, colour and resolution as colon
// fields: the reader leaves those in the stream, where they are typed into the operands and
// then replaced by the operands' own text.
void WriteContour(ObjHandle item) {
  const ContourSettings* s = ContourSettingsOf(item);
  if (s == nullptr) return;
  Out().printf("~O%d ? ? %d:%d:%d:%d:", s->spacing.value - 1, s->labels.value,
               s->lineStyle.value, s->colour.value, s->resolution.value);
  WriteOperands(item);
  WriteItemFlags(item);
}

// The four colon fields, when the first is a labels value (1 to 10).
bool ContourFields(std::int32_t out[4]) {
  const std::string text = PeekColonFields(4);
  std::size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t colon = text.find(':', at);
    if (colon == std::string::npos) return false;
    const std::string field = text.substr(at, colon - at);
    const auto r = std::from_chars(field.data(), field.data() + field.size(), out[i]);
    if (r.ec != std::errc() || r.ptr != field.data() + field.size()) return false;
    at = colon + 1;
  }
  return out[0] >= 1 && out[0] <= 10;
}

void ReadContour(ObjHandle entry, std::int32_t range) {
  const int spacing = ReadShort(0, 20) + 1;
  ReadShort(1, 10);
  ReadShort(1, 10);
  std::int32_t fields[4] = {};
  const bool applied = ContourFields(fields);
  CheckInGraph(entry, range);
  UniqueTree item(NewContourPlot(MakeUndefined(), MakeUndefined(), MakeUndefined(),
                                 MakeUndefined(), kGridWhenDrawn));
  if (ContourSettings* s = ContourSettingsOf(item.get())) {
    // The items of menus 90 to 92 are their values.
    s->spacing = MakeMenuButton(kMenuContourSpacing, spacing, spacing);
    if (applied) {
      s->labels = MakeMenuButton(kMenuContourLabels, fields[0], fields[0]);
      s->lineStyle = LineStyleButton(fields[1]);
      s->colour = ColourButton(fields[2]);
      s->colourBytes = UnpackColourValue(fields[2]);
      s->resolution = MakeMenuButton(kMenuContourResolution, fields[3], fields[3]);
    }
  }
  PlacePlotItem(item, entry, range);
}

void ReadCurve(ObjHandle entry, std::int32_t range) {
  const int lineStyle = ReadShort(1, 9);
  const std::int32_t colour = ReadLong(0, 0x10FFFFFF);
  ReadShort(-32768, 32767);
  CheckInGraph(entry, range);
  UniqueTree item(NewCurvePlot(MakeUndefined(), MakeUndefined(), GraphResolution(entry)));
  SetCurveLineStyle(item.get(), LineStyleButton(lineStyle));
  SetCurveColour(item.get(), ColourButton(colour));
  PlacePlotItem(item, entry, range);
}

}  // namespace

void InstallGraphRecords() {
  SetTextWriterEntry(kObjGraph2D, WriteGraph2D);
  SetTextWriterEntry(kObjGraph3D, WriteGraph3D);
  SetTextWriterEntry(kObjCurve, WriteCurve);
  SetRecordReader('G', ReadGraph2D);
  SetRecordReader('Z', ReadGraph3D);
  SetRecordReader('L', ReadCurve);
  SetTextWriterEntry(kObjAxes, WriteAxes);
  SetTextWriterEntry(kObjTag, WriteTag);
  SetTextWriterEntry(kObjGridLines, WriteGridLines);
  SetRecordReader('X', ReadAxes);
  SetRecordReader('Y', ReadTag);
  SetRecordReader('R', ReadGridLines);
  SetTextWriterEntry(kObjScatter, WriteScatter);
  SetRecordReader('S', ReadScatter);
  SetTextWriterEntry(kObjVectorField, WriteVectorField);
  SetRecordReader('F', ReadVectorField);
  SetTextWriterEntry(kObjSurface, WriteSurface);
  SetRecordReader('D', ReadSurface);
  SetTextWriterEntry(kObjContour, WriteContour);
  SetRecordReader('O', ReadContour);
  InstallSampleRecords();
  InstallTableRecords();
}

}  // namespace calvora
