// Lesson step dialogs: every step of a worked example is a small modal dialog that explains
// what the lesson does next. All steps run one procedure; a step differs from another only
// in its template (texts, buttons, layout) and its ExampleStepDef record (fonts, pictures,
// live view). The step changes nothing in the notebook: the lesson acts after it returns.
#pragma once
#include <cstdint>
#include <span>

#include "dialogs/framework/dialog_widget.h"

namespace calvora {

inline constexpr int kFirstStepDialog = 4149;
inline constexpr int kLastStepDialog = 4286;

// Stock fonts by their stock-object numbers.
inline constexpr int kStockSystemFixedFont = 16;
inline constexpr int kStockGuiFont = 17;

// One placed bitmap: its resource id, its top-left corner in dialog units of the client
// area, and the kBitmap... flags (1 white is transparent, 2 black frame).
struct StepPicture {
  std::uint16_t bitmap = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::uint8_t flags = 0;
};

// The constant record of one step. Texts and buttons take the GUI font except the controls
// listed in fixedFontIds (the dialog host gives every control the GUI font, so the record
// only says which font each would take); pictures are painted in list order (later ones on top); a step
// with a live view names its "otherport" control (0: none).
struct ExampleStepDef {
  int dialogId = 0;
  std::span<const StepPicture> pictures;
  std::span<const int> fixedFontIds;
  int liveViewId = 0;

  // Entry of the dialog position table.
  int positionEntry() const { return dialogId - 4098; }
  // The stock font a text or button of this step receives.
  int fontOf(int controlId) const;
};

// Id of the k-th text (or the live view) of step dialog n.
constexpr int StepControlId(int dialogId, int k) { return (dialogId - 4097) * 256 + 101 + k; }

// Shows the step and waits: 1 when the user went on (the first button or Enter), 0 for
// Cancel or Escape, -1 when the dialog cannot be made. For a step with a live view, *slot
// holds the view's widget while the step is up; afterwards it is stale and must not be read.
// Steps without a live view never touch the slot, which may then be null.
int ShowExampleStep(const ExampleStepDef& step, oDlgWidget** slot);
// The same for the step of the table with that dialog id; -1 when the table has none.
int ShowExampleStep(int dialogId, oDlgWidget** slot);

// The live view's paint: a one-pixel black frame along the view's edge and DialogExpr
// centred in it. Nothing for another control id or with no widget.
void DrawStepLiveView(oDlgWidget* widget, int viewId, std::int32_t id);

}  // namespace calvora
