#include "shell/startup/app.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

#include "core/errors.h"
#include "core/nodes/memory.h"
#include "core/nodes/numsupport.h"
#include "core/text/resstrings.h"
#include "platform/windows/clipboard_formats.h"
#include "platform/system/codepage.h"
#include "platform/windows/cursor.h"
#include "platform/system/settings.h"
#include "core/app_flags.h"
#include "notebook/views/notebook_files.h"
#include "shell/errors/crash_reporter.h"
#include "shell/errors/error_env.h"
#include "shell/errors/message_boxes.h"
#include "ports/ports/graphics_init.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/foreign_object.h"
#include "shell/clipboard/notebook_clipboard.h"
#include "shell/files/files.h"
#include "platform/system/paths.h"
#include "shell/menus/key_maps.h"
#include "shell/menus/menus.h"
#include "shell/printing/printer_setup.h"
#include "platform/system/product_registry.h"
#include "shell/services/abort_poll.h"
#include "shell/startup/app_timer.h"
#include "shell/services/editing_services_impl.h"
#include "shell/startup/command_line.h"
#include "shell/startup/hand_off.h"
#include "shell/startup/lessons_install.h"
#include "shell/startup/module_init.h"
#include "shell/startup/quit.h"
#include "shell/startup/splash.h"
#include "shell/step_trace.h"
#include "ui/hover_tips.h"
#include "ui/window.h"

namespace calvora {
namespace {

CVzApp* g_app = nullptr;

std::string WorkingFolder() {
  std::error_code ec;
  auto folder = std::filesystem::current_path(ec);
  return ec ? std::string("/") : folder.string();
}

bool PathExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// Names the step and runs it.
void Step(const char* name, void (*step)()) {
  TraceStep(name);
  step();
}

// A step that may fail.
bool Step(const char* name, bool (*step)()) {
  TraceStep(name);
  return step();
}

}  // namespace

CVzApp* GetApp() { return g_app; }
void SetApp(CVzApp* app) { g_app = app; }

void DeleteApplication() {
  delete g_app;
  g_app = nullptr;
}

// The formats are registered in this order; "MathType EF" is kept last.
CVzApp::CVzApp() {
  GetAppFlags().embedded = false;
  using F = AppClipboardFormat;
  static const struct {
    const char* name;
    F field;
  } kFormats[] = {{"Calvora Zeziv Expression", F::kExpression},
                  {"Native", F::kNative},
                  {"OwnerLink", F::kOwnerLink},
                  {"ObjectLink", F::kObjectLink},
                  {"Embedded Object", F::kEmbeddedObject},
                  {"Embed Source", F::kEmbedSource},
                  {"Link Source", F::kLinkSource},
                  {"Object Descriptor", F::kObjectDescriptor},
                  {"Link Source Descriptor", F::kLinkSourceDescriptor},
                  {"FileName", F::kFileName},
                  {"FileNameW", F::kFileNameW},
                  {"Rich Text Format", F::kRichTextFormat},
                  {"RichEdit Text and Objects", F::kRichEditTextAndObjects},
                  {"Office Drawing Shape Format", F::kOfficeDrawingShape},
                  {"MathType EF", F::kMathTypeEf},
                  {"Encapsulated Postscript", F::kEncapsulatedPostscript},
                  {"ADOBE AI3", F::kAdobeAi3}};
  for (const auto& f : kFormats)
    clipboardFormats_[static_cast<int>(f.field)] = platform::RegisterClipboardFormat(f.name);
}

bool CVzApp::loadResourceLibrary() {
  auto value = platform::ReadSetting(platform::SettingsScope::kUser, "Software\\Brindleworth", "VZMRES");
  if (!value || value->empty())
    value = platform::ReadSetting(platform::SettingsScope::kMachine, "Software\\Brindleworth", "VZMRES");
  resourceLibrary_ = value ? value->substr(0, 1024) : std::string();
  // Resource libraries do not exist here: every resource, the wait cursor included, is the
  // program's own.
  return false;
}

void CVzApp::parseCommandLine(const std::vector<std::string>& args) {
  commandLine_.clear();
  for (const auto& a : args) commandLine_ += (commandLine_.empty() ? "" : " ") + a;
  CommandLine line = ParseCommandLineWords(args, WorkingFolder(), PathExists);
  AppFlags& flags = GetAppFlags();
  if (line.noSplash) flags.showSplash = false;
  GetAppFlags().embedded = GetAppFlags().embedded || line.embedding;
  registerSwitch_ = registerSwitch_ || line.registerSwitch;
  unregisterSwitch_ = unregisterSwitch_ || line.unregisterSwitch;
  for (const auto& path : line.paths) queueFile(path);
}

void CVzApp::queueFile(const std::string& nativePath) {
  // The program's text is in its code page; the native name is kept as well, so that a
  // name with characters the code page lacks can still be opened.
  queuedFiles_.push_back({platform::Utf8ToAnsi(nativePath), nativePath});
}

bool CVzApp::handOffToRunningInstance() {
  std::vector<std::string> paths;
  for (const auto& file : queuedFiles_) paths.push_back(file.nativePath);
  if (!HandOffToRunningInstance(paths)) return false;
  queuedFiles_.clear();
  return true;
}

bool CVzApp::openFile(const char* path) {
  int raised = 0;
  try {
    raised = RunGuarded([&] { OpenFileOrNew(path, path ? FileKindOfPath(path) : 'e'); });
  } catch (const std::bad_alloc&) {
    NoteLowMemory();
    raised = kMsgOutOfMemory;
  }
  if (raised == 0) return true;
  ClearErrorFlag();
  ShowError(raised);
  return false;
}

void CVzApp::openQueuedFiles() {
  if (queuedFiles_.empty())
    openFile(nullptr);
  else
    openHandedOffFiles();
  // Untitled notebooks that an earlier run left unsaved are offered after the files.
  int raised = RunGuarded([] { OpenUntitledRecoveries(); });
  if (raised == 0) return;
  ClearErrorFlag();
  ShowError(raised);
}

void CVzApp::openHandedOffFiles() {
  while (!queuedFiles_.empty()) {
    std::string path = queuedFiles_.front().path;
    queuedFiles_.pop_front();
    openFile(path.c_str());
  }
}

// Steps 1-12 and 26-30 of start-up; the steps between run under an error frame.
bool CVzApp::fInitApplication(const std::vector<std::string>& args) {
  TraceStep("resource library");
  loadResourceLibrary();
  TraceStep("wait cursor");
  GetModalState().abortPollSuspended = true;
  platform::SetAppCursor(platform::AppCursor::kWait);
  Step("paths", InitPaths);
  TraceStep("command line");
  parseCommandLine(args);
  if (!registrationSwitches()) return false;
  if (isEmbedded()) {
    std::fprintf(stderr, "calvora: the embedding server (-EMBEDDING) is not available on this system.\n");
    return false;
  }
  TraceStep("hand-off");
  if (handOffToRunningInstance()) {
    exitCodeOnEnd_ = 0;
    return false;
  }
  TraceStep("stack base");
  IsStackDeep();
  InstallLowMemoryHandler();
  TraceStep("crash reporter and error environment");
  InitCrashReporter();
  BuildPendingCrashPages();
  SetUntitledRecoveryFolder(DefaultRecoveryFolder());
  InitErrorEnv();
  errorEnvMade_ = true;
  InstallUserAbortPoll();
  if (!initSteps()) return false;
  GetModalState().abortPollSuspended = false;
  GetAppFlags().startingUp = false;
  if (GetAppFlags().quitRequested) return false;
  return true;
}

// "register" and "unregister" end the program at once: there is no embedding server to
// register on this system.
bool CVzApp::registrationSwitches() {
  if (!registerSwitch_ && !unregisterSwitch_) return true;
  std::fprintf(stderr, "calvora: %s the embedding server is not available on this system.\n",
               registerSwitch_ ? "registering" : "unregistering");
  return false;
}

bool CVzApp::initSteps() {
  bool ok = true;
  int raised = RunGuarded([&] { ok = initUnderErrorFrame(); });
  if (raised == 0) return ok;
  ShowError(raised);
  ClearErrorFlag();
  return false;
}

bool CVzApp::initUnderErrorFrame() {
  AppFlags& flags = GetAppFlags();
  if (!Step("window classes", RegisterWindowClasses)) return false;
  TraceStep("timer");
  AcquireAppTimer();
  timerHeld_ = true;
  flags.quitRequested = false;
  if (isEmbedded()) flags.showSplash = false;
  if (flags.showSplash) Step("splash", ShowSplash);
  TraceStep("floating point");
  InitFloatingPoint();
  TraceStep("string pool");
  InitStringPool();
  stringPoolMade_ = true;
  Step("colours and display metrics", InitGraphics);
  Step("main menu", [] {
    InitMainMenu();
    GreyLessonsToCome();
    GreyClipboardRowsToCome();
  });
  // The interpreter takes the key map as soon as it is loaded.
  Step("key map", [] {
    InitKeyMaps();
    InitEditingKeys();
  });
  Step("printer record", NewPrinterSetup);
  Step("cursors and tips", InitHoverTips);
  TraceStep("version text");
  SetCrashReporterVersion(GetResString(kMsgVersionText));
  if (flags.showSplash) Step("splash wait", WaitForSplash);
  return true;
}

bool CVzApp::isEmbedded() const { return GetAppFlags().embedded; }

CVzApp::~CVzApp() {
  commandLine_.clear();
  queuedFiles_.clear();
  TraceStep("close windows");
  CloseAllWindowsAndQuit(false);
  Step("free paths", FreePaths);
  // The main frame is one of the windows closed above: nothing is left of it to destroy.
  TraceStep("destroy main frame");
  TraceStep("module finalisers");
  RunModuleFinalisers();
  shutdownModules();
  GetAppFlags().embedded = false;
}

void CVzApp::shutdownModules() {
  TraceStep("close remaining windows");
  CloseAllWindows();
  Step("release graphics objects", ShutdownGraphics);
  Step("free printer record", FreePrinterSetup);
  Step("clear object registries", ClearForeignObjects);
  // The font cache went with the graphics objects (ShutdownGraphics empties it).
  TraceStep("delete font cache");
  Step("free menus", FreeMenus);
  if (errorEnvMade_) {
    TraceStep("dispose error environment");
    DisposeErrorEnv();
  }
  Step("free cursors and tips", FreeHoverTips);
  TraceStep("release timer");
  StopHandOffListening();
  if (timerHeld_) ReleaseAppTimer();
  Step("unregister window classes", UnregisterWindowClasses);
  if (stringPoolMade_) {
    TraceStep("free string pool");
    FreeStringPool();
  }
  Step("free key map", FreeKeyMaps);
  platform::SetAppCursor(platform::AppCursor::kNormal);
}

}  // namespace calvora
