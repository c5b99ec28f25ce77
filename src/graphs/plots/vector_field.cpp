#include "graphs/plots/vector_field.h"

#include <algorithm>
#include <vector>

#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/plot_menus.h"
#include "graphs/model/vector_field_menus.h"
#include "graphs/sampling/plot_points.h"

namespace calvora {
namespace {

// The components of a row written as a matrix or a list, parentheses around it allowed;
// none for anything else.
std::vector<ObjHandle> RowComponents(ObjHandle node) {
  while (TypeOf(node) == kObjParens && ChildCount(node) == 1) node = GetChild(node, 0);
  std::vector<ObjHandle> out;
  if (TypeOf(node) != kObjMatrix && TypeOf(node) != kObjList) return out;
  for (int i = 0; i < ChildCount(node); ++i) out.push_back(GetChild(node, i));
  return out;
}

int DimensionsOf(ObjHandle location, int given) {
  if (given == 2 || given == 3) return given;
  return RowComponents(location).size() == 3 ? 3 : 2;
}

// The equation of the first selected expression, or of the statement it is.
ObjHandle SelectedEquation() {
  ObjHandle node = SelectionCount() > 0 ? SelectedNode(0) : kNoObj;
  if (node && TypeOf(node) != kObjEqual && IsStatement(node)) node = GetChild(node, 0);
  return TypeOf(node) == kObjEqual && ChildCount(node) == 2 ? node : kNoObj;
}

// Whether the selection holds a constant vector of that many plain numbers.
bool SelectionIsConstantVector(int dimensions) {
  ObjHandle eq = SelectedEquation();
  if (!eq) return false;
  std::vector<ObjHandle> c = RowComponents(GetChild(eq, 1));
  return static_cast<int>(c.size()) == dimensions && std::all_of(c.begin(), c.end(), IsSignedReal);
}

ObjHandle ZeroRow(int dimensions) {
  return dimensions == 3 ? MakeRow3(MakeZero(), MakeZero(), MakeZero()) : MakeRow2(MakeZero(), MakeZero());
}

}  // namespace

ObjHandle NewVectorFieldPlot(ObjHandle location, ObjHandle vector, ObjHandle ranges, int exponent,
                             const VectorFieldOptions& options) {
  const int dimensions = DimensionsOf(location, options.dimensions);
  const bool constant = SelectionIsConstantVector(dimensions);
  if (constant) {
    DisposeObj(location);
    DisposeObj(ranges);
    location = ZeroRow(dimensions);
    ranges = MakeUndefined();
  }
  ObjHandle item = NewOperator(kObjVectorField, 4, sizeof(VectorFieldStyle));
  PutSlot(item, 0, NewPointArray(3 << std::clamp(exponent, 0, kMaxSamplingExponent)));
  SetChild(item, kVectorLocationSlot, location);
  SetChild(item, kVectorVectorSlot, vector);
  SetChild(item, kVectorRangesSlot, ranges);
  VectorFieldStyle* style = VectorStyle(item);
  style->arms = DefaultArmsButton();
  style->heads = DefaultHeadsButton();
  style->density = DefaultDensityButton();
  style->size = constant ? VectorMenuButton(kMenuVectorSize, kSizeTrue) : DefaultSizeButton();
  SetVectorFieldColour(item, CycleColourButton(options.colourIndex));
  return item;
}

VectorFieldStyle* VectorStyle(ObjHandle item) {
  VectorFieldStyle* style =
      TypeOf(item) == kObjVectorField ? TailRecord<VectorFieldStyle>(item) : nullptr;
  if (!style) CALVORA_INTERNAL_CHECK("VectorStyle");
  return style;
}

void SetVectorFieldColour(ObjHandle item, const MenuButton& colour) {
  if (VectorFieldStyle* style = VectorStyle(item)) {
    style->colour = colour;
    style->colourBytes = UnpackColourValue(colour.value);
  }
}

MenuButton* VectorFieldButton(ObjHandle item, int menu) {
  VectorFieldStyle* style = VectorStyle(item);
  if (!style) return nullptr;
  switch (menu) {
    case kMenuVectorArms: return &style->arms;
    case kMenuVectorHeads: return &style->heads;
    case kMenuVectorDensity: return &style->density;
    case kMenuVectorSize: return &style->size;
    case kMenuPlotColour: return &style->colour;
    default: return nullptr;
  }
}

bool SetVectorFieldButton(ObjHandle item, std::int32_t command) {
  const int menu = command >> 8;
  const int entry = command & 0xFF;
  std::int32_t value = 0;
  if (menu == kMenuPlotColour || !VectorMenuValue(menu, entry, &value)) return false;
  MenuButton* button = VectorFieldButton(item, menu);
  if (!button) return false;
  button->value = value;
  button->menu = menu;
  button->command = command;
  return true;
}

}  // namespace calvora
