// The plot items of a new graph and of an item added to a graph: which item each graph kind
// gets, written as expressions over the axis, independent and dependent variables and the
// graph's bound constants, with the styles that the item counts pick. The item makers of
// the single kinds are only called here.
#pragma once
#include "core/dialog_args.h"
#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// Graph kind bits.
enum GraphKindBit : int {
  kKind3D = 0x40,
  kKindDefaultAxes = 0x80,
  kKindRoleMask = 0x30,
  kKindTwoIndependents = 0x10,
  kKindData = 0x20,
  kKindParametric = 0x30,
  kKindLogX = 0x100,
  kKindLogY = 0x200,
  kKindPolar = 0x400,
};

// Item kinds of the add-item commands.
enum GraphItemKind : int {
  kItemNewGraph = 2,
  kItemCurve = 3,
  kItemSurface = 4,
  kItemContour = 5,
  kItemScatter = 6,
  kItemAxes = 7,
  kItemGridLines = 8,
  kItemVectorField = 9,
  kItemTag = 10,
  kItemImplicit = 95,
};

// The graph's items by kind, counted before an item is added (they pick its style).
struct GraphItemCounts {
  int curves = 0;
  int surfaces = 0;
  int contours = 0;
  int scatters = 0;
  int fields = 0;
};

// Everything the builders read. The handles are the command's; the builders copy them.
struct NewItemContext {
  ObjHandle graph;
  int kind = 0;
  bool templateMode = false;
  ObjHandle axis[3];     // X, Y, Z
  ObjHandle indep[3];    // I1, I2, I3
  ObjHandle dep[3];      // D1, D2, D3
  ObjHandle matrixDep;   // a matrix-valued dependent variable of a parametric kind, or none
  ObjHandle definingEquation;  // the selected equation, or none
  ObjHandle table;             // a selected table, or none
  ObjHandle tableFunction;     // the table's function f
  ObjHandle tableArgument;     // x of a table named f(x), or none
  GraphItemCounts counts;
  int markerSize = 6;    // scatter markers
  bool centredAxes = false;  // the notebook's setting: axes through zero where it is shown
};

// The dependent expression of curves: the selected table's function applied to I1 (through
// Re, after message 871, for a table of complex values), else D1.
ObjHandle DependentExpression(const NewItemContext& c);

// The axis (0-2) that the variable is among the context's axis variables, or -1.
int AxisOfVariable(const NewItemContext& c, ObjHandle v);

// The equation v = bound...bound over the axis v is (lower and upper bound of 2-D or 3-D
// axes); with `log` the bounds become 10^bound. A variable that is no axis reports an
// internal check and takes the last axis.
ObjHandle LineOverX(const NewItemContext& c, ObjHandle v, bool log);
// v = the bounds of the axis; an axis that is none reports an internal check and gives v = v.
ObjHandle GoodRange(const NewItemContext& c, ObjHandle v, int axis);

// For cylindrical and spherical surfaces: axis 1 over 0...radius, axis 2 over 0...2 pi,
// axis 3 over bottom...top (cylindrical) or 0...pi (spherical).
ObjHandle RangeForIndep(const NewItemContext& c, ObjHandle v);
// The declared lower and upper bounds of v as new nodes; a bound that does not evaluate to
// a finite real counts as missing: with only a, the upper is 2a (a > 0), 0 (a < 0) or 3;
// with only b, the lower is 2b (b < 0), 0 (b > 0) or -3; with neither, -3...3.
void DeclaredAxisBounds(ObjHandle v, ObjHandle* low, ObjHandle* high);

// The record of the tag-text dialog (4143, UserServices::RunDialog): the text it starts
// with, and on OK the typed text written to the buffer of `size` bytes, cut to fit.
inline constexpr int kDialogTagText = 4143;
struct TagTextArgs : DialogArgs {
  const char* initial = nullptr;
  char* text = nullptr;
  int size = 0;
};

// Builds and appends to the graph the main item of a new graph of the context's kind and
// returns it (none in template mode); raises 866 for a scatter without data.
ObjHandle AddMainItem(const NewItemContext& c);
// Builds and appends one item of the item kind (3-10, 95), styled by the counts; returns
// the last item appended (none when the tag dialog was cancelled).
ObjHandle AddItemOfKind(const NewItemContext& c, int itemKind);
// The axes items of the kind, and the grid lines, appended to the graph; in template mode
// one item of undefined expressions each. With centred axes each Cartesian axis runs through
// zero on the others, clamped into their bounds: max(low, min(0, high)).
void AddAxesItems(const NewItemContext& c);
void AddGridItems(const NewItemContext& c);
// The add-tag command's tag with its text item after it; none when the dialog is cancelled.
ObjHandle AddTagItem(const NewItemContext& c);
// A plot item of the item kind whose expressions are all undefined, sampling exponent 5.
ObjHandle NewTemplateItem(int itemKind, bool is3D);
// The last item of a graph (none when it has no items).
ObjHandle LastGraphItem(ObjHandle graph);
// Appends a tag's text item after the tag in the graph, one outline level deeper.
void AppendTagText(ObjHandle graph, ObjHandle tag, const char* text);

// Styles of added items from the count of the graph's items of that kind.
void StyleAddedCurve(ObjHandle curve, int count);
void StyleAddedSurface(ObjHandle surface, int count);
void StyleAddedScatter(ObjHandle scatter, int count);

}  // namespace calvora
