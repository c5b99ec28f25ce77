// The crash handler: on SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT (on an alternate stack),
// and on std::terminate, it writes a text report into the crash folder and lets the process
// die of the signal. Everything the handler uses is prepared when it is installed; the
// handler itself only makes async-signal-safe calls.
#pragma once
#include <cstddef>
#include <string>

namespace calvora::platform {

struct CrashHandlerConfig {
  std::string folder;        // where reports go; made private (0700) by InstallCrashHandler
  std::string versionText;   // the product version the report names
  std::string platformText;  // the system's description the report names
  bool allowCoreDump = false;
};

// Installs (or re-installs with a new configuration) the handler. Returns false when the
// folder cannot be made private; the handler is then installed but writes nothing.
bool InstallCrashHandler(const CrashHandlerConfig& config);
// Restores the signal actions, the terminate handler and the core-dump limit that were there
// before (for tests).
void UninstallCrashHandler();
// Changes the version text a later report names.
void SetCrashVersionText(const std::string& text);

// Appends text to the copy of the internal-check log that a report carries (the first
// 64 KiB are kept).
void AppendCrashLog(const char* text, std::size_t size);
void ClearCrashLog();

// Writes a report as the handler would for that signal (0: an unhandled exception) and fault
// address; returns its path, or "" when none could be written.
std::string WriteCrashReportNow(int signal, const void* address);

// The line that separates the report from the internal-check log inside a report file.
inline constexpr const char* kCrashLogMarker = "==== Logged internal checks ====\n";

// A description of the system: kernel (uname) and distribution (os-release).
std::string DescribePlatform();

// Makes the folder and its parents and leaves it private to the user: mode 0700, owned by
// the user, not a symbolic link. False when that cannot be done.
bool EnsurePrivateFolder(const std::string& folder);

// A new file named folder/base_TICKS.ext, created exclusively with mode 0600; returns its
// descriptor (out holds the path), or -1 after 2000 tries one millisecond apart. `ticks`
// (null: milliseconds since boot) is the source of the number. Async-signal-safe.
using TickSource = long (*)();
int CreateUniqueFile(char* out, std::size_t capacity, const char* folder, const char* base,
                     const char* extension, TickSource ticks = nullptr);

}  // namespace calvora::platform
