// The modal dialogs that the areas below ask for through the user service
// (UserServices::RunDialog): one table from a dialog's resource id to the code that runs it
// on its record. The shell answers RunDialog with RunRequestedDialog.
#pragma once

namespace calvora {

struct DialogArgs;

// Runs dialog `dialogId` on the record: its result, or -1 when no dialog of that id is
// asked for this way, or when the record is not the one the dialog reads (an internal check).
int RunRequestedDialog(int dialogId, DialogArgs& args);

}  // namespace calvora
