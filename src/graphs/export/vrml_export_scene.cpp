// The text of a VRML 1.0 scene of a graph's surfaces.
#include <span>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "core/user_abort.h"
#include "graphs/export/vrml_export.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/plots/surface_item.h"
#include "graphs/sampling/plot_grid.h"
#include "core/io/stream.h"

namespace calvora {
namespace {

constexpr double kSceneHalfSize = 40;
constexpr double kByteToUnit = 0.0039216;

// Lights by the lighting value of the first surface.
constexpr const char* kWhiteLights[] = {
    "DirectionalLight { on TRUE intensity 0.7 color 1 1 1 direction 1 1 1 }",
    "DirectionalLight { on TRUE intensity 0.7 color 1 1 1 direction -1 -1 1 }",
    "DirectionalLight { on TRUE intensity 0.7 color 1 1 1 direction 1 -1 -1 }",
    "DirectionalLight { on TRUE intensity 0.7 color 1 1 1 direction -1 1 -1 }",
};
constexpr const char* kColouredLights[] = {
    "DirectionalLight { on TRUE intensity 1 color 1 1 1 direction 1 1 1 }",
    "DirectionalLight { on TRUE intensity 1 color 1 1 1 direction -1 -1 -1 }",
};
constexpr const char* kAprilLights[] = {
    "DirectionalLight { on TRUE intensity 0.5 color 1 0.4 0.4 direction 1 0 0 }",
    "DirectionalLight { on TRUE intensity 0.5 color 1 0.4 0.4 direction -1 0 0 }",
    "DirectionalLight { on TRUE intensity 0.5 color 0.4 1 0.4 direction 0 1 0 }",
    "DirectionalLight { on TRUE intensity 0.5 color 0.4 1 0.4 direction 0 -1 0 }",
    "DirectionalLight { on TRUE intensity 0.5 color 0.4 0.4 1 direction 0 0 1 }",
    "DirectionalLight { on TRUE intensity 0.5 color 0.4 0.4 1 direction 0 0 -1 }",
};
constexpr const char* kJulyLights[] = {
    "DirectionalLight { on TRUE intensity 0.8 color 0.1 1 0.1 direction 1 0 0 }",
    "DirectionalLight { on TRUE intensity 0.8 color 0.1 1 0.1 direction -1 0 0 }",
    "DirectionalLight { on TRUE intensity 0.8 color 1 0.1 0.1 direction 0 1 0 }",
    "DirectionalLight { on TRUE intensity 0.8 color 1 0.1 0.1 direction 0 -1 0 }",
    "DirectionalLight { on TRUE intensity 0.8 color 0.1 0.1 1 direction 0 0 1 }",
    "DirectionalLight { on TRUE intensity 0.8 color 0.1 0.1 1 direction 0 0 -1 }",
};

std::span<const char* const> LightsFor(int lighting) {
  switch (lighting) {
    case 1:
    case 2:
    case 3:
      return kWhiteLights;
    case 4:
      return kColouredLights;
    case 5:
      return kAprilLights;
    case 6:
      return kJulyLights;
    default:
      return {};
  }
}

int SceneLighting(ObjHandle graph) {
  ObjHandle surface = FirstGraphItemOfKind(graph, kObjSurface);
  const SurfaceSettings* s = surface ? SurfaceSettingsOf(surface) : nullptr;
  return s ? s->optics.value : kOpticsOpaque;
}

bool ValidCorner(const GridCell& c) {
  const ProjectedPoint& p = c.point;
  return (p.state & kCellProjected) && !(p.state & kCellOutside) && p.x != kFixedInvalid &&
         p.y != kFixedInvalid && p.z != kFixedInvalid;
}

// A cell (i, j) spans the corners (i, j) to (i + 1, j + 1) and takes the colour of (i, j).
bool CellWritten(ObjHandle grid, int i, int j) {
  const GridCell& c = GridCellAt(grid, i, j);
  if (!(c.point.state & kCellColoured) || (c.point.state & kCellUndefined)) return false;
  return ValidCorner(c) && ValidCorner(GridCellAt(grid, i, j + 1)) &&
         ValidCorner(GridCellAt(grid, i + 1, j)) && ValidCorner(GridCellAt(grid, i + 1, j + 1));
}

// The single-precision value of a scene coordinate, as the scene format writes them.
double SceneCoordinate(Fixed v) {
  return static_cast<float>(kSceneHalfSize * (static_cast<double>(v) / kFixedOne));
}

double ColourUnit(std::uint8_t byte) { return static_cast<float>(byte * kByteToUnit); }

void WritePoints(oOStream& out, ObjHandle grid, const PlotGridHeader& h) {
  for (int k = 0; k < h.rows * h.cols; ++k) {
    const ProjectedPoint& p = GridCells(grid)[k].point;
    out.printLine("%g %g %g,", SceneCoordinate(p.x), SceneCoordinate(p.y), SceneCoordinate(p.z));
  }
}

// Calls f(i, j) for every cell that is written, row by row.
template <class F>
void ForEachWrittenCell(ObjHandle grid, const PlotGridHeader& h, F&& f) {
  for (int i = 0; i + 1 < h.rows; ++i)
    for (int j = 0; j + 1 < h.cols; ++j)
      if (CellWritten(grid, i, j)) f(i, j);
}

void WriteColours(oOStream& out, ObjHandle grid, const PlotGridHeader& h) {
  ForEachWrittenCell(grid, h, [&](int i, int j) {
    const Rgba& rgb = GridCellAt(grid, i, j).colour;
    out.printLine("%1.2f %1.2f %1.2f,", ColourUnit(rgb.r), ColourUnit(rgb.g), ColourUnit(rgb.b));
  });
}

// Per-face binding starts the colour list over for the second half of the faces, so the two
// triangles of a cell, written in two runs, both take the cell's colour.
void WriteFaces(oOStream& out, ObjHandle grid, const PlotGridHeader& h) {
  const long c = h.cols;
  ForEachWrittenCell(grid, h, [&](int i, int j) {
    const long k = c * i + j;
    out.printLine("%ld, %ld, %ld, -1,", k, k + 1, c + k + 1);
  });
  out.writeLine("");
  ForEachWrittenCell(grid, h, [&](int i, int j) {
    const long k = c * i + j;
    out.printLine("%ld, %ld, %ld, -1,", k, c + k + 1, c + k);
  });
}

void WriteSurface(oOStream& out, ObjHandle surface) {
  ObjHandle grid = ItemGrid(surface);
  if (!grid) return;
  const PlotGridHeader h = *GridHeader(grid);
  out.writeLine("Separator {");
  out.writeLine("Coordinate3 { point [");
  WritePoints(out, grid, h);
  out.writeString("] }\n\n");
  out.writeLine("Material { diffuseColor [");
  WriteColours(out, grid, h);
  out.writeString("] }\n\n");
  out.writeLine("IndexedFaceSet {");
  out.writeLine("coordIndex [");
  WriteFaces(out, grid, h);
  out.writeLine("]");
  out.writeLine("}");
  out.writeLine("}");
}

}  // namespace

void WriteVRMLScene(ObjHandle graph, oOStream& out) {
  out.writeString("#VRML V1.0 ascii\n\nSeparator {\n\n");
  out.writeLine(
      "PerspectiveCamera { position 0 -80 40 orientation 1 0 0 1 focalDistance 100 heightAngle 1 }");
  out.writeString("MaterialBinding { value PER_FACE }\n\n");
  for (const char* light : LightsFor(SceneLighting(graph))) out.writeLine(light);
  ForEachGraphItem(graph, [&](ObjHandle item) {
    if (TypeOf(item) == kObjSurface) WriteSurface(out, item);
    CheckUserAbort();
  });
  out.writeString("\n\n}\n\n");
}

}  // namespace calvora
