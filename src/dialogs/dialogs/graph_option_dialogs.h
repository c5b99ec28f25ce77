// The graph preferences of a notebook: dialog 4127 (initial colour of axes and grid lines of
// new graphs, centred axes), 4128 (when the computed data of graphs is kept) and 4129 (what
// an animated graph shows). The callers own the records, copy them from and back into the
// notebook's settings and apply them.
#pragma once
#include <cstdint>

namespace calvora {

inline constexpr int kDialogGraphCreationOptions = 4127;
inline constexpr int kDialogGraphSaveOptions = 4128;
inline constexpr int kDialogGraphDrawOptions = 4129;

inline constexpr int kItemGraphColourList = 7785;
inline constexpr int kItemGraphCentredAxes = 7786;
inline constexpr int kItemGraphCacheList = 8044;
inline constexpr int kItemAnimBounds = 8296;
inline constexpr int kItemAnimFrameNumber = 8297;
inline constexpr int kItemAnimParameter = 8298;
inline constexpr int kItemPixmapStyle = 8300;

inline constexpr int kMenuGraphColour = 101;
inline constexpr int kMenuGraphCache = 109;
inline constexpr std::int32_t kOtherColour = -1;
// The result of dialog 4127 when the user chose "다른...": the caller shows the colour chooser.
inline constexpr int kResultPickColour = 9;

struct GraphCreationOptions {
  std::int32_t colour = 0;  // 0xRRGGBB of an entry of the colour menu, or kOtherColour
  std::uint8_t centred = 0;
};

struct GraphDrawOptions {
  std::uint8_t bounds = 0;
  std::uint8_t frameNumber = 0;
  std::uint8_t parameterValue = 0;
  std::uint8_t pixmap = 0;
};

// The colour menu's values by menu position (separators hold kMenuSeparatorValue).
inline constexpr int kGraphColourCount = 20;
extern const std::int32_t kGraphColourValues[kGraphColourCount];
// The colour value when it is one of the menu's, else kOtherColour.
std::int32_t GraphMenuColourOf(std::int32_t rgb);

// 1 OK, 0 Cancel, kResultPickColour after "다른..." (the record then holds what the dialog
// showed), -1 when the dialog cannot be made.
int GraphCreationOptionsDialog(GraphCreationOptions* options);
// The mode is 0, 1 or 3 (bit 0: keep the data in saved files, bit 1: on the clipboard). A mode
// that is none of them shows no entry; OK with no entry chosen keeps the mode as it was.
int GraphSaveOptionsDialog(std::int32_t* mode);
int GraphDrawOptionsDialog(GraphDrawOptions* options);

// The settings commands of the graph options sub-menu, on the current notebook's settings
// (nothing without a current notebook). After OK the settings are applied; the drawing
// options also drop the notebook's graph images.
// Creation: "다른..." shows the colour chooser and opens the dialog again after a pick;
// cancelling the chooser cancels the whole command.
void AskGraphCreationOptions();
void AskGraphSaveOptions();
void AskGraphDrawOptions();

}  // namespace calvora
