#include "core/user_abort.h"

namespace calvora {
namespace {
UserAbortPoll g_poll = nullptr;
}

void CheckUserAbort() {
  if (g_poll) g_poll();
}

void SetUserAbortPoll(UserAbortPoll poll) { g_poll = poll; }

}  // namespace calvora
