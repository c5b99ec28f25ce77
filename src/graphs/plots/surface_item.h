// The surface plot item 'D': slot 0 its grid, children 1-4 the point expression, the range
// equations of the two variables (rows, then columns) and the colour expression (or
// c = low...high, whose range normalises the colour value); after them a settings record
// with the optics, mesh and colour-mapping buttons, the two colour (or scheme or model)
// buttons and the two unpacked colours.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "graphs/model/surface_cell_colour.h"
#include "ports/ports/color.h"

namespace calvora {

inline constexpr int kMenuSurfaceOptics = 76;
inline constexpr int kMenuSurfaceMesh = 77;
inline constexpr int kMenuColourMapping = 79;
inline constexpr int kMenuColourScheme = 80;
inline constexpr int kMenuColourModel = 81;

inline constexpr std::int32_t kOpticsOpaque = 3;
inline constexpr std::int32_t kMeshNone = 1;
inline constexpr std::int32_t kMeshShown = 2;

enum SurfaceChild : int {
  kSurfacePoint = 1,
  kSurfaceFirstRange = 2,
  kSurfaceSecondRange = 3,
  kSurfaceColour = 4,
};

struct SurfaceSettings {
  MenuButton optics;
  MenuButton mesh;
  MenuButton mapping;
  MenuButton first;   // a colour, or the scheme or model of the mapping
  MenuButton second;  // the second colour of a gradient
  Rgba firstColour{255, 255, 255, 255};
  Rgba secondColour{0, 0, 0, 255};
};

// A new 'D' owning the four expressions, with a grid of (2^exponent + 1)^2 cells (none yet
// for kGridWhenDrawn) and the
// default buttons: April lighting, mesh, solid colour white (second colour black, hidden).
ObjHandle NewSurfacePlot(ObjHandle point, ObjHandle firstRange, ObjHandle secondRange,
                         ObjHandle colour, int exponent);

// The settings record of a surface (null for another node). Good until the node grows.
SurfaceSettings* SurfaceSettingsOf(ObjHandle surface);
// The mapping, its scheme or model, and the two colours, for the cell colouring.
SurfaceColourSettings SurfaceColourSettingsOf(ObjHandle surface);
// Sets the first or second colour button to an item of the colour menu and unpacks it.
void SetSurfaceColourItem(ObjHandle surface, bool second, int item);

// The colour expression and its normalising range when the child is c = low...high.
struct SurfaceColourExpr {
  ObjHandle expression;
  ObjHandle low;
  ObjHandle high;
};
SurfaceColourExpr SplitSurfaceColour(ObjHandle child);
// Evaluates the bounds of c = low...high (no normalising without them).
ColourRange EvalSurfaceColourRange(const SurfaceColourExpr& colour);

}  // namespace calvora
