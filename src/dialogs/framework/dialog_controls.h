// The routines through which dialogs, and code elsewhere that fills or reads a dialog, act on
// the control with a given id of CurrentDialog. Every text read or formatted goes through
// SharedTextBuffer and stays there only until the next such routine: callers copy what they
// keep. A missing item: the call does nothing, and readers answer an empty text, 0 or false.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/zone.h"
#include "platform/dialog_host/dialog_host.h"

namespace calvora {

bool SetDlgText(int id, const char* text);
// The item's text, at most 1023 bytes (a double-byte character is never cut in two).
const char* GetDlgText(int id);
// The item's text into a buffer of `size` bytes (cut to size - 1 bytes, always terminated).
void CopyDlgText(char* out, std::size_t size, int id);
bool SetDlgInt(int id, std::int32_t value);
// The signed decimal integer the text holds (leading blanks allowed); 0 when it holds none.
std::int32_t GetDlgInt(int id);
// "%lg": at most six significant digits, trailing zeros dropped.
bool SetDlgReal(int id, double value);
// The longest leading decimal number of the text (blanks skipped); 0 when none.
double GetDlgReal(int id);

// Radio groups of consecutive ids first..last.
bool SetDlgRadioIndex(int first, int last, int index);
int GetDlgRadioIndex(int first, int last);
void CheckDlgRadio(int first, int last, int id);
void SetDlgCheck(int id, bool on);
// True when checked or in the third (indeterminate) state.
bool GetDlgCheck(int id);
void ToggleDlgCheck(int id);

bool EnableDlgItem(int id, bool enable);
bool SetDlgItemEnabled(int id, bool enable);
void ShowDlgItem(int id, bool show);
// Selects characters start..end of an edit field (end clamped to the text); nothing when
// either is negative.
void SetDlgSelection(int id, int start, int end);
// Gives the default push-button style to newId and the ordinary one to oldId.
bool SwapDefaultButton(int oldId, int newId);

// The item's rectangle in the dialog's client coordinates (pixels).
Zone GetDlgItemRect(platform::DialogHandle dialog, int id);
// x × horizontal base unit / 4 and y × vertical base unit / 8, truncated.
void DialogUnitsToPixels(int x, int y, int* px, int* py);
// Each coordinate halved (truncating toward zero), and the halved width and height.
void HalveRect(const Zone& rect, Zone* halved, int* width, int* height);

// A notification of the list control of the current dialog: a selection change keeps the
// new selection (clearing the double-click flag), a double click sets the flag; true when
// the notification was one of the two.
bool TrackListNotification(int itemId, int code, int* selection);

// Reads a leading decimal number as GetDlgReal does (for texts held elsewhere).
double ParseLeadingReal(const char* text);
// Reads a whole signed decimal integer as GetDlgInt does; false when the text is none.
bool ParseDlgInt(const char* text, std::int32_t* value);

}  // namespace calvora
