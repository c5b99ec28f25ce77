// Tracing contour lines square by square: the level crossings on the edges of one grid
// square, paired into segments and drawn, and the marks of which levels are labelled where.
#pragma once
#include <cstdint>
#include <vector>

#include "core/zone.h"
#include "graphs/sampling/contour_levels.h"
#include "graphs/sampling/plot_grid.h"
#include "ports/ports/color.h"

namespace calvora {

struct GraphDrawContext;

// The level code kept in the first two colour bytes of a contour cell.
std::uint16_t CellLevelCode(const GridCell& cell);
void SetCellLevelCode(GridCell& cell, std::uint16_t code);

struct ContourCrossing {
  Point at;
  int level = 0;  // level index (16 is the first level)
};
inline constexpr int kMaxSquareCrossings = 99;

// The crossings of the levels between the codes a and b on the edge from screen point A to
// B, appended to the list (which keeps at most 99). Nothing when either code has no value
// or both lie in the same band.
void ContourCrossings(std::uint16_t a, std::uint16_t b, Point A, Point B,
                      std::vector<ContourCrossing>* crossings);

// Where each level is labelled: one mark and place per level index below 100.
struct ContourLabels {
  bool labelled[kContourLevels] = {};
  Point place[kContourLevels] = {};
  ContourLevels levels;
  int precision = 1;
  void Clear();
};

// Draws the contour lines of the square with corners p, q, r, s (in order along its edges)
// in the colour and line style. With labels (a label candidate square), the first segment
// of a level not yet labelled marks it; the level index so marked is returned, else
// kNoLevel. A corner without a value is replaced by a neighbour (the square is drawn as a
// triangle); nothing is drawn unless every corner is on the screen.
std::uint16_t DrawContourSquare(const GraphDrawContext& ctx, const GridCell& p, const GridCell& q,
                                const GridCell& r, const GridCell& s, ContourLabels* labels,
                                const Rgba& colour, int style);

}  // namespace calvora
