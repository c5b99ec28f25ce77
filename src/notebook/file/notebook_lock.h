// The edit lock of a notebook: the author sets a password, the saved file keeps only its key
// and a scrambled body, and the opened notebook refuses Save and Copy until the password is
// given again. The password never stays: each command takes it, derives the key and is done.
#pragma once
#include <string_view>
#include "message_numbers.h"

namespace calvora {

struct Notebook;

// Lock and change password: the notebook's key becomes the password's (an empty password
// removes the lock). Raises 855 for a notebook opened locked. Returns the note to show,
// 856 or 857.
int LockNotebookWithPassword(Notebook& notebook, std::string_view password);
// Unlock: the right password clears the locked mark (858); a wrong one leaves the notebook
// locked (859). Returns the message to show.
int UnlockNotebookWithPassword(Notebook& notebook, std::string_view password);

}  // namespace calvora
