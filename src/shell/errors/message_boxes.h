// The program's message boxes: the error box, the note box and the general box.
//
// While a box is up the current-dialog handle is kBoxIsUp (-1) and the abort poll is
// suspended, so the timer visit, key translation, the abort poll and drags stand still.
#pragma once
#include "core/handle.h"
#include "platform/dialog_host/message_box.h"
#include "ui/modal_state.h"

namespace calvora {

// The type words (kMbOk, kMbIconHand, kMbTaskModal ...) and results (kIdOk ...) of boxes.
using namespace platform::box_words;

// The error box for message n (0: the crash text alone); returns when it is closed.
// n = -1 shows the system's text of the last error (errno) instead.
void ShowError(int n);
// SetErrorObj(node), ShowError(n), ClearErrorObj().
void ShowErrorWithObj(int n, ObjHandle node);
// An information box with message n and the caption of message 2; returns its result, or 0
// without showing anything when message n has no text.
int ShowNote(int n);
// The general box: text and caption (null: the error boxes' caption) in the program's code
// page, type a combination of the kMb words; returns the kId result of the button that
// closed it. A dialog that is up owns the box.
int ShowMessageBox(const char* text, const char* caption, unsigned type);

// What the box may show below its text: a picture of the offending expression. The typeset
// display installs the painter once it exists; it fills `picture` and returns true when there
// is something to show.
using ErrorBoxPainter = bool (*)(ObjHandle obj, platform::BoxPicture& picture);
void SetErrorBoxPainter(ErrorBoxPainter painter);

}  // namespace calvora
