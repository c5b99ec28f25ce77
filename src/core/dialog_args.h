// The record of a modal dialog that an area asks for through the user service
// (UserServices::RunDialog): a dialog is its resource id plus this record of what it shows
// and, once it ends, what it answers. Each dialog's record derives from DialogArgs; the
// dialogs area checks that the record handed with an id is the one its dialog reads.
#pragma once

namespace calvora {

struct DialogArgs {
  DialogArgs() = default;
  DialogArgs(const DialogArgs&) = default;
  DialogArgs& operator=(const DialogArgs&) = default;
  virtual ~DialogArgs() = default;
};

}  // namespace calvora
