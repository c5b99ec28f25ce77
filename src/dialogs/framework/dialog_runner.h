// The dialog runner: every application dialog runs modally through RunDialog, placed where
// it was last (or centred the first time), with the program's other windows disabled.
//
// A launcher makes the dialog's procedure around its argument and returns RunDialog's
// result:
//   int FooDialog(FooRecord* arg) { FooDialogProc proc(arg); return RunDialog(kFoo, proc); }
#pragma once
#include <functional>

#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/dialog_template.h"

namespace calvora {

// Runs dialog `dialogId` from its template with the procedure: the result its procedure ended
// it with, or -1 when it cannot be made (no template). An error raised inside the dialog ends
// it and is raised again here, after the other windows are enabled again.
int RunDialog(int dialogId, platform::DialogClient& procedure);

// Moves the dialog to its remembered position (centred on the screen for (-1, -1); one
// reaching past the screen's right or bottom edge moved back onto it; a negative coordinate
// becoming 1) and remembers the position used.
void PlaceDialog(platform::DialogHandle dialog, int dialogId);
// Disables every window of the program's window list except the given one.
void DisableOtherWindows(platform::DialogOwnerRef except);

// Where RunDialog finds templates (null: the embedded resources "dialogs/<id>.txt").
using DialogTemplateLoader = std::function<bool(int dialogId, platform::DialogTemplate& out)>;
void SetDialogTemplateLoader(DialogTemplateLoader loader);

}  // namespace calvora
