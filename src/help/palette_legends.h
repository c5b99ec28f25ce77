// The palette legend pages: for each palette its pages in turn, each entry with the button's
// picture, its name, the keys that do the same and a line of explanation. A page's default
// button goes on; "취소" stops the group.
#pragma once

namespace calvora {

inline constexpr int kDlgFirstLegendPage = 4294;
inline constexpr int kDlgLastLegendPage = 4304;

// One page: 1 for its default button, 0 for "취소" or Escape (pages 4297 and 4302 have no
// "취소": Escape does nothing there).
int PaletteLegendDialog(int pageId);

void ShowBuildPaletteLegend();
void ShowComputePaletteLegend();
void ShowGraphPaletteLegend();
void ShowOtherPaletteLegend();

}  // namespace calvora
