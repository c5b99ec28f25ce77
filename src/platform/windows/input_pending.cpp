#include "platform/windows/input_pending.h"

#include "platform/system/clock.h"

namespace calvora::platform {
namespace {

std::optional<bool> g_testPending;
std::uint32_t g_lastPass = 0;
bool g_passSeen = false;

}  // namespace

bool InputMayBePending() {
  if (g_testPending) return *g_testPending;
  if (!g_passSeen) return false;
  return Ticks() - g_lastPass > kInputBudgetMs;
}

void NoteEventLoopPass() {
  g_lastPass = Ticks();
  g_passSeen = true;
}

void SetInputPendingForTest(std::optional<bool> pending) { g_testPending = pending; }

}  // namespace calvora::platform
