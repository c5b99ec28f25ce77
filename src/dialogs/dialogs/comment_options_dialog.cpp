#include "dialogs/dialogs/comment_options_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/code_page_copy.h"
#include "core/text/number_text.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/dialogs/notebook_settings_dialogs.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/dialogs/name_dialog.h"

namespace calvora {
namespace {

constexpr double kMinWidthPoints = 20;
constexpr double kMaxWidthPoints = 2000;
constexpr int kSelectAll = 300;

int gCommentWidthUnit = 0;

// The check boxes toggle themselves when pressed; the black-and-white one is checked again
// at once, as that picture is always saved.
class CommentOptionsDialogProc : public DialogProc {
 public:
  explicit CommentOptionsDialogProc(CommentOptionsRecord* record)
      : DialogProc(kDialogCommentOptions), record_(record) {}

 protected:
  void fillControls() override {
    SetDlgCheck(kItemCommentRuler, record_->showRuler != 0);
    SetDlgText(kItemCommentWidth, record_->widthText);
    SetDlgRadioIndex(kItemCommentInch, kItemCommentPica, record_->unit);
    SetDlgCheck(kItemCommentMonoPicture, record_->saveMonoPicture != 0);
    SetDlgCheck(kItemCommentWebPicture, record_->saveWebPicture != 0);
    SetDlgCheck(kItemCommentMetafilePicture, record_->saveMetafilePicture != 0);
  }

  bool ownCommand(int id, int, std::intptr_t) override {
    if (id >= kItemCommentInch && id <= kItemCommentPica) {
      CheckDlgRadio(kItemCommentInch, kItemCommentPica, id);
      ConvertCommentWidth(id - kItemCommentInch);
      return true;
    }
    if (id == kItemCommentMonoPicture) SetDlgCheck(kItemCommentMonoPicture, true);
    return id == kItemCommentRuler || id == kItemCommentWidth || id == kItemCommentMonoPicture ||
           id == kItemCommentWebPicture || id == kItemCommentMetafilePicture;
  }

  void readBack() override {
    record_->showRuler = GetDlgCheck(kItemCommentRuler) ? 1 : 0;
    record_->widthText[0] = 0;
    CopyStringCut(record_->widthText, sizeof record_->widthText, GetDlgText(kItemCommentWidth));
    record_->unit = GetDlgRadioIndex(kItemCommentInch, kItemCommentPica);
    record_->saveMonoPicture = GetDlgCheck(kItemCommentMonoPicture) ? 1 : 0;
    record_->saveWebPicture = GetDlgCheck(kItemCommentWebPicture) ? 1 : 0;
    record_->saveMetafilePicture = GetDlgCheck(kItemCommentMetafilePicture) ? 1 : 0;
  }

  std::span<const LabelRect> labelRects() const override {
    static const LabelRect rects[] = {
        {{220, 32, 368, 52}, kItemCommentInch},      {{220, 52, 368, 72}, kItemCommentInch + 1},
        {{380, 32, 528, 52}, kItemCommentInch + 2},  {{380, 52, 528, 72}, kItemCommentPica},
        {{40, 160, 508, 180}, kItemCommentMonoPicture}};
    return rects;
  }

 private:
  CommentOptionsRecord* record_;
};

}  // namespace

double RulerUnitPoints(int unit) {
  return unit >= 0 && unit < 4 ? static_cast<double>(kRulerUnitPoints[unit]) : 1.0;
}

int& CommentWidthUnit() { return gCommentWidthUnit; }

int CommentOptionsDialog(CommentOptionsRecord* record) {
  CommentOptionsDialogProc proc(record);
  return RunDialog(kDialogCommentOptions, proc);
}

void ConvertCommentWidth(int unit) {
  double v = GetDlgReal(kItemCommentWidth) * RulerUnitPoints(CommentWidthUnit());
  v = std::max(kMinWidthPoints, std::min(kMaxWidthPoints, v));
  v /= RulerUnitPoints(unit);
  double step = NiceStep(v / 1000);
  v = std::floor(v / step + 0.5) * step;
  SetDlgReal(kItemCommentWidth, v);
  SetDlgSelection(kItemCommentWidth, 0, kSelectAll);
  CommentWidthUnit() = unit;
}

void CommentOptionsFromSettings(const NotebookSettings& settings, CommentOptionsRecord* record) {
  CommentWidthUnit() = settings.rulerUnits;
  record->unit = settings.rulerUnits;
  record->showRuler = settings.showRuler;
  std::snprintf(record->widthText, sizeof record->widthText, "%g",
                settings.textWidth / RulerUnitPoints(record->unit));
  record->saveMonoPicture = 1;
  record->saveWebPicture = (settings.textImageFormats & 2) ? 1 : 0;
  record->saveMetafilePicture = (settings.textImageFormats & 1) ? 1 : 0;
}

void ApplyCommentOptions(const CommentOptionsRecord& record, NotebookSettings& settings) {
  // No unit checked (not possible through the dialog) keeps the settings' unit.
  if (record.unit >= 0 && record.unit < 4) settings.rulerUnits = record.unit;
  settings.showRuler = record.showRuler;
  double points = ParseLeadingReal(record.widthText) * RulerUnitPoints(CommentWidthUnit());
  // The width is kept within what a notebook file can hold, so that a save stays readable.
  settings.textWidth = static_cast<std::int32_t>(
      std::trunc(std::clamp(points, double{kMinTextWidth}, double{kMaxTextWidth})));
  settings.textImageFormats =
      static_cast<std::uint8_t>((record.saveMetafilePicture ? 1 : 0) + (record.saveWebPicture ? 2 : 0));
}

bool EditCommentOptions(NotebookSettings& settings) {
  CommentOptionsRecord record;
  CommentOptionsFromSettings(settings, &record);
  if (CommentOptionsDialog(&record) != 1) return false;
  ApplyCommentOptions(record, settings);
  return true;
}

}  // namespace calvora
