// The crash reporter: a fatal signal or an unhandled exception leaves a text report in a
// private folder; the next start turns each new report into an HTML crash page built from
// the template CrashPage/crash.html beside the program. No browser is opened.
#pragma once
#include <string>
#include <vector>

namespace calvora {

struct CrashReporterSettings {
  // Let the system write a core dump after the report. Off unless this asks for it or the
  // program's setting "CrashCoreDump" is "1".
  bool allowCoreDump = false;
  // Folder of the reports and pages; empty: DefaultCrashFolder().
  std::string folder;
};

struct CrashReporter {
  std::string productVersion;  // message 600, set by start-up (SetCrashReporterVersion)
  std::string platformInfo;    // the system's description, made when the reporter is created
  std::string crashReport;     // the last report read back by the page builder
  std::string dumpfileInfo;    // what became of the core dump of that report
  std::string templatePath;    // the template the last page was built from
  std::string htmlPath;        // the last page written
  std::string folder;          // where reports and pages go
  bool allowCoreDump = false;
};

// The reporter; null before InitCrashReporter.
CrashReporter* GetCrashReporter();

// Creates the reporter, installs the crash handler and routes internal checks to the log
// (later calls change nothing). Returns false when the private folder cannot be made; the
// handler is then installed but writes no report.
bool InitCrashReporter(const CrashReporterSettings& settings = {});
// The version text that reports and pages carry (start-up passes message 600).
void SetCrashReporterVersion(const char* text);
// Removes the handler and the reporter (for tests; a program keeps it to the end).
void DisposeCrashReporter();

// $XDG_STATE_HOME/calvora/crash, else ~/.local/state/calvora/crash.
std::string DefaultCrashFolder();
// $XDG_STATE_HOME/calvora/recovery/, else ~/.local/state/calvora/recovery/: the recovery
// files of untitled notebooks.
std::string DefaultRecoveryFolder();
// The program's folder + "/CrashPage/crash.html".
std::string DefaultCrashTemplatePath();

// Builds the crash page of every report in the reporter's folder that has none yet; returns
// the pages written. Without a readable template nothing is written and the reports stay.
std::vector<std::string> BuildPendingCrashPages(const std::string& templatePath = DefaultCrashTemplatePath());

}  // namespace calvora
