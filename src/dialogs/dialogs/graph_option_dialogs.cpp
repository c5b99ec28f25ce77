#include "dialogs/dialogs/graph_option_dialogs.h"

#include <optional>

#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_menu_combo.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "graphs/drawing/redraw_queue.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_settings.h"
#include "notebook/notebook_settings_commands.h"
#include "platform/dialog_host/color_picker.h"

namespace calvora {

const std::int32_t kGraphColourValues[kGraphColourCount] = {
    0xFFFFFF, 0xAAAAAA, 0x555555, 0x000000, kMenuSeparatorValue,
    0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x005500,
    0x00FFFF, 0x0000FF, 0x9900FF, 0xFF00FF, kMenuSeparatorValue,
    0xFFAA55, 0x804000, 0x804080, kMenuSeparatorValue, kOtherColour};

namespace {

constexpr int kGraphCacheCount = 3;
constexpr std::int32_t kGraphCacheValues[kGraphCacheCount] = {0, 1, 3};

// The value at the chosen entry's menu position; `keep` when nothing is chosen.
std::int32_t ChosenValue(int comboId, std::intptr_t menu, const std::int32_t* values, int count,
                         std::int32_t keep) {
  const int position = ComboIndexToMenuPosition(comboId, menu);
  return position >= 0 && position < count ? values[position] : keep;
}

void CheckFlag(int id, std::uint8_t flag) { SetDlgCheck(id, flag != 0); }
std::uint8_t FlagOf(int id) { return GetDlgCheck(id) ? 1 : 0; }

class GraphCreationOptionsProc : public DialogProc {
 public:
  explicit GraphCreationOptionsProc(GraphCreationOptions* options)
      : DialogProc(kDialogGraphCreationOptions), options_(options) {}

 protected:
  void fillControls() override {
    int position = -1;
    FillMenuComboBox(kMenuGraphColour, &menu_, &position, kItemGraphColourList, kGraphColourValues,
                     options_->colour, kGraphColourCount);
    CheckFlag(kItemGraphCentredAxes, options_->centred);
  }

  bool ownCommand(int id, int code, std::intptr_t) override {
    switch (id) {
      case kItemGraphCentredAxes: return true;  // the box flips itself on a click
      case kItemGraphColourList:
        // Only a choice made by the user counts: the reopened dialog shows "다른..." already.
        if (code == platform::kNotifyComboSelChange) LiveAction([this] { ColourChosen(); });
        return true;
      default: return false;
    }
  }

  void readBack() override {
    options_->colour = ChosenValue(kItemGraphColourList, menu_, kGraphColourValues, kGraphColourCount,
                                   options_->colour);
    options_->centred = FlagOf(kItemGraphCentredAxes);
  }

 private:
  // "다른..." ends the dialog at once so that the caller can show the colour chooser.
  void ColourChosen() {
    if (ChosenValue(kItemGraphColourList, menu_, kGraphColourValues, kGraphColourCount, 0) == kOtherColour)
      SetResult(kResultPickColour);
  }

  GraphCreationOptions* options_;
  std::intptr_t menu_ = 0;
};

class GraphSaveOptionsProc : public DialogProc {
 public:
  explicit GraphSaveOptionsProc(std::int32_t* mode) : DialogProc(kDialogGraphSaveOptions), mode_(mode) {}

 protected:
  void fillControls() override {
    int position = -1;
    FillMenuComboBox(kMenuGraphCache, &menu_, &position, kItemGraphCacheList, kGraphCacheValues, *mode_,
                     kGraphCacheCount);
  }
  bool ownCommand(int id, int, std::intptr_t) override { return id == kItemGraphCacheList; }
  void readBack() override {
    *mode_ = ChosenValue(kItemGraphCacheList, menu_, kGraphCacheValues, kGraphCacheCount, *mode_);
  }

 private:
  std::int32_t* mode_;
  std::intptr_t menu_ = 0;
};

constexpr int kDrawOptionBoxes[] = {kItemAnimBounds, kItemAnimFrameNumber, kItemAnimParameter,
                                    kItemPixmapStyle};

class GraphDrawOptionsProc : public DialogProc {
 public:
  explicit GraphDrawOptionsProc(GraphDrawOptions* options)
      : DialogProc(kDialogGraphDrawOptions), options_(options) {}

 protected:
  void fillControls() override {
    CheckFlag(kItemAnimBounds, options_->bounds);
    CheckFlag(kItemAnimFrameNumber, options_->frameNumber);
    CheckFlag(kItemAnimParameter, options_->parameterValue);
    CheckFlag(kItemPixmapStyle, options_->pixmap);
  }
  bool ownCommand(int id, int, std::intptr_t) override {
    // The boxes flip themselves on a click; their state is read back after OK.
    for (int box : kDrawOptionBoxes)
      if (id == box) return true;
    return false;
  }
  void readBack() override {
    options_->bounds = FlagOf(kItemAnimBounds);
    options_->frameNumber = FlagOf(kItemAnimFrameNumber);
    options_->parameterValue = FlagOf(kItemAnimParameter);
    options_->pixmap = FlagOf(kItemPixmapStyle);
  }

 private:
  GraphDrawOptions* options_;
};

platform::Rgb gCustomColours[16];

std::int32_t ColourValue(const std::uint8_t rgb[3]) { return rgb[0] << 16 | rgb[1] << 8 | rgb[2]; }

// Runs dialog 4127 until it ends with OK or Cancel; false when the colour chooser was
// cancelled. `picked` starts as the settings' colour and ends as the last colour picked.
bool RunCreationOptions(GraphCreationOptions* options, platform::Rgb* picked, int* result) {
  *result = GraphCreationOptionsDialog(options);
  while (*result == kResultPickColour) {
    std::optional<platform::Rgb> chosen = platform::ChooseColor(*picked, gCustomColours);
    if (!chosen) return false;
    *picked = *chosen;
    *result = GraphCreationOptionsDialog(options);
  }
  return true;
}

}  // namespace

void AskGraphCreationOptions() {
  NotebookSettings* s = Cur().curSettings;
  if (!Cur().curNotebook || !s) return;
  std::uint8_t* c = s->newGraphColour;
  GraphCreationOptions options{GraphMenuColourOf(ColourValue(c)), s->centredAxes};
  platform::Rgb picked{c[0], c[1], c[2]};
  int result = 0;
  if (!RunCreationOptions(&options, &picked, &result) || result <= 0) return;
  if (options.colour >= 0) picked = {static_cast<std::uint8_t>(options.colour >> 16 & 0xFF),
                                     static_cast<std::uint8_t>(options.colour >> 8 & 0xFF),
                                     static_cast<std::uint8_t>(options.colour & 0xFF)};
  c[0] = picked.red, c[1] = picked.green, c[2] = picked.blue, c[3] = 255;
  s->centredAxes = options.centred != 0 ? 1 : 0;
  ApplyNotebookSettings();
}

void AskGraphSaveOptions() {
  NotebookSettings* s = Cur().curSettings;
  if (!Cur().curNotebook || !s) return;
  std::int32_t mode = s->graphCacheMode;
  if (GraphSaveOptionsDialog(&mode) != 1) return;
  s->graphCacheMode = static_cast<std::uint8_t>(mode & 0xFF);
  ApplyNotebookSettings();
}

// The pixmap box has no setting behind it: it opens clear and its answer is not kept.
void AskGraphDrawOptions() {
  NotebookSettings* s = Cur().curSettings;
  Notebook* nb = Cur().curNotebook;
  if (!nb || !s) return;
  GraphDrawOptions options{s->animShowBounds, s->animShowFrames, s->animShowValue, 0};
  if (GraphDrawOptionsDialog(&options) != 1) return;
  s->animShowBounds = options.bounds;
  s->animShowFrames = options.frameNumber;
  s->animShowValue = options.parameterValue;
  ApplyNotebookSettings();
  FlushGraphImages(*nb);
}

std::int32_t GraphMenuColourOf(std::int32_t rgb) {
  for (std::int32_t value : kGraphColourValues)
    if (value == rgb && value >= 0) return rgb;
  return kOtherColour;
}

int GraphCreationOptionsDialog(GraphCreationOptions* options) {
  GraphCreationOptionsProc proc(options);
  return RunDialog(kDialogGraphCreationOptions, proc);
}

int GraphSaveOptionsDialog(std::int32_t* mode) {
  GraphSaveOptionsProc proc(mode);
  return RunDialog(kDialogGraphSaveOptions, proc);
}

int GraphDrawOptionsDialog(GraphDrawOptions* options) {
  GraphDrawOptionsProc proc(options);
  return RunDialog(kDialogGraphDrawOptions, proc);
}

}  // namespace calvora
