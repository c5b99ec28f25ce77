#include "shell/startup/hand_off.h"

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <new>

#include "core/nodes/memory.h"
#include "platform/windows/application.h"
#include "platform/system/single_instance.h"
#include "shell/startup/app.h"

namespace calvora {
namespace {

std::unique_ptr<platform::SingleInstanceServer> g_server;

bool IsFileWithExtension(const std::string& path) {
  struct stat st {};
  if (path.empty() || path.front() != '/' || ::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
    return false;
  return !std::filesystem::path(path).extension().empty();
}

}  // namespace

bool HandOffToRunningInstance(const std::vector<std::string>& nativePaths) {
  return platform::HandOffPaths(nativePaths);
}

void StartHandOffListening() {
  if (g_server) return;
  g_server = std::make_unique<platform::SingleInstanceServer>(ReceiveHandedOffPath);
  if (!g_server->listen()) g_server.reset();
}

void StopHandOffListening() { g_server.reset(); }

bool HandOffListening() { return g_server != nullptr; }

void ReceiveHandedOffPath(const std::string& nativePath) {
  CVzApp* app = GetApp();
  if (!app || !IsFileWithExtension(nativePath)) return;
  try {
    app->queueFile(nativePath);
    platform::PostTask([] {
      if (CVzApp* a = GetApp()) a->openHandedOffFiles();
    });
  } catch (const std::bad_alloc&) {
    NoteLowMemory();  // the path is dropped; the timer's memory guard takes over
  }
}

}  // namespace calvora
