// The notebook lock dialogs: 4136 chooses the notebook's password (an empty one removes the
// lock), 4137 takes the password of a locked notebook, and 4139 confirms locking a single
// statement for good. They only collect the password or the answer; the lock commands
// compute and compare the keys and tell the user the outcome.
//
// The password is secret: it is typed into a masked field, it is never logged, and nothing
// of it stays in the dialog layer once the dialog has ended (the field and the shared text
// buffer are wiped). PasswordRecord wipes itself when it goes out of scope.
#pragma once
#include <cstddef>

namespace calvora {

inline constexpr int kDialogSetPassword = 4136;
inline constexpr int kDialogUnlockPassword = 4137;
inline constexpr int kDialogLockStatement = 4139;
inline constexpr int kItemSetPasswordField = 10087;
inline constexpr int kItemUnlockPasswordField = 10343;
inline constexpr std::size_t kPasswordBytes = 240;

// The argument of 4136 and 4137: at most 239 bytes of password and the terminator.
struct PasswordRecord {
  char password[kPasswordBytes] = {};
  PasswordRecord() = default;
  PasswordRecord(const PasswordRecord&) = delete;
  PasswordRecord& operator=(const PasswordRecord&) = delete;
  ~PasswordRecord() { wipe(); }
  // Overwrites the password with zeros in a way the compiler keeps.
  void wipe();
};

// 1 OK (the record holds the typed password), 0 Cancel, -1 when the dialog cannot be made.
int SetPasswordDialog(PasswordRecord* record);
int UnlockPasswordDialog(PasswordRecord* record);
// 1 after "잠금", 0 after "취소"; the argument is not read.
int LockStatementDialog(void* unused);

// Zeros `size` bytes in a way the compiler keeps (for secrets).
void WipeSecret(void* data, std::size_t size);

}  // namespace calvora
