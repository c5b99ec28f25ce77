// The icons of notebook items: three pictures per kind, of 8, 16 and 32 pixels, of which the
// icon level of the metrics picks one. Statement-like items show theirs under the first icon
// switch; declarations, independence statements, rules, case theories and plot items under
// either switch.
#pragma once
#include "core/handle.h"
#include "core/zone.h"
#include "display/display_context.h"

namespace calvora {

enum class ItemIcon : int {
  kGiven,
  kConclusion,
  kAnimatedGiven,       // a given that a graph animation made for its variable
  kAnimatedConclusion,  // a conclusion with the same flag
  kDeclaration,
  kIndependence,
  kCaseTheory,
  kRule,
  kComment,
  kPageBreak,
  kCurve,
  kScatter,
  kVectorField,
  kAxes,
  kTag,
  kGridLines,
  kSurface,
  kContours,
  kTable,          // a data table 'N'
  kTableAltHeader,  // a data table in the alternative header style
};
inline constexpr int kItemIconCount = 20;

struct IconPictures {
  int small = 0;   // 8 pixels
  int medium = 0;  // 16 pixels
  int large = 0;   // 32 pixels
  bool eitherSwitch = false;  // shown under the second icon switch too
};

const IconPictures& PicturesOf(ItemIcon icon);
// The picture for an icon level: 8 pixels at level 0, 16 at level 1, 32 above.
int PictureForLevel(const IconPictures& pictures, int iconLevel);
// The icon of a plot item type ('L' 'S' 'F' 'X' 'Y' 'R' 'D' 'O'); false for another type.
bool PlotItemIcon(char type, ItemIcon* out);

// Whether the icon shows under the context's settings.
bool IconShown(const DisplayContext& ctx, ItemIcon icon);
// The icon box at (left, top): icon size square, its baseline the icon baseline.
Zone IconBox(const DisplayContext& ctx, int left, int top);
// Draws the icon's picture into the box when it shows.
void DrawItemIcon(DisplayContext& ctx, ItemIcon icon, const Zone& box);

}  // namespace calvora
