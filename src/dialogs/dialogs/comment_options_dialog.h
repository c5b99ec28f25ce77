// Dialog 4130 "주석": whether the ruler shows, the width of new comments in a ruler unit,
// and the picture formats saved with comments. Choosing another unit converts the width in
// the field at once; the rest is read back on OK, and the settings are written only then.
#pragma once
#include <cstddef>
#include <cstdint>

#include "notebook/notebook_settings.h"

namespace calvora {

inline constexpr int kDialogCommentOptions = 4130;
inline constexpr int kItemCommentRuler = 8549;
inline constexpr int kItemCommentWidth = 8551;
inline constexpr int kItemCommentInch = 8553;
inline constexpr int kItemCommentPica = 8556;
inline constexpr int kItemCommentMonoPicture = 8558;
inline constexpr int kItemCommentWebPicture = 8559;
inline constexpr int kItemCommentMetafilePicture = 8560;
inline constexpr std::size_t kCommentWidthTextBytes = 243;

struct CommentOptionsRecord {
  std::uint8_t showRuler = 0;
  char widthText[kCommentWidthTextBytes] = {};  // in the current ruler unit
  std::int32_t unit = 0;                        // 0 inch, 1 cm, 2 point, 3 pica; -1 none
  std::uint8_t saveMonoPicture = 1;             // always 1
  std::uint8_t saveWebPicture = 0;
  std::uint8_t saveMetafilePicture = 0;
};

// Points per ruler unit (inch, centimetre, point, pica).
inline constexpr float kRulerUnitPoints[4] = {72.0f, 28.3465f, 1.0f, 12.0f};
// Points per unit; a unit out of range counts as points.
double RulerUnitPoints(int unit);

// The unit the width field is written in now; set before the dialog opens, changed by
// each unit choice.
int& CommentWidthUnit();

// 1 OK (the record holds the read-back values), 0 Cancel, -1 when it cannot be made.
int CommentOptionsDialog(CommentOptionsRecord* record);

// Rewrites the running dialog's width field in `unit`: clamped to 20-2000 points, rounded
// to a thousandth-sized nice step, the whole field selected.
void ConvertCommentWidth(int unit);

// The record as the settings give it; CommentWidthUnit is set to the settings' unit.
void CommentOptionsFromSettings(const NotebookSettings& settings, CommentOptionsRecord* record);
// Writes an OK'd record into the settings (width in CommentWidthUnit, truncated to points).
void ApplyCommentOptions(const CommentOptionsRecord& record, NotebookSettings& settings);
// Runs the dialog on the settings; true when they were written (the caller then marks the
// notebook changed, lays it out again and updates the menus).
bool EditCommentOptions(NotebookSettings& settings);

}  // namespace calvora
