#include "shell/errors/crash_reporter.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/errors.h"
#include "core/text/resstrings.h"
#include "platform/system/crash_handler.h"
#include "shell/errors/crash_page.h"
#include "shell/errors/internal_check_log.h"
#include "platform/system/product_registry.h"
#include "message_numbers.h"

namespace calvora {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxReportBytes = 1 << 20;  // a report is read back up to 1 MiB
constexpr const char* kCoreDumpLine = "Core dump: left to the system";

// The program's setting that lets the system write a core dump after a crash.
constexpr const char* kCoreDumpValue = "CrashCoreDump";

bool CoreDumpSettingOn() {
  std::string value;
  return ReadProductRegistryValue(kCoreDumpValue, value) && value == "1";
}

std::unique_ptr<CrashReporter>& Reporter() {
  static std::unique_ptr<CrashReporter> reporter;
  return reporter;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

std::string ReadAtMost(const fs::path& file, std::size_t limit) {
  std::ifstream in(file, std::ios::binary);
  std::string text;
  if (!in) return text;
  text.resize(limit);
  in.read(text.data(), static_cast<std::streamsize>(limit));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// Splits a report file into the report proper and the internal-check log it carries.
void SplitReport(const std::string& text, CrashPageFields& fields) {
  std::size_t at = text.find(platform::kCrashLogMarker);
  fields.crashReport = text.substr(0, at);
  if (at != std::string::npos) fields.loggedInfo = text.substr(at + std::string(platform::kCrashLogMarker).size());
  if (fields.crashReport.find(kCoreDumpLine) != std::string::npos)
    fields.dumpfileInfo = "The system was allowed to write a core dump; where it went depends on "
                          "/proc/sys/kernel/core_pattern.";
}

void BuildOnePage(CrashReporter& r, const fs::path& report, const std::string& templatePath,
                  std::vector<std::string>& written) {
  fs::path page = report;
  page.replace_extension(".html");
  std::error_code ec;
  if (fs::exists(page, ec)) return;
  CrashPageFields fields;
  fields.productVersion = r.productVersion;
  fields.platformInfo = r.platformInfo;
  SplitReport(ReadAtMost(report, kMaxReportBytes), fields);
  if (WriteCrashPage(templatePath, fields, page.string()) != 1) return;
  r.crashReport = fields.crashReport;
  r.dumpfileInfo = fields.dumpfileInfo;
  r.templatePath = templatePath;
  r.htmlPath = page.string();
  written.push_back(page.string());
}

}  // namespace

CrashReporter* GetCrashReporter() { return Reporter().get(); }

bool InitCrashReporter(const CrashReporterSettings& settings) {
  if (Reporter()) return platform::EnsurePrivateFolder(Reporter()->folder);
  auto r = std::make_unique<CrashReporter>();
  r->folder = settings.folder.empty() ? DefaultCrashFolder() : settings.folder;
  r->allowCoreDump = settings.allowCoreDump || CoreDumpSettingOn();
  r->platformInfo = platform::DescribePlatform();
  if (const char* v = GetResString(kMsgVersionText)) r->productVersion = v;
  platform::CrashHandlerConfig config{r->folder, r->productVersion, r->platformInfo, r->allowCoreDump};
  Reporter() = std::move(r);
  return platform::InstallCrashHandler(config);
}

void SetCrashReporterVersion(const char* text) {
  if (!Reporter()) return;
  Reporter()->productVersion = text ? text : "";
  platform::SetCrashVersionText(Reporter()->productVersion);
}

void DisposeCrashReporter() {
  if (!Reporter()) return;
  platform::UninstallCrashHandler();
  Reporter().reset();
}

std::string DefaultCrashFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  std::string base = (state && state[0] == '/') ? std::string(state) : HomeFolder() + "/.local/state";
  return base + "/calvora/crash";
}

std::string DefaultRecoveryFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  std::string base = (state && state[0] == '/') ? std::string(state) : HomeFolder() + "/.local/state";
  return base + "/calvora/recovery/";
}

std::string DefaultCrashTemplatePath() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  fs::path folder = ec ? fs::current_path(ec) : exe.parent_path();
  return (folder / "CrashPage" / "crash.html").string();
}

std::vector<std::string> BuildPendingCrashPages(const std::string& templatePath) {
  std::vector<std::string> written;
  CrashReporter* r = GetCrashReporter();
  if (!r) return written;
  std::error_code ec;
  if (!fs::is_regular_file(templatePath, ec)) return written;
  std::vector<fs::path> reports;
  for (const fs::directory_entry& e : fs::directory_iterator(r->folder, ec))
    if (e.path().extension() == ".rpt" && e.is_regular_file(ec)) reports.push_back(e.path());
  std::sort(reports.begin(), reports.end());
  for (const fs::path& report : reports) BuildOnePage(*r, report, templatePath, written);
  return written;
}

}  // namespace calvora
